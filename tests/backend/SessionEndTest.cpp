// Headless sessions one after another: whatever a session leaves behind when
// it ends (a control holding the mouse, a drag, a pop-up menu or a caption
// button still down, Alt still pressed), the next one starts clean.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/backend/headless/HeadlessBackend.h"
#include "host/user/User.h"
#include "host/vcl/Vcl.h"

namespace tamarin {
namespace {

using Strings = std::vector<std::string>;

// A windowed control that notes its clicks and the mouse entering and leaving.
class TSessionBox : public TCustomControl {
    TAMARIN_CLASS(TSessionBox, TCustomControl)
public:
    explicit TSessionBox(TComponent* owner) : TCustomControl(owner) {}
    Strings* Log = nullptr;

protected:
    void WndProc(TMessage& m) override {
        if (m.Msg == CM_MOUSEENTER) Note("enter");
        if (m.Msg == CM_MOUSELEAVE) Note("leave");
        TCustomControl::WndProc(m);
    }
    void Click() override {
        Note("click");
        TCustomControl::Click();
    }

private:
    void Note(const std::string& what) {
        if (Log) Log->push_back(Name() + ":" + what);
    }
};

// A form that notes the menu key (SC_KEYMENU) reaching it.
class TSessionForm : public TForm {
    TAMARIN_CLASS(TSessionForm, TForm)
public:
    using TForm::TForm;
    Strings* Log = nullptr;

protected:
    void WndProc(TMessage& m) override {
        if (m.Msg == WM_SYSCOMMAND && (m.WParam & 0xFFF0) == SC_KEYMENU && Log) Log->push_back(Name() + ":menu key");
        TForm::WndProc(m);
    }
};

TAMARIN_REGISTER_CLASS(TSessionBox) {}
TAMARIN_REGISTER_CLASS(TSessionForm) {}

class SessionEndTest : public ::testing::Test {
protected:
    std::optional<THeadlessBackend> FSession{std::in_place};
    std::unique_ptr<TApplication> FApp = std::make_unique<TApplication>(nullptr);
    Strings FLog;

    THeadlessBackend& Session() { return *FSession; }
    // Ends the session in whatever state it is and opens the next one.
    void NextSession() {
        FSession.reset();
        FSession.emplace();
    }

    TSessionForm* NewForm(const std::string& name, TFormBorderStyle border = bsNone) {
        auto* form = new TSessionForm(FApp.get());
        form->SetName(name);
        form->SetBorderStyle(border);
        form->SetBounds(40, 40, 320, 160);
        form->Log = &FLog;
        form->Show();
        Session().Pump();
        return form;
    }
    TSessionBox* AddBox(TSessionForm* form, const std::string& name, int x) {
        auto* box = new TSessionBox(form);
        box->SetName(name);
        box->SetParent(form);
        box->SetBounds(x, 20, 80, 40);
        box->Log = &FLog;
        Session().Pump();
        return box;
    }
    static TPoint CloseButtonOf(TCustomForm* form) {
        const TRect r = WindowRect(form->Handle());
        for (int x = r.Right - 1; x > r.Left; --x)
            if (SendMessageA(form->Handle(), WM_NCHITTEST, 0, MAKELPARAM(x, r.Top + 10)) == HTCLOSE) return {x, r.Top + 10};
        ADD_FAILURE() << "no close button on " << form->Name();
        return {};
    }

    // Runs start, which enters a loop that waits for the user. The first time
    // the loop waits, the session ends, the next one opens and inNext runs in
    // it, while the loop of the ended session is still on the stack.
    void EndSessionInLoop(const std::function<void()>& start, const std::function<void()>& inNext) {
        bool ended = false;
        SetMessageWaitHook([&](DWORD) {
            if (ended) return;
            ended = true;
            NextSession();
            inNext();
        });
        start();
        EXPECT_TRUE(ended) << "the loop never waited for input";
    }

    // In any fresh session a click reaches its target and nothing holds the mouse.
    void ExpectAFreshSession() {
        TSessionForm* form = NewForm("Fresh");
        TSessionBox* button = AddBox(form, "Button", 20);
        FLog.clear();
        Session().Click(button);
        EXPECT_EQ(FLog, (Strings{"Button:enter", "Button:click"}));
        EXPECT_EQ(GetCaptureControl(), nullptr);
        delete form;
    }
};

TEST_F(SessionEndTest, AControlHoldingTheMouseAsItsSessionEndsTouchesNothingInTheNext) {
    TSessionForm* first = NewForm("First");
    TSessionBox* old = AddBox(first, "Old", 20);
    Session().MoveMouse(old);
    old->SetMouseCapture(true);
    ASSERT_EQ(MouseControl(), old);
    ASSERT_EQ(GetCaptureControl(), old);
    NextSession();

    EXPECT_EQ(MouseControl(), nullptr);
    EXPECT_EQ(GetCaptureControl(), nullptr);
    TSessionForm* second = NewForm("Second");
    TSessionBox* box = AddBox(second, "New", 120);
    FLog.clear();
    Session().MoveMouse(box);
    EXPECT_EQ(FLog, (Strings{"New:enter"})) << "the control of the ended session hears no leave";
    // The form of the ended session, freed late, leaves the new capture alone.
    Session().PressMouse(box);
    ASSERT_EQ(GetCaptureControl(), box);
    delete first;
    EXPECT_EQ(GetCaptureControl(), box);
    Session().ReleaseMouse(box);
    EXPECT_EQ(FLog, (Strings{"New:enter", "New:click"}));
    delete second;
    ExpectAFreshSession();
}

TEST_F(SessionEndTest, ADragRunningAsItsSessionEndsLeavesNoDragToTheNext) {
    TSessionForm* first = NewForm("First");
    TSessionBox* old = AddBox(first, "Old", 20);
    Session().PressMouse(old);
    EndSessionInLoop([&] { old->BeginDrag(false); }, [&] {
        EXPECT_FALSE(old->Dragging());
        TSessionForm* second = NewForm("Second");
        TSessionBox* source = AddBox(second, "Source", 20);
        TSessionBox* target = AddBox(second, "Target", 200);
        source->SetDragMode(dmAutomatic);
        target->OnDragOver = [](TObject*, TObject*, int, int, TDragState, bool& accept) { accept = true; };
        target->OnDragDrop = [&](TObject*, TObject*, int, int) { FLog.push_back("Target:drop"); };
        FLog.clear();
        Session().Drag(source, target);
        EXPECT_EQ(FLog, (Strings{"Source:enter", "Target:drop"}));
        delete second;
    });
    EXPECT_FALSE(old->Dragging());
    delete first;
    ExpectAFreshSession();
}

TEST_F(SessionEndTest, APopupMenuTrackedAsItsSessionEndsLeavesNoMenuToTheNext) {
    TSessionForm* first = NewForm("First");
    auto* oldMenu = new TPopupMenu(first);
    auto* oldItem = new TMenuItem(first);
    oldItem->SetCaption("Old");
    oldMenu->Items()->Add(oldItem);
    EndSessionInLoop([&] { oldMenu->Popup(60, 60); }, [&] {
        TSessionForm* second = NewForm("Second");
        auto* menu = new TPopupMenu(second);
        for (const char* caption : {"Alpha", "Beta"}) {
            auto* item = new TMenuItem(second);
            item->SetCaption(caption);
            item->OnClick = [&, caption](TObject*) { FLog.push_back(caption); };
            menu->Items()->Add(item);
        }
        FLog.clear();
        // The keys wait in the queue: the menu's loop takes them.
        for (UINT vk : {VK_DOWN, VK_DOWN, VK_RETURN}) {
            InjectKeyDown(vk);
            InjectKeyUp(vk);
        }
        menu->Popup(80, 80);
        EXPECT_EQ(FLog, (Strings{"Beta"}));
        delete second;
    });
    delete first;
    ExpectAFreshSession();
}

TEST_F(SessionEndTest, ACaptionButtonHeldAsItsSessionEndsLeavesNothingPressedInTheNext) {
    TSessionForm* first = NewForm("First", bsSingle);
    const TPoint oldClose = CloseButtonOf(first);
    EndSessionInLoop(
        [&] {
            InjectMouseMove(oldClose.x, oldClose.y);
            InjectMouseDown(TInputButton::Left, oldClose.x, oldClose.y);
            FApp->ProcessMessages();
        },
        [&] {
            TSessionForm* second = NewForm("Second", bsSingle);
            Session().Click(CloseButtonOf(second));
            EXPECT_FALSE(second->Visible());
            delete second;
        });
    EXPECT_EQ(GetCapture(), nullptr);
    delete first;
    ExpectAFreshSession();
}

TEST_F(SessionEndTest, AltDownAsASessionEndsOpensNoMenuInTheNext) {
    TSessionForm* first = NewForm("First");
    Session().KeyDown(VK_MENU);
    NextSession();
    delete first;

    TSessionForm* second = NewForm("Second");
    FLog.clear();
    Session().KeyUp(VK_MENU);
    EXPECT_EQ(FLog, Strings{}) << "Alt was not pressed in this session";
    Session().Key(VK_MENU);
    EXPECT_EQ(FLog, (Strings{"Second:menu key"}));
    delete second;
    ExpectAFreshSession();
}

}  // namespace
}  // namespace tamarin

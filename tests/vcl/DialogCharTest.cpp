// Dialog accelerators: Alt+letter (or the plain letter where the focused
// control takes no characters) reaches the control whose caption marks that
// letter; Enter and Escape reach the default and cancel buttons.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "host/backend/headless/HeadlessBackend.h"
#include "host/vcl/Vcl.h"
#include "tests/support/FormFixture.h"

namespace tamarin {
namespace {

using testing::Events;

// A control of a later library that answers its own accelerator ('K').
class TStyledKey : public TCustomControl {
    TAMARIN_CLASS(TStyledKey, TCustomControl)
public:
    using TCustomControl::TCustomControl;
    // Matches both cases because the letter can arrive as typed or in capitals. Result = 1 reports
    // the character as answered, and the early return keeps the inherited handling from seeing it;
    // other messages go on to TCustomControl.
    void Dispatch(TMessage& Message) override {
        if (Message.Msg == CM_DIALOGCHAR && (Message.WParam == 'k' || Message.WParam == 'K')) {
            Events().push_back("Styled:K");
            Message.Result = 1;
            return;
        }
        TCustomControl::Dispatch(Message);
    }
};

TAMARIN_REGISTER_CLASS(TStyledKey) {}

class DialogCharTest : public testing::FormTest {
protected:
    DialogCharTest() : FormTest(400, 300) {}
    TEdit *FName = nullptr, *FOther = nullptr;
    TCheckBox* FWrap = nullptr;
    TRadioButton *FLeft = nullptr, *FRight = nullptr;
    TSpeedButton* FBold = nullptr;
    TButton* FSave = nullptr;

    // Each control stands for one way an accelerator can be answered or ignored. The form is shown
    // before the focus is set, and the pump lets the focus change settle, so tests start with
    // FOther focused.
    void SetUp() override {
        auto* label = Add<TLabel>(FForm, "&Name:", 10, 10);
        FName = Add<TEdit>(FForm, "", 80, 10);
        label->SetFocusControl(FName);
        FOther = Add<TEdit>(FForm, "", 80, 40);
        // Add names a control from its caption, and this edit has none; the table's
        // FindComponent("Other") needs the name.
        FOther->SetName("Other");
        FSave = Add<TButton>(FForm, "&Save", 10, 80);
        // Add gives this button and the hidden one a click handler too, so a wrongly delivered
        // accelerator would show in the log as "Delete:Click" or "Hidden:Click".
        Add<TButton>(FForm, "&Delete", 100, 80)->SetEnabled(false);
        Add<TButton>(FForm, "&Hidden", 190, 80)->SetVisible(false);
        FWrap = Add<TCheckBox>(FForm, "&Wrap lines", 10, 120);
        FLeft = Add<TRadioButton>(FForm, "&Left", 10, 150);
        FRight = Add<TRadioButton>(FForm, "&Right", 100, 150);
        FLeft->SetChecked(true);
        auto* panel = Add<TPanel>(FForm, "", 10, 180);
        panel->SetBounds(10, 180, 380, 40);
        Add<TButton>(panel, "&Print", 5, 5);
        FBold = Add<TSpeedButton>(FForm, "&Bold", 10, 230);
        // A group index other than 0 makes the button stay down after a click; AllowAllUp lets a
        // second click release it.
        FBold->SetGroupIndex(1);
        FBold->SetAllowAllUp(true);
        Add<TStyledKey>(FForm, "", 100, 230);
        Add<TButton>(FForm, "&Keep", 190, 230);  // never reached: the styled control answers 'K' first
        auto* ok = Add<TButton>(FForm, "OK", 200, 260);
        ok->SetDefault(true);
        auto* cancel = Add<TButton>(FForm, "Cancel", 290, 260);
        cancel->SetCancel(true);
        // Logs the state after the click, so two toggles read as "Wrap:on" then "Wrap:off" and not
        // as two equal lines.
        FWrap->OnClick = [this](TObject*) { Events().push_back(FWrap->Checked() ? "Wrap:on" : "Wrap:off"); };
        FForm->Show();
        FOther->SetFocus();
        FBackend.Pump();
    }

    // The form owns the control whatever its parent is, so FForm->FindComponent also finds
    // controls that sit inside the panel.
    template <class C>
    C* Add(TWinControl* parent, const std::string& caption, int x, int y) {
        auto* c = new C(FForm);
        c->SetParent(parent);
        c->SetBounds(x, y, 80, 24);
        if (!caption.empty()) {
            c->SetCaption(caption);
            std::string name;
            // A component name must be an identifier, so only letters are kept: "&Save" gives
            // "Save" and "&Wrap lines" gives "Wraplines". Captions that differ only in other
            // characters would clash.
            for (char ch : caption)
                if (std::isalpha(static_cast<unsigned char>(ch))) name += ch;
            c->SetName(name);
            // Decided at compile time, so types such as TLabel need no OnClick of this shape. The
            // name is captured by copy because the local is gone when the click comes.
            if constexpr (std::is_base_of_v<TButton, C> || std::is_base_of_v<TSpeedButton, C>)
                c->OnClick = [name](TObject*) { Events().push_back(name + ":Click"); };
        }
        return c;
    }
};

struct TAccelCase {
    const char* Label;
    const char* Focus;  // "Other" (an edit) or "Save" (a button)
    const char* Chord;  // pressed with Keys, or typed when it starts with '='
    // The complete list of events expected, in order; empty means that no logging control
    // answered.
    std::vector<std::string> Log;
    // The text of FOther afterwards: "" shows that the letter was not also inserted as text.
    const char* OtherText;
};

TEST_F(DialogCharTest, AcceleratorsReachTheMarkedControlAndNotTheFocusedEdit) {
    const TAccelCase cases[] = {
        {"Alt+S clicks Save from an edit", "Other", "Alt+S", {"Save:Click"}, ""},
        {"a plain letter in an edit is text", "Other", "=s", {}, "s"},
        {"a plain letter on a button is an accelerator", "Save", "=w", {"Wrap:on"}, ""},
        {"a disabled button ignores it", "Other", "Alt+D", {}, ""},
        {"an invisible button ignores it", "Other", "Alt+H", {}, ""},
        {"a button inside a panel", "Other", "Alt+P", {"Print:Click"}, ""},
        {"a speed button clicks", "Other", "Alt+B", {"Bold:Click"}, ""},
        {"a control answering it stops the search", "Other", "Alt+K", {"Styled:K"}, ""},
        {"Enter presses the default button", "Other", "Enter", {"OK:Click"}, ""},
        {"Escape presses the cancel button", "Other", "Escape", {"Cancel:Click"}, ""},
        {"a letter no caption marks", "Other", "Alt+Z", {}, ""},
    };
    // The rows share one form, so the text and the log are reset for each, but check and down
    // states carry over. "Wrap:on" holds because just one row toggles the box.
    for (const TAccelCase& c : cases) {
        SCOPED_TRACE(c.Label);
        FOther->SetText("");
        Events().clear();
        auto* focus = dynamic_cast<TWinControl*>(FForm->FindComponent(c.Focus));
        ASSERT_NE(focus, nullptr);
        focus->SetFocus();
        FBackend.Pump();
        const std::string chord = c.Chord;
        // "=s" types the text "s", while "Alt+S" goes to Keys as a chord.
        if (chord[0] == '=') FBackend.Type(chord.substr(1));
        else FBackend.Keys(chord);
        EXPECT_EQ(Events(), c.Log);
        EXPECT_EQ(FOther->Text(), c.OtherText);
    }
}

TEST_F(DialogCharTest, BoxButtonsTakeTheFocusAndToggleOrCheckAndLabelsFocusTheirControl) {
    FBackend.Keys("Alt+W");
    EXPECT_TRUE(FWrap->Checked());
    EXPECT_TRUE(FWrap->Focused());
    // This time the box itself has the focus, and the accelerator still toggles it.
    FBackend.Keys("Alt+W");
    EXPECT_FALSE(FWrap->Checked());
    EXPECT_EQ(Events(), (std::vector<std::string>{"Wrap:on", "Wrap:off"}));

    FBackend.Keys("Alt+R");
    EXPECT_TRUE(FRight->Checked());
    EXPECT_FALSE(FLeft->Checked());
    EXPECT_TRUE(FRight->Focused());

    FBackend.Keys("Alt+N");
    EXPECT_TRUE(FName->Focused());
    // Alt+N only moves the focus; the newly focused edit must not receive the "n" as text.
    EXPECT_EQ(FName->Text(), "");

    // The grouped speed button goes down and, allowed all up, up again.
    FBackend.Keys("Alt+B");
    EXPECT_TRUE(FBold->Down());
    FBackend.Keys("Alt+B");
    EXPECT_FALSE(FBold->Down());

    // A disabled label or focus control does nothing.
    FOther->SetFocus();
    // The label stays enabled here, so it is the disabled edit that keeps the focus on FOther.
    FName->SetEnabled(false);
    FBackend.Keys("Alt+N");
    EXPECT_TRUE(FOther->Focused());
}

}  // namespace
}  // namespace tamarin

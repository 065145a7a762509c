// Top-most forms, size limits and the aspect ratio through the window
// layer's own sizing (WM_GETMINMAXINFO, WM_SIZING), and the application's
// settings from a form.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/core/FormFiles.h"
#include "host/gdi/Gdi.h"
#include "host/gdi/Icon.h"
#include "host/gdi/Icons.h"
#include "system/KELTApplication.h"
#include "system/KELTFormAspect.h"
#include "system/KELTFormSizeOptions.h"
#include "system/KELTFormTopMost.h"
#include "tests/support/FormFixture.h"

namespace tamarin::testing {
namespace {

// Checks components that change how a form's window behaves: staying on top, bounding its size,
// holding an aspect ratio, and carrying settings to the application. The sizing tests build a
// shown form with SizableForm, attach a component with that form as owner, move an edge with
// DragEdge and compare the resulting sizes, so the rules are reached through mouse input. Tests of
// form files go through component text instead, where properties take effect on loading. FApp is
// the shared state: it owns the forms made here and holds the settings that the last test changes.
class FormBehaviour : public VclTest {
protected:
    // A sizable form at (100, 100), its client area w x h, shown.
    TForm* SizableForm(int w = 300, int h = 200) {
        // SetBounds comes first because it sets the outer size as well; called later, it would
        // overwrite the client size. The outer size therefore ends up as w x h plus the frame.
        auto* f = new TForm(FApp.get());
        f->SetBounds(100, 100, 320, 240);
        f->SetClientWidth(w);
        f->SetClientHeight(h);
        f->Show();
        Pump();
        return f;
    }
    // Drags the form's edge (WMSZ_RIGHT or WMSZ_BOTTOM) by d pixels as a user would.
    void DragEdge(TForm* f, UINT edge, int d) {
        const TRect r{f->Left(), f->Top(), f->Left() + f->Width(), f->Top() + f->Height()};
        // The press lands two pixels inside the edge and halfway along it, on the sizing border
        // and well away from the corners, which would size both directions at once. A positive d
        // enlarges the form, a negative one shrinks it.
        const TPoint from = edge == WMSZ_RIGHT ? TPoint{r.Right - 2, (r.Top + r.Bottom) / 2}
                                               : TPoint{(r.Left + r.Right) / 2, r.Bottom - 2};
        const TPoint to = edge == WMSZ_RIGHT ? TPoint{from.x + d, from.y} : TPoint{from.x, from.y + d};
        FBackend.Drag({TMouseTarget(from), TMouseTarget(to)});
    }
    // Reads the style from the window itself, so a property that is stored but not applied shows
    // up as false.
    static bool TopMost(TForm* f) { return (GetWindowLongA(f->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }
    template <class T>
    T* ReadForm(const std::string& text) {
        // Gives null when the root object is not a T, so callers assert on the result before using
        // it.
        return dynamic_cast<T*>(ReadComponentText(text, FApp.get()));
    }
};

// ---- top-most ---------------------------------------------------------------------

TEST_F(FormBehaviour, TopMostKeepsTheFormAboveOthersUntilReleased) {
    TForm* kept = SizableForm();
    auto* topMost = new TKELTopMost(kept);
    topMost->SetActive(true);
    EXPECT_TRUE(TopMost(kept));
    TForm* other = SizableForm();
    // Raising an ordinary window moves it only above the other ordinary ones; a top-most window
    // still comes first in the order.
    BringWindowToTop(other->Handle());
    EXPECT_EQ(GetTopWindow(nullptr), kept->Handle());

    topMost->SetActive(false);
    EXPECT_FALSE(TopMost(kept));
    // Switched on again so that the deletion below has a top-most state to release.
    topMost->SetActive(true);
    delete topMost;  // always releases
    EXPECT_FALSE(TopMost(kept));
}

TEST_F(FormBehaviour, TopMostFromAFormFileAppliesWhenLoadedAndOnlyStoresInTheDesigner) {
    auto* form = ReadForm<TForm>(
        "object Form1: TForm\n"
        "  object TopMost1: TKELTopMost\n    Active = True\n  end\n"
        "end\n");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(TopMost(form));
    // Left and Top are written for the component although the text read above did not give them.
    EXPECT_NE(WriteComponentText(*form).find("  object TopMost1: TKELTopMost\n    Active = True\n    Left = 0\n    Top = 0\n  end\n"),
              std::string::npos);

    TForm* designed = NewForm();
    designed->SetDesigning(true);
    auto* topMost = new TKELTopMost(designed);
    topMost->SetActive(true);
    EXPECT_TRUE(topMost->Active());
    EXPECT_FALSE(TopMost(designed));
}

// ---- size limits ------------------------------------------------------------------

TEST_F(FormBehaviour, SizeLimitsBoundTheUsersResizingAndZeroLeavesTheSystemsLimit) {
    TForm* form = SizableForm();
    auto* sizes = new TKELFormSizes(form);
    sizes->SetMinimumWidth(250);
    sizes->SetMaximumWidth(350);
    // The limits apply to the outer width, not the client's. This drag asks for 100 plus the frame
    // and stops at 250; the next asks for 250 + 300 = 550 and stops at 350.
    DragEdge(form, WMSZ_RIGHT, -200);
    EXPECT_EQ(form->Width(), 250);
    DragEdge(form, WMSZ_RIGHT, 300);
    EXPECT_EQ(form->Width(), 350);
    // No minimum height is set, so a drag far past the top edge ends at the system's own smallest
    // tracking height.
    DragEdge(form, WMSZ_BOTTOM, -400);
    EXPECT_EQ(form->Height(), GetSystemMetrics(SM_CYMINTRACK));
    sizes->SetMaximumHeight(300);
    DragEdge(form, WMSZ_BOTTOM, 600);
    EXPECT_EQ(form->Height(), 300);
}

TEST_F(FormBehaviour, ResizingInTheDesignerRecordsTheChosenLimits) {
    TForm* form = SizableForm();
    auto* sizes = new TKELFormSizes(form);
    sizes->SetMaximumHeight(500);
    // Options picks which limits a resize records. With mMinimumWidth alone, the new width 280 is
    // stored, while the height 190 is not, and the maximum height of 500 set by hand survives.
    sizes->SetOptions(TKELFormSizeOptions{mMinimumWidth});
    sizes->SetDesigning(true);
    form->SetBounds(100, 100, 280, 190);
    EXPECT_EQ(sizes->MinimumWidth(), 280);
    EXPECT_EQ(sizes->MaximumWidth(), 0);
    EXPECT_EQ(sizes->MinimumHeight(), 0);
    EXPECT_EQ(sizes->MaximumHeight(), 500);
    // While designing the limits do not bind.
    form->SetBounds(100, 100, 200, 190);
    EXPECT_EQ(form->Width(), 200);
}

TEST_F(FormBehaviour, HooksOnOneFormLeaveInAnyOrder) {
    // The aspect component is attached first and the size component second, so the two rounds
    // remove the earlier and the later hook in turn. Whichever remains must still work, and the
    // removed one must have no effect.
    for (bool aspectFirst : {true, false}) {
        SCOPED_TRACE(aspectFirst ? "aspect hook leaves first" : "size hook leaves first");
        TForm* form = SizableForm(300, 200);
        auto* aspect = new TKELFormAspect(form);
        auto* sizes = new TKELFormSizes(form);
        sizes->SetMaximumWidth(330);
        if (aspectFirst) {
            delete aspect;
            DragEdge(form, WMSZ_RIGHT, 100);
            // The drag asks for more than 400, so the limit of 330 decides; with the ratio gone,
            // the client height stays at 200.
            EXPECT_EQ(form->Width(), 330);
            EXPECT_EQ(form->ClientHeight(), 200);
        } else {
            delete sizes;
            DragEdge(form, WMSZ_RIGHT, 100);
            // With the limit gone the client reaches 300 + 100 = 400, and the ratio gives the
            // height 400 * 42 / 40 = 420.
            EXPECT_EQ(form->ClientWidth(), 400);
            EXPECT_EQ(form->ClientHeight(), 420);
        }
    }
}

// ---- aspect ratio ----------------------------------------------------------------

TEST_F(FormBehaviour, DraggingAnEdgeKeepsTheClientAt42To40) {
    TForm* form = SizableForm(300, 200);
    auto* aspect = new TKELFormAspect(form);
    std::vector<TRect> proposed;
    // Only copies each rectangle and leaves r as it is, so the handler does not influence the size
    // being tested.
    aspect->OnBeforeResizing = [&](TObject*, TRect& r) { proposed.push_back(r); };
    DragEdge(form, WMSZ_RIGHT, 100);
    EXPECT_EQ(form->ClientWidth(), 400);
    EXPECT_EQ(form->ClientHeight(), 420);
    // The handler sees the rectangle the window then takes.
    const TRect placed{form->Left(), form->Top(), form->Left() + form->Width(), form->Top() + form->Height()};
    EXPECT_NE(std::find(proposed.begin(), proposed.end(), placed), proposed.end());

    DragEdge(form, WMSZ_BOTTOM, -210);  // client height 210: width 210 * 40 div 42 = 200
    EXPECT_EQ(form->ClientHeight(), 210);
    EXPECT_EQ(form->ClientWidth(), 200);

    // Without Client the window itself keeps the ratio; OnModifyClient may
    // give the allowances anew; disabled, the form sizes freely.
    aspect->SetClient(false);
    // Dragging by the difference makes the outer width exactly 400, whatever the frame adds; the
    // outer height then becomes 400 * 42 / 40 = 420.
    DragEdge(form, WMSZ_RIGHT, 400 - form->Width());
    EXPECT_EQ(form->Height(), 420);
    aspect->OnModifyClient = [](TObject*, int& x, int& y) { x = 0, y = 20; };
    // A drag of no distance still goes through sizing, which picks up the new allowance: 420 + 20
    // = 440 at an unchanged width.
    DragEdge(form, WMSZ_RIGHT, 0);
    EXPECT_EQ(form->Height(), 440);
    aspect->SetEnabled(false);
    // With the ratio still active, a width of 440 would give a height of 440 * 42 / 40 + 20 = 482;
    // it stays at 440 instead.
    DragEdge(form, WMSZ_RIGHT, 40);
    EXPECT_EQ(form->Height(), 440);
    EXPECT_EQ(form->Width(), 440);
}

TEST_F(FormBehaviour, TheMaximisedSizeFollowsTheRatioAndARatioOfZeroLeavesIt) {
    // The system's maximised size of a sizable form on 1024 x 768: 1032 x
    // 776. The ratio is the window's (Client false), with the allowances
    // OnModifyClient gives.
    struct TCase {
        int RatioWidth, RatioHeight, AllowanceX, AllowanceY;
        int Width, Height;
    };
    // Divisions truncate. For 4:3, 1032 * 3 / 4 = 774 is more than the screen's 768, so the height
    // stays 776 and the width becomes 776 * 4 / 3 = 1034. A zero on either side of the ratio turns
    // it off.
    const TCase cases[] = {
        {2, 1, 0, 0, 1032, 1032 / 2},        // the height from the system's width
        {2, 1, 0, 20, 1032, 1032 / 2 + 20},  // plus the allowance
        {4, 3, 0, 0, 776 * 4 / 3, 776},      // 1032 * 3 div 4 exceeds the screen: the width from the height
        {0, 1, 0, 0, 1032, 776},             // no ratio: the system's size
        {1, 0, 0, 0, 1032, 776},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.RatioWidth) + ":" + std::to_string(c.RatioHeight) + " + " +
                     std::to_string(c.AllowanceY));
        TForm* form = SizableForm();
        auto* aspect = new TKELFormAspect(form);
        aspect->SetClient(false);
        // Set before the form is maximised, so the allowances are in place when the size is worked
        // out. The captured c refers into cases, which outlives the form deleted at the end of the
        // round.
        aspect->OnModifyClient = [&c](TObject*, int& x, int& y) { x = c.AllowanceX, y = c.AllowanceY; };
        aspect->SetRatioWidth(c.RatioWidth);
        aspect->SetRatioHeight(c.RatioHeight);
        ShowWindow(form->Handle(), SW_MAXIMIZE);
        EXPECT_EQ(form->Width(), c.Width);
        EXPECT_EQ(form->Height(), c.Height);
        delete form;
    }
}

TEST_F(FormBehaviour, AspectAndSizesRoundTripThroughAFormFile) {
    // The properties stand in the order in which they are written out, zeros included, because the
    // result is compared as literal text.
    const std::string text =
        "object Form1: TForm\n"
        "  object Aspect1: TKELFormAspect\n"
        "    Enabled = False\n    RatioWidth = 16\n    RatioHeight = 9\n    Client = False\n"
        "    Left = 0\n    Top = 0\n"
        "  end\n"
        "  object Sizes1: TKELFormSizes\n"
        "    MinimumWidth = 200\n    MinimumHeight = 0\n    MaximumWidth = 0\n    MaximumHeight = 400\n"
        "    Options = [mMinimumWidth, mMaximumHeight]\n"
        "    Left = 0\n    Top = 0\n"
        "  end\n"
        "end\n";
    auto* form = ReadForm<TForm>(text);
    ASSERT_NE(form, nullptr);
    auto* aspect = dynamic_cast<TKELFormAspect*>(form->FindComponent("Aspect1"));
    ASSERT_NE(aspect, nullptr);
    EXPECT_EQ(aspect->RatioHeight(), 9);
    const std::string written = WriteComponentText(*form);
    // Compares from the first component to the final end; whatever the form writes about itself
    // before that is left out of the comparison.
    EXPECT_NE(written.find(text.substr(text.find("  object Aspect1"))), std::string::npos) << written;
}

// ---- the application's settings -------------------------------------------------------

TEST_F(FormBehaviour, ApplicationSettingsStartFromTheApplicationAndGoToItWhenLoaded) {
    FApp->SetTitle("Before");
    FApp->SetHintPause(123);
    HBITMAP colour = CreateBitmap(16, 16, 1, 32, nullptr);
    HBITMAP mask = CreateBitmap(16, 16, 1, 1, nullptr);
    ICONINFO info;
    info.hbmColor = colour, info.hbmMask = mask;
    FApp->Icon()->SetHandle(CreateIconIndirect(&info));
    // CreateIconIndirect copies both bitmaps, so the originals remain the caller's to delete.
    DeleteObject(colour);
    DeleteObject(mask);
    TForm* form = NewForm();
    TKELApplication fresh(form);
    EXPECT_EQ(fresh.ApplicationTitle(), "Before");
    EXPECT_EQ(fresh.HintPause(), 123);
    EXPECT_EQ(fresh.HintColor(), FApp->HintColor());
    EXPECT_EQ(fresh.ApplicationIcon()->Width(), 16);

    Strings calls;
    TEventTable events;
    events.Add<void(TObject*)>("AppHint", [&](TObject*) { calls.push_back("hint"); });
    events.Add<void(TObject*, bool&)>("AppIdle", [&](TObject*, bool&) { calls.push_back("idle"); });
    TFormReadOptions options;
    options.Resolver = events.Resolver();
    // The form text below names no OnMinimize, so loading must leave this handler of the
    // application in place.
    FApp->OnMinimize = [&](TObject*) { calls.push_back("own minimize"); };
    const std::string text =
        "object Form2: TForm\n"
        "  object App1: TKELApplication\n"
        "    HintColor = clYellow\n    HintPause = 300\n    ShowHint = False\n    ApplicationTitle = 'Books'\n"
        "    OnIdle = AppIdle\n    OnHint = AppHint\n"
        "  end\n"
        "end\n";
    auto* loaded = dynamic_cast<TForm*>(ReadComponentText(text, FApp.get(), options));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(FApp->Title(), "Books");
    EXPECT_EQ(FApp->HintPause(), 300);
    EXPECT_EQ(FApp->HintColor(), clYellow);
    EXPECT_FALSE(FApp->ShowHint());
    // OnIdle takes its flag by reference and so needs a variable.
    bool done = true;
    ASSERT_TRUE(FApp->OnIdle && FApp->OnHint && FApp->OnMinimize);
    FApp->OnIdle(FApp.get(), done);
    FApp->OnHint(FApp.get());
    FApp->OnMinimize(FApp.get());
    EXPECT_EQ(calls, (Strings{"idle", "hint", "own minimize"}));
    const std::string written = WriteComponentText(*loaded);
    // Checked in two parts because the icon's data lies between them. The text read had no icon;
    // the one written is what the component took from the application.
    for (const char* part : {"    HintColor = clYellow\n    HintPause = 300\n    ApplicationIcon.Data = {",
                             "    ShowHint = False\n    ApplicationTitle = 'Books'\n    OnIdle = AppIdle\n"
                             "    OnHint = AppHint\n"})
        EXPECT_NE(written.find(part), std::string::npos) << written;
    // Later changes stay with the component.
    auto* app1 = dynamic_cast<TKELApplication*>(loaded->FindComponent("App1"));
    app1->SetApplicationTitle("Later");
    EXPECT_EQ(FApp->Title(), "Books");
}

}  // namespace
}  // namespace tamarin::testing

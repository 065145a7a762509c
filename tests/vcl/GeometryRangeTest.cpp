// Form files with positions and sizes no screen holds: they load, their
// values land clamped to the window layer's range, and the form renders a
// picture of a sane size.
#include <climits>
#include <functional>

#include "host/core/FormFiles.h"
#include "host/user/Geometry.h"
#include "tests/support/FormFixture.h"

namespace tamarin::testing {
namespace {

// Both helpers record a failure and return null instead of stopping, since a fatal assertion can't
// be used in a function that returns a value. Tests assert on the result before they go on.
class GeometryRangeTest : public VclTest {
protected:
    // The application owns the form that is returned, but each test deletes it when done.
    TCustomForm* Load(const std::string& text) {
        TFormReadOptions options;
        options.Resolver = AcceptAnyHandler();
        auto* form = dynamic_cast<TCustomForm*>(ReadComponentText(text, FApp.get(), options));
        if (!form) ADD_FAILURE() << "not a form";
        return form;
    }
    template <class T>
    static T* Child(TCustomForm* form, const char* name) {
        auto* c = dynamic_cast<T*>(form->FindComponent(name));
        if (!c) ADD_FAILURE() << name << " missing";
        return c;
    }
};

// Every case is shown and pumped before its check, so the checks see bounds after alignment and
// after the window has had its say, not just the values read.
TEST_F(GeometryRangeTest, FormsWithOutlandishBoundsLoadClampedAndRender) {
    struct {
        const char* name;
        std::string text;
        std::function<void(TCustomForm*)> check;
    } cases[] = {
        {"far position",
         "object F: TForm\n  Left = 2147483647\n  Top = -2147483648\n  ClientWidth = 200\n  ClientHeight = 100\nend\n",
         [](TCustomForm* f) {
             // The range is symmetric: the largest int becomes kMaxCoord and the smallest becomes
             // -kMaxCoord.
             EXPECT_EQ(f->Left(), kMaxCoord);
             EXPECT_EQ(f->Top(), -kMaxCoord);
             EXPECT_EQ(f->ClientWidth(), 200);
             EXPECT_EQ(f->ClientHeight(), 100);
         }},
        {"huge client of a sizable form",
         "object F: TForm\n  ClientWidth = 2147483647\n  ClientHeight = 2147483647\nend\n",
         [](TCustomForm* f) {
             // As large as it may be tracked: the screen and a frame.
             EXPECT_EQ(f->Width(), GetSystemMetrics(SM_CXMAXTRACK));
             EXPECT_EQ(f->Height(), GetSystemMetrics(SM_CYMAXTRACK));
         }},
        {"huge client of a borderless form",
         "object F: TForm\n  BorderStyle = bsNone\n  ClientWidth = 2147483647\n  ClientHeight = 30\nend\n",
         [](TCustomForm* f) {
             // Without a sizing frame the tracking limit of the case above does not apply, so the
             // width is cut only at kMaxCoord. The ordinary height of 30 is left alone.
             EXPECT_EQ(f->ClientWidth(), kMaxCoord);
             EXPECT_EQ(f->ClientHeight(), 30);
         }},
        {"far and huge button",
         "object F: TForm\n  BorderStyle = bsNone\n  ClientWidth = 120\n  ClientHeight = 60\n"
         "  object B: TButton\n    Left = -2147483648\n    Top = 2147483647\n    Width = 2147483647\n"
         "    Height = -2147483648\n  end\n"
         "  object C: TButton\n    Left = 10\n    Top = 10\n    Width = 2147483647\n    Height = 2147483647\n  end\nend\n",
         [](TCustomForm* f) {
             auto* b = Child<TButton>(f, "B");
             ASSERT_TRUE(b);
             // Left is -kMaxCoord and the width kMaxCoord, so the right edge comes to 0. The
             // negative height becomes 0, so top and bottom are both kMaxCoord.
             EXPECT_EQ(b->BoundsRect(), (TRect{-kMaxCoord, kMaxCoord, 0, kMaxCoord}));
             auto* c = Child<TButton>(f, "C");
             ASSERT_TRUE(c);
             // Position and size are clamped separately, not their sum: 10 plus a width of
             // kMaxCoord puts the right edge 10 past the range.
             EXPECT_EQ(c->BoundsRect(), (TRect{10, 10, 10 + kMaxCoord, 10 + kMaxCoord}));
             EXPECT_EQ(c->ClientToScreen({kMaxCoord, kMaxCoord}), (TPoint{kMaxCoord + 10, kMaxCoord + 10}));
         }},
        {"stacked huge panels",
         "object F: TForm\n  BorderStyle = bsNone\n  ClientWidth = 100\n  ClientHeight = 100\n"
         "  object P1: TPanel\n    Align = alTop\n    Top = 0\n    Height = 2147483647\n  end\n"
         "  object P2: TPanel\n    Align = alTop\n    Top = 1\n    Height = 2147483647\n  end\n"
         "  object P3: TPanel\n    Align = alTop\n    Top = 2\n    Height = 2147483647\n  end\n"
         "  object P4: TPanel\n    Align = alRight\n    Width = 2147483647\n  end\nend\n",
         [](TCustomForm* f) {
             auto* p1 = Child<TPanel>(f, "P1");
             auto* p3 = Child<TPanel>(f, "P3");
             auto* p4 = Child<TPanel>(f, "P4");
             ASSERT_TRUE(p1 && p3 && p4);
             // The Top values 0, 1 and 2 only set the order in which the panels stack. P1 takes
             // the full width of 100 and a clamped height.
             EXPECT_EQ(p1->BoundsRect(), (TRect{0, 0, 100, kMaxCoord}));
             // P1 ends at kMaxCoord, where P2 starts. P2 would end at twice that, so the top of P3
             // is clamped back to kMaxCoord.
             EXPECT_EQ(p3->Top(), kMaxCoord);
             EXPECT_EQ(p3->Height(), kMaxCoord);
             // Aligned right, P4 ends at 100 and reaches kMaxCoord to the left. The panels above
             // have used up the height of 100, so it starts at kMaxCoord and has no height.
             EXPECT_EQ(p4->BoundsRect(), (TRect{100 - kMaxCoord, kMaxCoord, 100, kMaxCoord}));
         }},
        {"panel insets past the range",
         "object F: TForm\n  BorderStyle = bsNone\n  ClientWidth = 100\n  ClientHeight = 100\n"
         "  object P: TPanel\n    Align = alClient\n    BevelWidth = 2147483647\n    BorderWidth = 2147483647\n"
         "    object Inner: TPanel\n      Align = alClient\n    end\n  end\nend\n",
         [](TCustomForm* f) {
             EXPECT_EQ(Child<TPanel>(f, "P")->BorderWidth(), kMaxCoord);
             auto* inner = Child<TPanel>(f, "Inner");
             ASSERT_TRUE(inner);
             // Bevel and border take far more from each side than the panel has, and the size of
             // the inner panel stops at 0 instead of turning negative.
             EXPECT_EQ(inner->Width(), 0);
             EXPECT_EQ(inner->Height(), 0);
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        TCustomForm* form = Load(c.text);
        ASSERT_TRUE(form);
        form->Show();
        Pump();
        // An ASSERT that fails in a check leaves only that check, so the picture is still taken
        // and the form still deleted.
        c.check(form);
        const TSurface picture = CaptureWindowPixels(form->Handle(), false);
        // The picture is as large as the client area but at most 8192 a side: a client of 200 by
        // 100 gives 200 by 100, and a width above 8192 gives 8192.
        EXPECT_EQ(picture.Width, std::min(form->ClientWidth(), 8192));
        EXPECT_EQ(picture.Height, std::min(form->ClientHeight(), 8192));
        // Needed beside the comparison above, which a form with an empty client area would also
        // pass.
        EXPECT_GT(picture.Width, 0);
        EXPECT_GT(picture.Height, 0);
        // Each text names its root F under the same owner, so one form has to go before the next
        // is read.
        delete form;
    }
}

// Far would end at twice kMaxCoord and Down is as tall as the range, so the extent of the content
// has to be clamped as well as the single properties.
TEST_F(GeometryRangeTest, ScrollValuesPastTheRangeScrollWithinIt) {
    TCustomForm* form = Load(
        "object F: TForm\n  BorderStyle = bsNone\n  ClientWidth = 200\n  ClientHeight = 100\n"
        "  object Box: TScrollBox\n    Align = alClient\n"
        "    VertScrollBar.Increment = 2147483647\n    VertScrollBar.Margin = 2147483647\n"
        "    VertScrollBar.Position = 2147483647\n"
        "    object Knob: TButton\n      Width = 10\n      Height = 10\n    end\n"
        "    object Far: TPanel\n      Top = 2147483647\n      Width = 10\n      Height = 2147483647\n    end\n"
        "    object Down: TPanel\n      Align = alBottom\n      Height = 2147483647\n    end\n  end\nend\n");
    ASSERT_TRUE(form);
    form->Show();
    Pump();
    auto* box = Child<TScrollBox>(form, "Box");
    ASSERT_TRUE(box);
    TControlScrollBar* bar = box->VertScrollBar();
    EXPECT_EQ(bar->Range(), kMaxCoord);
    EXPECT_EQ(bar->Margin(), kMaxCoord);
    EXPECT_EQ(bar->Increment(), kMaxCoord);
    // The stored position is far too large. Only its limits are checked here; the exact ends are
    // tested with the wheel below.
    EXPECT_GE(bar->Position(), 0);
    EXPECT_LE(bar->Position(), bar->Range());

    // The wheel reaches the box from its focused child; three lines of the
    // increment overshoot both ends.
    Child<TButton>(form, "Knob")->SetFocus();
    const TPoint p = At(box, 50, 50);
    // A negative delta scrolls down. The step is three times kMaxCoord, so it must be cut at the
    // end and not overflow.
    InjectMouseWheel(-WHEEL_DELTA, p.x, p.y);
    Pump();
    // The box is 100 high and its sunken edge takes 2 at top and bottom, which leaves a page of
    // 96. The last position is the range less that page.
    EXPECT_EQ(bar->Position(), kMaxCoord - 96) << "the page is the box less its sunken edge";
    InjectMouseWheel(WHEEL_DELTA, p.x, p.y);
    Pump();
    // The same overshoot the other way stops at 0 and does not go negative.
    EXPECT_EQ(bar->Position(), 0);
    delete form;
}

// Several controls that add up sizes are loaded on one form, each with values at the limits of
// int. Showing and pumping it already runs their layout before anything is checked.
TEST_F(GeometryRangeTest, ItemCellAndPanelSizesPastTheRangeAddUpWithinIt) {
    TCustomForm* form = Load(
        "object F: TForm\n  BorderStyle = bsNone\n  ClientWidth = 300\n  ClientHeight = 200\n"
        "  object List: TListBox\n    Style = lbOwnerDrawFixed\n    ItemHeight = 2147483647\n"
        "    Items.Strings = (\n      'a'\n      'b'\n      'c')\n  end\n"
        "  object Grid: TStringGrid\n    Top = 60\n    DefaultColWidth = 2147483647\n"
        "    DefaultRowHeight = 2147483647\n    GridLineWidth = 2147483647\n    ColCount = 40\n  end\n"
        "  object Bar: TStatusBar\n    Panels = <\n      item\n        Width = 2147483647\n      end\n"
        "      item\n        Width = 2147483647\n      end\n      item\n        Width = 2147483647\n      end>\n  end\n"
        "  object Speed: TSpeedButton\n    Left = 200\n    Margin = 2147483647\n    Spacing = -2147483648\n"
        "    Caption = 'x'\n  end\n"
        "  object Combo: TComboBox\n    Left = 200\n    Top = 40\n    Style = csOwnerDrawFixed\n"
        "    ItemHeight = 2147483647\n    DropDownCount = 2147483647\n"
        "    Items.Strings = (\n      'one'\n      'two')\n  end\nend\n");
    ASSERT_TRUE(form);
    form->Show();
    Pump();
    auto* list = Child<TListBox>(form, "List");
    auto* grid = Child<TStringGrid>(form, "Grid");
    auto* bar = Child<TStatusBar>(form, "Bar");
    auto* speed = Child<TSpeedButton>(form, "Speed");
    auto* combo = Child<TComboBox>(form, "Combo");
    ASSERT_TRUE(list && grid && bar && speed && combo);

    EXPECT_EQ(list->ItemHeight(), kMaxCoord);
    // Brings the last row to the top, so the rows before it lie above the list.
    list->SetTopIndex(2);
    // Row positions are true sums and are not clamped to the range: row 0 lies two full heights of
    // kMaxCoord above row 2.
    EXPECT_EQ(list->ItemRect(0).Top, list->ItemRect(2).Top - 2 * kMaxCoord);
    // With 40 columns the widths and lines together come to many times kMaxCoord, so a clamped
    // property alone does not keep the grid's total small.
    EXPECT_EQ(grid->DefaultColWidth(), kMaxCoord);
    EXPECT_EQ(grid->GridLineWidth(), kMaxCoord);
    EXPECT_EQ(bar->Panels()->Items(0)->Width(), kMaxCoord);
    // Panels past the screen-range saturate instead of wrapping round.
    int left = INT_MIN;
    // Starting from INT_MIN lets the first panel pass with any left edge. After that an edge may
    // repeat, when it has saturated, but a smaller one would mean that the sum had wrapped round.
    for (int i = 0; i < 3; ++i) {
        const TRect r = bar->PanelRect(i);
        EXPECT_GE(r.Left, left) << i;
        EXPECT_LE(r.Left, kMaxScreenCoord) << i;
        left = r.Left;
    }
    EXPECT_EQ(speed->Margin(), kMaxCoord);
    // Spacing may be negative, so the smallest int goes to -kMaxCoord and not to 0.
    EXPECT_EQ(speed->Spacing(), -kMaxCoord);

    combo->SetDroppedDown(true);
    Pump();
    ASSERT_TRUE(combo->DroppedDown());
    // Two rows of the clamped height and the border: clamped once more.
    std::vector<int> heights;
    // Collects the visible top-level windows other than the form; returning true keeps the
    // enumeration going.
    EnumWindows([&](HWND h) {
        if (h != form->Handle() && IsWindowVisible(h)) heights.push_back(WindowRect(h).Height());
        return true;
    });
    // Comparing the whole list also demands that the drop-down is the only such window.
    EXPECT_EQ(heights, std::vector<int>{kMaxCoord});
    combo->SetDroppedDown(false);
    const TSurface picture = CaptureWindowPixels(form->Handle(), false);
    EXPECT_EQ(picture.Width, 300);
    delete form;
}

}  // namespace
}  // namespace tamarin::testing

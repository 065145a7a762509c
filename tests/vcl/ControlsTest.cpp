/*
 * Checks how controls handle mouse, focus, keys, alignment, bounds and painting, using a windowed
 * box with a windowless shape inside it, so that both kinds can be held to the same behaviour. The
 * test controls record what reaches them as "Name:event" strings in the list behind Events(),
 * while some tests add handlers with local logs or counters. Tests clear the shared list just
 * before the step of interest, then compare it whole or filtered by Only. Input is injected and
 * the clock is moved by hand, so double-click timing does not depend on the speed of the machine.
 */
#include "tests/support/FormFixture.h"
#include "tests/vcl/TestControls.h"

namespace tamarin::testing {
namespace {

class ControlsTest : public FormTest {
protected:
    TTestBox* FBox = nullptr;
    TTestShape* FShape = nullptr;
    void SetUp() override {
        FormTest::SetUp();
        FBox = Put<TTestBox>("Box", 10, 10, 100, 80);
        // Covers 20 to 50 of the box in both directions; the neighbour, paint and click points
        // below are worked out from this.
        FShape = Add<TTestShape>(FBox, "Shape", 20, 20, 30, 30);
        ShowForm();
        // Drops whatever creating and showing the controls recorded.
        Events().clear();
    }
    // Matches the text anywhere in an entry, not just at its start, and keeps the recorded order.
    // Thus ":Click" leaves out "Box:DblClick", while "Click" takes it in.
    Strings Only(const std::string& prefix) {
        Strings out;
        for (auto& e : Events())
            if (e.find(prefix) != std::string::npos) out.push_back(e);
        return out;
    }
};

TEST_F(ControlsTest, MouseOrderCaptureClickAndDoubleClick) {
    for (TControl* c : {static_cast<TControl*>(FBox), static_cast<TControl*>(FShape)}) {
        Events().clear();
        ClickAt(c, 5, 5);
        const std::string n = c->Name();
        // The release clicks before MouseUp, as the platform orders it.
        EXPECT_EQ(Only(":M") , (Strings{n + ":MouseDown(captured)", n + ":MouseUp"})) << n;
        // Clicks and mouse events are collected together because two separate filters could not
        // show that Click comes between MouseDown and MouseUp.
        Strings order;
        for (auto& e : Events())
            if (e.find("Mouse") != std::string::npos || e.find("Click") != std::string::npos) order.push_back(e);
        EXPECT_EQ(order, (Strings{n + ":MouseDown(captured)", n + ":Click", n + ":MouseUp"})) << n;
        EXPECT_EQ(GetCaptureControl(), nullptr);

        // A release outside the control gives no click.
        Events().clear();
        Press(c, 5, 5);
        EXPECT_EQ(GetCaptureControl(), c);
        // Released over the form, yet the pressed control still gets the MouseUp because it holds
        // the capture; the click is withheld.
        Release(FForm, 250, 150);
        EXPECT_EQ(Only(":Click"), Strings{});
        EXPECT_EQ(Only(":MouseUp"), Strings{n + ":MouseUp"});

        // A second press in time becomes a double click.
        Events().clear();
        ClickAt(c, 5, 5);
        ClickAt(c, 5, 5);
        EXPECT_EQ(Only(":DblClick"), Strings{n + ":DblClick"});
        // Lets the double-click time run out before the next control takes its turn.
        FClock.Advance(1000);
    }
}

// The window pairs two quick presses close together into a double click;
// when they went to different controls of that window, each of them was
// clicked once.
TEST_F(ControlsTest, QuickPressesOnNeighbouringControlsAreAClickOnEach) {
    auto* right = Add<TTestShape>(FBox, "Right", 50, 20, 30, 30);  // touches Shape's right edge
    Pump();
    struct TCase {
        TControl* First;
        TPoint FirstAt;
        TControl* Second;
        TPoint SecondAt;
    };
    // The two points of each case are one pixel apart on screen, close enough to pair. In the
    // box's coordinates, Shape (29, 5) is (49, 25) and Right (0, 5) is (50, 25); Shape (5, 0) is
    // (25, 20), just below (25, 19).
    const TCase cases[] = {
        {FShape, {29, 5}, right, {0, 5}},
        {right, {0, 5}, FShape, {29, 5}},
        {FShape, {5, 0}, FBox, {25, 19}},  // Shape, then the box just above it
        {FBox, {25, 19}, FShape, {5, 0}},
    };
    for (const TCase& c : cases) {
        const std::string first = c.First->Name(), second = c.Second->Name();
        SCOPED_TRACE(first + " then " + second);
        Events().clear();
        ClickAt(c.First, c.FirstAt.x, c.FirstAt.y);
        ClickAt(c.Second, c.SecondAt.x, c.SecondAt.y);
        // The filter has no colon so that a DblClick on either control would show up and fail the
        // comparison.
        EXPECT_EQ(Only("Click"), (Strings{first + ":Click", second + ":Click"}));
        FClock.Advance(1000);
    }
}

TEST_F(ControlsTest, MouseEnterAndLeaveFollowTheMouseAlsoWhileCaptured) {
    auto* other = Put<TTestShape>("Other", 150, 10, 40, 40);
    Pump();
    Events().clear();
    MoveTo(FBox, 2, 2);
    MoveTo(FShape, 5, 5);
    MoveTo(other, 5, 5);
    // Entering Shape makes its parent Box report a leave: one control at a time counts as being
    // under the mouse, even when one lies inside the other.
    EXPECT_EQ(Events(), (Strings{"Box:enter", "Box:leave", "Shape:enter", "Shape:leave", "Other:enter"}));

    Events().clear();
    Press(other, 5, 5);
    ASSERT_EQ(GetCaptureControl(), other);
    MoveTo(FShape, 5, 5);  // captured by Other, yet the control under the mouse changed
    Release(FShape, 5, 5);
    Strings crossings;
    for (auto& e : Events())
        if (e.ends_with(":enter") || e.ends_with(":leave")) crossings.push_back(e);
    EXPECT_EQ(crossings, (Strings{"Other:leave", "Shape:enter"}));
    // Other was pressed but the release fell on Shape, so neither is clicked.
    EXPECT_EQ(Only(":Click"), Strings{});
}

TEST_F(ControlsTest, TabOrderMovesFocusWithEnterAndExit) {
    auto* a = FBox;
    auto* b = Put<TTestBox>("B", 120, 10, 50, 50);
    auto* skipped = Put<TTestBox>("Skipped", 180, 10, 50, 50);
    auto* c = Put<TTestBox>("C", 240, 10, 50, 50);
    skipped->SetTabStop(false);
    // Moving C to the front pushes the others back by one, so Box goes from 0 to 1.
    c->SetTabOrder(0);  // C, Box, B
    EXPECT_EQ(c->TabOrder(), 0);
    EXPECT_EQ(a->TabOrder(), 1);
    Events().clear();
    c->SetFocus();
    Pump();
    EXPECT_TRUE(c->Focused());
    // Discards C's own CM_ENTER, so the sequence checked at the end starts with C losing the
    // focus.
    Events().clear();
    Key(VK_TAB);
    EXPECT_TRUE(a->Focused());
    Key(VK_TAB);
    EXPECT_TRUE(b->Focused());
    Key(VK_TAB);
    EXPECT_TRUE(c->Focused());  // wraps, passing over Skipped
    // Shift is held around the Tab to walk backwards: from C, the first, it wraps to the end and
    // passes over Skipped to B.
    InjectKeyDown(VK_SHIFT);
    Key(VK_TAB);
    InjectKeyUp(VK_SHIFT);
    Pump();
    EXPECT_TRUE(b->Focused());
    EXPECT_EQ(FForm->ActiveControl(), b);
    // Four moves give four pairs, and in each the old control exits before the new one enters.
    EXPECT_EQ(Only("CM_"), (Strings{"C:CM_EXIT", "Box:CM_ENTER", "Box:CM_EXIT", "B:CM_ENTER", "B:CM_EXIT",
                                   "C:CM_ENTER", "C:CM_EXIT", "B:CM_ENTER"}));
}

TEST_F(ControlsTest, KeyEventsAndKeyPreview) {
    Strings log;
    FBox->OnKeyDown = [&](TObject*, WORD& k, TShiftState) { log.push_back("box down " + std::to_string(k)); };
    FBox->OnKeyPress = [&](TObject*, char32_t& k) { log.push_back(std::string("box press ") + char(k)); };
    FBox->OnKeyUp = [&](TObject*, WORD& k, TShiftState) { log.push_back("box up " + std::to_string(k)); };
    FBox->SetFocus();
    Pump();
    Key('A');
    // Down and up carry the virtual key code, 65 for A, whereas press carries the character, lower
    // case because Shift is not held.
    EXPECT_EQ(log, (Strings{"box down 65", "box press a", "box up 65"}));

    log.clear();
    FForm->SetKeyPreview(true);
    FForm->OnKeyDown = [&](TObject*, WORD& k, TShiftState) {
        log.push_back("form down " + std::to_string(k));
        if (k == 'B') k = 0;  // swallowed before the control
    };
    Key('A');
    Key('B');
    // Zeroing the key in the form's handler hides just the down event from the box; the press and
    // the up for B still arrive.
    EXPECT_EQ(log, (Strings{"form down 65", "box down 65", "box press a", "box up 65", "form down 66",
                            "box press b", "box up 66"}));
}

TEST_F(ControlsTest, AlignLaysOutChildrenAndFollowsResizes) {
    auto* top = Add<TTestShape>(FBox, "T", 0, 0, 10, 15);
    auto* bottom = Add<TTestShape>(FBox, "Bo", 0, 0, 10, 10);
    auto* left = Add<TTestShape>(FBox, "L", 0, 0, 20, 10);
    auto* client = Add<TTestShape>(FBox, "Cl", 0, 0, 10, 10);
    FShape->SetVisible(false);
    top->SetAlign(alTop);
    bottom->SetAlign(alBottom);
    left->SetAlign(alLeft);
    client->SetAlign(alClient);
    // In a box of 100 x 80, top and bottom take the full width, left gets the height between them
    // (15 to 70), and client fills what remains.
    EXPECT_EQ(top->BoundsRect(), (TRect{0, 0, 100, 15}));
    EXPECT_EQ(bottom->BoundsRect(), (TRect{0, 70, 100, 80}));
    EXPECT_EQ(left->BoundsRect(), (TRect{0, 15, 20, 70}));
    EXPECT_EQ(client->BoundsRect(), (TRect{20, 15, 100, 70}));
    FBox->SetBounds(10, 10, 200, 100);
    // Bottom keeps its height of 10 and follows the new lower edge, 100 - 10 = 90, while client
    // absorbs the growth both ways.
    EXPECT_EQ(bottom->BoundsRect(), (TRect{0, 90, 200, 100}));
    EXPECT_EQ(client->BoundsRect(), (TRect{20, 15, 200, 90}));
}

TEST_F(ControlsTest, SetBoundsSendsSizeAndMoveToWindowedAndWindowless) {
    for (TControl* c : {static_cast<TControl*>(FBox), static_cast<TControl*>(FShape)}) {
        Events().clear();
        int resized = 0;
        c->OnResize = [&](TObject*) { ++resized; };
        // The first call changes position alone and the second width alone, so each should produce
        // exactly one message, and OnResize must ignore the move.
        c->SetBounds(c->Left() + 1, c->Top(), c->Width(), c->Height());
        c->SetBounds(c->Left(), c->Top(), c->Width() + 5, c->Height());
        const std::string n = c->Name();
        EXPECT_EQ(Only("WM_"), (Strings{n + ":WM_MOVE", n + ":WM_SIZE"})) << n;
        EXPECT_EQ(resized, 1) << n;
    }
    EXPECT_EQ(FBox->Width(), 105);
    // The real window has to follow the control's stored width: 100 + 5.
    EXPECT_EQ(ClientRect(FBox->Handle()).Right, 105);
}

TEST_F(ControlsTest, PaintsTheWindowedControlThenItsWindowlessChildren) {
    FBox->PaintColor = clRed;
    FShape->PaintColor = clBlue;
    FBox->Invalidate();
    Events().clear();
    Pump();
    // Parent first, because the shape is drawn on top of the box's surface and would be covered in
    // the reverse order.
    EXPECT_EQ(Only("Paint"), (Strings{"Box:Paint", "Shape:Paint"}));
    // Box at (10,10) of the form, Shape at (20,20) of Box, 30 x 30.
    EXPECT_EQ(PixelOf(FForm, 15, 15), std::uint32_t(clRed));
    EXPECT_EQ(PixelOf(FForm, 35, 35), std::uint32_t(clBlue));
    // Shape starts at 10 + 20 = 30 on the form and is 30 wide, so 59 is its last pixel and 60
    // belongs to the box again.
    EXPECT_EQ(PixelOf(FForm, 59, 59), std::uint32_t(clBlue));
    EXPECT_EQ(PixelOf(FForm, 60, 60), std::uint32_t(clRed));
    // The canvas of a windowless control is clipped to it.
    int painted = 0;
    FForm->OnPaint = [&](TObject*) { ++painted; };
    FForm->Invalidate();
    Pump();
    // A lower bound, since the test does not fix how many paints one Pump delivers.
    EXPECT_GE(painted, 1);
}

}  // namespace
}  // namespace tamarin::testing

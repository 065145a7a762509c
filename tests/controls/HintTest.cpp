/*
 * Exercises balloon hints from the placement arithmetic to the pixels on screen, the component
 * that installs and configures them, a plainer raised hint window, and the dialog that edits hint
 * texts. The fixture makes its form the main form, because the balloon takes its settings from the
 * component found there. Hover moves the mouse, advances the test clock by the hint pause and
 * pumps messages; after that the application's hint window can be inspected. Settings are made
 * before hovering, and a shown hint is left before the next one is tried. Dialog tests register
 * their handlers before the call that opens the dialog.
 */
#include <memory>

#include "controls/KELHintEditForm.h"
#include "controls/KELHintWindow.h"
#include "controls/KELTHint.h"
#include "host/core/FormFiles.h"
#include "host/stdctrls/ExtPanel.h"
#include "tests/controls/ControlsFixture.h"

namespace tamarin::testing {
namespace {

// Form1 is the main form, silver, at (10, 10) on the 1024 x 768 screen,
// with a panel whose hint "Hi" shows when the mouse rests on it.
class HintTest : public ControlsTest {
protected:
    // The panel lies far enough from the screen edges for a small balloon to fit above and to the
    // right, so a test gets the direction it asked for unless it moves things.
    HintTest() {
        FForm->SetColor(clSilver);
        FForm->SetBounds(10, 10, 600, 400);
        FApp->SetMainForm(FForm);
        FPanel = Put<TPanel>("Panel1", 200, 300, 100, 20);
        FPanel->SetHint("Hi");
        FPanel->SetShowHint(true);
    }
    void TearDown() override {
        // Done before the base class tears down, so the application no longer points at the form
        // by then.
        FApp->SetMainForm(nullptr);
        ControlsTest::TearDown();
    }

    // Rests the mouse at (x, y) of c until its hint shows; the screen point.
    TPoint Hover(TControl* c, int x, int y) {
        // Moving the mouse starts the wait for the hint, so it has to come before the clock is
        // advanced.
        MoveTo(c, x, y);
        // Uses the pause in force at the moment, so the helper also works when a component has
        // changed it.
        FClock.Advance(FApp->HintPause());
        Pump();
        return At(c, x, y);
    }
    // Moves the mouse onto the form beside the controls, which hides a shown hint.
    void Leave() { MoveTo(FForm, 5, 5); }
    // Gives null when there is no hint window or when it is of another class, so tests assert on
    // it before using it.
    TKELNewHint* Window() const { return dynamic_cast<TKELNewHint*>(FApp->HintWindow()); }
    TRect WindowRect() const {
        TRect r;
        GetWindowRect(FApp->HintWindow()->Handle(), &r);
        return r;
    }
    // The screen pixel at (x, y) of the hint window.
    std::uint32_t HintPx(int x, int y) {
        const TRect r = WindowRect();
        // Masks off the top byte, which is not part of the colour, so that the value can be
        // compared with what Rgb returns.
        return FBackend.CaptureScreen().At(r.Left + x, r.Top + y) & 0xFFFFFF;
    }

    TPanel* FPanel;
};

// An upward balloon ends 5 above the mouse, so its top is 400 - 5 - 50 = 345; a downward one
// starts 15 below, at 415. To the right it starts at the mouse, to the left it ends 6 beyond it:
// 500 + 6 - 116 = 390. The mouse at x = 1000 would need 1116 columns, more than 1024, so right
// hands over to left. At y = 740 a downward balloon would end at 740 + 15 + 59 = 814, past 768,
// and turns upward.
TEST_F(HintTest, PlacementHandsOverToTheSideThatFits) {
    // A 100 x 30 text: balloons are 116 wide, 50 high upward and 59 downward.
    const TRect text{0, 0, 100, 30};
    struct Case {
        TKELDirectionB start;
        TPoint mouse;
        TKELDirectionB direction;
        TPoint topLeft;
    };
    const Case cases[] = {
        {dUpRight, {500, 400}, dUpRight, {500, 345}},
        {dUpRight, {1000, 400}, dUpLeft, {890, 345}},    // right edge
        {dUpRight, {500, 20}, dDownRight, {500, 35}},    // top edge
        {dUpRight, {1000, 20}, dDownLeft, {890, 35}},    // top right corner
        {dUpLeft, {50, 400}, dUpRight, {50, 345}},       // left edge
        {dUpLeft, {500, 400}, dUpLeft, {390, 345}},
        {dDownRight, {500, 740}, dUpRight, {500, 685}},  // bottom edge
        {dDownRight, {500, 400}, dDownRight, {500, 415}},
        {dDownLeft, {50, 740}, dUpRight, {50, 685}},     // bottom left corner
        {dDownLeft, {500, 400}, dDownLeft, {390, 415}},
    };
    for (const Case& c : cases) {
        const TKELHintPlacement p = KELPlaceHint(c.start, c.mouse, text, 1024, 768);
        EXPECT_EQ(p.Direction, c.direction) << c.mouse.x << "," << c.mouse.y;
        EXPECT_EQ(p.TopLeft, c.topLeft) << c.mouse.x << "," << c.mouse.y;
        EXPECT_TRUE(p.Fits);
    }
}

TEST_F(HintTest, PlacementEndsWhenNoSideFits) {
    // Wider than the screen: neither right nor left fits, and the hand-over
    // stops after trying each side once, with the balloon moved on screen.
    TKELHintPlacement wide = KELPlaceHint(dUpRight, {500, 400}, {0, 0, 1100, 30}, 1024, 768);
    // The balloon is 1100 + 16 = 1116 wide. Right fails, left is tried last and stays as the
    // direction, although it would start at 500 + 6 - 1116 = -610; that is moved to 0. The height
    // fits, so the top remains 345.
    EXPECT_FALSE(wide.Fits);
    EXPECT_EQ(wide.Direction, dUpLeft);
    EXPECT_EQ(wide.TopLeft, (TPoint{0, 345}));
    // Taller than the screen: neither above nor below fits.
    TKELHintPlacement tall = KELPlaceHint(dUpRight, {500, 400}, {0, 0, 100, 800}, 1024, 768);
    // Upward needs 820 rows and downward 829, both more than 768. Down is the last one tried, and
    // the top is moved to 0 while the left side, which fits, stays at 500.
    EXPECT_FALSE(tall.Fits);
    EXPECT_EQ(tall.Direction, dDownRight);
    EXPECT_EQ(tall.TopLeft, (TPoint{500, 0}));
    // Nothing fits at all: the balloon still ends up at the screen's corner.
    TKELHintPlacement huge = KELPlaceHint(dDownLeft, {500, 400}, {0, 0, 2000, 2000}, 1024, 768);
    EXPECT_FALSE(huge.Fits);
    // When it is too big both ways, the top left corner wins, so the start of the text is what
    // remains visible.
    EXPECT_EQ(huge.TopLeft, (TPoint{0, 0}));
}

// The component saves the application's hint window class and pause when it is created, puts in
// its own, and restores both when it is deleted. A later change of its pause time goes straight
// through to the application.
TEST_F(HintTest, InstallsItsClassAndPauseAndGivesThemBack) {
    ASSERT_EQ(FApp->HintWindowClass(), &THintWindow::StaticClass());
    // Differs from the component's own 600, so that both taking over and giving back can be seen.
    FApp->SetHintPause(500);
    auto* hint = new TKELHint(FForm);
    EXPECT_EQ(FApp->HintWindowClass(), &TKELNewHint::StaticClass());
    EXPECT_EQ(FApp->HintPause(), 600);
    hint->SetHintPauseTime(1000);
    EXPECT_EQ(FApp->HintPause(), 1000);
    EXPECT_EQ(hint->HintPauseTime(), 1000);
    delete hint;
    EXPECT_EQ(FApp->HintWindowClass(), &THintWindow::StaticClass());
    EXPECT_EQ(FApp->HintPause(), 500);

    // In the designer nothing application-wide happens.
    auto* designed = new TForm(FApp.get());
    // Has to be set before the component is created, as the component looks at it while installing
    // itself.
    designed->SetDesigning(true);
    auto* atDesign = new TKELHint(designed);
    // In the designer the component stays with the form it was given, while at run time it moves
    // to the main form.
    EXPECT_EQ(atDesign->Owner(), designed);
    atDesign->SetHintPauseTime(1000);
    EXPECT_EQ(FApp->HintWindowClass(), &THintWindow::StaticClass());
    EXPECT_EQ(FApp->HintPause(), 500);
    // Deletes the component along with its owner. Since it installed nothing, there must be
    // nothing for it to restore.
    delete designed;
    EXPECT_EQ(FApp->HintWindowClass(), &THintWindow::StaticClass());
}

// Although another form is passed as the owner, the component goes to the main form, which is
// where FindSettings looks for it.
TEST_F(HintTest, AtRunTimeTheComponentBelongsToTheMainForm) {
    TForm* other = NewForm();
    auto* hint = new TKELHint(other);
    EXPECT_EQ(hint->Owner(), FForm);
    EXPECT_EQ(TKELNewHint::FindSettings(), hint);
    // Loading a form file installs the class again (another component may
    // have replaced it meanwhile) and keeps what was there before the first.
    FApp->SetHintWindowClass(&THintWindow::StaticClass());
    // Called by hand here, in place of a form reader finishing its work.
    hint->Loaded();
    EXPECT_EQ(FApp->HintWindowClass(), &TKELNewHint::StaticClass());
    delete hint;
    EXPECT_EQ(FApp->HintWindowClass(), &THintWindow::StaticClass());
}

TEST_F(HintTest, DefaultBalloonIsAWhiteRectangleAboveRightWithAShadow) {
    auto* hint = new TKELHint(FForm);
    ShowForm();
    const TPoint mouse = Hover(FPanel, 10, 1);
    TKELNewHint* window = Window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->Active());
    EXPECT_EQ(window->Settings(), hint);
    EXPECT_EQ(window->Direction(), dUpRight);
    EXPECT_EQ(window->Caption(), "Hi");
    const TRect r = WindowRect();
    EXPECT_EQ(r.Left, mouse.x);
    EXPECT_EQ(r.Bottom, mouse.y - 5);
    const int W = r.Width(), H = r.Height();
    // The text size is measured by the window itself, so the test does not depend on the font. The
    // 16 extra columns hold 6 of shadow and the 20 extra rows hold 5 of shadow and 9 for a
    // pointer; the remainder is space around the text.
    const TRect text = window->CalcHintRect(1024, "Hi");
    EXPECT_EQ(W, text.Width() + 16);
    EXPECT_EQ(H, text.Height() + 20);
    // The window has no system border, because the balloon paints its own edge inside the bitmap
    // of the screen.
    EXPECT_EQ(GetWindowLongA(window->Handle(), GWL_STYLE) & WS_BORDER, 0);

    const std::uint32_t silver = Rgb(clSilver), black = Rgb(clBlack), white = Rgb(clWhite);
    // The body: white inside, a white edge top and left, black right and bottom.
    EXPECT_EQ(HintPx(W - 10, H - 18), white);
    EXPECT_EQ(HintPx(0, 5), white);
    EXPECT_EQ(HintPx(20, 0), white);
    EXPECT_EQ(HintPx(W - 7, 5), black);
    EXPECT_EQ(HintPx(20, H - 15), black);
    // The dithered shadow: 6 columns right of the body from row 8, 5 rows
    // below it from column 10; the screen shows through every other pixel.
    auto shade = [&](int x, int y) { return (x + y) % 2 == 0 ? black : silver; };
    // Covers the right strip over its full height, so the parts above row 8 and below the shadow
    // must be plain form. ASSERT stops at the first wrong pixel instead of listing the whole
    // strip.
    for (int y = 0; y < H; ++y)
        for (int x = W - 6; x < W; ++x)
            ASSERT_EQ(HintPx(x, y), y >= 8 && y <= H - 10 ? shade(x, y) : silver) << x << "," << y;
    // The lower strip stops at W - 6, since the corner beyond it belongs to the strip checked
    // before.
    for (int y = H - 14; y <= H - 10; ++y)
        for (int x = 0; x < W - 6; ++x) ASSERT_EQ(HintPx(x, y), x >= 10 ? shade(x, y) : silver) << x << "," << y;
    // No pointer, but the room for it stays.
    for (int y = H - 9; y < H; ++y)
        for (int x = 0; x < W; ++x) ASSERT_EQ(HintPx(x, y), silver) << x << "," << y;
    // The text is drawn in the body.
    EXPECT_TRUE(InkOf(FBackend.CaptureScreen(), {r.Left + 4, r.Top + 1, r.Right - 8, r.Bottom - 16}, Rgb(clBlack)));
}

TEST_F(HintTest, SpeechBubbleHasRoundCornersAPointerAndItsShadow) {
    // Aqua is used neither by the form nor by the edge or the shadow, so an aqua pixel proves that
    // the background was painted there.
    auto* back = new TKELBackground(FForm);
    back->SetBackgroundStyle(bSolidcolor);
    back->SetSolidColor(clAqua);
    auto* hint = new TKELHint(FForm);
    hint->SetBackground(back);
    hint->SetSpeechbubble(true);
    ShowForm();
    Hover(FPanel, 10, 1);
    ASSERT_NE(Window(), nullptr);
    ASSERT_EQ(Window()->Direction(), dUpRight);
    const int W = WindowRect().Width(), H = WindowRect().Height();
    const std::uint32_t silver = Rgb(clSilver), black = Rgb(clBlack), aqua = Rgb(clAqua);

    EXPECT_EQ(HintPx(0, 0), silver);            // a round corner, not the white edge
    EXPECT_EQ(HintPx(W - 20, H - 20), aqua);    // the body shows the background
    EXPECT_EQ(HintPx(10, H - 10), aqua);        // so does the pointer
    // Row H - 15 is the bottom edge, which is black for a balloon without a pointer. Here the body
    // has to run into the pointer without a line between them.
    EXPECT_EQ(HintPx(15, H - 15), aqua);        // where it joins the body the edge is open
    EXPECT_EQ(HintPx(13, H - 10), black);       // its right edge
    // Its shadow, dithered, right of the pointer.
    const int y = H - 5;
    // The parity of y depends on the text height, so the expected colour is worked out instead of
    // fixed.
    EXPECT_EQ(HintPx(14, y), (14 + y) % 2 == 0 ? black : silver);
    EXPECT_EQ(HintPx(15, y), (15 + y) % 2 == 0 ? black : silver);
    // Already past the pointer's shadow, so the form shows again.
    EXPECT_EQ(HintPx(20, y), silver);
}

// A downward balloon starts 15 pixels below the mouse and is 29 rows higher than its text, against
// 20 for an upward one, with the room for the pointer above the body.
TEST_F(HintTest, DownwardSpeechBubbleHasItsPointerOnTop) {
    auto* hint = new TKELHint(FForm);
    hint->SetSpeechbubble(true);
    hint->SetHintDirection(dDownRight);
    hint->SetShadow(false);
    ShowForm();
    const TPoint mouse = Hover(FPanel, 10, 1);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->Direction(), dDownRight);
    const TRect r = WindowRect();
    EXPECT_EQ(r.Top, mouse.y + 15);
    EXPECT_EQ(r.Height(), Window()->CalcHintRect(1024, "Hi").Height() + 29);
    const std::uint32_t silver = Rgb(clSilver), white = Rgb(clWhite);
    EXPECT_EQ(HintPx(10, 10), white);           // inside the pointer
    EXPECT_EQ(HintPx(30, 5), silver);           // beside it
    // Switching the shadow off does not shrink the window. The strip it would use is still there
    // and shows the form.
    EXPECT_EQ(HintPx(r.Width() - 3, r.Height() - 5), silver);  // no shadow
}

// Normally the form shows through around the body. Here the form has the very colour the component
// uses as its key, so those screen pixels are taken for places to fill with the background.
TEST_F(HintTest, ScreenPixelsOfTheKeyColourShowTheBackground) {
    auto* back = new TKELBackground(FForm);
    back->SetBackgroundStyle(bSolidcolor);
    back->SetSolidColor(clAqua);
    auto* hint = new TKELHint(FForm);
    hint->SetBackground(back);
    hint->SetShadow(false);
    FForm->SetColor(hint->UnUsedHintColor());
    ShowForm();
    Hover(FPanel, 10, 1);
    ASSERT_NE(Window(), nullptr);
    const int W = WindowRect().Width(), H = WindowRect().Height();
    // A point in the shadow strip above the body's shadow and, next, one in the room for the
    // pointer. Both lie outside the body, where the other tests find the form's colour.
    EXPECT_EQ(HintPx(W - 2, 2), Rgb(clAqua));
    EXPECT_EQ(HintPx(2, H - 2), Rgb(clAqua));
}

// Each case puts the form against one or two screen edges and the panel at the form's top right,
// so the default direction has no room on that side.
TEST_F(HintTest, BalloonTurnsAwayFromTheScreenEdges) {
    new TKELHint(FForm);
    struct Case {
        TRect form;
        TPoint at;  // in the panel
        TKELDirectionB direction;
    };
    const Case cases[] = {
        {{420, 300, 1024, 700}, {95, 10}, dUpLeft},     // right edge
        {{10, 0, 610, 400}, {10, 1}, dDownRight},       // top edge
        {{420, 0, 1024, 400}, {95, 1}, dDownLeft},      // top right corner
    };
    for (const Case& c : cases) {
        FForm->SetBounds(c.form.Left, c.form.Top, c.form.Width(), c.form.Height());
        FPanel->SetBounds(c.form.Width() - 100, 0, 100, 20);
        // The form is shown for the first case and merely moved for the others.
        if (!FForm->Visible()) ShowForm();
        Pump();
        const TPoint mouse = Hover(FPanel, c.at.x, c.at.y);
        ASSERT_NE(Window(), nullptr);
        ASSERT_TRUE(Window()->Active());
        EXPECT_EQ(Window()->Direction(), c.direction);
        const TRect r = WindowRect();
        // A balloon to the left ends 6 pixels right of the mouse, so its right edge is compared;
        // one to the right starts at the mouse, so its left edge is.
        EXPECT_EQ(c.direction == dUpLeft || c.direction == dDownLeft ? r.Right : r.Left,
                  c.direction == dUpLeft || c.direction == dDownLeft ? mouse.x + 6 : mouse.x);
        // The balloon above is measured by its bottom, 5 pixels over the mouse, and the ones below
        // by their top, 15 pixels under it.
        EXPECT_EQ(c.direction == dUpLeft ? r.Bottom : r.Top, c.direction == dUpLeft ? mouse.y - 5 : mouse.y + 15);
        EXPECT_GE(r.Left, 0);
        EXPECT_GE(r.Top, 0);
        EXPECT_LE(r.Bottom, 768);
        // Hides the balloon, so that the next case gets a new one with a placement of its own.
        Leave();
    }
}

// The handler receives the direction by reference, already set to the component's own, and may
// change it for this balloon. HintDirection itself stays dUpRight, so the next balloon, for a
// control the handler leaves alone, goes up and right again.
TEST_F(HintTest, TheDirectionEventChoosesForOneControl) {
    auto* hint = new TKELHint(FForm);
    auto* other = Put<TPanel>("Panel2", 400, 300, 100, 20);
    other->SetHint("There");
    other->SetShowHint(true);
    TControl* asked = nullptr;
    hint->OnSelectHintDirection = [&](TControl* control, TKELDirectionB& direction) {
        asked = control;
        if (control == other) direction = dDownLeft;
    };
    ShowForm();
    Hover(other, 50, 5);
    EXPECT_EQ(asked, other);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->Direction(), dDownLeft);
    EXPECT_EQ(hint->HintDirection(), dUpRight);
    Leave();
    Hover(FPanel, 10, 1);
    EXPECT_EQ(asked, FPanel);
    EXPECT_EQ(Window()->Direction(), dUpRight);
}

// The settings are looked up on the main form when a hint is shown. Here the main form has changed
// since the component was created, so none are found and Settings() is null. The window class is
// still installed and then behaves like a standard hint: system border, no extra room, and the
// application's hint colour.
TEST_F(HintTest, WithoutAHintOnTheMainFormTheStandardHintShows) {
    new TKELHint(FForm);
    TForm* main = NewForm(50, 50);
    // Moved to the right of the first form, so that it does not cover the panel the mouse has to
    // reach.
    main->SetLeft(700);
    FApp->SetMainForm(main);  // the component now lives on a form that is not the main one
    ShowForm();
    Hover(FPanel, 10, 1);
    TKELNewHint* window = Window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->Active());
    EXPECT_EQ(window->Settings(), nullptr);
    EXPECT_NE(GetWindowLongA(window->Handle(), GWL_STYLE) & WS_BORDER, 0);
    const TRect r = WindowRect();
    const TRect text = window->CalcHintRect(1024, "Hi");
    EXPECT_EQ(r.Width(), text.Width());
    EXPECT_EQ(HintPx(r.Width() - 3, 2), Rgb(FApp->HintColor()));
}

TEST_F(HintTest, SettingsSurviveTheFormFile) {
    auto* back = new TKELBackground(FForm);
    back->SetName("Back1");
    auto* hint = new TKELHint(FForm);
    hint->SetName("Hint1");
    // The published names in their order; a property added, dropped or moved shows up here.
    Strings names;
    for (const TPropInfo* p : TKELHint::StaticClass().Properties()) names.push_back(p->Name);
    EXPECT_EQ(names, (Strings{"Name", "Tag", "About", "Shadow", "Speechbubble", "Font3D", "HintDirection",
                              "UnUsedHintColor", "HintShadowColor", "HintFont", "HintPauseTime", "Background",
                              "OnSelectHintDirection"}));
    // The initial values are the declared defaults; the two flags have none.
    const std::string plain = WriteComponentText(*FForm);
    // A property at its default is left out of the file. The two flags declare no default and are
    // therefore written even when untouched.
    for (const char* name : {"HintDirection", "UnUsedHintColor", "HintShadowColor", "HintPauseTime", "Background"})
        EXPECT_EQ(plain.find(std::string(name) + " ="), std::string::npos) << name;
    EXPECT_NE(plain.find("Shadow = True"), std::string::npos);
    EXPECT_NE(plain.find("Speechbubble = False"), std::string::npos);

    hint->SetShadow(false);
    hint->SetSpeechbubble(true);
    hint->Font3D()->SetOffset(3);
    hint->SetHintDirection(dDownLeft);
    hint->SetUnUsedHintColor(clYellow);  // values that are no defaults here
    hint->SetHintShadowColor(clPurple);
    hint->HintFont()->SetSize(14);
    hint->SetHintPauseTime(900);
    hint->SetBackground(back);
    // The file stores the handler's name, while the lambda on the next line makes the event count
    // as assigned.
    hint->SetEventHandlerName("OnSelectHintDirection", "Form1SelectDirection");
    hint->OnSelectHintDirection = [](TControl*, TKELDirectionB&) {};
    const std::string text = WriteComponentText(*FForm);

    // Deleting the form takes the component with it. The pause is then put to 500, so that the 900
    // found after reading can have come from the file alone.
    delete FForm;
    FApp->SetMainForm(nullptr);
    FApp->SetHintPause(500);
    TFormReadOptions options;
    // No real handler exists under the stored name, so the resolver accepts any name and supplies
    // something to assign.
    options.Resolver = AcceptAnyHandler();
    auto* form = dynamic_cast<TForm*>(ReadComponentText(text, FApp.get(), options));
    ASSERT_NE(form, nullptr);
    // Hands the new form to the fixture, which looks after it from here in place of the deleted
    // one.
    FForm = form;
    auto* read = dynamic_cast<TKELHint*>(form->FindComponent("Hint1"));
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(read->Shadow());
    EXPECT_TRUE(read->Speechbubble());
    EXPECT_EQ(read->Font3D()->Offset(), 3);
    EXPECT_EQ(read->HintDirection(), dDownLeft);
    EXPECT_EQ(read->UnUsedHintColor(), clYellow);
    EXPECT_EQ(read->HintShadowColor(), clPurple);
    EXPECT_EQ(read->HintFont()->Size(), 14);
    EXPECT_EQ(read->HintPauseTime(), 900);
    // The reference is stored by name and has to point to the Back1 of the new form.
    EXPECT_EQ(read->Background(), form->FindComponent("Back1"));
    EXPECT_TRUE(bool(read->OnSelectHintDirection));
    EXPECT_EQ(FApp->HintPause(), 900);
    EXPECT_EQ(FApp->HintWindowClass(), &TKELNewHint::StaticClass());
    // Writing the form again must give the same text, which also covers properties not checked one
    // by one above.
    EXPECT_EQ(WriteComponentText(*form), text);
}

TEST_F(HintTest, TheHintFontReachesTheHintWindow) {
    auto* hint = new TKELHint(FForm);
    hint->HintFont()->SetSize(20);
    ShowForm();
    Hover(FPanel, 10, 1);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->Font()->Size(), 20);
    // Kept for comparison: the window grows with the measured text, so the smaller font below must
    // give a lower balloon.
    const int tall = WindowRect().Height();
    // A new font at run time reinstalls the hint window, and the next balloon has it.
    TFont small;
    small.SetSize(8);
    hint->SetHintFont(&small);
    EXPECT_EQ(hint->HintFont()->Size(), 8);
    Leave();
    Hover(FPanel, 10, 1);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->Font()->Size(), 8);
    EXPECT_LT(WindowRect().Height(), tall);
}

// The component refers to the background without owning it, and has to drop the reference when the
// background is deleted first. The balloon then falls back to its white body.
TEST_F(HintTest, BackgroundGoneLeavesNoReference) {
    auto* back = new TKELBackground(FForm);
    auto* hint = new TKELHint(FForm);
    hint->SetBackground(back);
    delete back;
    EXPECT_EQ(hint->Background(), nullptr);
    ShowForm();
    Hover(FPanel, 10, 1);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(HintPx(WindowRect().Width() - 10, WindowRect().Height() - 18), Rgb(clWhite));
}

// The window adds 4 rows to the rectangle it is given and then moves it onto the 1024 x 768 screen
// without changing its size. In the third case 60 x 24 pixels must fit, so the corner becomes 1024
// - 60 = 964 and 768 - 24 = 744.
TEST_F(HintTest, PlainHintWindowStaysOnTheScreen) {
    TKELHintWindow window(FApp.get());
    struct Case {
        TRect rect;
        TRect shown;
    };
    const Case cases[] = {
        {{100, 200, 160, 220}, {100, 200, 160, 224}},     // 4 higher
        {{100, -30, 160, -10}, {100, 0, 160, 24}},        // above the top
        {{1000, 760, 1060, 780}, {964, 744, 1024, 768}},  // past the right and bottom edges
        {{-20, 100, 40, 120}, {0, 100, 60, 124}},
    };
    for (const Case& c : cases) {
        window.ActivateHint(c.rect, "Tip");
        TRect r;
        GetWindowRect(window.Handle(), &r);
        EXPECT_EQ(r, c.shown) << c.rect.Left << "," << c.rect.Top;
        EXPECT_TRUE(IsWindowVisible(window.Handle()));
        // Drops the window handle, so that the next case is shown by a newly created window.
        window.ReleaseHandle();
    }
}

TEST_F(HintTest, PlainHintWindowInstalledShowsARaisedBox) {
    // Installed directly on the application; this window class works without the hint component.
    FApp->SetHintWindowClass(&TKELHintWindow::StaticClass());
    ShowForm();
    Hover(FPanel, 10, 5);
    auto* window = dynamic_cast<TKELHintWindow*>(FApp->HintWindow());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->Active());
    EXPECT_EQ(window->Caption(), "Hi");
    const int W = WindowRect().Width(), H = WindowRect().Height();
    // The 4 extra rows are the same ones that the test above sees added on activation.
    EXPECT_EQ(H, window->CalcHintRect(1024, "Hi").Height() + 4);
    EXPECT_EQ(HintPx(0, H / 2), Rgb(cl3DLight));  // a raised outer edge, not the black border
    EXPECT_EQ(HintPx(W / 2, 0), Rgb(cl3DLight));
    EXPECT_EQ(HintPx(W - 1, H / 2), Rgb(cl3DDkShadow));
    EXPECT_EQ(HintPx(W / 2, H - 1), Rgb(cl3DDkShadow));
    EXPECT_EQ(HintPx(W - 3, H - 3), Rgb(FApp->HintColor()));
    EXPECT_TRUE(InkOf(FBackend.CaptureScreen(), WindowRect(), Rgb(clInfoText)));
    // The mouse passes through the window.
    const TRect r = WindowRect();
    // The point is given in screen coordinates, as this message requires. HTTRANSPARENT makes the
    // system look for a window beneath, so the hint does not get in the way of the mouse.
    EXPECT_EQ(SendMessageA(window->Handle(), WM_NCHITTEST, 0, MAKELPARAM(r.Left + 2, r.Top + 2)), HTTRANSPARENT);
    // A key ends the hint.
    Key(VK_SHIFT);
    EXPECT_FALSE(window->Active());
}

// The answer depends on the message number alone, as the other fields are zero and the window was
// never shown. Keys, mouse buttons and commands end the hint; plain mouse moves, painting and
// timers do not, or the hint would vanish while the mouse rests.
TEST_F(HintTest, PlainHintWindowEndsOnInputButNotOnMoves) {
    TKELHintWindow window(FApp.get());
    const std::pair<UINT, bool> cases[] = {
        {WM_KEYDOWN, true}, {WM_CHAR, true}, {0x108, true}, {WM_LBUTTONDOWN, true}, {WM_RBUTTONUP, true},
        {0x20A, true}, {WM_NCMOUSEMOVE, true}, {WM_COMMAND, true}, {0xB000, true}, {0xB017, true},
        {WM_MOUSEMOVE, false}, {WM_PAINT, false}, {WM_TIMER, false}, {0x20B, false}, {0xB002, false},
    };
    for (auto [message, ends] : cases) {
        MSG m{};
        m.message = message;
        EXPECT_EQ(window.IsHintMsg(m), ends) << std::hex << message;
    }
}

// Just the first bar separates: "a|b|c" gives a for the hint box and "b|c" for the status bar.
// Without a bar the whole text belongs to the hint box.
TEST(HintParts, SplitAtTheFirstBarAndJoinWithoutAnEmptyStatusPart) {
    const struct {
        std::string hint, box, bar;
    } cases[] = {
        {"Short|A longer text", "Short", "A longer text"},
        {"No bar", "No bar", ""},
        {"a|b|c", "a", "b|c"},
        {"|only status", "", "only status"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const TKELHintParts parts = KELSplitHint(c.hint);
        EXPECT_EQ(parts.HintBox, c.box) << c.hint;
        EXPECT_EQ(parts.Statusbar, c.bar) << c.hint;
    }
    // An empty status part brings no bar with it, so a short hint alone is not stored as "Short|".
    EXPECT_EQ(KELJoinHint({"Short", ""}), "Short");
    EXPECT_EQ(KELJoinHint({"Short", "Long"}), "Short|Long");
}

TEST_F(HintTest, EditorSplitsTheHintAndWritesBackTheShortTextAlone) {
    FPanel->SetHint("Short|A longer text");
    auto* other = Put<TPanel>("Panel2", 10, 10, 50, 20);
    // Filled in by the dialog handler and compared after Edit returns, when the form itself may be
    // gone.
    std::string box, bar, caption;
    FBackend.OnDialog("Hint Editor", [&](THeadlessDialog& d) {
        auto* form = dynamic_cast<TKELHintEditForm*>(d.Form());
        ASSERT_NE(form, nullptr);
        caption = form->Caption();
        EXPECT_TRUE(form->Statusbar->Font()->Style().Contains(fsBold));
        EXPECT_EQ(form->ClientWidth(), 300);
        EXPECT_EQ(form->ClientHeight(), 203);
        box = form->HINTBOX->Text();
        bar = form->Statusbar->Text();
        d.TypeInto("Statusbar", "");  // focusing the edit selects its text
        d.Keys("Delete");
        d.PressButton("Ok");
    });
    // The dialog shows the hint of the first component; the result is written to both.
    TKELHintProperty({FPanel, other}).Edit();
    EXPECT_EQ(caption, "Hint Editor");
    EXPECT_EQ(box, "Short");
    EXPECT_EQ(bar, "A longer text");
    // Clearing the status part must remove the bar too, leaving the short text alone.
    EXPECT_EQ(FPanel->Hint(), "Short");
    EXPECT_EQ(other->Hint(), "Short");  // every selected component
}

TEST_F(HintTest, EditorTakesAHintWithoutBarWholeAndJoinsTheNewParts) {
    FPanel->SetHint("Whole text");
    std::string box;
    FBackend.OnDialog("Hint Editor", [&](THeadlessDialog& d) {
        auto* form = dynamic_cast<TKELHintEditForm*>(d.Form());
        box = form->HINTBOX->Text();
        EXPECT_EQ(form->HINTBOX->SelLength(), int(box.size()));  // all selected on activation
        d.Type("New");                                           // replaces it
        d.TypeInto("Statusbar", "On the bar");
        d.Keys("Enter");                                         // the default button
    });
    TKELHintProperty({FPanel}).Edit();
    EXPECT_EQ(box, "Whole text");
    EXPECT_EQ(FPanel->Hint(), "New|On the bar");

    // A second handler for the second opening of the dialog; this one cancels, so the text typed
    // must not reach the panel.
    FBackend.OnDialog("Hint Editor", [&](THeadlessDialog& d) {
        d.Type("Thrown away");
        d.PressButton("Cancel");
    });
    TKELHintProperty({FPanel}).Edit();
    EXPECT_EQ(FPanel->Hint(), "New|On the bar");
}

// The handlers serve in the order in which the dialogs come up: the editor opens the message, the
// message is closed with OK, and the editor, still open, is then cancelled. KELEditHint gives
// false in that case and leaves the string as it was.
TEST_F(HintTest, EditorAboutShowsAMessage) {
    std::string about;
    FBackend.OnDialog("Hint Editor", [&](THeadlessDialog& d) { d.PressButton("About"); });
    FBackend.OnDialog("TMessageForm", [&](THeadlessDialog& d) {
        about = d.Text();
        d.PressButton("OK");
    });
    FBackend.OnDialog("Hint Editor", [&](THeadlessDialog& d) { d.PressButton("Cancel"); });
    std::string hint = "Kept";
    EXPECT_FALSE(KELEditHint(hint));
    EXPECT_EQ(hint, "Kept");
    EXPECT_NE(about.find("Hint Editor"), std::string::npos) << about;
}

}  // namespace
}  // namespace tamarin::testing

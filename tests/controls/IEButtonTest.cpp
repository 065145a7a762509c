// The flat toolbar button: its borders, grey glyph, layouts and drop-down
// arrow as pixels; hover, press, groups, the drop-down menu and the
// accelerator through the headless backend; freeing the button from its
// own handlers; the form-file round trip.
#include "controls/KELTIEButton.h"

#include <utility>

#include "host/core/FormFiles.h"
#include "host/stdctrls/ExtPanel.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/user/MenuScript.h"

namespace tamarin::testing {
namespace {

// Inside a modal loop's script: the key is injected, the loop takes it.
void Tap(UINT vk) { ::tamarin::testing::Key(vk); }

struct Spot {
    int x, y;
    TColor colour;
};

// Buttons on Form1 (clLime); the first is IE1 at (20, 20), 80 x 21.
class IEButtonTest : public ControlsTest {
protected:
    TKELIEButton* FButton = nullptr;
    void SetUp() override {
        ControlsTest::SetUp();
        FButton = Button("IE1", FForm, 20, 20);
    }
    TKELIEButton* Button(const std::string& name, TWinControl* parent, int x, int y, int w = 80, int h = 21) {
        auto* b = Add<TKELIEButton>(parent, name, x, y, w, h);
        b->OnClick = [this, name](TObject*) { FLog.push_back(name + " click"); };
        return b;
    }
    TMenuItem* Item(TPopupMenu* menu, const std::string& caption) {
        auto* item = new TMenuItem(FForm);
        item->SetCaption(caption);
        item->OnClick = [this, caption](TObject*) { FLog.push_back(caption + " chosen"); };
        menu->Items()->Add(item);
        return item;
    }
    // Pixels of b as it shows, against the expected colours.
    void ExpectSpots(TControl* b, const std::vector<Spot>& spots, const std::string& what) {
        for (const Spot& s : spots)
            EXPECT_EQ(PixelAt(b, s.x, s.y), RGBOf(s.colour)) << what << " at " << s.x << "," << s.y;
    }
    // Where the red of a RedGlyph shows on b: its top-left corner.
    std::optional<TPoint> GlyphAt(TControl* b) {
        std::optional<TRect> box = Ink(b, clRed);
        if (!box) return std::nullopt;
        return box->TopLeft();
    }
    // Leaves the form, so that the next move enters again.
    void MoveAway() { MoveTo(FForm, 290, 190); }
};

// ---- pixels ----------------------------------------------------------------

TEST_F(IEButtonTest, BordersOfTheThreeKindsHotPressedAndDown) {
    ShowForm();
    const TColor hl = clBtnHighlight, sh = clBtnShadow;
    struct Case {
        TKELButtonKind kind;
        std::vector<Spot> raised, sunken;
    } cases[] = {
        {bk97,
         {{0, 10, hl}, {40, 0, hl}, {78, 10, sh}, {40, 19, sh}, {79, 10, clLime}, {40, 20, clLime}, {1, 10, clLime}},
         {{0, 10, sh}, {40, 0, sh}, {78, 10, hl}, {40, 19, hl}, {79, 10, clLime}, {1, 10, clLime}}},
        {bkNormal,
         {{0, 10, hl}, {40, 0, hl}, {78, 10, clBlack}, {40, 19, clBlack}, {77, 10, sh}, {40, 18, sh}, {1, 10, clLime}},
         {{0, 10, clBlack}, {40, 0, clBlack}, {1, 10, sh}, {40, 1, sh}, {78, 10, hl}, {40, 19, hl}, {2, 10, clLime}}},
        {bkDeep,
         {{0, 10, clSilver}, {1, 10, clWhite}, {2, 10, hl}, {40, 0, clSilver}, {40, 2, hl},
          {79, 10, clBlack}, {78, 10, clGray}, {77, 10, sh}, {40, 20, clBlack}, {40, 18, sh}, {3, 10, clLime}},
         {{0, 10, clBlack}, {1, 10, clGray}, {2, 10, sh}, {40, 0, clBlack}, {40, 2, sh},
          {79, 10, clSilver}, {78, 10, clWhite}, {77, 10, hl}, {40, 20, clSilver}, {3, 10, clLime}}},
    };
    const std::vector<Spot> rest{{0, 10, clLime}, {40, 0, clLime}, {79, 10, clLime}, {40, 20, clLime}};
    for (const Case& c : cases) {
        const std::string kind = "kind " + std::to_string(int(c.kind));
        FButton->SetBevelLooks(c.kind);
        Pump();
        ExpectSpots(FButton, rest, kind + " at rest");
        MoveTo(FButton, 40, 10);
        ExpectSpots(FButton, c.raised, kind + " hot");
        Press(FButton, 40, 10);
        ExpectSpots(FButton, c.sunken, kind + " pressed");
        // Held and dragged off: neither hot nor sunken until it comes back.
        MoveTo(FButton, 40, 60);
        ExpectSpots(FButton, rest, kind + " pressed outside");
        MoveTo(FButton, 40, 10);
        ExpectSpots(FButton, c.sunken, kind + " pressed back inside");
        Release(FButton, 40, 10);
        ExpectSpots(FButton, rest, kind + " after the click");
        MoveAway();

        // Latched down in a group: sunken without the mouse.
        FButton->SetGroupIndex(1);
        FButton->SetDown(true);
        Pump();
        ExpectSpots(FButton, c.sunken, kind + " down");
        FButton->SetGroupIndex(0);
        Pump();
        EXPECT_FALSE(FButton->Down());
        ExpectSpots(FButton, rest, kind + " out of the group");
    }
    EXPECT_EQ(FLog, (Strings{"IE1 click", "IE1 click", "IE1 click"}));

    // Disabled: no border, hot or down.
    FButton->SetGroupIndex(1);
    FButton->SetDown(true);
    FButton->SetEnabled(false);
    MoveTo(FButton, 40, 10);
    ExpectSpots(FButton, rest, "disabled");
}

TEST_F(IEButtonTest, GreyGlyphThresholdsOfTheThreeShadings) {
    // A colour whose red, green and blue add up to sum.
    auto ofSum = [](int sum) {
        const int r = std::min(sum, 255), g = std::min(sum - r, 255), b = sum - r - g;
        return RGB(r, g, b);
    };
    const COLORREF white = 0xFFFFFF, hl = ColorToRGB(clBtnHighlight), sh = ColorToRGB(clBtnShadow), black = 0;
    struct Case {
        TKELShading shading;
        int white, highlight, shadow;
        COLORREF at400;
    } cases[] = {{sLight, 205, 127, 68, white}, {sMedium, 553, 231, 57, hl}, {sDark, 335, 274, 175, white}};
    for (const Case& c : cases) {
        const std::vector<std::pair<int, COLORREF>> sums{
            {765, white}, {c.white + 1, white}, {c.white, hl},      {c.highlight + 1, hl},
            {c.highlight, sh}, {c.shadow + 1, sh}, {c.shadow, black}, {0, black}, {400, c.at400}};
        TBitmap glyph(int(sums.size()) + 2, 1);
        glyph.MutableSurface().At(0, 0) = Rgb(clFuchsia);
        for (std::size_t i = 0; i < sums.size(); ++i) glyph.MutableSurface().At(int(i) + 1, 0) = ofSum(sums[i].first);
        glyph.MutableSurface().At(int(sums.size()) + 1, 0) = Rgb(clFuchsia);  // the corner colour elsewhere
        FButton->SetShadingType(c.shading);
        TBitmap grey;
        FButton->CreateGrayscaleBitmap(&grey, &glyph);
        ASSERT_EQ(grey.Width(), glyph.Width());
        EXPECT_EQ(grey.Surface().At(0, 0) & 0xFFFFFF, Rgb(clFuchsia));
        EXPECT_EQ(grey.Surface().At(int(sums.size()) + 1, 0) & 0xFFFFFF, Rgb(clFuchsia));
        for (std::size_t i = 0; i < sums.size(); ++i)
            EXPECT_EQ(grey.Surface().At(int(i) + 1, 0) & 0xFFFFFF, sums[i].second)
                << "shading " << int(c.shading) << ", sum " << sums[i].first;
        EXPECT_EQ(glyph.Surface().At(1, 0), ofSum(765)) << "the source is left as it was";
    }
}

TEST_F(IEButtonTest, GlyphShowsGreyAtRestColouredWhenHotAndEmbossedWhenDisabled) {
    FButton->SetBounds(20, 20, 40, 40);
    // Red (a sum of 255: clBtnHighlight under sMedium) with a black bar, on
    // a clFuchsia corner colour.
    auto glyph = RedGlyph(16, 16);
    for (int x = 2; x < 14; ++x) glyph->MutableSurface().At(x, 8) = 0;
    FButton->SetBitmap(glyph.get());
    ShowForm();
    // Centred without a caption: (12, 12).
    const std::vector<Spot> grey{{12, 12, clLime}, {13, 12, clBtnHighlight}, {14, 20, clBlack}, {11, 12, clLime}};
    ExpectSpots(FButton, grey, "at rest");
    MoveTo(FButton, 5, 5);
    ExpectSpots(FButton, {{12, 12, clLime}, {13, 12, clRed}, {14, 20, clBlack}}, "hot");
    MoveAway();
    FButton->SetOptions({opMenuArrow});
    Pump();
    ExpectSpots(FButton, {{13, 12, clRed}}, "without opMonoDisplay");
    FButton->SetEnabled(false);
    Pump();
    // Only the black pixels, embossed: shadow there, highlight down and right.
    ExpectSpots(FButton, {{13, 12, clLime}, {14, 20, clBtnShadow}, {15, 21, clBtnHighlight}}, "disabled");
}

TEST_F(IEButtonTest, FourLayoutsPlaceTheGlyphAndMoveItWhenPressed) {
    struct Case {
        TKELPosition layout;
        const char* caption;
        TKELButtonOptions options;
        int w, h, bw;
        TPoint rest, pressed;
    } cases[] = {
        {pTop, "Ab", {}, 80, 40, 16, {32, 6}, {32, 7}},
        {pTop, "", {}, 80, 40, 16, {32, 12}, {32, 12}},       // centred and still
        {pTop, "Ab", {opBitmapOnly}, 80, 40, 16, {32, 12}, {32, 12}},
        {pBottom, "Ab", {}, 80, 40, 16, {32, 16}, {32, 17}},
        {pLeft, "Ab", {}, 80, 40, 16, {6, 12}, {6, 13}},
        {pLeft, "", {}, 80, 40, 16, {32, 12}, {32, 13}},      // centred, one down when pressed
        {pRight, "Ab", {}, 80, 40, 16, {58, 12}, {58, 13}},
        {pRight, "Ab", {opMenuArrow}, 80, 40, 16, {51, 12}, {51, 13}},  // room for the arrow
        // Halves round to the even neighbour: 40.5 -> 40, 7.5 -> 8, 10.5 -> 10.
        {pTop, "", {}, 81, 21, 15, {32, 2}, {32, 2}},
    };
    auto* menu = new TPopupMenu(FForm);
    ShowForm();
    for (const Case& c : cases) {
        const std::string what = std::string("layout ") + std::to_string(int(c.layout)) + " '" + c.caption + "' " +
                                 std::to_string(c.w) + "x" + std::to_string(c.h);
        FButton->SetBounds(20, 20, c.w, c.h);
        FButton->SetLayout(c.layout);
        FButton->SetCaption(c.caption);
        FButton->SetOptions(c.options);
        FButton->SetDropDownMenu(c.options.Contains(opMenuArrow) ? menu : nullptr);
        FButton->SetBitmap(RedGlyph(c.bw, c.bw).get());
        Pump();
        EXPECT_EQ(GlyphAt(FButton), std::optional<TPoint>(c.rest)) << what;
        if (!FButton->DropDownMenu()) {
            MoveTo(FButton, 2, 2);
            Press(FButton, 2, 2);
            EXPECT_EQ(GlyphAt(FButton), std::optional<TPoint>(c.pressed)) << what << " pressed";
            Release(FButton, 2, 2);
            MoveAway();
        }
    }
    // The caption goes beside the glyph: after it with pLeft, before it with pRight.
    FButton->SetDropDownMenu(nullptr);
    FButton->SetOptions({});
    FButton->SetCaption("Ab");
    FButton->SetLayout(pLeft);
    Pump();
    std::optional<TRect> text = Ink(FButton, clWindowText, 1);
    ASSERT_TRUE(text);
    EXPECT_GE(text->Left, 16 + 6);
    FButton->SetLayout(pRight);
    Pump();
    text = Ink(FButton, clWindowText, 1);
    ASSERT_TRUE(text);
    EXPECT_LE(text->Right, 80 - 6 - 16);
    // Text only: the caption alone, one pixel lower while pressed.
    FButton->SetOptions({opTextonly});
    Pump();
    EXPECT_FALSE(GlyphAt(FButton));
    const TRect up = Ink(FButton, clWindowText, 1).value();
    MoveTo(FButton, 2, 2);
    Press(FButton, 2, 2);
    const TRect down = Ink(FButton, clWindowText, 1).value();
    EXPECT_EQ(down.Top, up.Top + 1);
    EXPECT_EQ(down.Left, up.Left);
    Release(FButton, 2, 2);
}

TEST_F(IEButtonTest, DropDownArrowElevenPixelsFromTheRightEdge) {
    auto* menu = new TPopupMenu(FForm);
    FButton->SetDropDownMenu(menu);
    ShowForm();
    // 80 x 21: the mark's first row is Round(10.5) - 3 = 7, from x 69.
    const TColor ink = FButton->Font()->Color();
    const std::vector<Spot> arrow{{69, 7, ink}, {75, 7, ink}, {68, 7, clLime}, {76, 7, clLime},
                                  {70, 8, ink}, {74, 8, ink}, {69, 8, clLime}, {75, 8, clLime},
                                  {71, 9, ink}, {73, 9, ink}, {70, 9, clLime}, {72, 10, ink},
                                  {71, 10, clLime}, {73, 10, clLime}, {72, 11, clLime}, {72, 6, clLime}};
    ExpectSpots(FButton, arrow, "with the menu");
    FButton->SetOptions({opMonoDisplay});
    Pump();
    EXPECT_FALSE(Ink(FButton, ink));
    FButton->SetOptions({opMenuArrow});
    Pump();
    ExpectSpots(FButton, arrow, "opMenuArrow again");
    // The menu goes: so do the reference and the arrow.
    delete menu;
    EXPECT_EQ(FButton->DropDownMenu(), nullptr);
    Pump();
    EXPECT_FALSE(Ink(FButton, ink));
}

TEST_F(IEButtonTest, DesignTimeFrameOutlinesTheButtonInTheDesigner) {
    TKELIEButton atRun(nullptr);
    EXPECT_FALSE(atRun.DesignTimeFrame());
    FForm->SetDesigning(true);
    auto* designed = Button("IE2", FForm, 120, 20);
    EXPECT_TRUE(designed->DesignTimeFrame());
    FForm->SetDesigning(true);  // as the designer puts what it drops
    ShowForm();
    const std::vector<Spot> frame{{0, 0, clBlack}, {40, 0, clBlack}, {79, 10, clBlack}, {40, 20, clBlack},
                                  {0, 10, clBlack}, {40, 10, clLime}};
    ExpectSpots(designed, frame, "designed");
    designed->SetDesignTimeFrame(false);
    Pump();
    EXPECT_FALSE(Ink(designed, clBlack));
}

// ---- input -----------------------------------------------------------------

TEST_F(IEButtonTest, HoverPressAndReleaseLikeAToolbarButton) {
    auto* other = Button("IE2", FForm, 120, 20);
    auto* formMenu = new TPopupMenu(FForm);
    Item(formMenu, "Form item");
    formMenu->OnPopup = [this](TObject*) { FLog.push_back("form menu"); };
    FForm->SetPopupMenu(formMenu);
    FButton->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { FLog.push_back("mouse down"); };
    FButton->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { FLog.push_back("mouse up"); };
    FButton->OnMouseMove = [this](TObject*, TShiftState, int, int) { FLog.push_back("mouse move"); };
    ShowForm();

    MoveTo(FButton, 10, 10);
    EXPECT_TRUE(FButton->MouseInside());
    EXPECT_EQ(GetCaptureControl(), FButton) << "the capture tells when the pointer leaves";
    MoveTo(FButton, 10, 30);
    EXPECT_FALSE(FButton->MouseInside());
    EXPECT_EQ(GetCaptureControl(), nullptr);

    // A click: OnClick on the release, then not hot until the next move.
    MoveTo(FButton, 10, 10);
    ClickAt(FButton, 10, 10);
    EXPECT_EQ(FLog, Strings{"IE1 click"});
    EXPECT_FALSE(FButton->MouseInside());
    EXPECT_FALSE(FButton->Pressed());
    EXPECT_EQ(PixelAt(FButton, 0, 10), RGBOf(clLime));
    MoveTo(FButton, 11, 10);
    EXPECT_TRUE(FButton->MouseInside());

    // Released outside: no click.
    FLog.clear();
    Press(FButton, 11, 10);
    EXPECT_TRUE(FButton->Pressed());
    MoveTo(FButton, 11, 40);
    EXPECT_EQ(GetCaptureControl(), FButton) << "kept while the button is held";
    Release(FButton, 11, 40);
    EXPECT_FALSE(FButton->Pressed());
    EXPECT_EQ(GetCaptureControl(), nullptr);
    EXPECT_TRUE(FLog.empty());

    // A double click is two presses, two clicks.
    FBackend.DoubleClick({FButton, 30, 10});
    EXPECT_EQ(FLog, (Strings{"IE1 click", "IE1 click"}));

    // A right click does nothing and opens no context menu; on the form it does.
    FLog.clear();
    FButton->OnMouseDown = nullptr;  // the right button's own press is not taken over
    FBackend.Click({FButton, 30, 10}, TInputButton::Right);
    EXPECT_TRUE(FLog.empty());
    FBackend.Click({FForm, 200, 150}, TInputButton::Right);
    EXPECT_EQ(FLog, Strings{"form menu"});

    // Disabled: presses do nothing.
    FLog.clear();
    FButton->SetEnabled(false);
    FBackend.Click({FButton, 30, 10});
    EXPECT_TRUE(FLog.empty());
    FButton->SetEnabled(true);
    FBackend.Click({FButton, 30, 10});
    EXPECT_EQ(FLog, Strings{"IE1 click"});

    // Disabled while hot: the button lets the mouse go once the pointer is
    // off it, and the rest of the form takes clicks again.
    FLog.clear();
    MoveTo(FButton, 30, 11);
    ASSERT_TRUE(FButton->MouseInside());
    FButton->SetEnabled(false);
    EXPECT_FALSE(FButton->MouseInside());
    FBackend.Click({other, 30, 10});
    EXPECT_EQ(FLog, Strings{"IE2 click"});
}

TEST_F(IEButtonTest, GroupsLatchOneButtonAndAllowAllUpLetsItGo) {
    auto* b2 = Button("IE2", FForm, 110, 20);
    auto* b3 = Button("IE3", FForm, 200, 20);
    auto* panel = Add<TPanel>(FForm, "Panel1", 20, 100, 200, 60);
    auto* elsewhere = Button("IE4", panel, 10, 10);
    for (TKELIEButton* b : {FButton, b2, b3, elsewhere}) b->SetGroupIndex(1);
    ShowForm();

    // GroupIndex 0: Down stays False.
    auto* loose = Button("IE5", FForm, 200, 60);
    loose->SetDown(true);
    EXPECT_FALSE(loose->Down());
    FBackend.Click({loose, 10, 10});
    EXPECT_FALSE(loose->Down());

    FButton->SetDown(true);
    elsewhere->SetDown(true);  // another parent: its own group
    EXPECT_TRUE(FButton->Down());
    FBackend.Click({b2, 10, 10});
    EXPECT_FALSE(FButton->Down());
    EXPECT_TRUE(b2->Down());
    EXPECT_FALSE(b3->Down());
    EXPECT_TRUE(elsewhere->Down());
    // Once more: it stays down.
    FBackend.Click({b2, 10, 10});
    EXPECT_TRUE(b2->Down());
    // A release outside changes nothing.
    MoveTo(b3, 10, 10);
    Press(b3, 10, 10);
    MoveTo(b3, 10, 60);
    Release(b3, 10, 60);
    EXPECT_TRUE(b2->Down());
    EXPECT_FALSE(b3->Down());

    // AllowAllUp set on one member is set on the others of its parent.
    b3->SetAllowAllUp(true);
    EXPECT_TRUE(FButton->AllowAllUp());
    EXPECT_TRUE(b2->AllowAllUp());
    EXPECT_FALSE(elsewhere->AllowAllUp());
    FBackend.Click({b2, 10, 10});
    EXPECT_FALSE(b2->Down());
    EXPECT_EQ(FLog, (Strings{"IE5 click", "IE2 click", "IE2 click", "IE2 click"}));

    // Setting Down puts the others up; so does a click.
    b3->SetDown(true);
    FButton->SetDown(true);
    EXPECT_FALSE(b3->Down());
    FBackend.Click({b3, 10, 10});
    EXPECT_TRUE(b3->Down());
    EXPECT_FALSE(FButton->Down());
}

TEST_F(IEButtonTest, APressOpensTheDropDownMenuBelowTheButtonInsteadOfClicking) {
    auto* menu = new TPopupMenu(FForm);
    Item(menu, "&Open");
    Item(menu, "&Save");
    FButton->SetDropDownMenu(menu);
    ShowForm();
    MoveTo(FButton, 10, 10);
    TRect shown;
    bool pressedWhileOpen = false;
    {
        TScript script({[&] {
            shown = WindowRect(MenuWindow());
            pressedWhileOpen = FButton->Pressed();
            Tap(VK_DOWN);
        }, [] { Tap(VK_DOWN); }, [] { Tap(VK_RETURN); }});
        Press(FButton, 10, 10);
    }
    Release(FButton, 10, 10);
    EXPECT_EQ(shown.TopLeft(), At(FButton, 0, 21));
    EXPECT_TRUE(pressedWhileOpen);
    EXPECT_EQ(FLog, Strings{"&Save chosen"});
    EXPECT_FALSE(FButton->Pressed());
    EXPECT_FALSE(FButton->MouseInside());

    // Dismissed: nothing runs.
    FLog.clear();
    MoveTo(FButton, 12, 10);
    {
        TScript script({[] { Tap(VK_ESCAPE); }});
        Press(FButton, 12, 10);
    }
    Release(FButton, 12, 10);
    EXPECT_TRUE(FLog.empty());
}

TEST_F(IEButtonTest, AcceleratorClicksAndKeepsTheButtonHotOnlyUnderThePointer) {
    // On a panel away from the form's corner, so that the pointer test has
    // to use the panel's coordinates.
    auto* panel = Add<TPanel>(FForm, "Panel1", 100, 80, 180, 100);
    auto* bold = Button("Bold", panel, 40, 30);
    bold->SetCaption("&Bold");
    FButton->SetCaption("&Italic");
    ShowForm();

    // The pointer comes over the button while its click runs: afterwards
    // it is hot, as the pointer is over it.
    const TPoint over = At(bold, 20, 10);
    bold->OnClick = [&](TObject*) {
        FLog.push_back("Bold click");
        InjectMouseMove(over.x, over.y);
    };
    FBackend.Keys("Alt+B");
    EXPECT_EQ(FLog, Strings{"Bold click"});
    EXPECT_TRUE(bold->MouseInside()) << "the pointer is over it";
    EXPECT_FALSE(bold->Pressed());
    EXPECT_EQ(PixelAt(panel, 40, 40), RGBOf(clBtnHighlight)) << "raised";
    bold->OnClick = [&](TObject*) { FLog.push_back("Bold click"); };

    MoveTo(FForm, 5, 190);
    FLog.clear();
    FBackend.Keys("Alt+B");
    EXPECT_EQ(FLog, Strings{"Bold click"});
    EXPECT_FALSE(bold->MouseInside());

    // In a group the accelerator latches; a disabled button ignores it.
    FLog.clear();
    bold->SetGroupIndex(3);
    FBackend.Keys("Alt+B");
    EXPECT_TRUE(bold->Down());
    bold->SetEnabled(false);
    FBackend.Keys("Alt+B");
    FBackend.Keys("Alt+I");
    EXPECT_EQ(FLog, (Strings{"Bold click", "IE1 click"}));

    // With a menu the accelerator opens it.
    auto* menu = new TPopupMenu(FForm);
    Item(menu, "&Wide");
    FButton->SetDropDownMenu(menu);
    FLog.clear();
    {
        TScript script({[] { Tap(VK_DOWN); }, [] { Tap(VK_RETURN); }});
        FBackend.Keys("Alt+I");
    }
    EXPECT_EQ(FLog, Strings{"&Wide chosen"});
}

// The button freed by its own handlers: nothing touches it afterwards (a
// sanitizer build reports any use after the free).
TEST_F(IEButtonTest, FreedInOnClickInItsMenuOrWhileMessagesAreProcessed) {
    constexpr UINT WM_FREEBUTTON = WM_USER + 7;
    TKELIEButton* doomed = nullptr;
    FApp->OnMessage = [&](MSG& m, bool& handled) {
        if (m.message != WM_FREEBUTTON) return;
        delete std::exchange(doomed, nullptr);
        handled = true;
    };
    enum How { InOnClick, InProcessMessages, InItsMenu };
    struct Case {
        How how;
        bool byAccelerator;
    } cases[] = {{InOnClick, false}, {InOnClick, true}, {InProcessMessages, true}, {InItsMenu, false},
                 {InItsMenu, true}};
    delete FButton;
    ShowForm();
    for (const Case& c : cases) {
        doomed = Button("Doomed", FForm, 20, 20);
        doomed->SetCaption("&Doomed");
        TPopupMenu* menu = nullptr;
        switch (c.how) {
            case InOnClick:
                // Freeing the button frees this handler too: nothing of it is
                // used after the delete.
                doomed->OnClick = [&](TObject*) { delete std::exchange(doomed, nullptr); };
                break;
            case InProcessMessages:
                doomed->OnClick = [&](TObject*) { PostMessageA(FForm->Handle(), WM_FREEBUTTON, 0, 0); };
                break;
            case InItsMenu: {
                menu = new TPopupMenu(FForm);
                TMenuItem* item = Item(menu, "&Remove");
                item->OnClick = [&](TObject*) { delete std::exchange(doomed, nullptr); };
                doomed->SetDropDownMenu(menu);
                break;
            }
        }
        Pump();
        {
            TScript script({[] { Tap(VK_DOWN); }, [] { Tap(VK_RETURN); }});
            if (c.byAccelerator) {
                FBackend.Keys("Alt+D");
            } else {
                MoveTo(FForm, 30, 30);
                Press(FForm, 30, 30);
                if (c.how != InItsMenu) Release(FForm, 30, 30);
            }
            EXPECT_EQ(script.StepsRun(), c.how == InItsMenu ? 2u : 0u);
        }
        if (c.how == InItsMenu) Release(FForm, 30, 30);
        EXPECT_EQ(doomed, nullptr) << "case " << int(c.how) << (c.byAccelerator ? " by accelerator" : "");
        EXPECT_EQ(FForm->ControlCount(), 0);
        delete menu;
        Pump();
    }
}

// ---- form files ------------------------------------------------------------

TEST_F(IEButtonTest, PublishedInOrderWithDefaultsAtTheInitialValues) {
    Strings names;
    for (const TPropInfo* p : TKELIEButton::StaticClass().Properties()) names.push_back(p->Name);
    EXPECT_EQ(names, (Strings{"Name", "Tag", "Left", "Top", "Width", "Height", "Cursor", "Hint", "AllowAllUp",
                              "Bitmap", "DesignTimeFrame", "GroupIndex", "Down", "DropDownMenu", "Enabled", "Layout",
                              "Options", "BevelLooks", "ShadingType", "Font3D", "Caption", "Font", "ParentFont",
                              "ParentShowHint", "ShowHint", "Visible", "About", "OnClick"}));
    // Every declared default is the value a new button has: a fresh button
    // writes only what has none.
    TKELIEButton fresh(nullptr);
    fresh.SetName("B");
    EXPECT_EQ(WriteComponentText(fresh),
              "object B: TKELIEButton\n  Left = 0\n  Top = 0\n  Width = 80\n  Height = 21\n"
              "  DesignTimeFrame = False\n  Options = [opMonoDisplay, opMenuArrow]\n  BevelLooks = bk97\nend\n");
    for (const TPropInfo* p : TKELIEButton::StaticClass().Properties())
        if (p->Default) {
            EXPECT_TRUE(p->HasDefaultValue(fresh)) << p->Name;
        }
}

TEST_F(IEButtonTest, FormFileRoundTrip) {
    auto* menu = new TPopupMenu(FForm);
    menu->SetName("Menu1");
    FButton->SetAllowAllUp(true);
    FButton->SetBitmap(RedGlyph(12, 10).get());
    FButton->SetDesignTimeFrame(true);
    FButton->SetGroupIndex(2);
    FButton->SetDown(true);
    FButton->SetDropDownMenu(menu);
    FButton->SetEnabled(false);
    FButton->SetLayout(pRight);
    FButton->SetOptions({});
    FButton->SetBevelLooks(bkDeep);
    FButton->SetShadingType(sDark);
    FButton->Font3D()->SetStyle3D(fontInset);
    FButton->SetCaption("&Go");
    FButton->SetShowHint(true);
    FButton->SetHint("Goes");
    auto* plain = Button("IE2", FForm, 120, 20);
    FButton->OnClick = plain->OnClick = nullptr;

    const std::string written = WriteComponentText(*FForm);
    EXPECT_NE(written.find("    Options = []\n"), std::string::npos) << written;
    EXPECT_NE(written.find("    DropDownMenu = Menu1\n"), std::string::npos) << written;
    FForm->SetName("Original");
    TForm* read = NewForm();
    ReadComponentTextInto(written, read);
    read->SetName("Form1");
    auto* b = dynamic_cast<TKELIEButton*>(read->FindComponent("IE1"));
    auto* b2 = dynamic_cast<TKELIEButton*>(read->FindComponent("IE2"));
    ASSERT_TRUE(b && b2);
    EXPECT_TRUE(b->AllowAllUp());
    EXPECT_EQ(b->Bitmap()->Surface().Pixels, FButton->Bitmap()->Surface().Pixels);
    EXPECT_TRUE(b->DesignTimeFrame());
    EXPECT_EQ(b->GroupIndex(), 2);
    EXPECT_TRUE(b->Down());
    EXPECT_EQ(b->DropDownMenu(), read->FindComponent("Menu1"));
    EXPECT_FALSE(b->Enabled());
    EXPECT_EQ(b->Layout(), pRight);
    EXPECT_EQ(b->Options(), TKELButtonOptions{});
    EXPECT_EQ(b->BevelLooks(), bkDeep);
    EXPECT_EQ(b->ShadingType(), sDark);
    EXPECT_EQ(b->Font3D()->Style3D(), fontInset);
    EXPECT_EQ(b->Caption(), "&Go");
    EXPECT_EQ(b->Hint(), "Goes");
    EXPECT_TRUE(b->ShowHint());
    EXPECT_EQ(b2->Options(), plain->Options());
    EXPECT_EQ(b2->Layout(), pTop);
    EXPECT_TRUE(b2->Enabled());
    EXPECT_EQ(WriteComponentText(*read), written);
}

}  // namespace
}  // namespace tamarin::testing

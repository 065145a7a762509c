/*
 * Drives speed buttons and bitmap buttons on a 320x240 form with injected mouse and keyboard
 * input, then checks their state, the events they fire and the pixels they paint. Glyphs are
 * strips of coloured squares on olive, so looking for the ink of one colour tells which cell was
 * drawn and where. The tests build controls, show the form and inject input; where a property
 * changes after that, Pump comes before the pixels are read. The last test writes the form as
 * text, reads it back and writes it again, expecting the same text.
 */
#include "host/stdctrls/Buttons.h"

#include "host/core/FormFiles.h"
#include "tests/support/FormFixture.h"

namespace tamarin::testing {
namespace {

// A glyph of cells 16x16 on clOlive, each with a 8x8 square of its colour
// in the middle.
std::unique_ptr<TBitmap> CellGlyph(std::initializer_list<TColor> cells) {
    // The strip is one cell high and 16 pixels wide per colour, so four colours give 64x16 and the
    // button can read the number of cells from the shape.
    auto bmp = std::make_unique<TBitmap>(16 * int(cells.size()), 16);
    TCanvas* c = bmp->Canvas();
    c->Brush()->SetColor(clOlive);
    c->FillRect({0, 0, bmp->Width(), 16});
    int i = 0;
    for (TColor color : cells) {
        c->Brush()->SetColor(color);
        // FillRect leaves out the right and bottom sides, so the square covers 4 to 11 of its
        // cell. In the second cell that is x 20 to 27.
        c->FillRect({16 * i + 4, 4, 16 * i + 12, 12});
        ++i;
    }
    return bmp;
}

class ButtonsTest : public FormTest {
protected:
    ButtonsTest() : FormTest(320, 240) {}
    TSpeedButton* Speed(const std::string& name, int x, int y, int w = 30, int h = 30) {
        return Put<TSpeedButton>(name, x, y, w, h);
    }
    // The box of the pixels of colour inside control c, its edges left out.
    std::optional<TRect> GlyphInk(TControl* c, TColor color) const { return Ink(c, color, 3); }
};

// ---- TSpeedButton ----------------------------------------------------------

TEST_F(ButtonsTest, SpeedButtonSpringsBackAndClicksAfterMouseUp) {
    auto* b = Speed("S", 10, 10);
    b->OnMouseDown = [](TObject*, TMouseButton, TShiftState, int, int) { Events().push_back("down"); };
    b->OnMouseUp = [](TObject*, TMouseButton, TShiftState, int, int) { Events().push_back("up"); };
    // Logs the state at the moment of the call: "click(up)" can appear only if the button has
    // already sprung back when OnClick runs.
    b->OnClick = [b](TObject*) { Events().push_back(b->State() == bsUp ? "click(up)" : "click"); };
    ShowForm();
    Press(b, 5, 5);
    EXPECT_EQ(b->State(), bsDown);
    EXPECT_EQ(Px(b, 0, 0), Rgb(clBtnShadow));  // sunken
    // Dragging off with the mouse button held lifts the look but does not end the press. Coming
    // back before the release is what makes it count as a click.
    MoveTo(b, 100, 100);
    EXPECT_EQ(b->State(), bsUp);
    MoveTo(b, 6, 6);
    Release(b, 6, 6);
    EXPECT_EQ(Events(), (Strings{"down", "up", "click(up)"}));
    EXPECT_FALSE(b->Down());  // no group: never stays down
    EXPECT_EQ(Px(b, 0, 0), Rgb(cl3DLight));

    b->SetEnabled(false);
    Events().clear();
    // Puts a second between this press and the last one, too long for the two to pair up as a
    // double click.
    FClock.Advance(1000);
    ClickAt(b, 5, 5);
    EXPECT_TRUE(Events().empty());
}

TEST_F(ButtonsTest, GroupedSpeedButtonsStayDownExclusively) {
    TSpeedButton* b[3];
    int clicks = 0;
    for (int i = 0; i < 3; ++i) {
        b[i] = Speed("S" + std::to_string(i), 10 + 35 * i, 10);
        b[i]->SetGroupIndex(1);
        b[i]->OnClick = [&](TObject*) { ++clicks; };
    }
    auto* loner = Speed("Other", 150, 10);
    loner->SetGroupIndex(2);
    // Starts down in group 2 and must still be down after the clicks in group 1, which shows that
    // exclusion stops at the group's border.
    loner->SetDown(true);
    ShowForm();
    auto downs = [&] { return std::vector<bool>{b[0]->Down(), b[1]->Down(), b[2]->Down()}; };
    auto click = [&](TSpeedButton* s) {
        FClock.Advance(1000);
        ClickAt(s, 5, 5);
    };
    click(b[0]);
    EXPECT_EQ(downs(), (std::vector<bool>{true, false, false}));
    click(b[1]);
    EXPECT_EQ(downs(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(b[0]->State(), bsUp);
    EXPECT_EQ(b[1]->State(), bsExclusive);
    click(b[1]);  // without AllowAllUp the down one stays down
    EXPECT_EQ(downs(), (std::vector<bool>{false, true, false}));
    // Setting the property is refused just as the click was: without AllowAllUp a group that has a
    // button down keeps one down.
    b[1]->SetDown(false);
    EXPECT_TRUE(b[1]->Down());
    EXPECT_TRUE(loner->Down());  // another group
    // The clicks were on b[0], b[1] and b[1] again. The last one changed no state but still fired
    // OnClick, while SetDown added nothing to the count.
    EXPECT_EQ(clicks, 3);

    // AllowAllUp set on one is shared by the group.
    b[2]->SetAllowAllUp(true);
    EXPECT_TRUE(b[1]->AllowAllUp());
    // The same click that was refused above now lets the button up, since the flag set on b[2]
    // holds for b[1] too.
    click(b[1]);
    EXPECT_EQ(downs(), (std::vector<bool>{false, false, false}));
    b[2]->SetDown(true);
    EXPECT_EQ(downs(), (std::vector<bool>{false, false, true}));

    // Down and not pushed: the face checkered in clBtnHighlight and clBtnFace.
    Pump();
    // Two neighbours in a row must differ and two on a diagonal must match. Which colour falls on
    // (10,10) is left open, so both phases of the pattern are accepted.
    const std::uint32_t p1 = Px(b[2], 10, 10), p2 = Px(b[2], 11, 10), p3 = Px(b[2], 11, 11);
    EXPECT_NE(p1, p2);
    EXPECT_EQ(p1, p3);
    EXPECT_TRUE((p1 == Rgb(clBtnHighlight) && p2 == Rgb(clBtnFace)) ||
                (p1 == Rgb(clBtnFace) && p2 == Rgb(clBtnHighlight)));
}

TEST_F(ButtonsTest, FlatSpeedButtonShowsItsEdgeOnlyUnderTheMouse) {
    auto* b = Speed("S", 10, 10);
    b->SetFlat(true);
    ShowForm();
    // Takes the pointer off the button first, so the flat look is read from a known position.
    MoveTo(b, 200, 200);
    EXPECT_EQ(Px(b, 0, 0), Rgb(clBtnFace));
    MoveTo(b, 5, 5);
    EXPECT_TRUE(b->MouseInControl());
    EXPECT_EQ(Px(b, 0, 0), Rgb(clBtnHighlight));
    // (29,29) is the last pixel of the 30x30 button: the raised edge is light at the top left and
    // dark at the bottom right.
    EXPECT_EQ(Px(b, 29, 29), Rgb(clBtnShadow));
    MoveTo(b, 200, 200);
    EXPECT_EQ(Px(b, 0, 0), Rgb(clBtnFace));
}

TEST_F(ButtonsTest, NumGlyphsOutsideOneToFourIsARangeError) {
    auto* b = Speed("S", 10, 10);
    for (int bad : {0, 5, -1, 100}) EXPECT_THROW(b->SetNumGlyphs(bad), ERangeError) << bad;
    for (int good : {1, 2, 3, 4}) {
        b->SetNumGlyphs(good);
        EXPECT_EQ(b->NumGlyphs(), good);
    }
    // A glyph of whole squares sets the count; other shapes keep it.
    auto four = CellGlyph({clRed, clBlue, clLime, clYellow});
    b->SetGlyph(four.get());
    EXPECT_EQ(b->NumGlyphs(), 4);
    // 20 is no multiple of the height 16, so the shape gives no count and the 4 from the glyph
    // before stays.
    TBitmap odd(20, 16);
    b->SetGlyph(&odd);
    EXPECT_EQ(b->NumGlyphs(), 4);
    auto* bit = new TBitBtn(FForm);
    EXPECT_THROW(bit->SetNumGlyphs(0), ERangeError);
}

TEST_F(ButtonsTest, GlyphCellsFollowTheStateAndAreTransparent) {
    auto* b = Speed("S", 10, 10, 40, 40);
    // The cells are, in order, up, disabled, clicked and down, so red, blue, lime and yellow each
    // stand for one state.
    auto glyph = CellGlyph({clRed, clBlue, clLime, clYellow});
    b->SetGlyph(glyph.get());
    b->SetGroupIndex(1);
    b->SetAllowAllUp(true);
    ShowForm();
    // Centred: the 16x16 cell at (12,12) of the 38x38 face inside the edge...
    const TRect up = GlyphInk(b, clRed).value();
    // The box is 8 wide and not 16 because the olive rim of the cell is not drawn.
    EXPECT_EQ(up.Right - up.Left, 8);
    EXPECT_EQ(Px(b, up.Left - 2, up.Top), Rgb(clBtnFace));  // olive is transparent
    Press(b, 2, 2);
    const TRect pushed = GlyphInk(b, clLime).value();  // the clicked cell, one pixel down-right
    EXPECT_EQ(pushed.Left, up.Left + 1);
    EXPECT_EQ(pushed.Top, up.Top + 1);
    Release(b, 2, 2);
    EXPECT_TRUE(b->Down());
    EXPECT_EQ(GlyphInk(b, clYellow).value().Left, up.Left + 1);  // the down cell
    // The button is still down here, yet the disabled cell is the one shown: being disabled takes
    // precedence over being down.
    b->SetEnabled(false);
    Pump();
    EXPECT_EQ(GlyphInk(b, clBlue).value().Right - GlyphInk(b, clBlue).value().Left, 8);  // the disabled cell

    // One cell only: disabled is the up cell embossed.
    auto single = CellGlyph({clRed});
    // A 16x16 glyph is one square, so the count falls from 4 back to 1 and no disabled cell is
    // left to draw.
    b->SetGlyph(single.get());
    EXPECT_EQ(b->NumGlyphs(), 1);
    b->SetEnabled(true);
    // AllowAllUp, set above, is what lets the only button of its group come up again.
    b->SetDown(false);
    b->SetEnabled(false);
    Pump();
    EXPECT_FALSE(GlyphInk(b, clRed));
    const TRect dark = GlyphInk(b, clBtnShadow).value(), light = GlyphInk(b, clBtnHighlight).value();
    EXPECT_EQ(dark.Right - dark.Left, 8);
    // The highlight copy lies one pixel to the right of the shadow copy, so its box ends one pixel
    // later.
    EXPECT_EQ(light.Right, dark.Right + 1);
}

TEST_F(ButtonsTest, LayoutMarginAndSpacingPlaceGlyphAndCaption) {
    auto* b = Speed("S", 10, 10, 120, 30);
    auto glyph = CellGlyph({clRed});
    b->SetGlyph(glyph.get());
    b->SetCaption("Go");
    ShowForm();
    TRect client{0, 0, 120, 30};
    struct Case {
        TButtonLayout layout;
        int margin, spacing;
    };
    // A margin of -1 centres glyph and caption together, and a spacing of -1 on top of that shares
    // out the free width. With margin 5 and spacing 4 the glyph is at 5 and the caption starts at
    // 5 + 16 + 4 = 25.
    for (Case c : {Case{blGlyphLeft, -1, 4}, Case{blGlyphLeft, 5, 4}, Case{blGlyphRight, 5, 2},
                   Case{blGlyphTop, -1, 0}, Case{blGlyphBottom, 1, 1}, Case{blGlyphLeft, -1, -1}}) {
        b->SetLayout(c.layout);
        b->SetMargin(c.margin);
        b->SetSpacing(c.spacing);
        // Computes the places without painting, relative to the rectangle passed in. That is the
        // whole 120x30 here, so the button's edge is not part of these numbers.
        TGlyphFace::TLayout l = b->CalcLayout(b->Canvas(), client, b->Caption());
        const TRect t = l.TextBounds;
        const TPoint g = l.GlyphPos;
        SCOPED_TRACE(int(c.layout) * 100 + c.margin * 10 + c.spacing);
        EXPECT_GT(t.Right - t.Left, 0);
        switch (c.layout) {
            case blGlyphLeft:
                if (c.margin >= 0) {
                    EXPECT_EQ(g.x, c.margin);
                }
                if (c.spacing >= 0) {
                    EXPECT_EQ(t.Left, g.x + 16 + c.spacing);
                }
                if (c.margin < 0 && c.spacing < 0) {  // even thirds
                    // The gap before the glyph equals the gap between glyph and caption.
                    EXPECT_EQ(g.x, t.Left - 16 - g.x);
                    // The right gap takes the remainder of the division by three, hence the
                    // tolerance of 2. A caption 21 wide would leave 83 pixels, shared as 27, 27
                    // and 29.
                    EXPECT_NEAR(120 - t.Right, g.x, 2);
                }
                if (c.margin < 0 && c.spacing >= 0) {
                    // Centring an odd amount of free width leaves one side a pixel wider.
                    EXPECT_NEAR(g.x, 120 - t.Right, 1);
                }
                // Across the layout direction the glyph is centred: (30 - 16) / 2 = 7.
                EXPECT_EQ(g.y, 7);
                break;
            case blGlyphRight:
                // The one case with this layout has margin 5 and spacing 2, so the glyph is at 99
                // and the caption ends at 97. A new case with other values needs these literals
                // changed as well.
                EXPECT_EQ(g.x, 120 - 5 - 16);
                EXPECT_EQ(t.Right, g.x - 2);
                break;
            case blGlyphTop:
                EXPECT_EQ(t.Top, g.y + 16);
                // Centred across the width: (120 - 16) / 2 = 52.
                EXPECT_EQ(g.x, 52);
                break;
            case blGlyphBottom:
                // With margin 1 the glyph starts at 13, and with spacing 1 the caption ends at 12.
                EXPECT_EQ(g.y, 30 - 1 - 16);
                EXPECT_EQ(t.Bottom, g.y - 1);
                break;
        }
    }
    // Drawn where computed: the glyph at the left margin inside the edge.
    b->SetLayout(blGlyphLeft);
    b->SetMargin(3);
    b->SetSpacing(4);
    Pump();
    EXPECT_EQ(GlyphInk(b, clRed).value().Left, 2 + 3 + 4);  // edge, margin, the square's inset in the cell
}

// ---- TBitBtn ---------------------------------------------------------------

struct KindCase {
    TBitBtnKind kind;
    const char* caption;
    TModalResult result;
    bool isDefault, isCancel;
    // A colour that must turn up in the drawn built-in glyph of this kind.
    TColor ink;
};

// Runs its test once for each KindCase, with the form and the pixel helpers of ButtonsTest at
// hand.
class BitBtnKindTest : public ButtonsTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(BitBtnKindTest, KindSetsCaptionResultDefaultCancelAndGlyph) {
    const KindCase& k = GetParam();
    auto* b = new TBitBtn(FForm);
    b->SetParent(FForm);
    b->SetBounds(10, 10, 90, 30);
    // This one call has to fill in the caption, the result, both key flags and the glyph, since
    // nothing else here sets them.
    b->SetKind(k.kind);
    EXPECT_EQ(b->Kind(), k.kind);
    EXPECT_EQ(b->Caption(), k.caption);
    EXPECT_EQ(b->ModalResult(), k.result);
    EXPECT_EQ(b->Default(), k.isDefault);
    EXPECT_EQ(b->Cancel(), k.isCancel);
    ASSERT_FALSE(b->Glyph()->Empty());
    EXPECT_EQ(b->Glyph()->TransparentColor(), clOlive);
    ShowForm();
    // If the colour is not found, value() throws and the run fails at this point.
    const TRect ink = GlyphInk(b, k.ink).value();
    EXPECT_GT(ink.Right, ink.Left) << "the built-in glyph is drawn";
    EXPECT_LE(ink.Right - ink.Left, 16) << "one 16x16 cell";
    EXPECT_FALSE(GlyphInk(b, clOlive)) << "its background is transparent";
}

// Help and Close carry mrNone, so neither ends a modal loop through its result. OK and Yes answer
// to Enter, Cancel and No to Escape.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BitBtnKindTest,
    ::testing::Values(KindCase{bkOK, "OK", mrOk, true, false, clGreen},
                      KindCase{bkCancel, "Cancel", mrCancel, false, true, clRed},
                      KindCase{bkHelp, "&Help", mrNone, false, false, clNavy},
                      KindCase{bkYes, "&Yes", mrYes, true, false, clGreen},
                      KindCase{bkNo, "&No", mrNo, false, true, clRed},
                      KindCase{bkClose, "&Close", mrNone, false, false, clTeal},
                      KindCase{bkAbort, "Abort", mrAbort, false, false, clRed},
                      KindCase{bkRetry, "&Retry", mrRetry, false, false, clGreen},
                      KindCase{bkIgnore, "&Ignore", mrIgnore, false, false, clBlue},
                      KindCase{bkAll, "&All", mrAll, false, false, clGreen}));

TEST_F(ButtonsTest, BitBtnKindTurnsCustomWhenChangedAndEndsModalLoops) {
    auto* ok = new TBitBtn(FForm);
    ok->SetParent(FForm);
    ok->SetBounds(10, 10, 80, 28);
    ok->SetKind(bkOK);
    auto* close = new TBitBtn(FForm);
    close->SetParent(FForm);
    close->SetBounds(100, 10, 80, 28);
    close->SetKind(bkClose);
    // Sends Enter once the modal loop is idle. The OK button is the default one, so the key
    // reaches it and its result ends the loop.
    SetModalIdleHook([&](TCustomForm*) { InjectKeyDown(VK_RETURN), InjectKeyUp(VK_RETURN); });
    EXPECT_EQ(FForm->ShowModal(), mrOk);
    // Taken out again so that later modal loops do not receive the key.
    SetModalIdleHook(nullptr);

    // A Close button closes its form, after OnClick.
    FForm->Show();
    Pump();
    bool clicked = false;
    close->OnClick = [&](TObject*) { clicked = true; };
    ClickAt(close, 10, 10);
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(FForm->Visible());

    // Any of the properties that a kind sets can turn it custom when changed by hand. Setting the
    // kind again restores it, and clearing the glyph undoes it once more.
    ok->SetModalResult(mrYes);
    EXPECT_EQ(ok->Kind(), bkCustom);
    ok->SetKind(bkOK);
    EXPECT_EQ(ok->Kind(), bkOK);
    ok->SetGlyph(nullptr);
    EXPECT_EQ(ok->Kind(), bkCustom);
    EXPECT_TRUE(ok->Glyph()->Empty());
}

// ---- form files ------------------------------------------------------------

TEST_F(ButtonsTest, FormFileRoundTrip) {
    auto* s1 = Speed("Bold", 10, 10, 25, 25);
    auto glyph = CellGlyph({clRed, clBlue});
    s1->SetGlyph(glyph.get());
    s1->SetGroupIndex(3);
    // Comes after SetGroupIndex, because a speed button without a group does not stay down.
    s1->SetDown(true);
    s1->SetFlat(true);
    auto* s2 = Speed("Italic", 40, 10, 25, 25);
    s2->SetGroupIndex(3);
    s2->SetLayout(blGlyphTop);
    s2->SetCaption("I");
    auto* ok = new TBitBtn(FForm);
    ok->SetName("OkBtn");
    ok->SetParent(FForm);
    ok->SetKind(bkOK);
    auto* custom = new TBitBtn(FForm);
    custom->SetName("Custom");
    custom->SetParent(FForm);
    custom->SetCaption("Paint");
    custom->SetGlyph(glyph.get());
    custom->SetMargin(2);
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("Kind = bkOK"), std::string::npos) << text;
    EXPECT_NE(text.find("NumGlyphs = 2"), std::string::npos) << text;
    std::unique_ptr<TComponent> back(ReadComponentText(text, nullptr));
    // Comparing the two texts covers every property that was written, including those with no
    // check of their own below.
    EXPECT_EQ(WriteComponentText(*back), text);
    auto* ok2 = dynamic_cast<TBitBtn*>(back->FindComponent("OkBtn"));
    auto* bold2 = dynamic_cast<TSpeedButton*>(back->FindComponent("Bold"));
    ASSERT_TRUE(ok2 && bold2);
    EXPECT_EQ(ok2->Kind(), bkOK);
    EXPECT_EQ(ok2->Caption(), "OK");
    EXPECT_FALSE(ok2->Glyph()->Empty());
    EXPECT_TRUE(bold2->Down());
    EXPECT_EQ(bold2->NumGlyphs(), 2);
    EXPECT_EQ(bold2->Glyph()->Width(), 32);
    // (20,8) lies in the second cell's square, so the pixels came back as well as the size.
    EXPECT_EQ(bold2->Glyph()->Canvas()->Pixels(20, 8), clBlue);
}

}  // namespace
}  // namespace tamarin::testing

/*
 * Checks panels, group boxes and bevels by the pixels they paint and by the room they leave for
 * aligned children. Expected positions are worked out from the control's place on the form plus
 * its ring and border widths, or from the measured caption. The form is aqua, which separates what
 * a bevel paints from what it leaves alone, while a panel fills its own area with the button face
 * colour. Pixel checks follow a Pump, since changes reach the screen only when messages are
 * handled. The last test nests the three controls and sends them through form text.
 */
#include "host/core/FormFiles.h"
#include "host/vcl/ControlText.h"
#include "host/stdctrls/ExtPanel.h"
#include "tests/support/FormFixture.h"
#include "tests/support/PixelProbe.h"
#include "tests/vcl/TestControls.h"

namespace tamarin::testing {
namespace {

class ExtPanelTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        FForm->SetColor(clAqua);
        ShowForm();
    }
};

TEST_F(ExtPanelTest, StandardPanelHasOneRaisedRingAndACentredCaption) {
    auto* panel = Put<TPanel>("Panel1", 10, 10, 120, 60);
    EXPECT_EQ(panel->Color(), clBtnFace);
    panel->Font()->SetHeight(-20);
    panel->Font()->SetColor(clBlack);
    panel->SetCaption("Mid");
    Pump();
    // The panel covers columns 10 to 129 and rows 10 to 69, so the edge probes sit on its
    // outermost pixels and (11, 11) is the first one inside the ring.
    TPixelProbe p(FForm);
    EXPECT_EQ(p.At(10, 40), Rgb(clBtnHighlight));   // left edge
    EXPECT_EQ(p.At(60, 10), Rgb(clBtnHighlight));   // top edge
    EXPECT_EQ(p.At(129, 40), Rgb(clBtnShadow));     // right edge
    EXPECT_EQ(p.At(60, 69), Rgb(clBtnShadow));      // bottom edge
    EXPECT_EQ(p.At(11, 11), Rgb(clBtnFace));        // one pixel wide
    EXPECT_EQ(p.At(128, 68), Rgb(clBtnFace));
    // The searched area leaves out the one-pixel ring, whose colours would otherwise count as ink.
    auto ink = p.Ink(Rect(11, 11, 129, 69), clBtnFace);
    ASSERT_TRUE(ink);
    const TSize text = MeasureText(panel->Font(), "Mid");
    // Half of the space left over goes before the text: a caption 40 wide in the 120 wide panel
    // would start at 10 + 40 = 50.
    const TRect cell = Bounds(10 + (120 - text.cx) / 2, 10 + (60 - text.cy) / 2, text.cx, text.cy);
    EXPECT_TRUE(Inside(*ink, cell));
    // Guards against a caption of which only a fragment was drawn, which would still lie inside
    // the cell.
    EXPECT_GT(ink->Width(), text.cx / 2);

    // Left and right alignment move the caption to the sides.
    panel->SetAlignment(taLeftJustify);
    Pump();
    ink = TPixelProbe(FForm).Ink(Rect(11, 11, 129, 69), clBtnFace);
    ASSERT_TRUE(ink);
    EXPECT_LT(ink->Left, 11 + 4);
    panel->SetAlignment(taRightJustify);
    Pump();
    ink = TPixelProbe(FForm).Ink(Rect(11, 11, 129, 69), clBtnFace);
    ASSERT_TRUE(ink);
    EXPECT_GT(ink->Right, 129 - 4);
}

TEST_F(ExtPanelTest, BevelRingsBorderAndAlignedChildrenInsideThem) {
    auto* panel = Put<TPanel>("Panel1", 10, 10, 100, 80);
    panel->SetBevelOuter(bvRaised);
    panel->SetBevelInner(bvLowered);
    panel->SetBevelWidth(2);
    panel->SetBorderWidth(3);
    auto* child = Add<TTestShape>(panel, "Child", 0, 0, 10, 10);
    child->SetAlign(alClient);
    // The inset is outer bevel 2 + border 3 + inner bevel 2 = 7 on each side, so 100 x 80 leaves 7
    // to 93 across and 7 to 73 down.
    EXPECT_EQ(child->BoundsRect(), Rect(7, 7, 93, 73));
    auto* top = Add<TTestShape>(panel, "Top", 0, 0, 10, 10);
    top->SetAlign(alTop);
    EXPECT_EQ(top->BoundsRect(), Rect(7, 7, 93, 17));
    // Both children are hidden so that the probes read the panel's own surface.
    top->Hide();
    child->Hide();
    Pump();

    TPixelProbe p(FForm);
    const int y = 10 + 40;  // a row through the left and right edges
    // From the edge inwards: two pixels of raised outer ring, three of border, two of lowered
    // inner ring, then the interior. The right side is read from column 109 inwards and has light
    // and shadow swapped.
    const std::uint32_t left[] = {Rgb(clBtnHighlight), Rgb(clBtnHighlight), Rgb(clBtnFace), Rgb(clBtnFace),
                                  Rgb(clBtnFace),      Rgb(clBtnShadow),    Rgb(clBtnShadow), Rgb(clBtnFace)};
    const std::uint32_t right[] = {Rgb(clBtnShadow), Rgb(clBtnShadow), Rgb(clBtnFace),      Rgb(clBtnFace),
                                   Rgb(clBtnFace),   Rgb(clBtnHighlight), Rgb(clBtnHighlight), Rgb(clBtnFace)};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(p.At(10 + i, y), left[i]) << "left " << i;
        EXPECT_EQ(p.At(109 - i, y), right[i]) << "right " << i;
    }

    // A bvSpace ring is plain face; bvNone takes no room.
    panel->SetBevelInner(bvSpace);
    panel->SetBevelOuter(bvNone);
    child->Show();
    // The space ring still takes its 2 pixels and the border 3, while the missing outer ring takes
    // none, so the inset is 5.
    EXPECT_EQ(child->BoundsRect(), Rect(5, 5, 95, 75));
    child->Hide();
    Pump();
    TPixelProbe q(FForm);
    // Five pixels of inset and the first one of the interior.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(q.At(10 + i, y), Rgb(clBtnFace)) << i;

    // A single border is a sunken client edge around the client area.
    panel->SetBevelInner(bvNone);
    panel->SetBorderWidth(0);
    panel->SetBorderStyle(bsSingle);
    // The client edge takes 2 pixels on each side: 100 - 4 = 96 and 80 - 4 = 76.
    EXPECT_EQ(panel->ClientWidth(), 96);
    child->Show();
    EXPECT_EQ(child->BoundsRect(), Rect(0, 0, 96, 76));
    // TPanel accepts only some values of the shared border style type and refuses this one with an
    // exception.
    EXPECT_THROW(panel->SetBorderStyle(bsDialog), EInvalidOperation);
}

TEST_F(ExtPanelTest, PanelClicksAndHoldsControls) {
    auto* panel = Put<TPanel>("Panel1", 10, 10, 100, 80);
    EXPECT_TRUE(panel->ControlStyle().Contains(csAcceptsControls));
    int clicks = 0;
    panel->OnClick = [&](TObject*) { ++clicks; };
    ClickAt(panel, 50, 40);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ExtPanelTest, GroupBoxFrameLeavesAGapForItsCaption) {
    auto* group = Put<TGroupBox>("Group1", 20, 20, 150, 100);
    group->SetColor(clWhite);
    group->Font()->SetHeight(-16);
    group->Font()->SetColor(clBlack);
    // Dots have their ink near the baseline, so the row at half the text height stays free of it
    // and shows the gap in the frame.
    group->SetCaption("....");
    Pump();
    const TSize text = MeasureText(group->Font(), "....");
    const int h = text.cy;
    TPixelProbe p(FForm);
    // The top line runs through the middle of the caption's height. With a text 16 high, the
    // shadow is in row 27 and the highlight in row 28.
    const int frameY = 20 + h / 2 - 1;
    EXPECT_EQ(p.At(20 + 4, frameY), Rgb(clBtnShadow));
    EXPECT_EQ(p.At(20 + 4, frameY + 1), Rgb(clBtnHighlight));
    EXPECT_EQ(p.At(20, 60), Rgb(clBtnShadow));
    EXPECT_EQ(p.At(21, 60), Rgb(clBtnHighlight));
    EXPECT_EQ(p.At(20 + 148, 60), Rgb(clBtnShadow));
    EXPECT_EQ(p.At(20 + 149, 60), Rgb(clBtnHighlight));
    EXPECT_EQ(p.At(20 + 8 + text.cx + 4, frameY), Rgb(clBtnShadow));
    // Across the caption the frame line is interrupted.
    for (int x = 20 + 8; x < 20 + 8 + text.cx; ++x) EXPECT_NE(p.At(x, frameY), Rgb(clBtnShadow)) << x;
    // The dots are drawn there.
    EXPECT_GT(p.Count(Bounds(28, 20, text.cx, h), clBlack), 0);

    auto* child = Add<TTestShape>(group, "Child", 0, 0, 10, 10);
    child->SetAlign(alClient);
    // The frame takes 2 pixels on three sides, and the top gives up the caption's height plus 2.
    // With a text 16 high the child would start at row 18.
    EXPECT_EQ(child->BoundsRect(), Rect(2, h + 2, 148, 98));
}

TEST_F(ExtPanelTest, GroupBoxAcceleratorFocusesItsFirstControl) {
    auto* group = Put<TGroupBox>("Group1", 20, 20, 150, 100);
    group->SetCaption("&Options");
    auto* inside = Add<TTestBox>(group, "Inside", 10, 30, 40, 20);
    auto* outside = Put<TTestBox>("Outside", 200, 20, 40, 20);
    // Focus starts outside the group, so the accelerator has to move it.
    outside->SetFocus();
    Pump();
    // Alt stays down while the letter is pressed, which is what makes it an accelerator rather
    // than typed text.
    InjectKeyDown(VK_MENU);
    Key('O');
    InjectKeyUp(VK_MENU);
    Pump();
    EXPECT_TRUE(inside->Focused());
}

TEST_F(ExtPanelTest, BevelShapesAndStyles) {
    // One shape and style with the pixels that tell it apart; points are relative to the bevel, so
    // {19, 5} is read at form pixel (49, 45).
    struct TCase {
        TBevelShape Shape;
        TBevelStyle Style;
        std::vector<std::pair<TPoint, TColor>> Pixels;  // in the 20 x 20 bevel
    };
    const TColor S = clBtnShadow, H = clBtnHighlight, B = clAqua;
    // A box is a single ring with one colour at the left and top and the other at the right and
    // bottom. A frame or line is two pixels thick with the colours side by side, and the raised
    // style swaps them. The B entries check that nothing is painted beyond the shape.
    const TCase cases[] = {
        {bsBox, bsLowered, {{{0, 5}, S}, {{5, 0}, S}, {{19, 5}, H}, {{5, 19}, H}, {{1, 5}, B}}},
        {bsBox, bsRaised, {{{0, 5}, H}, {{5, 0}, H}, {{19, 5}, S}, {{5, 19}, S}}},
        {bsFrame, bsLowered, {{{0, 5}, S}, {{1, 5}, H}, {{18, 5}, S}, {{19, 5}, H}, {{5, 0}, S}, {{5, 1}, H}, {{5, 2}, B}}},
        {bsFrame, bsRaised, {{{0, 5}, H}, {{1, 5}, S}, {{18, 5}, H}, {{19, 5}, S}}},
        {bsTopLine, bsLowered, {{{5, 0}, S}, {{5, 1}, H}, {{5, 2}, B}, {{5, 19}, B}, {{0, 5}, B}}},
        {bsBottomLine, bsLowered, {{{5, 18}, S}, {{5, 19}, H}, {{5, 17}, B}, {{5, 0}, B}}},
        {bsLeftLine, bsRaised, {{{0, 5}, H}, {{1, 5}, S}, {{2, 5}, B}, {{19, 5}, B}}},
        {bsRightLine, bsLowered, {{{18, 5}, S}, {{19, 5}, H}, {{17, 5}, B}, {{0, 5}, B}}},
        {bsSpacer, bsLowered, {{{0, 5}, B}, {{5, 0}, B}, {{19, 19}, B}}},
    };
    auto* bevel = Put<TBevel>("Bevel1", 30, 40, 20, 20);
    // The same bevel goes through the cases, so a B pixel also fails if the previous shape was not
    // erased.
    for (const TCase& c : cases) {
        bevel->SetShape(c.Shape);
        bevel->SetStyle(c.Style);
        Pump();
        TPixelProbe p(FForm);
        for (auto [pt, color] : c.Pixels)
            EXPECT_EQ(p.At(30 + pt.x, 40 + pt.y), Rgb(color)) << c.Shape << "/" << c.Style << " at " << pt.x << "," << pt.y;
    }
}

TEST_F(ExtPanelTest, FormFileRoundTrip) {
    auto* panel = Put<TPanel>("Panel1", 10, 10, 120, 80);
    panel->SetCaption("Top");
    panel->SetBevelInner(bvLowered);
    panel->SetBevelWidth(2);
    panel->SetBorderWidth(4);
    panel->SetBorderStyle(bsSingle);
    panel->SetAlignment(taLeftJustify);
    panel->SetFullRepaint(false);
    // The bevel sits in the group and the group in the panel, so the text has to carry three
    // levels of nesting.
    auto* group = Add<TGroupBox>(panel, "Group1", 5, 5, 60, 50);
    group->SetCaption("Set");
    auto* bevel = Add<TBevel>(group, "Bevel1", 2, 20, 30, 2);
    bevel->SetShape(bsTopLine);
    bevel->SetStyle(bsRaised);
    FForm->Hide();
    const std::string text = WriteComponentText(*FForm);
    for (const char* line : {"BevelInner = bvLowered", "BorderStyle = bsSingle", "Shape = bsTopLine",
                             "Style = bsRaised", "FullRepaint = False", "Alignment = taLeftJustify"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    // The face colour is the panel's default and not written.
    EXPECT_EQ(text.find("clBtnFace"), std::string::npos) << text;

    std::unique_ptr<TForm> copy(new TForm(nullptr));
    copy->SetName("Form1");
    ReadComponentTextInto(text, copy.get());
    auto* read = dynamic_cast<TPanel*>(copy->FindComponent("Panel1"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->BevelWidth(), 2);
    EXPECT_EQ(read->BorderStyle(), bsSingle);
    // The lookup goes through the form although the bevel lies two parents deeper.
    EXPECT_EQ(dynamic_cast<TBevel*>(copy->FindComponent("Bevel1"))->Shape(), bsTopLine);
    // An equal second text also covers what is not read back above, such as the border width, the
    // alignment and the captions.
    EXPECT_EQ(WriteComponentText(*copy), text);
}

}  // namespace
}  // namespace tamarin::testing

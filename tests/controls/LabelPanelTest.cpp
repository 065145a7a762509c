// TKELLabel and TKELPanel on a form: the 3D caption, frames and their
// insets, the backgrounds behind and inside the text, the client lists, the
// border width and form files.
#include <memory>

#include "controls/KELTLabel.h"
#include "controls/KELTPanel.h"
#include "host/core/FormFiles.h"
#include "tests/controls/ControlsFixture.h"

namespace tamarin::testing {
namespace {

// Adds two helpers to the shared fixture: one makes a background of a single colour, which lets a
// pixel be compared exactly, the other moves a rectangle for comparing text extents.
class LabelPanelTest : public ControlsTest {
protected:
    // The form owns the result, so a test may leave it alone or delete it early. The name matters
    // when the form is written as text, where references go by name.
    TKELBackground* SolidBackground(const std::string& name, TColor colour) {
        auto* back = new TKELBackground(FForm);
        back->SetName(name);
        back->SetBackgroundStyle(bSolidcolor);
        back->SetSolidColor(colour);
        return back;
    }
    // Takes the rectangle by value, so the caller's copy stays as measured: (0, 0, 10, 10) moved
    // by 2, 2 returns (2, 2, 12, 12).
    static TRect Shifted(TRect r, int dx, int dy) {
        OffsetRect(r, dx, dy);
        return r;
    }
};

TEST_F(LabelPanelTest, LabelStartsUnframedBoldAndWritesARaisedCaption) {
    auto* label = Put<TKELLabel>("Label1", 10, 10, 120, 40);
    label->SetCaption("Hello");
    EXPECT_EQ(label->Frame()->FrameStyle(), frameNone);
    EXPECT_TRUE(label->Font()->Style().Contains(fsBold));
    EXPECT_EQ(label->Font()->Size(), 12);
    // Asking for automatic sizing has no effect on this label, which is why its width is still the
    // given 120 once the form is shown.
    label->SetAutoSize(true);
    EXPECT_FALSE(label->AutoSize());
    ShowForm();
    EXPECT_EQ(label->Width(), 120);
    // The highlight copy lies one pixel up-left of the text, the shadow one
    // down-right: the two copies' extents are two pixels apart.
    const TRect light = Ink(label, RGBOf(clBtnHighlight)).value();
    const TRect shadow = Ink(label, RGBOf(clBtnShadow)).value();
    ASSERT_FALSE(IsRectEmpty(light));
    // With the text at offset 0, the highlight lies at -1 and the shadow at +1 in both directions,
    // hence a shift of 2 between copies of equal size.
    EXPECT_EQ(shadow, Shifted(light, 2, 2));
    EXPECT_EQ(light.Left, 0) << "left-aligned from the client area's edge, highlight one pixel left";
    const TRect letters = Ink(label, RGBOf(label->Font()->Color())).value();
    EXPECT_EQ(letters.Left, light.Left + 1);
    EXPECT_EQ(letters.Top, light.Top + 1);

    // A raised two-pixel frame moves the text in by its width.
    label->Frame()->SetFrameStyle(frameRaised);
    // The width of 2 shows up directly as the shift of the shadow copy, 2 to the right and 2 down.
    label->Frame()->SetFrameWidth(2);
    Pump();
    EXPECT_EQ(Ink(label, RGBOf(clBtnShadow), 2), Shifted(shadow, 2, 2));
    EXPECT_EQ(PixelAt(label, 0, 20), RGBOf(clBtnHighlight)) << "the frame's lit left edge";
}

TEST_F(LabelPanelTest, LabelBackgroundsBehindAndInsideTheText) {
    auto* label = Put<TKELLabel>("Label1", 10, 10, 120, 40);
    label->SetCaption("WWW");
    auto* behind = SolidBackground("Behind", clYellow);
    auto* letters = SolidBackground("Letters", clRed);
    label->SetBackground(behind);
    ShowForm();
    // The point (110, 35) is near the lower right corner of the 120 x 40 label, away from the
    // letters, so it shows what lies behind the text.
    EXPECT_EQ(PixelAt(label, 110, 35), clYellow);
    label->SetTransparent(true);
    Pump();
    EXPECT_EQ(PixelAt(label, 110, 35), clLime) << "a transparent label paints no background";
    label->SetTransparent(false);

    label->SetFontBackground(letters);
    Pump();
    const TRect inside = Ink(label, clRed).value();
    ASSERT_FALSE(IsRectEmpty(inside)) << "the letters are filled from the font background";
    // The red ends well before the label's right edge at 120, so the font background fills the
    // letters and not the whole label.
    EXPECT_LT(inside.Right, 100);
    EXPECT_EQ(letters->Clients(), (std::vector<TComponent*>{label}));
    EXPECT_EQ(behind->Clients(), (std::vector<TComponent*>{label}));

    // Deleting a background has to clear the pointer in the label that uses it; otherwise the next
    // paint would reach a destroyed object.
    delete behind;
    EXPECT_EQ(label->Background(), nullptr);
    Pump();
    EXPECT_EQ(PixelAt(label, 110, 35), clLime);
    // The opposite direction: a label that goes first takes itself off the list of the background
    // that remains.
    delete label;
    EXPECT_TRUE(letters->Clients().empty());
}

TEST_F(LabelPanelTest, PanelFramesBorderAndChildInsets) {
    auto* panel = Put<TKELPanel>("Panel1", 10, 10, 100, 60);
    panel->SetBorderwidth(2);
    auto* child = Put<TKELPanel>("Child", 0, 0, 10, 10);
    child->SetParent(panel);
    child->SetAlign(alClient);
    ShowForm();
    // The inset is the border width plus 3, here 2 + 3 = 5 on each side, which leaves (5, 5, 95,
    // 55) of a 100 x 60 panel.
    EXPECT_EQ(child->BoundsRect(), Rect(5, 5, 95, 55));
    // Outer frame on pixel 0, pixels 1..3 face, inner frame on pixel 4.
    EXPECT_EQ(PixelAt(panel, 0, 30), RGBOf(clBtnHighlight));
    for (int x = 1; x <= 3; ++x) EXPECT_EQ(PixelAt(panel, x, 30), RGBOf(clBtnFace)) << x;
    EXPECT_EQ(PixelAt(panel, 4, 30), RGBOf(clBtnHighlight));
    EXPECT_EQ(PixelAt(panel, 99, 30), RGBOf(clBtnShadow));

    panel->SetBorderwidth(5);
    // Again 5 + 3 = 8, this time without a call to Realign: changing the border width moves the
    // aligned child by itself.
    EXPECT_EQ(child->Left(), 8);
    panel->SetBorderwidth(0);
    EXPECT_EQ(panel->Borderwidth(), 0) << "0, the first value, can be set again";
    EXPECT_EQ(child->Left(), 3);
    // A negative width does not get through; the border stays at 0.
    panel->SetBorderwidth(-1);
    EXPECT_EQ(panel->Borderwidth(), 0);

    panel->FrameInner()->SetFrameStyle(frameNone);
    // Without the inner frame its one pixel drops out of the inset, so 3 becomes 2 once the child
    // is aligned again.
    panel->Realign();
    EXPECT_EQ(child->Left(), 2);
}

TEST_F(LabelPanelTest, PanelDialogFrameRingsThenOuterFrame) {
    auto* panel = Put<TKELPanel>("Panel1", 10, 10, 100, 60);
    panel->SetDlgFrame(true);
    ShowForm();
    // From the left: the rings' lit edge, two pixels of face, then the outer frame's lit edge at
    // 3. On the right the same place is 99 - 3 = 96.
    const TColor expected[] = {RGBOf(clBtnHighlight), RGBOf(clBtnFace), RGBOf(clBtnFace), RGBOf(clBtnHighlight)};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelAt(panel, x, 30), expected[x]) << x;
    EXPECT_EQ(PixelAt(panel, 99, 30), clBlack);
    EXPECT_EQ(PixelAt(panel, 98, 30), RGBOf(clBtnShadow));
    EXPECT_EQ(PixelAt(panel, 96, 30), RGBOf(clBtnShadow)) << "the outer frame's dark edge inside the rings";
}

TEST_F(LabelPanelTest, PanelCaptionAndBackground) {
    auto* panel = Put<TKELPanel>("Panel1", 10, 10, 120, 40);
    panel->SetCaption("Mid");
    ShowForm();
    const TRect text = Ink(panel, RGBOf(clWindowText)).value();
    ASSERT_FALSE(IsRectEmpty(text));
    // The middle of a 120 pixel wide panel is 60; the tolerance allows for letter shapes that do
    // not fill their cells evenly.
    EXPECT_NEAR((text.Left + text.Right) / 2, 60, 3) << "centred";
    panel->SetAlignment(taLeftJustify);
    Pump();
    EXPECT_LT(Ink(panel, RGBOf(clWindowText)).value().Left, 6);
    EXPECT_EQ(Ink(panel, RGBOf(clWindowText)).value().Top, text.Top) << "one caption, no plain one left behind";

    auto* back = SolidBackground("Back", clYellow);
    panel->SetBackground(back);
    Pump();
    // The caption is left-aligned by now, so x = 100 is clear of it and shows the background.
    EXPECT_EQ(PixelAt(panel, 100, 20), clYellow);
    EXPECT_EQ(PixelAt(panel, 0, 20), RGBOf(clBtnHighlight)) << "the frames are drawn over the background";
    delete panel;
    EXPECT_TRUE(back->Clients().empty());
}

TEST_F(LabelPanelTest, FormFilesKeepPaintersReferencesAndFonts) {
    auto* back = SolidBackground("Back1", clYellow);
    auto* label = Put<TKELLabel>("Label1", 10, 10, 120, 40);
    label->SetCaption("Styled");
    label->Frame()->SetFrameStyle(frameRaised);
    label->Font3D()->SetStyle3D(fontInset);
    // A new label is bold, so the empty style has to survive in the text; were it left out, the
    // label read back would be bold again.
    label->Font()->SetStyle({});
    label->SetFontBackground(back);
    label->SetBackground(back);
    auto* panel = Put<TKELPanel>("Panel1", 10, 60, 120, 60);
    panel->SetBorderwidth(3);
    panel->SetDlgFrame(true);
    panel->SetAlignment(taRightJustify);
    panel->FrameOuter()->SetFrameStyle(frameLowered);
    panel->SetBackground(back);

    const std::string text = WriteComponentText(*FForm);
    std::unique_ptr<TComponent> read(ReadComponentText(text, nullptr));
    // static_cast checks no type, so the assertion below proves just that the names were found.
    auto* l = static_cast<TKELLabel*>(read->FindComponent("Label1"));
    auto* p = static_cast<TKELPanel*>(read->FindComponent("Panel1"));
    auto* b = static_cast<TKELBackground*>(read->FindComponent("Back1"));
    ASSERT_TRUE(l && p && b);
    EXPECT_EQ(l->Frame()->FrameStyle(), frameRaised);
    EXPECT_EQ(l->Font3D()->Style3D(), fontInset);
    EXPECT_FALSE(l->Font()->Style().Contains(fsBold));
    EXPECT_EQ(l->FontBackground(), b);
    EXPECT_EQ(l->Background(), b);
    EXPECT_EQ(p->Borderwidth(), 3);
    EXPECT_TRUE(p->DlgFrame());
    EXPECT_EQ(p->Alignment(), taRightJustify);
    EXPECT_EQ(p->FrameOuter()->FrameStyle(), frameLowered);
    // The label uses the same background for its letters and its face and is listed once for each
    // use, ahead of the panel.
    EXPECT_EQ(b->Clients(), (std::vector<TComponent*>{l, l, p}));
    EXPECT_EQ(WriteComponentText(*read), text);
}

// A label starts with its own bold font (ParentFont False, left out of the
// file); one that takes its parent's font is written so and reads back so.
TEST_F(LabelPanelTest, ALabelTakingItsParentsFontKeepsItThroughAFormFile) {
    Put<TKELLabel>("Own1", 10, 10, 120, 40);
    auto* taking = Put<TKELLabel>("Taking1", 10, 60, 120, 40);
    // Taking the parent's font replaces the label's own bold one, which the next line confirms
    // before anything is written.
    taking->SetParentFont(true);
    ASSERT_FALSE(taking->Font()->Style().Contains(fsBold));

    const std::string text = WriteComponentText(*FForm);
    EXPECT_EQ(text.find("ParentFont = False"), std::string::npos) << text;
    EXPECT_NE(text.find("ParentFont = True"), std::string::npos) << text;
    std::unique_ptr<TComponent> read(ReadComponentText(text, nullptr));
    auto* own = static_cast<TKELLabel*>(read->FindComponent("Own1"));
    auto* took = static_cast<TKELLabel*>(read->FindComponent("Taking1"));
    ASSERT_TRUE(own && took);
    // Nothing in the text says this; the value comes from the state a new label starts in.
    EXPECT_FALSE(own->ParentFont());
    EXPECT_TRUE(own->Font()->Style().Contains(fsBold));
    EXPECT_TRUE(took->ParentFont());
    EXPECT_FALSE(took->Font()->Style().Contains(fsBold));
    EXPECT_EQ(WriteComponentText(*read), text);
}

}  // namespace
}  // namespace tamarin::testing

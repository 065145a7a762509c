/*
 * Checks TLabel mostly by its pixels and its bounds, compared with the size of the same text
 * measured in the label's font. The form is shown and coloured aqua before each test, so a label
 * made later appears at the next Pump and stands out from its surroundings. NewLabel gives the
 * labels a common font and text colour, and Extent supplies the expected sizes. Further tests
 * cover accelerator keys, clicks and writing a label to a form file and back.
 */
#include "host/core/FormFiles.h"
#include "host/vcl/ControlText.h"
#include "host/stdctrls/StdLabel.h"
#include "tests/support/FormFixture.h"
#include "tests/support/PixelProbe.h"
#include "tests/vcl/TestControls.h"

namespace tamarin::testing {
namespace {

class StdLabelTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        FForm->SetColor(clAqua);
        ShowForm();
    }
    // The name is built before the label exists, so the count in it does not include the new
    // label. AutoSize is set before font and caption: when false, w and h survive those changes,
    // and when true they are only starting values.
    TLabel* NewLabel(const std::string& caption, int x, int y, int w, int h, bool autoSize = false) {
        auto* label = Put<TLabel>("Label" + std::to_string(FForm->ComponentCount()), x, y, w, h);
        label->SetAutoSize(autoSize);
        label->Font()->SetHeight(-20);
        label->Font()->SetColor(clBlack);
        label->SetCaption(caption);
        return label;
    }
    // Measures with the font as it is now, so it must be called again after a font change.
    TSize Extent(TLabel* label, const std::string& text) { return MeasureText(label->Font(), text); }
};

TEST_F(StdLabelTest, TextSitsWhereAlignmentAndLayoutPutIt) {
    struct TCase {
        TAlignment Alignment;
        TLabelLayout Layout;
    };
    const TCase cases[] = {{taLeftJustify, tlTop},    {taCenter, tlTop},    {taRightJustify, tlTop},
                           {taLeftJustify, tlCenter}, {taCenter, tlCenter}, {taRightJustify, tlCenter},
                           {taLeftJustify, tlBottom}, {taCenter, tlBottom}, {taRightJustify, tlBottom}};
    TLabel* label = NewLabel("Hi", 20, 20, 160, 80);
    // White differs from both the form and the black text, so whatever is not white inside the
    // label is ink.
    label->SetColor(clWhite);
    const TSize text = Extent(label, "Hi");
    for (const TCase& c : cases) {
        label->SetAlignment(c.Alignment);
        label->SetLayout(c.Layout);
        Pump();
        // The expected cell has the size of the text and sits in the 160 by 80 label. A text 20
        // wide would start at 0, at (160 - 20) / 2 = 70, or at 140.
        const int x = c.Alignment == taLeftJustify ? 0 : c.Alignment == taCenter ? (160 - text.cx) / 2 : 160 - text.cx;
        const int y = c.Layout == tlTop ? 0 : c.Layout == tlCenter ? (80 - text.cy) / 2 : 80 - text.cy;
        // The probe reads the form, so the label's own offset of 20, 20 is added.
        const TRect cell = Bounds(20 + x, 20 + y, text.cx, text.cy);
        TPixelProbe probe(FForm);
        auto ink = probe.Ink(label->BoundsRect(), clWhite);
        // Stops the test here, since the lines below read through ink, which is empty when nothing
        // was drawn.
        ASSERT_TRUE(ink) << c.Alignment << "/" << c.Layout;
        // Inside and not equal, because glyphs seldom reach the edges of their cell.
        EXPECT_TRUE(Inside(*ink, cell)) << c.Alignment << "/" << c.Layout << " ink " << ink->Left << "," << ink->Top
                                        << "-" << ink->Right << "," << ink->Bottom;
        // The ink fills most of the cell: the text is there, not merely clipped.
        EXPECT_GT(ink->Width(), text.cx / 2);
        EXPECT_GT(ink->Height(), text.cy / 3);
    }
}

TEST_F(StdLabelTest, AutoSizeFitsTheTextKeepingTheAnchoredSide) {
    TLabel* label = NewLabel("Hello", 50, 30, 10, 10, true);
    TSize hello = Extent(label, "Hello");
    // The 10 by 10 passed in is gone: the label took the size of its text and kept its top left
    // corner.
    EXPECT_EQ(label->BoundsRect(), Bounds(50, 30, hello.cx, hello.cy));

    // A right-aligned label grows to the left: its right edge stays.
    label->SetAlignment(taRightJustify);
    // Noted after the alignment is set and before the caption grows, so that only the growth is
    // tested.
    const int right = label->Left() + label->Width();
    label->SetCaption("Hello, world");
    EXPECT_EQ(label->Left() + label->Width(), right);
    EXPECT_EQ(label->Width(), Extent(label, "Hello, world").cx);

    // Bigger font, bigger label.
    label->SetAlignment(taLeftJustify);
    label->Font()->SetHeight(-30);
    EXPECT_EQ(label->Height(), Extent(label, "Hello, world").cy);

    // An empty caption keeps one line's height.
    label->SetCaption("");
    // A single space gives the height of one line in the current font.
    EXPECT_EQ(label->Height(), Extent(label, " ").cy);
    EXPECT_GT(label->Width(), 0);

    // With word wrap the width stays and the lines stack.
    label->SetCaption("one two");
    label->SetWordWrap(true);
    // Wide enough for "one" with two pixels to spare, but not for both words, so the text has to
    // break into two lines.
    label->SetWidth(Extent(label, "one").cx + 2);
    label->SetCaption("one two");  // re-measure at the new width
    // Going off and on again has the label fit itself anew, as the caption is the same text as
    // before.
    label->SetAutoSize(false);
    label->SetAutoSize(true);
    EXPECT_EQ(label->Height(), 2 * Extent(label, "one").cy);

    // Switching AutoSize off keeps whatever size is set.
    label->SetAutoSize(false);
    label->SetBounds(0, 0, 7, 9);
    label->SetCaption("a much longer caption");
    EXPECT_EQ(label->BoundsRect(), Rect(0, 0, 7, 9));
}

TEST_F(StdLabelTest, ShowAccelCharDecidesWhetherTheAmpersandIsShown) {
    TLabel* label = NewLabel("&Name", 10, 10, 10, 10, true);
    // The ampersand marks the letter and takes no room of its own. Once it is shown as text, the
    // label grows by its width with no new caption.
    EXPECT_EQ(label->Width(), Extent(label, "Name").cx);
    label->SetShowAccelChar(false);
    EXPECT_EQ(label->Width(), Extent(label, "&Name").cx);
}

TEST_F(StdLabelTest, OpaqueLabelPaintsItsColourTransparentOneShowsTheParent) {
    TLabel* label = NewLabel("", 10, 10, 60, 30);
    label->SetColor(clLime);
    Pump();
    // With an empty caption nothing covers the background, and 40, 25 is the middle of the label:
    // 10 + 60 / 2 and 10 + 30 / 2.
    EXPECT_EQ(TPixelProbe(FForm).At(40, 25), Rgb(clLime));
    label->SetTransparent(true);
    EXPECT_FALSE(label->ControlStyle().Contains(csOpaque));
    Pump();
    EXPECT_EQ(TPixelProbe(FForm).At(40, 25), Rgb(clAqua));
    // By default the label takes its parent's colour.
    TLabel* plain = NewLabel("", 100, 10, 60, 30);
    plain->SetParentColor(true);
    // Changed after the label was made, so the label has to follow its parent and not just copy
    // the colour once.
    FForm->SetColor(clYellow);
    Pump();
    EXPECT_EQ(plain->Color(), clYellow);
    EXPECT_EQ(TPixelProbe(FForm).At(130, 25), Rgb(clYellow));
}

TEST_F(StdLabelTest, DisabledTextIsEmbossed) {
    TLabel* label = NewLabel("I", 20, 20, 60, 40);
    // Without smoothing, a pixel has exactly the text colour or the background colour, so counting
    // exact colours works.
    label->Font()->SetQuality(fqNonAntialiased);
    label->Font()->SetHeight(-32);
    label->SetColor(clWhite);
    Pump();
    const TRect area = label->BoundsRect();
    TPixelProbe enabled(FForm);
    EXPECT_GT(enabled.Count(area, clBlack), 0);
    EXPECT_EQ(enabled.Count(area, clBtnShadow), 0);

    // Disabled, on a background that is neither of the emboss colours: no
    // black left, and every shadow pixel has shadow or highlight one pixel
    // down and right of it.
    label->SetEnabled(false);
    label->SetColor(clAqua);
    Pump();
    EXPECT_EQ(TPixelProbe(FForm).Count(area, clBlack), 0);
    TPixelProbe probe(FForm);
    int shadows = 0, mismatched = 0;
    // Both loops end one short, so that the neighbour at x + 1, y + 1 is still inside the label.
    for (int y = area.Top; y < area.Bottom - 1; ++y)
        for (int x = area.Left; x < area.Right - 1; ++x) {
            if (probe.At(x, y) != Rgb(clBtnShadow)) continue;
            ++shadows;
            const std::uint32_t below = probe.At(x + 1, y + 1);
            // Within a stroke thicker than one pixel the neighbour is shadow again. Only at the
            // stroke's edge is it highlight.
            if (below != Rgb(clBtnHighlight) && below != Rgb(clBtnShadow)) ++mismatched;
        }
    // Without enough shadow pixels, the zero mismatches below would prove nothing.
    EXPECT_GT(shadows, 10);
    EXPECT_EQ(mismatched, 0);
    // The highlight shows right of and below the strokes.
    auto shadowBox = [&] {
        // Starts inside out, with the far sides as near ones, so the first shadow pixel sets all
        // four sides. Right and bottom are one past the last pixel, hence the + 1 below.
        TRect box{area.Right, area.Bottom, area.Left, area.Top};
        for (int y = area.Top; y < area.Bottom; ++y)
            for (int x = area.Left; x < area.Right; ++x)
                if (probe.At(x, y) == Rgb(clBtnShadow)) {
                    box.Left = std::min(box.Left, x), box.Top = std::min(box.Top, y);
                    box.Right = std::max(box.Right, x + 1), box.Bottom = std::max(box.Bottom, y + 1);
                }
        return box;
    }();
    auto ink = probe.Ink(area, clAqua);
    ASSERT_TRUE(ink);
    EXPECT_EQ(ink->Left, shadowBox.Left);
    EXPECT_EQ(ink->Top, shadowBox.Top);
    // The highlight is the same text moved by 1, 1 and drawn beneath the shadow. All ink together
    // therefore starts where the shadow does and ends one pixel later: a shadow from 25 to 30
    // gives ink from 25 to 31.
    EXPECT_EQ(ink->Right, shadowBox.Right + 1);
    EXPECT_EQ(ink->Bottom, shadowBox.Bottom + 1);
}

TEST_F(StdLabelTest, AcceleratorFocusesTheFocusControl) {
    auto* name = Put<TTestBox>("NameBox", 100, 100, 50, 20);
    auto* other = Put<TTestBox>("Other", 200, 100, 50, 20);
    TLabel* label = NewLabel("&Name", 10, 100, 60, 20);
    label->SetFocusControl(name);
    // Key pumps the messages while Alt is still down, so the letter is handled as an Alt
    // combination. The last Pump handles the release of Alt.
    auto altKey = [&](UINT vk) {
        InjectKeyDown(VK_MENU);
        Key(vk);
        InjectKeyUp(VK_MENU);
        Pump();
    };
    other->SetFocus();
    Pump();
    // No label marks an X, so the focus stays. This shows that Alt with a letter does not move it
    // by itself.
    altKey('X');
    EXPECT_TRUE(other->Focused());
    altKey('N');
    EXPECT_TRUE(name->Focused());

    // Without ShowAccelChar, or while disabled, the letter does nothing.
    other->SetFocus();
    Pump();
    label->SetShowAccelChar(false);
    altKey('N');
    EXPECT_TRUE(other->Focused());
    // Switched on again so that being disabled is the only reason left for the key to do nothing.
    label->SetShowAccelChar(true);
    label->SetEnabled(false);
    altKey('N');
    EXPECT_TRUE(other->Focused());

    // The reference goes when the control is freed.
    delete name;
    EXPECT_EQ(label->FocusControl(), nullptr);
    // Enabled again, so that only the missing control keeps the key from having an effect.
    label->SetEnabled(true);
    altKey('N');
    EXPECT_TRUE(other->Focused());
}

TEST_F(StdLabelTest, AcceleratorParsing) {
    EXPECT_EQ(AcceleratorOf("&File"), U'F');
    EXPECT_EQ(AcceleratorOf("Save &As"), U'A');
    // A doubled ampersand stands for a literal one and is skipped, so the mark is the single one
    // before the C.
    EXPECT_EQ(AcceleratorOf("Fish && &Chips"), U'C');
    EXPECT_EQ(AcceleratorOf("R&&D"), 0u);
    // An ampersand with nothing after it marks no letter, and 0 means none.
    EXPECT_EQ(AcceleratorOf("End&"), 0u);
    // The two bytes C3 A9 are one "é" in UTF-8, and the whole character is returned, not its first
    // byte.
    EXPECT_EQ(AcceleratorOf("&\xC3\xA9t\xC3\xA9"), U'\u00E9');
    // Upper and lower case match both ways, but only for the marked letter.
    EXPECT_TRUE(IsAccel('f', "&File"));
    EXPECT_TRUE(IsAccel('F', "&file"));
    EXPECT_FALSE(IsAccel('i', "&File"));
}

TEST_F(StdLabelTest, ClickReachesOnClick) {
    TLabel* label = NewLabel("Press", 10, 10, 60, 20);
    int clicks = 0;
    label->OnClick = [&](TObject*) { ++clicks; };
    ClickAt(label, 5, 5);
    EXPECT_EQ(clicks, 1);
}

TEST_F(StdLabelTest, FormFileRoundTrip) {
    auto* box = Put<TTestBox>("Box1", 100, 100, 50, 20);
    TLabel* label = NewLabel("&Price:", 10, 10, 80, 30);
    // Replaces the name made from the component count, so the copy can be searched for a fixed
    // one.
    label->SetName("Label1");
    label->SetAlignment(taRightJustify);
    label->SetLayout(tlCenter);
    label->SetWordWrap(true);
    label->SetTransparent(true);
    label->SetShowAccelChar(false);
    label->SetFocusControl(box);
    FForm->Hide();  // a copy read shown would focus its first control
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("Layout = tlCenter"), std::string::npos) << text;
    EXPECT_NE(text.find("FocusControl = Box1"), std::string::npos) << text;
    // Written because NewLabel switched it off, which differs from the default.
    EXPECT_NE(text.find("AutoSize = False"), std::string::npos) << text;

    std::unique_ptr<TForm> holder(new TForm(nullptr));  // another owner: the name is taken in FApp
    TForm* copy = holder.get();
    // The copy needs the same name for the two texts to be equal at the end.
    copy->SetName("Form1");
    ReadComponentTextInto(text, copy);
    auto* read = dynamic_cast<TLabel*>(copy->FindComponent("Label1"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Alignment(), taRightJustify);
    EXPECT_EQ(read->Layout(), tlCenter);
    EXPECT_TRUE(read->Transparent());
    EXPECT_FALSE(read->AutoSize());
    // The file holds just the name Box1, and reading must tie it to the box in the copy, not to
    // the one on FForm.
    EXPECT_EQ(read->FocusControl(), copy->FindComponent("Box1"));
    EXPECT_EQ(read->Caption(), "&Price:");
    EXPECT_EQ(WriteComponentText(*copy), text);
}

}  // namespace
}  // namespace tamarin::testing

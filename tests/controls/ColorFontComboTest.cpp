// The colour and font combo boxes: the colour table behind the items, the
// swatch and the name in pixels, the installed families from fontconfig
// with their "TT" mark, a form file naming a family the machine lacks.
#include <memory>

#include "controls/KELTColorCombo.h"
#include "controls/KELTFontCombo.h"
#include "host/core/FormFiles.h"
#include "host/gdi/FontEngine.h"
#include "tests/controls/ControlsFixture.h"

namespace tamarin::testing {
namespace {

class ColorFontComboTest : public ControlsTest {
protected:
    ColorFontComboTest() { FForm->SetBounds(10, 10, 400, 300); }
    // Builds a second form from text. The original is renamed and hidden first, so the text has to
    // be written before the call or it would carry the new name. The caller owns the result.
    std::unique_ptr<TComponent> Reread(const std::string& text) {
        FForm->SetName("Original");
        FForm->Hide();
        return std::unique_ptr<TComponent>(ReadComponentText(text, FApp.get()));
    }
};

// Draws one item of a combo onto a bitmap of its own, as the open list would.
template <class Combo>
class TProbe : public Combo {
public:
    using Combo::Combo;
    // Points the combo's own canvas at a fresh bitmap and calls DrawItem directly, so no list has
    // to be open. Font and brush are prepared first because the item is drawn with whatever the
    // canvas holds.
    std::unique_ptr<TBitmap> DrawOn(int index, int w, int h, TOwnerDrawState state, TColor back = clWhite) {
        auto picture = std::make_unique<TBitmap>(w, h);
        TCanvas* canvas = this->Canvas();
        canvas->SetHandle(picture->Canvas()->Handle());
        canvas->Font()->Assign(this->Font());
        // Has to follow Assign, which copies the combo's font colour as well.
        canvas->Font()->SetColor(clBlack);
        canvas->Brush()->SetColor(back);
        canvas->Brush()->SetStyle(bsSolid);
        this->DrawItem(index, {0, 0, w, h}, state);
        // Detached before the bitmap goes to the caller, so the canvas does not keep a handle
        // whose bitmap may be destroyed at any time.
        canvas->SetHandle(nullptr);
        return picture;
    }
};

// Drops the top byte so that the result compares directly with an Rgb value.
std::uint32_t Dot(const TBitmap& b, int x, int y) { return b.Surface().At(x, y) & 0xFFFFFF; }

// The first column holding colour, or -1.
int FirstColumnOf(const TBitmap& b, std::uint32_t colour) {
    // Columns form the outer loop, so the first match is the leftmost one, whatever its row.
    for (int x = 0; x < b.Width(); ++x)
        for (int y = 0; y < b.Height(); ++y)
            if (Dot(b, x, y) == colour) return x;
    return -1;
}

// ---- colour combo ---------------------------------------------------------

TEST_F(ColorFontComboTest, ColourTableBehindTheItems) {
    auto* combo = Put<TKELColorCombo>("Colors1", 10, 10, 180, 24);
    EXPECT_EQ(combo->Items()->Count(), 42);
    // The item strings are just the table indexes as text; the names shown come from the colour
    // table.
    EXPECT_EQ(combo->Items()->Strings(41), "41");
    EXPECT_EQ(combo->ItemIndex(), 0);
    EXPECT_EQ(combo->ColorSelected(), clBlack);
    EXPECT_EQ(combo->GetSelectedColorName(), "Black");
    EXPECT_EQ(combo->Color(), clSilver);
    EXPECT_EQ(combo->ColorDisplayWidth(), 32);
    EXPECT_EQ(combo->Style(), csOwnerDrawFixed);
    EXPECT_EQ(std::string(KELColorTable()[7].Name), "Gray");
    EXPECT_EQ(KELColorTable()[16].Color, clScrollBar);
    EXPECT_EQ(KELColorTable()[41].Color, clNone);

    combo->SetColorSelected(clBtnFace);
    EXPECT_EQ(combo->ItemIndex(), 31);
    EXPECT_EQ(combo->GetSelectedColorName(), "BtnFace");
    combo->SetColorSelected(TColor(0x123456));
    EXPECT_EQ(combo->ItemIndex(), 31) << "a colour not in the table changes nothing";
    combo->SetItemIndex(5);
    EXPECT_EQ(combo->GetSelectedColorName(), "Purple");

    // A handler renames what is shown, not the table colour.
    combo->OnGetColor = [](TObject*, int index, TColor& colour, std::string& name) {
        if (index == 5) {
            name = "Plum";
            colour = clRed;
        }
    };
    EXPECT_EQ(combo->GetSelectedColorName(), "Plum");
    // The handler also set its colour argument to red, yet the selected colour stays the table's
    // purple.
    EXPECT_EQ(combo->ColorSelected(), clPurple);

    // A negative width is ignored and the old one kept. Zero is accepted and means no swatch, as
    // the drawing test shows.
    combo->SetColorDisplayWidth(-4);
    EXPECT_EQ(combo->ColorDisplayWidth(), 32);

    combo->SetItemIndex(-1);
    // Without a selection the name is empty, but asking for the colour throws, so callers must
    // check ItemIndex first.
    EXPECT_EQ(combo->GetSelectedColorName(), "");
    EXPECT_THROW(combo->ColorSelected(), EListError);
}

TEST_F(ColorFontComboTest, ItemsShowAFramedSwatchAndTheName) {
    auto* combo = new TProbe<TKELColorCombo>(FForm);
    combo->SetParent(FForm);
    combo->SetBounds(10, 10, 180, 24);
    // Without a frame the swatch is red right up to its edges, which lets its first and last
    // columns be checked exactly: 3 to 34.
    combo->ColorFrame()->SetFrameStyle(frameNone);
    const int h = 18;
    auto red = combo->DrawOn(9, 160, h, {});
    EXPECT_EQ(Dot(*red, 1, h / 2), Rgb(clSilver)) << "the item's background is the combo's Color";
    EXPECT_EQ(Dot(*red, 3 + 16, h / 2), Rgb(clRed)) << "the swatch 3 pixels in";
    EXPECT_EQ(FirstColumnOf(*red, Rgb(clRed)), 3);
    EXPECT_EQ(Dot(*red, 3 + 32, h / 2), Rgb(clSilver)) << "32 pixels wide";
    // The leftmost column in the font colour is where the name begins. It cannot be before 38: 3
    // pixels of margin, 32 of swatch and 3 of gap.
    const int text = FirstColumnOf(*red, Rgb(combo->Font()->Color()));
    EXPECT_GE(text, 3 + 32 + 3) << "the name after the swatch";

    // Selection highlighting is never shown; the handler is told.
    int drawn = -1;
    combo->OnDrawItem = [&](TWinControl*, int index, TRect, TOwnerDrawState) { drawn = index; };
    // The canvas brush is set to the highlight colour beforehand, so a silver background proves
    // that the drawing replaces it.
    auto selected = combo->DrawOn(9, 160, h, {odSelected}, clHighlight);
    EXPECT_EQ(Dot(*selected, 1, h / 2), Rgb(clSilver));
    EXPECT_EQ(drawn, 9);

    combo->SetColorDisplayWidth(0);
    auto plain = combo->DrawOn(9, 160, h, {});
    EXPECT_EQ(FirstColumnOf(*plain, Rgb(clRed)), -1) << "no swatch";
    // Leaving out the swatch moves the name left by roughly its width and gap; 30 leaves a little
    // room in the comparison.
    EXPECT_LT(FirstColumnOf(*plain, Rgb(combo->Font()->Color())), text - 30) << "the name starts at once";
    EXPECT_GE(FirstColumnOf(*plain, Rgb(combo->Font()->Color())), 3);

    // Shown in the closed field as well.
    combo->SetColorDisplayWidth(32);
    combo->SetItemIndex(12);
    ShowForm();
    EXPECT_TRUE(Ink(combo, clBlue)) << "the blue swatch in the field";
}

TEST_F(ColorFontComboTest, ColourComboFormFileRoundTrip) {
    auto* combo = Put<TKELColorCombo>("Colors1", 10, 10, 180, 24);
    std::string text = WriteComponentText(*FForm);
    // Silver is this combo's default and is therefore left out of the file, although it is not the
    // usual colour of a combo box.
    EXPECT_EQ(text.find("Color = clSilver\n"), std::string::npos) << "the declared default\n" << text;
    // Nothing is written for the first colour; a changed selection does come back, as index 31
    // below.
    EXPECT_EQ(text.find("ColorSelected"), std::string::npos);
    combo->SetColorSelected(clBtnFace);
    combo->SetColorDisplayWidth(20);
    combo->ColorFrame()->SetFrameStyle(frameRaised);
    text = WriteComponentText(*FForm);
    std::unique_ptr<TComponent> read = Reread(text);
    auto* copy = dynamic_cast<TKELColorCombo*>(read->FindComponent("Colors1"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->ItemIndex(), 31);
    EXPECT_EQ(copy->ColorDisplayWidth(), 20);
    EXPECT_EQ(copy->ColorFrame()->FrameStyle(), frameRaised);
    // Writing the copy must give the same text again, so nothing was lost or added on the way.
    EXPECT_EQ(WriteComponentText(*read), text);
}

// ---- font combo -----------------------------------------------------------

TEST_F(ColorFontComboTest, FontComboListsTheInstalledFamilies) {
    auto* combo = Put<TKELFontCombo>("Fonts1", 10, 10, 180, 24);
    EXPECT_EQ(combo->Font()->Name(), "MS Sans Serif");
    EXPECT_EQ(combo->Font()->Size(), 8);
    EXPECT_FALSE(combo->Font()->Style().Contains(fsBold));
    EXPECT_EQ(combo->FixedItemHeight(), 16);
    EXPECT_TRUE(combo->Sorted());
    const std::vector<std::string> families = InstalledFontFamilies();
    // Stops the test on a different count, because the loop below indexes both lists together. It
    // also checks that the order is the same.
    ASSERT_EQ(combo->Items()->Count(), int(families.size()));
    for (std::size_t i = 0; i < families.size(); ++i) EXPECT_EQ(combo->Items()->Strings(int(i)), families[i]);
    EXPECT_GE(combo->Items()->IndexOf("Liberation Sans"), 0);
    EXPECT_EQ(combo->FontSelected(), "");

    combo->SetFontSelected("Liberation Serif");
    EXPECT_EQ(combo->Items()->Strings(combo->ItemIndex()), "Liberation Serif");
    // An unknown family leaves an existing selection alone. With nothing selected, the same call
    // throws, as checked below.
    combo->SetFontSelected("No Such Family");
    EXPECT_EQ(combo->FontSelected(), "Liberation Serif") << "the selected item's name";
    EXPECT_EQ(combo->Items()->Strings(combo->ItemIndex()), "Liberation Serif");
    combo->SetItemIndex(-1);
    EXPECT_THROW(combo->SetFontSelected("No Such Family Either"), EListError);

    // Made again with its window.
    ShowForm();
    // Creating the window fills the list anew; the count must not have doubled.
    EXPECT_EQ(combo->Items()->Count(), int(families.size()));
}

TEST_F(ColorFontComboTest, TrueTypeFamiliesShowTheMarkInTheListOnly) {
    auto* combo = new TProbe<TKELFontCombo>(FForm);
    combo->SetParent(FForm);
    combo->SetBounds(10, 10, 180, 24);
    const int index = combo->Items()->IndexOf("Liberation Sans");
    ASSERT_GE(index, 0);
    // Serves only to provide a device context for the font query, so one pixel is enough.
    TBitmap measure(1, 1);
    EXPECT_TRUE(KELIsTrueTypeFace(measure.Canvas()->Handle(), "Liberation Sans"));

    auto item = combo->DrawOn(index, 160, 16, {});
    // The grey T at (2, 2), the black one 4 right and 3 down of it.
    EXPECT_EQ(Dot(*item, 2, 2), Rgb(clGray));
    EXPECT_EQ(Dot(*item, 2 + 7, 2), Rgb(clGray)) << "the grey T's right serif";
    EXPECT_EQ(Dot(*item, 2 + 3, 2 + 7), Rgb(clGray)) << "the grey T's stem";
    EXPECT_EQ(Dot(*item, 6, 5), Rgb(clBlack));
    EXPECT_EQ(Dot(*item, 6 + 4, 5 + 8), Rgb(clBlack)) << "the black T's foot";
    // The grey bar begins at x = 2 and its last pixel is at 9, so 10 has the background colour
    // again.
    EXPECT_EQ(Dot(*item, 2 + 8, 2), Rgb(clWhite)) << "each stroke ends before its end point";
    EXPECT_EQ(Dot(*item, 3, 4), Rgb(clWhite)) << "the mark's ground is the item's";
    // The name from 16 pixels on.
    TBitmap name(160, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 160; ++x) name.MutableSurface().At(x, y) = x < 16 ? Rgb(clWhite) : item->Surface().At(x, y);
    EXPECT_GE(FirstColumnOf(name, Rgb(clBlack)), 16);

    // The same item drawn in the state that stands for the closed field, where the name takes the
    // place of the mark.
    auto field = combo->DrawOn(index, 160, 16, {odComboBoxEdit});
    EXPECT_NE(Dot(*field, 2, 2), Rgb(clGray)) << "no mark in the closed field";
    EXPECT_LT(FirstColumnOf(*field, Rgb(clBlack)), 8) << "the name from the left edge";
}

TEST_F(ColorFontComboTest, AStoredFamilyTheMachineLacksDoesNotStopTheForm) {
    auto* combo = Put<TKELFontCombo>("Fonts1", 10, 10, 180, 24);
    combo->SetFontSelected("Liberation Mono");
    std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("FontSelected = 'Liberation Mono'"), std::string::npos) << text;
    {
        // The inner block destroys this first copy before the second form is read.
        std::unique_ptr<TComponent> read = Reread(text);
        auto* copy = dynamic_cast<TKELFontCombo*>(read->FindComponent("Fonts1"));
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->FontSelected(), "Liberation Mono");
        EXPECT_EQ(copy->Items()->Strings(copy->ItemIndex()), "Liberation Mono");
        EXPECT_EQ(WriteComponentText(*read), text);
    }
    const std::string missing = "FontSelected = 'Missing Family 12345'";
    // 32 is the length of the text being replaced: 15 characters up to the opening quote, 15 for
    // the family name and 2 quotes.
    text.replace(text.find("FontSelected = 'Liberation Mono'"), 32, missing);
    // Read directly, since Reread has already renamed and hidden the original form.
    std::unique_ptr<TComponent> read(ReadComponentText(text, FApp.get()));
    auto* copy = dynamic_cast<TKELFontCombo*>(read->FindComponent("Fonts1"));
    ASSERT_TRUE(copy);
    // While a form loads, a family that is not installed leaves the combo without a selection and
    // raises nothing, unlike setting one in code with nothing selected.
    EXPECT_EQ(copy->FontSelected(), "");
    EXPECT_EQ(copy->ItemIndex(), -1);
}

}  // namespace
}  // namespace tamarin::testing

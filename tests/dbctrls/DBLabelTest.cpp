// The library's data-aware label: its caption follows the field, and what
// a designer sets on its frame and 3D letters survives a form file.
#include <memory>

#include "data/KELTDBLabel.h"
#include "host/core/FormFiles.h"
#include "host/data/FieldDataLink.h"
#include "tests/dbctrls/DBControlsFixture.h"

namespace tamarin::testing {
namespace {

using DBLabelTest = DBControlsTest;

// The label's caption tracks the field through moving, editing, cancelling and unbinding, and lets
// go of a source that is deleted.
TEST_F(DBLabelTest, CaptionIsTheFieldsTextOfTheCurrentRecord) {
    // A lime background differs from the font's colour, so Ink finds the letters and not the form
    // around them.
    FForm->SetColor(clLime);
    auto* label = Bound<TKELDBLabel>("Label1", "NAME", 10, 10, 150, 40);
    EXPECT_EQ(label->Caption(), "P1");
    EXPECT_TRUE(label->Font()->Style().Contains(fsBold));
    EXPECT_EQ(label->Frame()->FrameStyle(), frameNone);
    EXPECT_EQ(DataLinkOfControl(label)->DataSource(), FSource);
    ShowForm();
    EXPECT_TRUE(Ink(label, label->Font()->Color())) << "the letters are drawn";
    FTable->Last();
    EXPECT_EQ(label->Caption(), "P5");
    FTable->Edit();
    FTable->FieldByName("NAME")->SetAsString("Changed");
    // The caption shows the field's new value before any Post, and Cancel brings back P5 from the
    // record.
    EXPECT_EQ(label->Caption(), "Changed");
    FTable->Cancel();
    EXPECT_EQ(label->Caption(), "P5");

    // Without a field: nothing at run time, its name at design time.
    label->SetDataField("");
    EXPECT_EQ(label->Caption(), "");
    Pump();
    EXPECT_FALSE(Ink(label, label->Font()->Color()));
    label->SetDesigning(true);
    label->Invalidate();
    Pump();
    EXPECT_EQ(label->Caption(), "Label1");

    // The source going away leaves the label without one.
    delete FSource;
    // The label must drop its pointer when the source is deleted, or its next use of DataSource
    // would reach freed memory.
    EXPECT_EQ(label->DataSource(), nullptr);
}

// Measures the same label twice with only ShowAccelChar changed, so that any difference in the ink
// comes from how the ampersand is drawn.
TEST_F(DBLabelTest, AnAmpersandInTheFieldIsShownAsALetter) {
    FForm->SetColor(clLime);
    auto* label = Bound<TKELDBLabel>("Label1", "NAME", 10, 10, 150, 40);
    FTable->Edit();
    FTable->FieldByName("NAME")->SetAsString("A&B");
    ShowForm();
    // value() throws when no pixel of the colour is found, so a blank label fails here instead of
    // being compared.
    const TRect literal = Ink(label, label->Font()->Color()).value();
    label->SetShowAccelChar(true);
    Pump();
    const TRect accelerated = Ink(label, label->Font()->Color()).value();
    EXPECT_GT(literal.Right - literal.Left, accelerated.Right - accelerated.Left + 5)
        << "without ShowAccelChar the ampersand takes its own room";
    // Neither A nor B reaches below the baseline, so a lower bottom edge can come only from the
    // underline.
    EXPECT_GT(accelerated.Bottom, literal.Bottom) << "with it, B is underlined";
}

TEST_F(DBLabelTest, FrameAndLettersSurviveAFormFile) {
    FForm->SetColor(clLime);
    auto* label = Bound<TKELDBLabel>("Label1", "NAME", 10, 10, 150, 40);
    label->Frame()->SetFrameStyle(frameRaised);
    label->Frame()->SetFrameWidth(2);
    label->Font3D()->SetStyle3D(fontInset);
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("Frame.FrameStyle = frameRaised"), std::string::npos) << text;
    EXPECT_NE(text.find("Frame.FrameWidth = 2"), std::string::npos);
    EXPECT_NE(text.find("Font3D.Style3D = fontInset"), std::string::npos);
    EXPECT_NE(text.find("DataSource = Source1"), std::string::npos);

    // The text was taken before this rename, so the form read from it can bear the old name while
    // the first one still exists, and writes the same text again.
    FForm->SetName("Original");
    FForm->Hide();
    std::unique_ptr<TComponent> read(ReadComponentText(text, FApp.get()));
    auto* form = dynamic_cast<TForm*>(read.get());
    auto* copy = dynamic_cast<TKELDBLabel*>(read->FindComponent("Label1"));
    ASSERT_TRUE(form && copy);
    EXPECT_EQ(copy->Frame()->FrameStyle(), frameRaised);
    EXPECT_EQ(copy->Frame()->FrameWidth(), 2);
    EXPECT_EQ(copy->Font3D()->Style3D(), fontInset);
    // The copy must point to the Source1 read along with it, not to FSource of the first form.
    EXPECT_EQ(copy->DataSource(), read->FindComponent("Source1"));
    EXPECT_EQ(copy->Caption(), "P1");
    EXPECT_EQ(WriteComponentText(*read), text) << "written again, the same";

    form->Show();
    Pump();
    const TPixelProbe probe(form);
    // Gives the box of a colour relative to the label. For a label at 10,10 of 150 by 40 it
    // searches 12,12 to 158,48, then shifts the result back by 10. Leaving out the two frame
    // pixels keeps the frame's own colours from counting as letters.
    auto ink = [&](TColor colour) {
        // Inside the frame.
        std::optional<TRect> box = probe.InkOf({copy->Left() + 2, copy->Top() + 2, copy->Left() + copy->Width() - 2,
                                                copy->Top() + copy->Height() - 2}, colour);
        if (box) OffsetRect(*box, -copy->Left(), -copy->Top());
        return box;
    };
    EXPECT_EQ(probe.At(copy->Left(), copy->Top() + 20), Rgb(clBtnHighlight)) << "the frame's lit left edge";
    // Inset letters: the shadow copy up-left, the highlight down-right,
    // inside the two-pixel frame.
    const std::optional<TRect> letters = ink(clWindowText);
    ASSERT_TRUE(letters);
    // The frame takes columns 0 and 1 and the shadow copy starts one pixel left of the letters, so
    // the letters can begin at column 3 at the earliest.
    EXPECT_GE(letters->Left, 3);
    const std::optional<TRect> shadow = ink(clBtnShadow);
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->Top, letters->Top - 1) << "above the letters";
    EXPECT_EQ(shadow->Left, letters->Left - 1);
}

}  // namespace
}  // namespace tamarin::testing

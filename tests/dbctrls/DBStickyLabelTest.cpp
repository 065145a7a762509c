// The data-aware sticky label: the field's text as its caption, kept beside
// the edit it is attached to, through a form file.
#include <memory>

#include "data/KELTDBStickyLabel.h"
#include "host/core/FormFiles.h"
#include "host/dbctrls/DBEdit.h"
#include "tests/dbctrls/DBControlsFixture.h"

namespace tamarin::testing {
namespace {

using DBStickyLabelTest = DBControlsTest;

// Follows one label through attaching, moving its edit, a form file and the deletion of the edit.
TEST_F(DBStickyLabelTest, ShowsTheFieldBesideItsEditThroughAFormFile) {
    auto* edit = Bound<TDBEdit>("Edit1", "CITY", 200, 60, 100, 24);
    auto* label = Bound<TKELDBStickyLabel>("Sticky1", "NAME", 0, 0, 40, 16);
    ShowForm();
    FForm->SetColor(clLime);
    label->SetAttachToControl(edit);
    // Attaching moves the label from 0,0 to the left of the edit with their tops level: 200 less a
    // gap of 5 is the right edge 195, less the width 40 is 155, and 60 plus 16 gives the bottom
    // 76.
    EXPECT_EQ(label->BoundsRect(), (TRect{155, 60, 195, 76}));
    Pump();
    EXPECT_TRUE(Ink(label, label->Font()->Color())) << "the field's text, P1";
    const TRect p1 = Ink(label, label->Font()->Color()).value();
    FTable->Edit();
    FTable->FieldByName("NAME")->SetAsString("P1WWWW");
    Pump();
    EXPECT_GT(Ink(label, label->Font()->Color()).value().Right, p1.Right) << "the label follows the field";
    FTable->Cancel();
    edit->SetTop(100);
    // The label moves along with the edit at once, with no Pump between.
    EXPECT_EQ(label->Top(), 100);

    label->SetPosition(pBottom);
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("AttachToControl = Edit1"), std::string::npos) << text;
    EXPECT_NE(text.find("Position = pBottom"), std::string::npos);
    FForm->SetName("Original");
    FForm->Hide();
    std::unique_ptr<TComponent> read(ReadComponentText(text, FApp.get()));
    auto* copy = dynamic_cast<TKELDBStickyLabel*>(read->FindComponent("Sticky1"));
    auto* copyEdit = dynamic_cast<TDBEdit*>(read->FindComponent("Edit1"));
    ASSERT_TRUE(copy && copyEdit);
    // The reference must lead to the edit read from the text, not to the one on the first form.
    EXPECT_EQ(copy->AttachToControl(), copyEdit);
    EXPECT_EQ(copy->DataSource(), read->FindComponent("Source1"));
    EXPECT_EQ(WriteComponentText(*read), text);
    dynamic_cast<TForm*>(read.get())->Show();
    Pump();
    copyEdit->SetLeft(30);
    EXPECT_EQ(copy->Left(), 30);
    // With pBottom the left edges are level and the label lies 5 pixels under the edit: 100 + 24 +
    // 5 = 129.
    EXPECT_EQ(copy->Top(), copyEdit->Top() + copyEdit->Height() + 5);

    delete copyEdit;
    // Deleting the edit must clear the label's reference, which would otherwise point to freed
    // memory.
    EXPECT_EQ(copy->AttachToControl(), nullptr);
}

}  // namespace
}  // namespace tamarin::testing

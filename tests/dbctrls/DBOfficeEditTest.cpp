// The data-aware office edit over a table: typing edits the record and Post
// writes the row into the file; its border follows the mouse and the focus;
// form files bind it again.
#include <memory>

#include "controls/KELTOfficeEdit.h"
#include "data/KELTDBOfficeEdit.h"
#include "host/core/FormFiles.h"
#include "host/user/Input.h"
#include "tests/dbctrls/DBControlsFixture.h"

namespace tamarin::testing {
namespace {

class DBOfficeEdit : public DBControlsTest {
protected:
    // The colour of the outermost ring at the middle of the left edge.
    TColor OuterRing(TForm* form, TControl* c) { return TColor(PixelOf(form, c->Left(), c->Top() + c->Height() / 2)); }
};

TEST_F(DBOfficeEdit, TypingEditsTheRecordAndPostWritesTheRowIntoTheFile) {
    auto* edit = Bound<TKELDBOfficeEdit>("Edit1", "NAME", 10, 10, 120, 19);
    ShowForm();
    EXPECT_EQ(edit->Text(), "P1");
    edit->SetFocus();
    Pump();
    Key(VK_END);
    Type("q");
    EXPECT_EQ(FTable->State(), dsEdit);
    EXPECT_EQ(StoredText(1, "NAME"), "P1");
    FTable->Post();
    EXPECT_EQ(StoredText(1, "NAME"), "P1q");
    FTable->Next();
    EXPECT_EQ(edit->Text(), "P2");
}

TEST_F(DBOfficeEdit, TheBorderIsHotUnderTheMouseUnlessAnotherDataAwareOfficeEditHasTheFocus) {
    auto* edit = Bound<TKELDBOfficeEdit>("Edit1", "NAME", 10, 10, 120, 19);
    auto* second = Bound<TKELDBOfficeEdit>("Edit2", "CITY", 10, 40, 120, 19);
    auto* plain = Put<TKELOfficeEdit>("Plain", 10, 70, 120, 19);
    ShowForm();
    plain->SetFocus();
    Pump();
    const TColor face = TColor(ColorToRGB(clBtnFace)), shadow = TColor(ColorToRGB(clBtnShadow));
    EXPECT_EQ(OuterRing(FForm, edit), face);
    MoveTo(edit, 10, 5);
    EXPECT_EQ(OuterRing(FForm, edit), shadow);
    edit->SetFocus();
    Pump();
    MoveTo(second, 10, 5);
    EXPECT_EQ(OuterRing(FForm, second), face) << "the focus is on an edit of the same class";
    EXPECT_EQ(OuterRing(FForm, edit), shadow);
}

TEST_F(DBOfficeEdit, AFormFileBindsTheEditAgainAndKeepsNoTextOfTheField) {
    Bound<TKELDBOfficeEdit>("Edit1", "CITY", 10, 10, 120, 19);
    auto* loose = Put<TKELDBOfficeEdit>("Edit2", 10, 40, 120, 19);
    loose->SetText("free text");
    const std::string text = WriteComponentText(*FForm);
    for (const char* line : {"    DataField = 'CITY'\n", "    DataSource = Source1\n", "    Text = 'free text'\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "in\n" << text;
    EXPECT_EQ(text.find("Text = 'Harwick'"), std::string::npos) << text;
    for (const char* absent : {" AutoSize", " Ctl3D", "    BorderStyle"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << " in\n" << text;

    FForm->SetName("Original");
    std::unique_ptr<TComponent> read(ReadComponentText(text, FApp.get()));
    auto* edit = dynamic_cast<TKELDBOfficeEdit*>(read->FindComponent("Edit1"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->DataSource(), read->FindComponent("Source1"));
    EXPECT_EQ(edit->Text(), "Harwick");
    EXPECT_EQ(dynamic_cast<TKELDBOfficeEdit*>(read->FindComponent("Edit2"))->Text(), "free text");
    // Loading at run time sized the edits to the font; the rest reads back as written.
    const int height = edit->Height();
    EXPECT_NE(height, 19);
    std::string again = WriteComponentText(*read);
    for (size_t at = 0; (at = again.find("Height = " + std::to_string(height) + "\n", at)) != std::string::npos;)
        again.replace(at, 9 + std::to_string(height).size(), "Height = 19");
    EXPECT_EQ(again, text);
}

}  // namespace
}  // namespace tamarin::testing

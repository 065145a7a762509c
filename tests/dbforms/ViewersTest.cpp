/*
 * Opens the picture and memo viewers on dataset fields and checks their captions, their contents
 * and what they do to the dataset. A test registers a handler for the dialog's form name before
 * calling Execute. The handler looks at the form, sends input and closes it, and once Execute has
 * returned the test compares the dataset state and the stored values. A last test writes the
 * viewers to form text and reads them back.
 */
#include "data/KELTDBImageView.h"
#include "data/KELTDBMemoView.h"
#include "host/core/FormFiles.h"
#include "host/gdi/Graphics.h"
#include "host/stdctrls/ExtPanel.h"
#include "tests/dbforms/DBFormsFixture.h"

namespace tamarin::testing {
namespace {

using ViewersTest = DBFormsTest;

// A caption of blanks counts as none, so the second case falls back to "Viewing " and the field's
// label. NAME has no label set here and shows its field name. With no source, no field name or an
// unknown one, the label part is empty and the trailing space remains.
TEST_F(ViewersTest, CaptionIsFormCaptionOrViewingAndTheFieldsLabel) {
    FTable->Open();
    FTable->FieldByName("NOTES")->SetDisplayLabel("Remarks");
    struct Case {
        std::string formCaption;
        TDataSource* source;
        std::string field;
        std::string caption;
    };
    const Case cases[] = {
        {"", FSource, "NOTES", "Viewing Remarks"},
        {"   ", FSource, "NAME", "Viewing NAME"},
        {"Notes of the day", FSource, "NOTES", "Notes of the day"},
        {"", nullptr, "NOTES", "Viewing "},
        {"", FSource, "", "Viewing "},
        {"", FSource, "MISSING", "Viewing "},
    };
    for (const Case& c : cases) {
        for (bool memo : {false, true}) {
            // The viewers are created without an owner, so this pointer frees them at the end of
            // each pass. The base type is enough because the shared part of the test needs just
            // Execute.
            std::unique_ptr<TKELExecComponent> viewer;
            if (memo) {
                auto* v = new TKELDBMemoView(nullptr);
                v->SetFormCaption(c.formCaption);
                v->SetDataSource(c.source);
                v->SetDataField(c.field);
                viewer.reset(v);
            } else {
                auto* v = new TKELDBImageView(nullptr);
                v->SetFormCaption(c.formCaption);
                v->SetDataSource(c.source);
                v->SetDataField(c.field);
                viewer.reset(v);
            }
            // Stays in place if the dialog never opens, so the comparison below fails with a
            // readable text.
            std::string shown = "(not shown)";
            FBackend.OnDialog(memo ? "TKELMemoViewForm" : "TKELImageViewForm", [&](THeadlessDialog& d) {
                shown = d.Caption();
                d.PressButton("X");
            });
            EXPECT_TRUE(viewer->Execute());
            EXPECT_EQ(shown, c.caption) << (memo ? "memo, " : "image, ") << c.field;
        }
    }
}

TEST_F(ViewersTest, ImageViewerShowsThePictureField) {
    // The column and its contents are in place before the table is opened, so the dataset knows
    // PICTURE. Record 1 gets a real PNG, record 2 stays NULL and record 3 gets three bytes that
    // are no picture.
    Sql("ALTER TABLE people ADD COLUMN PICTURE GRAPHIC");
    TBitmap picture(30, 20);
    picture.Canvas()->Brush()->SetColor(clRed);
    picture.Canvas()->FillRect({0, 0, 30, 20});
    Sql("UPDATE people SET PICTURE = ? WHERE ID = 1", {picture.SaveToPngBytes()});
    Sql("UPDATE people SET PICTURE = ? WHERE ID = 3", {TBytes{1, 2, 3}});
    FTable->Open();
    TKELDBImageView viewer(FForm);
    viewer.SetDataSource(FSource);
    viewer.SetDataField("PICTURE");
    struct Case {
        int id;
        int width;  // 0: nothing shown
    };
    for (const Case c : {Case{1, 30}, Case{2, 0}, Case{3, 0}}) {
        GoTo(c.id);
        // Starts at -1 so that a handler that never ran is not mistaken for width 0, the expected
        // result for records 2 and 3.
        int width = -1;
        FBackend.OnDialog("TKELImageViewForm", [&](THeadlessDialog& d) {
            auto* form = static_cast<TKELImageViewForm*>(d.Form());
            width = form->Image->Picture()->Width();
            // The viewer only shows: Delete clears nothing.
            form->Image->SetFocus();
            d.Keys("Delete");
            d.Close();
        });
        EXPECT_TRUE(viewer.Execute());
        EXPECT_EQ(width, c.width) << c.id;
        EXPECT_EQ(FTable->State(), dsBrowse) << c.id;
        // Only record 2 may be NULL. This shows that the Delete key cleared neither the picture in
        // record 1 nor the unreadable bytes in record 3.
        EXPECT_EQ(IsNullValue(Stored("PICTURE", c.id)), c.id == 2) << c.id;
    }
}

class MemoViewerTest : public DBFormsTest {
protected:
    TKELDBMemoView* FViewer = nullptr;  // owned by the form
    void SetUp() override {
        FTable->Open();
        GoTo(1);
        FViewer = new TKELDBMemoView(FForm);
        FViewer->SetDataSource(FSource);
        FViewer->SetDataField("NOTES");
    }
    // Shows the viewer; typed is typed at the end of the memo first.
    void Run(const std::string& typed) {
        // The handler must be registered before Execute, which returns after the dialog has
        // closed. It also checks that the memo starts with the field's text, so every test using
        // it depends on record 1 holding "first".
        FBackend.OnDialog("TKELMemoViewForm", [typed](THeadlessDialog& d) {
            auto* form = static_cast<TKELMemoViewForm*>(d.Form());
            EXPECT_EQ(form->Memo->Text(), "first");
            if (!typed.empty()) {
                form->Memo->SetFocus();
                // Puts the caret behind the existing text, so typing appends: "first" and " and
                // more" become "first and more".
                form->Memo->SetSelStart(int(form->Memo->Text().size()));
                d.Type(typed);
            }
            d.PressButton("X");
        });
        EXPECT_TRUE(FViewer->Execute());
    }
};

// The dataset starts in browse state, so the viewer has to begin the edit and post it on its own,
// even when closed with the X button.
TEST_F(MemoViewerTest, AChangedMemoIsPosted) {
    Run(" and more");
    EXPECT_EQ(FTable->State(), dsBrowse);
    EXPECT_EQ(Stored("NOTES", 1), TFieldValue(std::string("first and more")));
}

// The caller has an unposted change to NAME when the viewer opens. Posting unconditionally on
// close would store "Clio" and end the edit, so the dataset must still show "Clio" while the table
// holds "Cleo".
TEST_F(MemoViewerTest, AnUnchangedMemoLeavesTheCallersEditAlone) {
    FTable->Edit();
    FTable->FieldByName("NAME")->SetAsString("Clio");
    Run("");
    EXPECT_EQ(FTable->State(), dsEdit);
    EXPECT_EQ(Current(), "Clio");
    EXPECT_EQ(Stored("NAME", 1), TFieldValue(std::string("Cleo")));  // nothing posted
}

TEST_F(MemoViewerTest, AReadOnlyViewerTakesNoTypingAndPostsNothing) {
    FViewer->SetReadonly(true);
    int posts = 0;
    // Counts posts directly, because a post that wrote the same text back would not show in the
    // stored value.
    FTable->BeforePost = [&](TDataSet*) { ++posts; };
    Run("xyz");
    EXPECT_EQ(posts, 0);
    EXPECT_EQ(FTable->State(), dsBrowse);
    EXPECT_EQ(Stored("NOTES", 1), TFieldValue(std::string("first")));
}

TEST_F(ViewersTest, FormFileRoundTrip) {
    auto* memo = new TKELDBMemoView(FForm);
    memo->SetName("Memo1");
    memo->SetReadonly(true);
    memo->SetFormCaption("Notes");
    memo->SetDataSource(FSource);
    memo->SetDataField("NOTES");
    auto* image = new TKELDBImageView(FForm);
    image->SetName("Image1");
    image->SetDataSource(FSource);
    image->SetDataField("PICTURE");
    const std::string text = WriteComponentText(*FForm);
    std::unique_ptr<TComponent> again(ReadComponentText(text, nullptr));
    auto* memo2 = dynamic_cast<TKELDBMemoView*>(again->FindComponent("Memo1"));
    auto* image2 = dynamic_cast<TKELDBImageView*>(again->FindComponent("Image1"));
    // Stops the test here if either component was not read back, since both pointers are
    // dereferenced below.
    ASSERT_TRUE(memo2 && image2);
    EXPECT_TRUE(memo2->Readonly());
    EXPECT_EQ(memo2->FormCaption(), "Notes");
    EXPECT_EQ(memo2->DataField(), "NOTES");
    EXPECT_EQ(image2->DataField(), "PICTURE");
    // The reference must lead to the data source inside the copy, not to the one on the original
    // form.
    EXPECT_EQ(image2->DataSource(), again->FindComponent("Source1"));
    EXPECT_EQ(WriteComponentText(*again), text);
    // Removing the source clears the viewers' references.
    delete again->FindComponent("Source1");
    EXPECT_EQ(memo2->DataSource(), nullptr);
    EXPECT_EQ(image2->DataSource(), nullptr);
}

}  // namespace
}  // namespace tamarin::testing

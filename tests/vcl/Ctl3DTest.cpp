// The 3D look of windowed controls: followed from the parent until set,
// shown by an edit's border and kept in form files only when the control's own.
#include <memory>

#include "host/core/FormFiles.h"
#include "tests/support/FormFixture.h"

namespace tamarin::testing {
namespace {

class Ctl3DTest : public FormTest {
protected:
    Ctl3DTest() : FormTest(200, 100) {}
    TEdit* FEdit = nullptr;
    void SetUp() override {
        FormTest::SetUp();
        FEdit = Put<TEdit>("Edit1", 10, 10, 100, 24);
        ShowForm();
    }
    // The colour just inside the edit's top-left corner, as it shows.
    TColor InnerCorner() {
        Pump();
        return TColor(Px(FEdit, 1, 1));
    }
};

TEST_F(Ctl3DTest, FollowsTheParentUntilSetAndShowsInTheBorder) {
    EXPECT_TRUE(FEdit->Ctl3D());
    // Sunken 3D edge: the second ring is the dark shadow.
    EXPECT_EQ(InnerCorner(), TColor(ColorToRGB(cl3DDkShadow)));
    FForm->SetCtl3D(false);
    EXPECT_FALSE(FEdit->Ctl3D());
    EXPECT_TRUE(FEdit->ParentCtl3D());
    // Flat: a one-pixel frame, then the edit's face.
    EXPECT_EQ(InnerCorner(), TColor(ColorToRGB(clWindow)));

    FEdit->SetCtl3D(true);
    EXPECT_FALSE(FEdit->ParentCtl3D());
    FForm->SetCtl3D(true);
    FForm->SetCtl3D(false);
    EXPECT_TRUE(FEdit->Ctl3D()) << "its own setting no longer follows the parent";
    FEdit->SetParentCtl3D(true);
    EXPECT_FALSE(FEdit->Ctl3D());
}

TEST_F(Ctl3DTest, FormFilesKeepOnlyTheControlsOwnSetting) {
    EXPECT_EQ(WriteComponentText(*FForm).find("Ctl3D"), std::string::npos);
    FEdit->SetCtl3D(false);
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("Ctl3D = False"), std::string::npos) << text;
    EXPECT_NE(text.find("ParentCtl3D = False"), std::string::npos) << text;
    std::unique_ptr<TComponent> read(ReadComponentText(text, nullptr));
    auto* edit = static_cast<TEdit*>(read->FindComponent("Edit1"));
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->Ctl3D());
    EXPECT_FALSE(edit->ParentCtl3D());
    EXPECT_EQ(WriteComponentText(*read), text);

    // A child that follows its parent takes the parent's setting once read.
    FEdit->SetParentCtl3D(true);
    FForm->SetCtl3D(false);
    std::unique_ptr<TComponent> flat(ReadComponentText(WriteComponentText(*FForm), nullptr));
    EXPECT_FALSE(static_cast<TEdit*>(flat->FindComponent("Edit1"))->Ctl3D());
}

}  // namespace
}  // namespace tamarin::testing

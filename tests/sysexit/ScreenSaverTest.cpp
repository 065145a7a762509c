// The screen saver's settings through the service: set from code they pass
// on, read from a form file or set in the designer they never do.
#include <gtest/gtest.h>

#include "system/KELTScreenSaver.h"
#include "tests/sysexit/SystemFixture.h"

namespace tamarin::testing {
namespace {

using TChange = TScreenSaverRecorder::TChange;

class ScreenSaverTest : public SystemTest {
protected:
    TForm* FForm = NewForm();
    TKELScreenSaver* FSaver = new TKELScreenSaver(FForm);
};

TEST_F(ScreenSaverTest, PropertiesReadAndSetTheDesktopsSettings) {
    FScreenSaver.IsActive = false;
    FScreenSaver.Seconds = 300;
    EXPECT_FALSE(FSaver->Active());
    EXPECT_EQ(FSaver->SecondsToActivate(), 300);
    FSaver->SetActive(true);
    FSaver->SetSecondsToActivate(120);
    EXPECT_TRUE(FSaver->Active());
    EXPECT_EQ(FSaver->SecondsToActivate(), 120);
    EXPECT_EQ(FScreenSaver.Changes(), (std::vector<TChange>{{TChange::SetActive, 1}, {TChange::SetTimeout, 120}}));
}

TEST_F(ScreenSaverTest, ExecuteStartsTheScreenSaverOnlyWhenItIsActive) {
    FScreenSaver.IsActive = false;
    EXPECT_TRUE(FSaver->Execute());
    EXPECT_TRUE(FScreenSaver.Changes().empty());
    FScreenSaver.IsActive = true;
    EXPECT_TRUE(FSaver->Execute());
    EXPECT_EQ(FScreenSaver.Changes(), (std::vector<TChange>{{TChange::Start, 0}}));
}

TEST_F(ScreenSaverTest, FormFilesNeitherCarryNorApplyTheSettings) {
    FForm->SetName("Form1");
    FSaver->SetName("Saver1");
    const std::string written = WriteComponentText(*FForm);
    EXPECT_EQ(written.find("Active"), std::string::npos) << written;
    EXPECT_EQ(written.find("SecondsToActivate"), std::string::npos) << written;
    // A file written before still reads, and leaves the desktop as it was.
    const std::string old = "object Form2: TForm\n"
                            "  object Saver2: TKELScreenSaver\n"
                            "    Active = False\n"
                            "    SecondsToActivate = 5\n"
                            "  end\n"
                            "end\n";
    std::unique_ptr<TComponent> read(ReadComponentText(old, nullptr));
    ASSERT_NE(read->FindComponent("Saver2"), nullptr);
    EXPECT_TRUE(FScreenSaver.Changes().empty());
    EXPECT_TRUE(FScreenSaver.IsActive);
    EXPECT_EQ(FScreenSaver.Seconds, 600);
}

TEST_F(ScreenSaverTest, TheDesignerNeverChangesTheDesktop) {
    FForm->SetDesigning(true);
    FSaver->SetActive(false);
    FSaver->SetSecondsToActivate(1);
    EXPECT_TRUE(FScreenSaver.Changes().empty());
    // What it shows is still the desktop's.
    EXPECT_TRUE(FSaver->Active());
    EXPECT_EQ(FSaver->SecondsToActivate(), 600);
}

}  // namespace
}  // namespace tamarin::testing

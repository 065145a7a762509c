/*
 * Tests the non-visual base classes: dialogs that beep before they run, components that can be
 * executed through a design-time property, the About object and the registry-backed ini file.
 * Sounds go to a recorder installed for the length of a test, and a small counting dialog shows
 * whether Execute ran. That dialog is a registered class, so the same check can be made on an
 * instance created from form text.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/KELClasses.h"
#include "host/core/FormFiles.h"
#include "host/system/Sound.h"

using namespace tamarin;

namespace {

class TCountingAction : public TKELCustomDialog {
    TAMARIN_CLASS(TCountingAction, TKELCustomDialog)
public:
    explicit TCountingAction(TComponent* AOwner) : TKELCustomDialog(AOwner) {}
    bool Execute() override {
        // The inherited call makes the sound, so an unwanted run shows in the sound recorder as
        // well as in Runs.
        inherited::Execute();
        ++Runs;
        return true;
    }
    int Runs = 0;
};

}  // namespace

// Form text names its classes, so the reader can create the Act object below only if this class is
// registered.
TAMARIN_REGISTER_CLASS(TCountingAction) {}

TEST(KELCustomDialog, ExecuteBeepsItsSoundFirst) {
    // Silence and the default sound are different cases: bNone expects no beep at all, bDefault
    // one beep of type 0.
    struct {
        TKELBeeptype sound;
        std::vector<std::uint32_t> beeps;
    } cases[] = {
        {bNone, {}},
        {bDefault, {0}},
        {bAsterix, {0x40}},
        {bExclamation, {0x30}},
        {bQuestion, {0x20}},
        {bCriticalStop, {0x10}},
    };
    for (auto& c : cases) {
        // A fresh recorder for each case, declared before the scope that uses it so that it
        // outlives the scope.
        TSoundRecorder recorder;
        TSoundServiceScope scope(recorder);
        TKELCustomDialog dialog(nullptr);
        dialog.SetSound(c.sound);
        EXPECT_FALSE(dialog.Execute());
        EXPECT_EQ(recorder.Beeps(), c.beeps) << int(c.sound);
    }
}

TEST(KELExecComponent, DesignExecuteRunsOnlyOnBusyAndAlwaysReturnsToExecute) {
    TSoundRecorder recorder;
    TSoundServiceScope scope(recorder);
    TCountingAction action(nullptr);
    EXPECT_EQ(action.DesignExecute(), "(Execute)");
    // Near misses of the trigger: no brackets, small letters, a trailing space. The match is
    // exact, so none of them runs anything, and the text does not stick.
    for (const char* value : {"(Execute)", "", "busy", "(Busy...) "}) {
        action.SetDesignExecute(value);
        EXPECT_EQ(action.DesignExecute(), "(Execute)");
    }
    EXPECT_EQ(action.Runs, 0);
    const TPropInfo* prop = action.ClassType().FindProperty("DesignExecute");
    ASSERT_NE(prop, nullptr);
    // Set through the published property, as an object inspector or form reader would, and not
    // through the setter.
    prop->Set(action, std::string("(Busy...)"));
    EXPECT_EQ(action.Runs, 1);
    EXPECT_EQ(action.DesignExecute(), "(Execute)");
}

TEST(KELExecComponent, AFormFileNeverRunsExecuteWhileItIsRead) {
    TSoundRecorder recorder;
    TSoundServiceScope scope(recorder);
    // The text holds the exact trigger and an audible sound, so an Execute during reading would
    // show in both checks below.
    const char* crafted =
        "object Root: TDataModule\n"
        "  object Act: TCountingAction\n"
        "    Sound = bCriticalStop\n"
        "    DesignExecute = '(Busy...)'\n"
        "  end\n"
        "end\n";
    std::unique_ptr<TComponent> root(ReadComponentText(crafted, nullptr));
    auto* act = As<TCountingAction>(root->FindComponent("Act"));
    EXPECT_EQ(act->Runs, 0);
    EXPECT_TRUE(recorder.Beeps().empty());
    // DesignExecute is never stored.
    EXPECT_EQ(WriteComponentText(*root).find("DesignExecute"), std::string::npos);
}

TEST(KELComponent, OwnsAnAboutThatKnowsItsComponent) {
    TKELComponent c(nullptr);
    ASSERT_NE(c.About(), nullptr);
    EXPECT_EQ(c.About()->Component(), &c);
    const TPropInfo* about = c.ClassType().FindProperty("About");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->Type->Kind, TTypeKind::Class);
    EXPECT_EQ(about->Type->Name, "TKELAbout");
}

#include "tests/support/SettingsFixture.h"

using KELRegIniFile = SettingsTest;

TEST_F(KELRegIniFile, ReadsTheMachineFactsAndWritesBelowItsRoot) {
    {
        TKELRegIniFile machine("\\SOFTWARE\\Microsoft\\Windows", HKEY_LOCAL_MACHINE);
        EXPECT_TRUE(machine.LazyWrite());
        // "Failure" is the default handed back for a missing value: the first read must differ
        // from it, the second must return it.
        EXPECT_NE(machine.ReadString("CurrentVersion", "RegisteredOwner", "Failure"), "Failure");
        EXPECT_EQ(machine.ReadString("CurrentVersion", "NoSuchValue", "Failure"), "Failure");
    }
    {
        TKELRegIniFile user("\\Software\\Tamarin\\Test", HKEY_CURRENT_USER);
        user.WriteInteger("Window", "Left", 42);
    }
    TRegistry check;
    // Passing false means the key is not created here, so opening it proves that the writer made
    // it.
    ASSERT_TRUE(check.OpenKey("\\Software\\Tamarin\\Test\\Window", false));
    // WriteInteger stores its number as text, which is why it is read back as a string.
    EXPECT_EQ(check.ReadString("Left"), "42");
}

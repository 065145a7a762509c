// Ending the session: the exit types against the recorder, the question
// asked first, failures, and the logind request each exit makes.
#include <gtest/gtest.h>

#include "system/KELTExitWindows.h"
#include "tests/sysexit/SystemFixture.h"

namespace tamarin::testing {
namespace {

// Drives the exit component against a session recorder and a headless backend, so that a granted
// exit shows as a recorded flag and a terminated application. A test sets the properties, scripts
// the answer where a question is expected, calls Execute and then compares the recorder, the
// application and LastError. The last test needs no fixture: it asks LogindRequestFor directly how
// flags turn into a request.
class ExitWindowsTest : public SystemTest {
protected:
    TKELExitWindows* FExit = new TKELExitWindows(NewForm());
    // Answers the confirmation with the button captioned answer and keeps its text.
    void Answer(const std::string& answer) {
        // The script runs during a later Execute, when the caller's argument may be gone, so
        // answer is captured by value.
        FBackend.OnDialog("Confirm", [this, answer](THeadlessDialog& d) {
            FAsked = d.Text();
            d.PressButton(answer);
        });
    }
    std::string FAsked;
};

TEST_F(ExitWindowsTest, EachExitTypeAsksForItsFlagAndEndsTheApplication) {
    struct TCase {
        TKELExitType type;
        UINT flag;
    };
    for (const TCase& c : {TCase{xLogoff, EWX_LOGOFF}, TCase{xReboot, EWX_REBOOT}, TCase{xShutDown, EWX_SHUTDOWN},
                           TCase{xPowerOff, EWX_POWEROFF}, TCase{xForce, EWX_FORCE}}) {
        // Each case gets a new application, so that Terminated cannot be left over from the case
        // before. The reset comes first because the assignment alone would build the new one while
        // the old still lived.
        FApp.reset();
        FApp = std::make_unique<TApplication>(nullptr);
        auto* exit = new TKELExitWindows(NewForm());
        exit->SetExitType(c.type);
        // The recorder is shared by the cases and keeps growing, so the check is for one entry
        // more: the second case goes from 1 to 2.
        const std::size_t before = FSession.Exits().size();
        EXPECT_TRUE(exit->Execute()) << c.type;
        ASSERT_EQ(FSession.Exits().size(), before + 1);
        EXPECT_EQ(FSession.Exits().back(), c.flag) << c.type;
        EXPECT_TRUE(FApp->Terminated()) << c.type;
        EXPECT_EQ(exit->LastError(), "");
    }
}

TEST_F(ExitWindowsTest, ConfirmationAsksTheMessageAndOnlyYesGoesOn) {
    FExit->SetConfirm(true);
    FExit->SetExitType(xReboot);
    Answer("No");
    EXPECT_FALSE(FExit->Execute());
    // No message was set, so this is the default text, and it stays the same with xReboot chosen.
    EXPECT_NE(FAsked.find("Are you sure you want to Logoff ?"), std::string::npos) << FAsked;
    // Closing the box without pressing a button counts as a refusal too.
    FBackend.OnDialog("Confirm", [](THeadlessDialog& d) { d.Close(); });
    EXPECT_FALSE(FExit->Execute());
    EXPECT_TRUE(FSession.Exits().empty());
    EXPECT_FALSE(FApp->Terminated());

    FExit->SetConfirmMessage("Restart now?");
    Answer("Yes");
    EXPECT_TRUE(FExit->Execute());
    EXPECT_NE(FAsked.find("Restart now?"), std::string::npos) << FAsked;
    // Exactly one entry: the two refused attempts before left none.
    EXPECT_EQ(FSession.Exits(), std::vector<UINT>{EWX_REBOOT});
    EXPECT_TRUE(FApp->Terminated());
}

TEST_F(ExitWindowsTest, ARefusedRequestKeepsTheApplicationAndTellsTheCode) {
    FSession.Result = EACCES;
    FExit->SetExitType(xPowerOff);
    EXPECT_FALSE(FExit->Execute());
    // The message is the bare error number after a prefix; EACCES is 13 on Linux, which gives
    // "Error: 13".
    EXPECT_EQ(FExit->LastError(), "Error: " + std::to_string(EACCES));
    EXPECT_FALSE(FApp->Terminated());
    // Without confirmation nothing is asked.
    EXPECT_TRUE(FBackend.UnusedScripts().empty());
}

TEST_F(ExitWindowsTest, FormFileKeepsTheSettingsButNeverTheLastError) {
    // Makes the Execute below fail, so that LastError holds text when the form is written. With an
    // empty one, its absence from the file would show nothing.
    FSession.Result = EPERM;
    FExit->Owner()->SetName("Form1");
    FExit->SetName("Exit1");
    FExit->SetExitType(xShutDown);
    FExit->SetConfirmMessage("Shut down?");
    FExit->Execute();
    // Set only after Execute, which would otherwise ask a question that no script answers.
    FExit->SetConfirm(true);
    ASSERT_FALSE(FExit->LastError().empty());
    const std::string text = WriteComponentText(*FExit->Owner());
    EXPECT_EQ(text.find("LastError"), std::string::npos) << text;
    EXPECT_EQ(text.find("DesignExecute"), std::string::npos) << text;
    std::unique_ptr<TComponent> read(ReadComponentText(text, nullptr));
    auto* back = static_cast<TKELExitWindows*>(read->FindComponent("Exit1"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->ExitType(), xShutDown);
    EXPECT_TRUE(back->Confirm());
    EXPECT_EQ(back->ConfirmMessage(), "Shut down?");
    EXPECT_EQ(back->LastError(), "");
    EXPECT_EQ(WriteComponentText(*read), text);
    // The one entry is the refused request above; writing and reading the form added none.
    EXPECT_EQ(FSession.Exits().size(), 1u);
}

TEST(LogindRequest, EachExitNamesItsMethodAndWhetherItMayAsk) {
    struct TCase {
        UINT flags;
        const char* method;
        bool interactive;
    };
    // EWX_FORCE alone ends the session; joined to another flag it keeps the method and clears
    // interactive, so EWX_POWEROFF | EWX_FORCE gives PowerOff with false. Where two methods are
    // asked for, PowerOff and Reboot each go before Halt.
    for (const TCase& c : {TCase{EWX_LOGOFF, "TerminateSession", true}, TCase{EWX_FORCE, "TerminateSession", false},
                           TCase{EWX_REBOOT, "Reboot", true}, TCase{EWX_SHUTDOWN, "Halt", true},
                           TCase{EWX_POWEROFF, "PowerOff", true}, TCase{EWX_POWEROFF | EWX_FORCE, "PowerOff", false},
                           TCase{EWX_SHUTDOWN | EWX_POWEROFF, "PowerOff", true},
                           TCase{EWX_REBOOT | EWX_SHUTDOWN, "Reboot", true}}) {
        const TLogindRequest r = LogindRequestFor(c.flags);
        EXPECT_EQ(r.Method, c.method) << c.flags;
        // The interactive column counts only for power methods; TerminateSession takes a session
        // id, not a boolean.
        if (r.PowerMethod()) {
            EXPECT_EQ(r.Interactive, c.interactive) << c.flags;
        }
    }
}

}  // namespace
}  // namespace tamarin::testing

// The scramble, the password dialog and the access-code query, driven as a
// user drives them through the headless backend.
#include <gtest/gtest.h>

#include "dialogs/KELTPasswordDlg.h"
#include "dialogs/KELTQueryAccess.h"
#include "host/core/FormFiles.h"
#include "routines/KELScramble.h"
#include "tests/logins/LoginFixture.h"

namespace tamarin::testing {
namespace {

// Checks the scramble and the comparison of secrets first, then the password dialog and the
// access-code query built around such values. The fixtures register a handler that plays the user
// before Execute opens the dialog, and the components' events add words to FLog, which is compared
// in order. Passwords and codes are held in upper case, so the case in which they are set or typed
// makes no difference. The form-file tests write a component, read it back, and also read the
// older form with the value in clear.
TEST(Scramble, RoundTripsAndHidesTheText) {
    for (std::string text : {"", "SECRET", "A B\tC", "\xff\x01~", "ÄÖÜ"}) {
        const std::string scrambled = KELScramble(text);
        EXPECT_EQ(KELUnscramble(scrambled), text);
        // An empty text has no byte to move, so its scramble may equal it.
        if (!text.empty()) {
            EXPECT_NE(scrambled, text);
        }
    }
    // Each byte moves by the shift, modulo 256.
    EXPECT_EQ(KELScramble("\xff"), std::string(1, char(KELScrambleShift - 1)));
}

TEST(Scramble, SameSecretComparesWholeTexts) {
    struct TCase {
        const char* typed;
        const char* expected;
        bool same;
    };
    // The pairs differ in the last letter, or one is the start of the other, or one is empty.
    // "SECRETSECRET" would pass a comparison that starts the shorter text again at its end. Two
    // empty texts are the same here, so the dialog's refusal of an empty entry, tested below, is
    // not this function's doing.
    for (const TCase& c : {TCase{"SECRET", "SECRET", true}, TCase{"SECRET", "SECRES", false},
                           TCase{"SECRE", "SECRET", false}, TCase{"SECRETS", "SECRET", false},
                           TCase{"", "SECRET", false}, TCase{"SECRET", "", false},
                           TCase{"SECRETSECRET", "SECRET", false}, TCase{"", "", true}})
        EXPECT_EQ(KELSameSecret(c.typed, c.expected), c.same) << c.typed << " / " << c.expected;
}

TEST(PasswordDlgValues, PasswordAndScrambleAreOneUpperCaseValue) {
    TKELPasswordDlg dlg(nullptr);
    dlg.Setpassw("geheim");
    EXPECT_EQ(dlg.Password(), "GEHEIM");
    const std::string scrambled = dlg.Scramble();
    EXPECT_EQ(scrambled, KELScramble("GEHEIM"));
    TKELPasswordDlg other(nullptr);
    other.Setscramble(scrambled);
    EXPECT_EQ(other.Password(), "GEHEIM");
    // A scrambled lower-case text decodes to upper case, as the edit types it;
    // the edit and the setter agree beyond ASCII too.
    other.Setscramble(KELScramble("straße é"));
    EXPECT_EQ(other.Password(), KELPasswordCase("straße é"));
    // The é becomes É, while ß stays as it is and is not widened to SS.
    EXPECT_EQ(other.Password(), "STRAßE É");
}

// Holds a dialog whose password is set in lower case and kept as "SECRET", with its events logged.
// Answer must be called before Execute.
class PasswordDlgTest : public LoginTest {
protected:
    PasswordDlgTest() {
        FDlg.Setpassw("secret");
        LogEvents(FDlg);
    }
    // Answers the dialog with the passwords in turn, each ended by Enter.
    void Answer(std::vector<std::string> passwords) {
        // The passwords are captured by value because the handler runs later, inside Execute, when
        // the argument of Answer is gone.
        FBackend.OnDialog("Please enter your Password", [this, passwords](THeadlessDialog& d) {
            auto* form = static_cast<TPasswordForm*>(d.Form());
            FMasked = form->PASS->PasswordChar();
            FUserShown = form->USER->Visible();
            for (const std::string& p : passwords) {
                // Once the form has a result it is closing, so the answers left over are not
                // typed. This lets a test offer more passwords than the dialog will take.
                if (d.Form()->ModalResult() != mrNone) break;
                Retype(d, "PASS", p);
                d.Keys("Enter");
            }
        });
    }
    std::unique_ptr<TKELPasswordDlg> FOwned = std::make_unique<TKELPasswordDlg>(nullptr);
    // The reference is bound to what FOwned points to, so FOwned has to be declared before it.
    TKELPasswordDlg& FDlg = *FOwned;
    // This value and the next start as the opposite of what the test expects, so a handler that
    // did not run makes the checks fail.
    char32_t FMasked = 0;
    bool FUserShown = true;
};

TEST_F(PasswordDlgTest, RightAfterTwoWrongFiresEachInTurn) {
    Answer({"one", "two", "secret"});
    EXPECT_TRUE(FDlg.Execute());
    // OnOk fires for each attempt before its verdict, whether right or wrong.
    EXPECT_EQ(FLog, (Strings{"Ok", "Wrong", "Ok", "Wrong", "Ok", "Right"}));
    EXPECT_EQ(FDlg.PassForm(), nullptr);
    EXPECT_EQ(FMasked, U'*');
    EXPECT_FALSE(FUserShown);
}

TEST_F(PasswordDlgTest, RetriesEndTheDialog) {
    struct TCase {
        int retries;
        Strings log;
    };
    // A limit of 0 acts like 1: one wrong attempt ends the dialog. With 3, three of the five
    // answers are used, and neither the fourth "x" nor "secret" is reached. The same dialog serves
    // all the cases, so the count must start afresh at each Execute.
    for (const TCase& c : {TCase{0, {"Ok", "Wrong", "AfterRetries"}}, TCase{1, {"Ok", "Wrong", "AfterRetries"}},
                           TCase{3, {"Ok", "Wrong", "Ok", "Wrong", "Ok", "Wrong", "AfterRetries"}}}) {
        FLog.clear();
        FDlg.SetNoOfRetries(c.retries);
        Answer({"x", "x", "x", "x", "secret"});
        // Execute returns true here although no password was right. The events, not the result,
        // tell whether the password matched.
        EXPECT_TRUE(FDlg.Execute());
        EXPECT_EQ(FLog, c.log) << c.retries;
    }
}

TEST_F(PasswordDlgTest, TypedTextIsUpperCasedAndMatches) {
    Answer({"SeCrEt"});
    FDlg.Execute();
    EXPECT_EQ(FLog, (Strings{"Ok", "Right"}));
}

TEST_F(PasswordDlgTest, OkWaitsForTextButEnterInAnEmptyFieldCounts) {
    bool okEnabledEmpty = true, okEnabledTyped = false;
    FBackend.OnDialog("Please enter your Password", [&](THeadlessDialog& d) {
        auto* form = static_cast<TPasswordForm*>(d.Form());
        okEnabledEmpty = form->BitBtn1->Enabled();
        d.TypeInto("PASS", "");
        // OK is disabled while the field is empty, yet Enter still counts as an attempt, which
        // gives the first "Ok" and "Wrong" of the log.
        d.Keys("Enter");
        d.Type("s");
        okEnabledTyped = form->BitBtn1->Enabled();
        d.Keys("Backspace");
        d.PressButton("Cancel");
    });
    FDlg.Execute();
    EXPECT_FALSE(okEnabledEmpty);
    EXPECT_TRUE(okEnabledTyped);
    EXPECT_EQ(FLog, (Strings{"Ok", "Wrong", "Cancel"}));
}

TEST_F(PasswordDlgTest, AnEmptyPasswordLetsNoEmptyEntryIn) {
    FDlg.Setpassw("");
    FDlg.SetNoOfRetries(1);
    Answer({""});
    FDlg.Execute();
    // Both the password and the entry are empty, and the attempt is still wrong.
    EXPECT_EQ(FLog, (Strings{"Ok", "Wrong", "AfterRetries"}));
}

TEST_F(PasswordDlgTest, CancelAndEscapeFireOnlyOnCancel) {
    for (const char* how : {"button", "escape"}) {
        FLog.clear();
        FBackend.OnDialog("Please enter your Password", [how](THeadlessDialog& d) {
            // The right password is in the field, so a check made on cancelling would show up as
            // "Right" in the log.
            d.TypeInto("PASS", "secret");
            if (std::string(how) == "button") d.PressButton("Cancel");
            else d.Keys("Escape");
        });
        FDlg.Execute();
        EXPECT_EQ(FLog, (Strings{"Cancel"})) << how;
    }
}

TEST_F(PasswordDlgTest, FormFilesCarryTheScrambleOnly) {
    auto owner = std::make_unique<TComponent>(nullptr);
    owner->SetName("Owner");
    // The owner deletes the component, so the raw pointer needs no delete.
    auto* dlg = new TKELPasswordDlg(owner.get());
    dlg->SetName("Login");
    dlg->Setpassw("topsecret");
    const std::string text = WriteComponentText(*owner);
    // The search is for upper case because that is how the password is held. The next check finds
    // the property itself, whatever the case of its value.
    EXPECT_EQ(text.find("TOPSECRET"), std::string::npos) << text;
    EXPECT_EQ(text.find("Password ="), std::string::npos) << text;
    EXPECT_NE(text.find("Scramble ="), std::string::npos) << text;

    auto back = std::unique_ptr<TComponent>(ReadComponentText(text, nullptr));
    auto* read = dynamic_cast<TKELPasswordDlg*>(back->FindComponent("Login"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Password(), "TOPSECRET");

    // A file written before the scramble carried the password in clear.
    const std::string old = "object Owner: TComponent\n  object Login: TKELPasswordDlg\n    Password = 'oldone'\n"
                            "  end\nend\n";
    auto oldBack = std::unique_ptr<TComponent>(ReadComponentText(old, nullptr));
    auto* oldRead = dynamic_cast<TKELPasswordDlg*>(oldBack->FindComponent("Login"));
    ASSERT_NE(oldRead, nullptr);
    EXPECT_EQ(oldRead->Password(), "OLDONE");
    // Writing the component again drops the clear text, so loading and saving an old file converts
    // it.
    EXPECT_EQ(WriteComponentText(*oldBack).find("OLDONE"), std::string::npos);
}

// Holds the access-code query with both verdicts logged. Unlike the password dialog it has a
// single attempt per Execute, and the result agrees with the event.
class QueryAccessTest : public LoginTest {
protected:
    QueryAccessTest() {
        FQuery.OnRightCode = [this](TObject*) { FLog.push_back("Right"); };
        FQuery.OnWrongCode = [this](TObject*) { FLog.push_back("Wrong"); };
    }
    // Answers the input box: types code and presses button.
    void Answer(const std::string& code, const char* button) {
        FBackend.OnDialog("Access Code required", [this, code, button](THeadlessDialog& d) {
            // The mask is read while the dialog is open, as the form belongs to that run.
            FMasked = static_cast<TCustomEdit*>(d.Form()->FindComponent("Value"))->PasswordChar();
            if (!code.empty()) d.TypeInto(0, code);
            d.PressButton(button);
        });
    }
    TKELQueryAccess FQuery{nullptr};
    char32_t FMasked = 0;
};

TEST_F(QueryAccessTest, CodesInAnyCaseAndCancel) {
    struct TCase {
        const char* accessCode;
        const char* typed;
        const char* button;
        bool right;
    };
    // Cancel gives false and the wrong-code event even when the right code was typed. With an
    // empty code and nothing typed, the button alone decides.
    for (const TCase& c : {TCase{"open sesame", "OPEN sesame", "OK", true}, TCase{"open sesame", "open", "OK", false},
                           TCase{"open sesame", "open sesame", "Cancel", false},
                           TCase{"", "", "Cancel", false}, TCase{"", "", "OK", true}}) {
        FLog.clear();
        FQuery.SetAccess(c.accessCode);
        Answer(c.typed, c.button);
        EXPECT_EQ(FQuery.Execute(), c.right) << c.accessCode << " / " << c.typed << " / " << c.button;
        EXPECT_EQ(FLog, (Strings{c.right ? "Right" : "Wrong"})) << c.typed << " / " << c.button;
        EXPECT_EQ(FMasked, U'*');
    }
}

TEST_F(QueryAccessTest, FormFilesCarryTheCodeScrambled) {
    auto owner = std::make_unique<TComponent>(nullptr);
    owner->SetName("Owner");
    auto* query = new TKELQueryAccess(owner.get());
    query->SetName("Gate");
    query->SetAccess("letmein");
    EXPECT_EQ(query->AccessCode(), "LETMEIN");
    const std::string text = WriteComponentText(*owner);
    EXPECT_EQ(text.find("LETMEIN"), std::string::npos) << text;
    auto back = std::unique_ptr<TComponent>(ReadComponentText(text, nullptr));
    EXPECT_EQ(dynamic_cast<TKELQueryAccess*>(back->FindComponent("Gate"))->AccessCode(), "LETMEIN");

    // The older form has the code in clear under AccessCode. It must still load, and in upper
    // case.
    const std::string old = "object Owner: TComponent\n  object Gate: TKELQueryAccess\n    AccessCode = 'clear'\n"
                            "  end\nend\n";
    auto oldBack = std::unique_ptr<TComponent>(ReadComponentText(old, nullptr));
    EXPECT_EQ(dynamic_cast<TKELQueryAccess*>(oldBack->FindComponent("Gate"))->AccessCode(), "CLEAR");
}

}  // namespace
}  // namespace tamarin::testing

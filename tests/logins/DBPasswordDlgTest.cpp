// The database login against the example database's users table, answered
// through the headless backend.
#include <gtest/gtest.h>

#include "data/KELTDBPasswordDlg.h"
#include "host/core/Exceptions.h"
#include "host/data/ExampleDatabase.h"
#include "host/data/Fields.h"
#include "host/data/Table.h"
#include "tests/logins/LoginFixture.h"
#include "tests/support/ScratchFolder.h"

namespace tamarin::testing {
namespace {

// Checks a database login by its return value, the order of its events and what it leaves behind
// in the users table. Tests that go through the form call Answer() first, since Execute() runs the
// dialog to its end before returning; the others call CheckUser() directly. Event names and the
// messages of failed logins are both appended to FLog, so its contents give the exact sequence.
class DBPasswordDlgTest : public LoginTest {
protected:
    DBPasswordDlgTest() {
        MakeExampleDatabase(FPath);
        FUsers.SetDatabaseName(FPath);
        FUsers.SetTableName("users");
        FUsers.Open();
        FSource.SetDataSet(&FUsers);
        FDlg.SetDataSource(&FSource);
        FDlg.SetDataUserName("USERNAME");
        FDlg.SetDataPassword("PASSWORD");
        LogEvents(FDlg);
        FApp->OnException = [this](TObject*, const std::exception& e) { FLog.push_back(e.what()); };
    }
    // Answers the login with the (user, password) pairs in turn, each ended
    // by Enter in the password field.
    void Answer(std::vector<std::pair<std::string, std::string>> logins) {
        // The handler runs later, during Execute(), when the parameter is gone, so the pairs are
        // captured by copy.
        FBackend.OnDialog("Database Login", [this, logins](THeadlessDialog& d) {
            auto* form = static_cast<TPasswordForm*>(d.Form());
            // Mask and focus are sampled before the first answer, while the form is still as it
            // opened.
            FMasked = form->PASS->PasswordChar();
            FFocusFirst = form->ActiveControl() == form->USER;
            for (const auto& [user, password] : logins) {
                // A set result means an earlier answer ended the dialog, so the remaining pairs
                // are dropped.
                if (d.Form()->ModalResult() != mrNone) break;
                Retype(d, "USER", user);
                Retype(d, "PASS", password);
                d.Keys("Enter");
            }
        });
    }
    // Flattens the table into one string for before-and-after comparison. It leaves the cursor at
    // the end of the table.
    std::string Users() {
        std::string out;
        for (FUsers.First(); !FUsers.Eof(); FUsers.Next())
            out += FUsers.FieldByName("USERNAME")->AsString() + "/" + FUsers.FieldByName("PASSWORD")->AsString() + " ";
        return out;
    }

    TScratchFolder FFolder;
    std::string FPath = FFolder.File("example.db");
    // Members are destroyed in reverse order: dialog, source, table, and only then the scratch
    // folder holding the database.
    TTable FUsers{nullptr};
    TDataSource FSource{nullptr};
    TKELDBPasswordDlg FDlg{nullptr};
    char32_t FMasked = 0;
    bool FFocusFirst = false;
    static constexpr const char* kInvalid = "Invalid Username or Password";
};

TEST_F(DBPasswordDlgTest, RightLoginTypedInLowerCase) {
    Answer({{"admin", "secret"}});
    EXPECT_TRUE(FDlg.Execute());
    EXPECT_EQ(FLog, (Strings{"Ok", "Right"}));
    EXPECT_EQ(FMasked, U'*');
    EXPECT_TRUE(FFocusFirst);
    EXPECT_EQ(FBackend.Sounds().size(), 1u);  // Sound bDefault
}

TEST_F(DBPasswordDlgTest, WrongPasswordAndUnknownUserThenRight) {
    Answer({{"guest", "nope"}, {"nobody", "guest"}, {"guest", "guest"}});
    FDlg.Execute();
    // An unknown name fires no OnWrongPassword; each failure shows one error.
    EXPECT_EQ(FLog, (Strings{"Ok", "Wrong", kInvalid, "Ok", kInvalid, "Ok", "Right"}));
}

TEST_F(DBPasswordDlgTest, RetriesEndTheLogin) {
    FDlg.SetNoOfRetries(2);
    Answer({{"clerk", "x"}, {"clerk", "y"}, {"clerk", "ledger"}});
    FDlg.Execute();
    // The second failure uses up the retries, so the third pair is never entered and no third "Ok"
    // appears.
    EXPECT_EQ(FLog, (Strings{"Ok", "Wrong", kInvalid, "Ok", "Wrong", kInvalid, "AfterRetries"}));
}

TEST_F(DBPasswordDlgTest, TypedNamesAreValuesNeverSql) {
    const std::string before = Users();
    for (const char* name : {"' OR '1'='1", "ADMIN' --", "ADMIN\"; DROP TABLE users; --", "%", "", "ADMIN "}) {
        FLog.clear();
        EXPECT_FALSE(FDlg.CheckUser(name, "SECRET")) << name;
        // The error without "Wrong" before it shows that the name counted as unknown, not as ADMIN
        // with a bad password.
        EXPECT_EQ(FLog, (Strings{kInvalid})) << name;
    }
    EXPECT_EQ(Users(), before);
}

TEST_F(DBPasswordDlgTest, EmptyPasswordsNeverMatch) {
    FUsers.Edit();
    FUsers.FieldByName("PASSWORD")->SetAsString("");
    FUsers.Post();
    // Edit() changed whichever record was current after opening, so its name is read back rather
    // than assumed.
    const std::string user = FUsers.FieldByName("USERNAME")->AsString();
    // Stored and given passwords are both empty here, so a plain comparison would let this user
    // in.
    EXPECT_FALSE(FDlg.CheckUser(user, ""));
    EXPECT_FALSE(FDlg.CheckUser("ADMIN", ""));
    EXPECT_TRUE(FDlg.CheckUser("GUEST", "GUEST"));
}

TEST_F(DBPasswordDlgTest, FieldNamesMustBeColumns) {
    struct TCase {
        const char* user;
        const char* password;
    };
    for (const TCase& c : {TCase{"NOPE", "PASSWORD"}, TCase{"USERNAME", "NOPE"}, TCase{"", "PASSWORD"},
                           TCase{"USERNAME", ""}, TCase{"USERNAME; DROP", "PASSWORD"}}) {
        FLog.clear();
        FDlg.SetDataUserName(c.user);
        FDlg.SetDataPassword(c.password);
        EXPECT_FALSE(FDlg.CheckUser("ADMIN", "SECRET")) << c.user << " " << c.password;
        // Stops the test on an empty log, because the next line indexes FLog[0].
        ASSERT_EQ(FLog.size(), 1u);
        EXPECT_NE(FLog[0].find("has no field"), std::string::npos) << FLog[0];
    }
}

TEST_F(DBPasswordDlgTest, OrderAndRecordComeBackAfterTheLookup) {
    // A non-default order and the second record are chosen so that a lost sort or a cursor reset
    // to the top would show.
    FUsers.SetIndexFieldNames("FULLNAME");
    FUsers.First();
    FUsers.Next();
    const std::string current = FUsers.FieldByName("USERNAME")->AsString();
    // Covers the three outcomes: a match, a wrong password and an unknown user.
    for (const auto& [user, password] : {std::pair{"CLERK", "LEDGER"}, std::pair{"CLERK", "X"}, std::pair{"NOBODY", "X"}}) {
        FDlg.CheckUser(user, password);
        EXPECT_EQ(FUsers.IndexFieldNames(), "FULLNAME") << user << password;
        EXPECT_EQ(FUsers.FieldByName("USERNAME")->AsString(), current) << user << password;
    }
    FUsers.SetIndexName("");
    FUsers.SetIndexFieldNames("");
    FDlg.CheckUser("ADMIN", "SECRET");
    EXPECT_EQ(FUsers.IndexFieldNames(), "");
}

TEST_F(DBPasswordDlgTest, WithoutSourceNothingAndInactiveTableRaises) {
    TKELDBPasswordDlg bare(nullptr);
    EXPECT_TRUE(bare.Execute());  // no form: an unanswered one would raise
    FUsers.Close();
    try {
        // This error reaches the caller of Execute(), unlike a bad login, whose message arrives
        // through OnException.
        FDlg.Execute();
        FAIL() << "no exception";
    } catch (const EDatabaseError& e) {
        EXPECT_STREQ(e.what(), "User Table no active");
    }
}

TEST_F(DBPasswordDlgTest, RemovedDataSourceIsForgotten) {
    auto source = std::make_unique<TDataSource>(nullptr);
    FDlg.SetDataSource(source.get());
    // The dialog doesn't own the source, so it must drop its pointer when the source is destroyed
    // or be left with a dangling one.
    source.reset();
    EXPECT_EQ(FDlg.DataSource(), nullptr);
}

}  // namespace
}  // namespace tamarin::testing

/*
 * Exercises TRegistry and TRegIniFile, which keep their keys in REGEDIT4 text files in the
 * configuration folder, one for the current user and one for the other roots. A test opens a key,
 * changes values through it, and checks the outcome through the same object, through another one
 * or in the raw file. Objects see each other's changes at once. The file follows at CloseKey or
 * destruction, or at each change when LazyWrite is off. The owner name seeded into the machine
 * store comes from the passwd entry or the environment, so helpers compute it here independently.
 */
#include "support/SettingsFixture.h"

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

#include "host/core/StrUtils.h"
#include "host/settings/ConfigFolder.h"
#include "host/settings/Registry.h"
#include "tests/support/EnvScope.h"

using namespace tamarin;
using tamarin::testing::TEnvScope;

using namespace std::string_literals;

namespace {

constexpr const char* kEnvironmentUser = "Environment User";

// The user name the owner falls back on is set too, so that an account
// without a passwd entry sees a known owner.
class Registry : public SettingsTest {
    TEnvScope FUser{"USER", kEnvironmentUser};
    // A null value leaves the variable unset, so USER alone supplies the name unless a test sets
    // others.
    TEnvScope FLogName{"LOGNAME", nullptr};
};

// The owner the passwd database gives the account uid: the full name up to
// the first comma, else the login name; empty without an entry.
std::string PasswdOwner(uid_t uid) {
    // The entry lies in storage that the next lookup may overwrite, so the text is copied into a
    // string and no pointer is kept.
    const passwd* pw = ::getpwuid(uid);
    if (!pw) return "";
    // The field may be null, and building a string from a null pointer is undefined.
    std::string name = pw->pw_gecos ? pw->pw_gecos : "";
    // "Full Name,Room 1" gives "Full Name". Without a comma, find returns npos and the whole text
    // stays.
    name = name.substr(0, name.find(','));
    return name.empty() && pw->pw_name ? pw->pw_name : name;
}

// The user's full name as an account without a passwd entry sees it: in
// this process when its own account has none, else in a child process
// switched to an unused uid, which only root may do (nullopt otherwise).
// A child that could not tell gives a text no case expects.
std::optional<std::string> FullNameWithoutPasswdEntry() {
    if (!::getpwuid(::getuid())) return settings::UserFullName();
    if (::geteuid() != 0) return std::nullopt;
    // Looks for a uid without an entry from 60000 up to 61000. If there is none, the search ends
    // at 61000 and the child's own check reports the failure.
    uid_t unused = 60000;
    while (::getpwuid(unused) && unused < 61000) ++unused;
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return "(no pipe to a child)";
    // The switch of user happens in a child because setuid as root cannot be undone, and the
    // remaining tests need the original user.
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return "(no child process)";
    }
    if (child == 0) {
        ::close(pipeEnds[0]);
        // As root, setuid changes the real uid too, which is the one looked up here. The child
        // leaves by _exit, so it runs no exit handlers, flushes no inherited output and destroys
        // none of the fixture's objects.
        if (::setuid(unused) != 0 || ::getpwuid(::getuid())) ::_exit(1);
        // The child inherits the environment, so the USER and LOGNAME set by the caller apply
        // here.
        const std::string name = settings::UserFullName();
        const bool written = ::write(pipeEnds[1], name.data(), name.size()) == ssize_t(name.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    // The parent has closed its own write end by now. While a copy of that end is open, read never
    // reports the end of the data and the loop below would hang.
    std::string name;
    char chunk[256];
    // Reads until the child closes its end, and only then waits for it. In the other order a child
    // facing a full pipe could never finish.
    for (ssize_t n; (n = ::read(pipeEnds[0], chunk, sizeof chunk)) > 0;) name.append(chunk, std::size_t(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A name that arrived is used only if the child also exited with 0, which it does after a
    // complete write.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "(the child failed)";
    return name;
}

std::vector<std::string> Names(const TStrings& s) { return s.ToVector(); }

// A path that cannot be examined gives 0, which none of the expected modes equals.
unsigned ModeOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 0;
    return st.st_mode & 0777;
}

// Runs the operation and turns its outcome into text, so that a test can compare the exact
// message. Exceptions of other types pass through and fail the test.
template <class F>
std::string RegistryError(F&& op) {
    try {
        op();
    } catch (const ERegistryException& e) {
        return e.Message();
    }
    return "(no error)";
}

}  // namespace

TEST_F(Registry, WritesPlainRegedit4TextWithMode0600) {
    {
        TRegistry reg;
        EXPECT_EQ(reg.RootKey(), HKEY_CURRENT_USER);
        // Zero stands for no open key, and the same check is used further down after a failed
        // OpenKey.
        EXPECT_EQ(reg.CurrentKey(), 0u);
        ASSERT_TRUE(reg.OpenKey("\\Software\\Tamarin\\Demo", true));
        EXPECT_NE(reg.CurrentKey(), 0u);
        EXPECT_EQ(reg.CurrentPath(), "Software\\Tamarin\\Demo");
        reg.WriteString("Path", "C:\\dir \"quoted\"");
        reg.WriteInteger("Count", 42);
        reg.WriteBool("On", true);
        // The empty name is the default value of the key, written as @ in the file.
        reg.WriteString("", "default");
        reg.WriteInteger("Negative", -1);
        reg.CloseKey();
    }
    const std::string file = configDir + "/user.reg";
    EXPECT_EQ(TRegistry::UserStoreFileName(), file);
    // Parent keys get headers of their own, and values keep the order in which they were written.
    // Backslashes and quotes are escaped inside the quoted text. Integers are eight hex digits in
    // two's complement: 42 is 0000002a and -1 is ffffffff.
    EXPECT_EQ(ReadRaw(file),
              "REGEDIT4\r\n\r\n"
              "[HKEY_CURRENT_USER\\Software]\r\n\r\n"
              "[HKEY_CURRENT_USER\\Software\\Tamarin]\r\n\r\n"
              "[HKEY_CURRENT_USER\\Software\\Tamarin\\Demo]\r\n"
              "\"Path\"=\"C:\\\\dir \\\"quoted\\\"\"\r\n"
              "\"Count\"=dword:0000002a\r\n"
              "\"On\"=dword:00000001\r\n"
              "@=\"default\"\r\n"
              "\"Negative\"=dword:ffffffff\r\n"
              "\r\n");
    EXPECT_EQ(ModeOf(file), 0600u);

    // A fresh store reads the file back.
    TRegistry reg;
    // Both the key path and the value names below differ in case from what was written.
    ASSERT_TRUE(reg.OpenKey("software\\TAMARIN\\demo", false));
    EXPECT_EQ(reg.ReadString("path"), "C:\\dir \"quoted\"");
    EXPECT_EQ(reg.ReadInteger("COUNT"), 42);
    EXPECT_TRUE(reg.ReadBool("On"));
    EXPECT_EQ(reg.ReadString(""), "default");
    EXPECT_EQ(reg.ReadInteger("Negative"), -1);
    EXPECT_EQ(reg.GetDataType("Count"), rdInteger);
    EXPECT_EQ(reg.GetDataType("Path"), rdString);
    EXPECT_EQ(reg.GetDataType("missing"), rdUnknown);
}

// Reading a value as the wrong type raises, and so does reading a missing integer. The two cases
// have different messages, and both give the name the caller used.
TEST_F(Registry, ReadErrorsNameTheValue) {
    TRegistry reg;
    reg.OpenKey("Software\\Errors", true);
    reg.WriteString("Text", "abc");
    reg.WriteInteger("Number", 7);
    EXPECT_EQ(RegistryError([&] { reg.ReadInteger("Text"); }), "Invalid data type for 'Text'");
    EXPECT_EQ(RegistryError([&] { reg.ReadBool("Text"); }), "Invalid data type for 'Text'");
    EXPECT_EQ(RegistryError([&] { reg.ReadString("Number"); }), "Invalid data type for 'Number'");
    EXPECT_EQ(reg.ReadString("Nothing"), "");  // a missing string reads as empty
    EXPECT_EQ(RegistryError([&] { reg.ReadInteger("Nothing"); }), "Failed to get data for 'Nothing'");
    EXPECT_THROW(reg.SetRootKey(0x12345678u), ERegistryException);
    // A refused root leaves the previous one in force.
    EXPECT_EQ(reg.RootKey(), HKEY_CURRENT_USER);
}

TEST_F(Registry, KeysOpenAbsoluteOrRelativeAndDeleteWithSubkeys) {
    TRegistry reg;
    EXPECT_FALSE(reg.OpenKey("\\Software\\Missing", false));
    EXPECT_EQ(reg.CurrentKey(), 0u);
    // Creates the missing parents along the path as well, so Software and App can be opened below.
    EXPECT_TRUE(reg.CreateKey("Software\\App\\Sub\\Deeper"));
    EXPECT_EQ(reg.CurrentKey(), 0u) << "CreateKey opens nothing";
    ASSERT_TRUE(reg.OpenKey("Software", false));
    ASSERT_TRUE(reg.OpenKey("App", false)) << "relative to the open key";
    EXPECT_EQ(reg.CurrentPath(), "Software\\App");
    EXPECT_TRUE(reg.KeyExists("sub\\deeper"));
    EXPECT_TRUE(reg.KeyExists("\\Software\\App"));
    // Without a leading backslash the name is looked up below Software\App, where no such key
    // exists.
    EXPECT_FALSE(reg.KeyExists("Software"));
    reg.CreateKey("Other");
    reg.WriteString("b", "2");
    reg.WriteString("A", "1");
    EXPECT_TRUE(reg.HasSubKeys());

    TStringList names;
    reg.GetKeyNames(names);
    // Subkeys come out sorted, although Sub was created before Other. Values come out as written,
    // b before A.
    EXPECT_EQ(Names(names), (std::vector<std::string>{"Other", "Sub"}));
    reg.GetValueNames(names);
    EXPECT_EQ(Names(names), (std::vector<std::string>{"b", "A"}));
    EXPECT_TRUE(reg.ValueExists("a"));
    EXPECT_TRUE(reg.DeleteValue("B"));
    // The result tells whether something was removed, so a second try answers false instead of
    // raising.
    EXPECT_FALSE(reg.DeleteValue("B"));
    EXPECT_FALSE(reg.ValueExists("b"));

    EXPECT_TRUE(reg.DeleteKey("SUB"));
    EXPECT_FALSE(reg.KeyExists("Sub\\Deeper"));
    EXPECT_FALSE(reg.DeleteKey("Sub"));
    EXPECT_FALSE(reg.DeleteKey("\\")) << "the root cannot be deleted";

    // Deleting the open key itself: it is gone for reads and writes.
    EXPECT_TRUE(reg.DeleteKey("\\Software\\App"));
    EXPECT_FALSE(reg.ValueExists("A"));
    EXPECT_EQ(RegistryError([&] { reg.WriteString("A", "x"); }), "Failed to set data for 'A'");
    EXPECT_FALSE(reg.KeyExists("\\Software\\App")) << "a failed write must not bring the key back";
}

// Follows one value through the shared store, then to disk at CloseKey, and last back from a file
// changed by someone else.
TEST_F(Registry, ObjectsShareCommittedWritesAndLazyWriteDelaysTheFile) {
    const std::string file = configDir + "/user.reg";
    TRegistry writer;
    TRegistry reader;
    ASSERT_TRUE(writer.OpenKey("Software\\Shared", true));
    writer.WriteInteger("Value", 1);
    ASSERT_TRUE(reader.OpenKey("Software\\Shared", false)) << "the other object sees the new key at once";
    EXPECT_EQ(reader.ReadInteger("Value"), 1);
    EXPECT_FALSE(Exists(file)) << "LazyWrite: nothing on disk before CloseKey";
    writer.CloseKey();
    EXPECT_NE(ReadRaw(file).find("\"Value\"=dword:00000001"), std::string::npos);

    writer.SetLazyWrite(false);
    // CloseKey ended access to the key, so it is opened again before the next write.
    writer.OpenKey("Software\\Shared", false);
    writer.WriteString("Now", "at once");
    EXPECT_NE(ReadRaw(file).find("\"Now\"=\"at once\""), std::string::npos) << "without LazyWrite every write goes out";
    EXPECT_EQ(reader.ReadString("Now"), "at once");

    // A program outside changes the file; the store reads it again.
    std::string text = ReadRaw(file);
    // Both texts have seven characters, so the file keeps its size. A store that compared sizes
    // alone would miss the change.
    text.replace(text.find("at once"), 7, "outside");
    WriteRaw(file, text);
    // The reader has kept its key open throughout and still gets the new text without opening it
    // again.
    EXPECT_EQ(reader.ReadString("now"), "outside");
}

// The key is left open on purpose: the end of the scope is the only thing that can write the
// value.
TEST_F(Registry, DestructionWritesLazyChanges) {
    {
        TRegistry reg;
        reg.OpenKey("Software\\Lazy", true);
        reg.WriteString("Kept", "yes");
    }
    EXPECT_NE(ReadRaw(configDir + "/user.reg").find("\"Kept\"=\"yes\""), std::string::npos);
}

// Lines that cannot be understood are skipped on reading, one by one, and the rest still loads.
// The same lines must then survive a write.
TEST_F(Registry, HandEditedFilesAreReadLeniently) {
    std::filesystem::create_directories(configDir);
    std::string deep = "[HKEY_CURRENT_USER";
    // Builds a path 600 keys deep, which is beyond the limit the store accepts.
    for (int i = 0; i < 600; ++i) deep += "\\d";
    deep += "]\n\"x\"=\"y\"\n";
    // The s suffix covers the joined literals and keeps the full length. Without it the string
    // would end at the NUL inside "a\0b". The lines end in CR LF, CR alone and LF alone by turns.
    const std::string handWritten =
        "\xEF\xBB\xBF"
        "REGEDIT4\r\n"
        "; a comment\r"
        "\"before any key\"=\"ignored\"\n"
        "[HKEY_CURRENT_USER\\Software\\Odd]\n"
        "\"good\"=\"fine\"\n"
        "  \"spaced\" = \"ok\"  \n"
        "no equals sign here\n"
        "\"unterminated=\"oops\n"
        "\"baddword\"=dword:xyz\n"
        "\"toolong\"=dword:123456789\n"
        "\"bin\"=hex:01,02,\\\n"
        "  03,ff\n"
        "\"badhex\"=hex:01,zz\n"
        "\"expand\"=hex(2):25,50,41,54,48,25,00\n"
        "\"multi\"=hex(7):61,00,62,00,00\n"
        "\"deleted\"=-\n"
        "@=\"the default\"\n"
        "\"nul\"=\"a\0b\"\n"
        "[HKEY_NOWHERE\\Foo]\n"
        "\"lost\"=\"1\"\n"
        "[HKEY_CURRENT_USER\\Software\\Unclosed\n"
        "\"stray\"=\"1\"\n"
        "[-HKEY_CURRENT_USER\\Software\\Removed]\n"
        "[HKCU\\Software\\Short]\n"
        "\"n\"=DWORD:0000000A\n"s +
        deep + "garbage \x01\x02\xff\n";
    WriteRaw(configDir + "/user.reg", handWritten);
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\Software\\Odd", false));
    EXPECT_EQ(reg.ReadString("good"), "fine");
    EXPECT_EQ(reg.ReadString("spaced"), "ok");
    EXPECT_EQ(reg.ReadString(""), "the default");
    // The data continues on a second line after the backslash, and the value still has to be
    // recognised as binary.
    EXPECT_EQ(reg.GetDataType("bin"), rdBinary);
    EXPECT_EQ(reg.GetDataType("expand"), rdExpandString);
    // The bytes 25,50,41,54,48,25 spell %PATH%, and the closing 00 is not part of the text. The
    // variable is returned unexpanded.
    EXPECT_EQ(reg.ReadString("expand"), "%PATH%");
    EXPECT_EQ(reg.GetDataType("multi"), rdUnknown);
    EXPECT_EQ(reg.ReadString("nul"), std::string("a\0b", 3));
    // Each of these lines is faulty in its own way: a quote in the wrong place, a dword that is
    // not hexadecimal or has nine digits, bytes that are not hexadecimal, a deletion mark, and a
    // value above the first key.
    for (const char* gone : {"unterminated", "baddword", "toolong", "badhex", "deleted", "before any key"})
        EXPECT_FALSE(reg.ValueExists(gone)) << gone;
    // The header uses the short root name HKCU and the value an upper case DWORD. Both are
    // accepted, and 0000000A is 10.
    EXPECT_TRUE(reg.OpenKey("\\Software\\Short", false));
    EXPECT_EQ(reg.ReadInteger("n"), 10);
    EXPECT_FALSE(reg.KeyExists("\\Software\\Unclosed"));
    EXPECT_FALSE(reg.KeyExists("\\d")) << "keys beyond the depth limit are skipped";

    // Writing changes only the line it concerns: every other line stays as
    // it was, understood or not, with CR LF line ends.
    ASSERT_TRUE(reg.OpenKey("\\Software\\Odd", false));
    reg.WriteString("touched", "1");
    reg.CloseKey();
    std::string expected = handWritten;
    // The new value is expected at the end of the section Odd, just before the next header, even
    // though that header names an unknown root.
    expected.insert(expected.find("[HKEY_NOWHERE"), "\"touched\"=\"1\"\n");
    // The order matters. CR LF is reduced to LF first, because replacing single CRs first would
    // turn each CR LF into two line breaks.
    expected = StringReplace(StringReplace(expected, "\r\n", "\n", true, false), "\r", "\n", true, false);
    expected = StringReplace(expected, "\n", "\r\n", true, false);
    EXPECT_EQ(ReadRaw(configDir + "/user.reg"), expected);
}

// A line break cannot stand inside a quoted value, since each value is a line of its own. Such
// text is therefore stored as hex bytes, while names holding one are refused.
TEST_F(Registry, ValuesWithLineBreaksSurviveAndBadNamesAreRefused) {
    const std::string multiLine = "first line\r\nsecond\ttabbed\nthird, long enough to wrap the hex line of the file";
    {
    TRegistry reg;
    reg.SetLazyWrite(false);
    reg.OpenKey("Software\\Text", true);
    reg.WriteString("Note", multiLine);
    EXPECT_EQ(RegistryError([&] { reg.WriteString("bad\nname", "x"); }), "Failed to set data for 'bad\nname'");
    EXPECT_THROW(reg.OpenKey("bad\rkey", true), ERegistryException);
    // A name of 300 characters is over the length limit for keys.
    EXPECT_THROW(reg.CreateKey(std::string(300, 'k')), ERegistryException);
    std::string text = ReadRaw(configDir + "/user.reg");
    // The bytes 66, 69 and 72 are "fir", the start of the text. The type 1 in brackets marks them
    // as a string, so it reads back as one.
    EXPECT_NE(text.find("\"Note\"=hex(1):66,69,72"), std::string::npos);
    EXPECT_EQ(text.find("bad"), std::string::npos) << "refused names leave no trace";
    // Walks the lines by their CR LF ends and moves two characters past each, so the length
    // measured leaves out the line end.
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        EXPECT_LE(end - start, 80u) << "hex data is wrapped";
    }
    // Read back from the file by a new store.
    TRegistry fresh;
    ASSERT_TRUE(fresh.OpenKey("Software\\Text", false));
    EXPECT_EQ(fresh.ReadString("Note"), multiLine);
}

// Keys live inside one file, so dots and slashes in their names are ordinary characters and never
// lead to another folder.
TEST_F(Registry, KeyNamesNeverBecomePaths) {
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey("..\\..\\etc", true));
        reg.WriteString("x", "1");
        // Only the leading backslash is taken off. A forward slash does not part keys, so the rest
        // is one key name.
        ASSERT_TRUE(reg.OpenKey("\\../../outside/key", true));
        reg.WriteString("y", "2");
        EXPECT_EQ(reg.CurrentPath(), "../../outside/key");
        reg.CloseKey();
    }
    std::vector<std::string> entries;
    // Lists the whole test folder, so a file created anywhere in it would show up. The entries are
    // sorted because the iterator promises no order.
    for (auto& e : std::filesystem::recursive_directory_iterator(root)) entries.push_back(e.path().string());
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{root + "/config", configDir, configDir + "/user.reg", configDir + "/user.reg.lock"}));
    TRegistry reg;
    EXPECT_TRUE(reg.KeyExists("\\..\\..\\etc"));
    EXPECT_TRUE(reg.OpenKey("../../outside/key", false));
    EXPECT_EQ(reg.ReadString("y"), "2");
}

TEST_F(Registry, ReadOnlyKeysRefuseWrites) {
    TRegistry setup;
    setup.OpenKey("Software\\Fixed", true);
    setup.WriteString("v", "1");
    setup.CloseKey();
    TRegistry reg;
    // Opening for reading never creates the key, so a missing one gives false.
    EXPECT_FALSE(reg.OpenKeyReadOnly("Software\\Absent"));
    ASSERT_TRUE(reg.OpenKeyReadOnly("Software\\Fixed"));
    EXPECT_EQ(reg.ReadString("v"), "1");
    // A refused write raises, whereas a refused deletion answers false. In both cases the value
    // stays as it was.
    EXPECT_THROW(reg.WriteString("v", "2"), ERegistryException);
    EXPECT_FALSE(reg.DeleteValue("v"));
    EXPECT_EQ(reg.ReadString("v"), "1");
}

TEST_F(Registry, FailedWritesRaise) {
    std::filesystem::create_directories(root + "/config");
    WriteRaw(configDir, "a file where the folder should be");
    TRegistry eager;
    eager.SetLazyWrite(false);
    // Creating a key is a change in itself, so without LazyWrite the error already appears in
    // OpenKey.
    EXPECT_THROW(eager.OpenKey("Software\\X", true), ERegistryException);

    TRegistry lazy;
    // With LazyWrite the key and the value are accepted in memory, and the error appears when
    // CloseKey tries to write them.
    lazy.OpenKey("Software\\Y", true);
    lazy.WriteString("v", "1");
    EXPECT_THROW(lazy.CloseKey(), ERegistryException);
    EXPECT_EQ(ReadRaw(configDir), "a file where the folder should be");
}

TEST_F(Registry, MachineStoreIsSeededWithTheOwner) {
    // The expected owner is worked out from the account running the test, so the result does not
    // depend on the machine.
    const std::string passwdOwner = PasswdOwner(::getuid());
    const std::string owner = passwdOwner.empty() ? kEnvironmentUser : passwdOwner;
    {
        TRegIniFile info("\\SOFTWARE\\Microsoft\\Windows", HKEY_LOCAL_MACHINE);
        EXPECT_EQ(info.ReadString("CurrentVersion", "RegisteredOwner", "Failure"), owner);
        // The default "Failure" tells a missing value from an empty one: the organization exists
        // and is empty.
        EXPECT_EQ(info.ReadString("CurrentVersion", "RegisteredOrganization", "Failure"), "");
        EXPECT_EQ(info.ReadString("CurrentVersion", "ProgramFilesDir", "Failure"), "/usr/bin");
        EXPECT_EQ(info.ReadString("CurrentVersion", "SystemRoot", "Failure"), "/");
    }
    const std::string machine = configDir + "/machine.reg";
    EXPECT_EQ(TRegistry::MachineStoreFileName(), machine);
    // Only the beginning is compared, because the text further down contains the owner's name.
    EXPECT_TRUE(ReadRaw(machine).starts_with(
        "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE]\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft]\r\n"));
    EXPECT_EQ(ModeOf(machine), 0600u);
    EXPECT_FALSE(Exists(configDir + "/user.reg")) << "the user store is a different file";

    {
        TRegistry classes;
        classes.SetRootKey(HKEY_CLASSES_ROOT);
        classes.SetLazyWrite(false);
        ASSERT_TRUE(classes.OpenKey("\\.txt", true));
        classes.WriteString("", "txtfile");
    }
    EXPECT_NE(ReadRaw(machine).find("[HKEY_CLASSES_ROOT\\.txt]\r\n@=\"txtfile\"\r\n"), std::string::npos)
        << "the other roots share the machine store";

    // An existing machine store is never seeded over.
    WriteRaw(machine, "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion]\n\"RegisteredOwner\"=\"Ada\"\n");
    // This object must notice that the file was replaced. Values the new file lacks are not filled
    // in, so ProgramFilesDir gives the default.
    TRegIniFile info("\\SOFTWARE\\Microsoft\\Windows", HKEY_LOCAL_MACHINE);
    EXPECT_EQ(info.ReadString("CurrentVersion", "RegisteredOwner", "Failure"), "Ada");
    EXPECT_EQ(info.ReadString("CurrentVersion", "ProgramFilesDir", "Failure"), "Failure");
}

// The owner's name comes from the passwd entry; without one from USER,
// then LOGNAME, then a fixed name.
TEST_F(Registry, OwnerNameFallsBackOnTheEnvironmentThenAFixedName) {
    // Applies only to an account with an entry. The fixture has set USER to another text, so
    // taking that first would be noticed.
    if (const std::string passwdOwner = PasswdOwner(::getuid()); !passwdOwner.empty())
        EXPECT_EQ(settings::UserFullName(), passwdOwner) << "the passwd entry comes before USER";
    // An empty variable counts as an unset one, and the table tries both forms for each step of
    // the fallback.
    struct TCase {
        const char* User;
        const char* LogName;
        const char* Expected;
    } cases[] = {
        {"Ada", "ada-login", "Ada"},
        {"", "ada-login", "ada-login"},
        {nullptr, "ada-login", "ada-login"},
        {"", "", "User"},
        {nullptr, nullptr, "User"},
    };
    for (const TCase& c : cases) {
        // The variables are set before the call, because a child process gets its copy of the
        // environment at the moment of the fork.
        TEnvScope user("USER", c.User), logName("LOGNAME", c.LogName);
        const std::optional<std::string> name = FullNameWithoutPasswdEntry();
        if (!name) GTEST_SKIP() << "the account has a passwd entry and may not switch to one without";
        EXPECT_EQ(*name, c.Expected) << "USER " << (c.User ? c.User : "(unset)") << ", LOGNAME "
                                     << (c.LogName ? c.LogName : "(unset)");
    }
}

// A section is a subkey of the key named at construction, and its entries are values in that
// subkey. The results can therefore be checked through a plain TRegistry as well.
TEST_F(Registry, RegIniFileMapsSectionsToSubkeys) {
    {
        TRegIniFile ini("\\Software\\Company\\Product");
        EXPECT_EQ(ini.FileName(), "\\Software\\Company\\Product");
        EXPECT_EQ(ini.CurrentPath(), "Software\\Company\\Product");
        EXPECT_TRUE(ini.LazyWrite());
        // The odd default shows that it is returned unchanged, and the check below shows that
        // asking for it created nothing.
        EXPECT_EQ(ini.ReadString("ENTRY1", "Name", "ERROR"), "ERROR");
        EXPECT_EQ(ini.ReadInteger("ENTRY1", "Count", -11073), -11073);
        EXPECT_FALSE(ini.SectionExists("ENTRY1")) << "reading creates no section";
        ini.WriteString("ENTRY1", "Name", "value");
        ini.WriteInteger("ENTRY1", "Count", 42);
        ini.WriteBool("ENTRY1", "Flag", true);
        ini.WriteString("Second", "x", "1");
        EXPECT_EQ(ini.GetDataType("x"), rdUnknown) << "values live in the section, not the key";
    }
    // The scope has ended, so the destructor has written the file. Integers and booleans are
    // stored here as quoted text, "42" and "1", not as dwords.
    std::string text = ReadRaw(configDir + "/user.reg");
    EXPECT_NE(text.find("[HKEY_CURRENT_USER\\Software\\Company\\Product\\ENTRY1]\r\n"
                        "\"Name\"=\"value\"\r\n\"Count\"=\"42\"\r\n\"Flag\"=\"1\"\r\n"),
              std::string::npos)
        << text;

    // The path without a leading backslash leads to the same key, as no other key is open yet.
    TRegIniFile ini("Software\\Company\\Product");
    EXPECT_EQ(ini.ReadString("entry1", "name", ""), "value");
    EXPECT_EQ(ini.ReadInteger("Entry1", "Count", 0), 42);
    EXPECT_TRUE(ini.ReadBool("ENTRY1", "Flag", false));
    EXPECT_EQ(ini.ReadInteger("ENTRY1", "Name", 5), 5) << "text that is no number gives the default";

    // Puts a real dword into the section, a type that TRegIniFile's own writes do not produce.
    TRegistry direct;
    direct.OpenKey("Software\\Company\\Product\\ENTRY1", false);
    direct.WriteInteger("Dword", 9);
    direct.CloseKey();
    EXPECT_EQ(ini.ReadInteger("ENTRY1", "Dword", 0), 9) << "integer values read too";

    TStringList list;
    ini.ReadSections(list);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"ENTRY1", "Second"}));
    ini.ReadSection("ENTRY1", list);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Name", "Count", "Flag", "Dword"}));
    ini.ReadSectionValues("ENTRY1", list);
    // Each value is given as text whatever its stored type, so the dword appears in decimal as
    // "Dword=9".
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Name=value", "Count=42", "Flag=1", "Dword=9"}));

    ini.DeleteKey("ENTRY1", "Name");
    EXPECT_EQ(ini.ReadString("ENTRY1", "Name", "ERROR"), "ERROR");
    ini.EraseSection("Second");
    EXPECT_FALSE(ini.SectionExists("Second"));
    EXPECT_TRUE(ini.SectionExists("ENTRY1"));
    // An empty section name would mean the key itself, and erasing that would take the remaining
    // sections with it. The call must change nothing.
    ini.EraseSection("");
    EXPECT_TRUE(ini.KeyExists("\\Software\\Company\\Product")) << "an empty section never erases the key itself";
}

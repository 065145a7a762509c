// The INI and registry entries: what lands in the files (read back by
// Python's configparser and as REGEDIT4 text), the sentinel values and
// OnError, the guard, and what the stores refuse.
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "host/core/FormFiles.h"
#include "host/settings/IniFiles.h"
#include "host/settings/Registry.h"
#include "routines/KELScramble.h"
#include "system/KELTINIEntry.h"
#include "system/KELTRegEntry.h"
#include "tests/sysinfo/SysinfoSupport.h"

namespace tamarin {
namespace {

using testing::RunProgram;

// Exercises the INI and registry entries through the same read and write calls, against files in
// the scratch configuration folder. A test creates an entry with NewIni or NewReg, writes values,
// then checks the file itself as well as what the entry reads back. Two logs separate the kinds of
// failure: FLog collects OnError events, while FMessages, filled by the base fixture, collects the
// guard's message boxes. Tests that provoke either one clear the logs between steps so that counts
// belong to a single step.
class SettingsEntriesTest : public testing::SystemComponentTest {
protected:
    // The handler looks at FLastEntry when it fires, not when it is installed. After a second
    // NewIni call, an error from the first entry would therefore be logged as "error from
    // another".
    TKELINIEntry* NewIni() {
        auto* e = new TKELINIEntry(FApp.get());
        e->OnError = [this](TObject* sender) { FLog.push_back(sender == FLastEntry ? "error" : "error from another"); };
        FLastEntry = e;
        return e;
    }
    // Leaves FLastEntry alone, so an INI entry made earlier keeps its sender check.
    TKELRegEntry* NewReg() {
        auto* e = new TKELRegEntry(FApp.get());
        e->OnError = [this](TObject*) { FLog.push_back("error"); };
        return e;
    }
    // What configparser reads for section/name in the INI file at path.
    std::string ConfigParserValue(const std::string& path, const std::string& section, const std::string& name) {
        // The parser is set up to change nothing: interpolation=None keeps percent signs literal,
        // optionxform = str keeps the case of names, and surrogateescape carries bytes that are
        // not UTF-8 through. Writing to the buffer adds no newline, so callers can compare
        // exactly.
        const std::string script =
            "import configparser, sys\n"
            "p = configparser.ConfigParser(interpolation=None)\n"
            "p.optionxform = str\n"
            "p.read_file(open(sys.argv[1], encoding='utf-8', errors='surrogateescape'))\n"
            "sys.stdout.buffer.write(p.get(sys.argv[2], sys.argv[3]).encode('utf-8', 'surrogateescape'))\n";
        const auto run = RunProgram(FScratch, {"python3", "-c", script, path, section, name});
        // EXPECT and not ASSERT, because gtest's fatal assertions need a function that returns
        // void.
        EXPECT_EQ(run.ExitCode, 0) << run.Output;
        return run.Output;
    }
    TObject* FLastEntry = nullptr;
};

TEST_F(SettingsEntriesTest, AFreshIniEntryWritesSectionEntry1OfFileIniThatConfigParserReads) {
    TKELINIEntry* entry = NewIni();
    EXPECT_EQ(entry->Filename(), "FILE.INI");
    EXPECT_EQ(entry->Section(), "ENTRY1");
    entry->WStr("Greeting", "Grüße, world");
    entry->WInt("Count", -42);
    entry->WBool("Enabled", true);
    entry->WcryptStr("Secret", "open sesame");

    const std::string path = ConfigFile("FILE.INI");
    EXPECT_EQ(ConfigParserValue(path, "ENTRY1", "Greeting"), "Grüße, world");
    EXPECT_EQ(ConfigParserValue(path, "ENTRY1", "Count"), "-42");
    EXPECT_EQ(ConfigParserValue(path, "ENTRY1", "Enabled"), "1");
    // The file holds the scrambled form, so the plain text does not appear as the value.
    EXPECT_EQ(ConfigParserValue(path, "ENTRY1", "Secret"), KELScramble("open sesame"));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file type bits; the rest must grant access to the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    EXPECT_EQ(entry->RStr("Greeting"), "Grüße, world");
    EXPECT_EQ(entry->RInt("Count"), -42);
    EXPECT_TRUE(entry->RBool("Enabled"));
    EXPECT_EQ(entry->RcryptStr("Secret"), "open sesame");
    // RStr returns the stored text as it is; RcryptStr is the call that undoes the scrambling.
    EXPECT_EQ(entry->RStr("Secret"), KELScramble("open sesame"));
    EXPECT_TRUE(FLog.empty());
    EXPECT_TRUE(FMessages.empty());
}

TEST_F(SettingsEntriesTest, MissingValuesReadAsTheirSentinelsAndFireOnErrorOnce) {
    TKELINIEntry* entry = NewIni();
    // These two stored values equal the sentinels for a missing value. Reading them fires OnError
    // as well, so a caller cannot tell them from a missing name.
    entry->WStr("Literal", "ERROR");
    entry->WInt("Magic", -11073);

    // Read is a function so that the reading happens inside the loop, after the log is cleared;
    // Errors is the number of OnError calls it should cause.
    struct TCase {
        const char* What;
        std::function<std::string()> Read;
        std::string Expected;
        int Errors;
    };
    // A missing name and an empty name differ: RInt gives -11073 with OnError for the first, but
    // -11037 without it for the second. RBool reads false in both cases and stays silent, so it
    // gives no sign that a value is absent.
    const std::vector<TCase> cases = {
        {"RStr of a missing name", [&] { return entry->RStr("Nope"); }, "ERROR", 1},
        {"RcryptStr of a missing name", [&] { return entry->RcryptStr("Nope"); }, "ERROR", 1},
        {"RInt of a missing name", [&] { return std::to_string(entry->RInt("Nope")); }, "-11073", 1},
        {"RBool of a missing name", [&] { return std::to_string(entry->RBool("Nope")); }, "0", 0},
        {"a stored \"ERROR\"", [&] { return entry->RStr("Literal"); }, "ERROR", 1},
        {"a stored -11073", [&] { return std::to_string(entry->RInt("Magic")); }, "-11073", 1},
        {"RStr of an empty name", [&] { return entry->RStr(""); }, "", 0},
        {"RInt of an empty name", [&] { return std::to_string(entry->RInt("")); }, "-11037", 0},
        {"RBool of an empty name", [&] { return std::to_string(entry->RBool("")); }, "0", 0},
    };
    for (const TCase& c : cases) {
        FLog.clear();
        EXPECT_EQ(c.Read(), c.Expected) << c.What;
        EXPECT_EQ(int(FLog.size()), c.Errors) << c.What;
        for (const std::string& line : FLog) EXPECT_EQ(line, "error") << c.What;
    }
    EXPECT_TRUE(FMessages.empty());
}

TEST_F(SettingsEntriesTest, AnEmptyNameWritesNothing) {
    TKELINIEntry* entry = NewIni();
    entry->WStr("", "x");
    entry->WInt("", 1);
    entry->WBool("", true);
    entry->WcryptStr("", "x");
    // An empty name is turned away before the file is created, and without a message box.
    EXPECT_FALSE(std::filesystem::exists(ConfigFile("FILE.INI")));
    EXPECT_TRUE(FMessages.empty());
}

TEST_F(SettingsEntriesTest, WithoutStoreOrSectionEveryMethodShowsTheGuardMessageAndTouchesNothing) {
    TKELINIEntry* ini = NewIni();
    TKELRegEntry* reg = NewReg();
    struct TSetup {
        TKELSettingsEntry* Entry;
        std::function<void()> Empty;
        const char* Message;
    };
    // The setups run in order on the same two entries. The second one for each entry first
    // restores a section, so that the empty filename alone triggers the guard.
    const std::vector<TSetup> setups = {
        {ini, [&] { ini->SetSection(""); }, "Please specify both Filename and Section for TINIEntry"},
        {ini, [&] { ini->SetSection("S"), ini->setfile(""); }, "Please specify both Filename and Section for TINIEntry"},
        {reg, [&] { reg->SetSection(""); }, "Please specify both Filename and Section for TRegEntry"},
        {reg, [&] { reg->SetSection("S"), reg->setfile(""); }, "Please specify both Filename and Section for TRegEntry"},
    };
    for (const TSetup& s : setups) {
        s.Empty();
        FMessages.clear();
        FLog.clear();
        // Calls go through the shared base type, so both kinds of entry face the same sequence.
        TKELSettingsEntry& e = *s.Entry;
        EXPECT_EQ(e.RStr("a"), "");
        EXPECT_EQ(e.RcryptStr("a"), "");
        EXPECT_EQ(e.RInt("a"), -11037);
        EXPECT_FALSE(e.RBool("a"));
        e.WStr("a", "b");
        e.WcryptStr("a", "b");
        e.WInt("a", 1);
        e.WBool("a", true);
        e.Erase();
        // One message for each of the nine calls above: four reads, four writes and Erase. The
        // guard reports by message box and does not fire OnError.
        EXPECT_EQ(FMessages, std::vector<std::string>(9, s.Message));
        EXPECT_TRUE(FLog.empty());
    }
    // The registry entry is still without a file here, and the nine messages of the last setup are
    // still in the list, so this call adds the tenth.
    reg->DeleteKey("a");
    EXPECT_EQ(FMessages.size(), 10u);
    EXPECT_FALSE(std::filesystem::exists(ConfigFile("FILE.INI")));
    EXPECT_FALSE(std::filesystem::exists(ConfigFile("user.reg")));
}

TEST_F(SettingsEntriesTest, NamesValuesAndSectionsTheFileCannotHoldAreRefusedAndNothingIsWritten) {
    TKELINIEntry* ini = NewIni();
    // A valid value comes first so that there is a file whose bytes a refused write could have
    // altered.
    ini->WStr("Kept", "yes");
    const std::string before = ReadFileBytes(ConfigFile("FILE.INI"));
    TKELRegEntry* reg = NewReg();
    reg->WStr("Kept", "yes");
    const std::string regBefore = ReadFileBytes(ConfigFile("user.reg"));

    // The explicit length keeps the zero byte; built from the literal alone, the string would end
    // at "a".
    const std::string nul("a\0b", 3);
    for (TKELSettingsEntry* e : std::initializer_list<TKELSettingsEntry*>{ini, reg}) {
        EXPECT_THROW(e->WStr("two\nlines", "v"), Exception);
        EXPECT_THROW(e->WStr("cr\r", "v"), Exception);
        EXPECT_THROW(e->WStr(nul, "v"), Exception);
        EXPECT_THROW(e->WInt("n\n", 1), Exception);
        // Setting such a section succeeds; the refusal comes with the write that would use it.
        e->SetSection("Sec\nInjected");
        EXPECT_THROW(e->WStr("name", "v"), Exception);
        // Restored so that the value checks below fail on the value and not on the section.
        e->SetSection("ENTRY1");
    }
    // Written raw, the first value would end its own line and open a section [Other] holding x=1.
    for (const std::string& value : {std::string("v\r\n[Other]\r\nx=1"), std::string("v\n"), nul}) {
        EXPECT_THROW(ini->WStr("name", value), Exception);
        EXPECT_THROW(reg->WStr("name", value), ERegistryException);
        EXPECT_THROW(reg->WcryptStr("name", value), ERegistryException);
    }
    // A closing bracket would end the section header early, at [Sec].
    ini->SetSection("Sec]tion");
    EXPECT_THROW(ini->WStr("name", "v"), Exception);
    EXPECT_EQ(ReadFileBytes(ConfigFile("FILE.INI")), before);
    EXPECT_EQ(ReadFileBytes(ConfigFile("user.reg")), regBefore);
}

TEST_F(SettingsEntriesTest, TheRegistryEntryWritesValuesOfASubkeyUnderTheCurrentUser) {
    TKELRegEntry* entry = NewReg();
    EXPECT_EQ(entry->Area(), "\\Software\\Company\\Product");
    entry->WStr("Greeting", "hello");
    entry->WInt("Count", 7);
    entry->WBool("Enabled", false);
    entry->WcryptStr("Secret", "pw");
    const std::string text = ReadFileBytes(ConfigFile("user.reg"));
    // rfind with position 0 matches at the start of the text or not at all, which makes it a
    // prefix test.
    EXPECT_EQ(text.rfind("REGEDIT4", 0), 0u) << text;
    // The key is the area followed by the section, below the current user's root.
    const std::string key = "[HKEY_CURRENT_USER\\Software\\Company\\Product\\ENTRY1]\r\n";
    const auto at = text.find(key);
    ASSERT_NE(at, std::string::npos) << text;
    const std::string values = text.substr(at + key.size());
    // Numbers and booleans are stored as quoted strings too, so 7 appears as "7" and false as "0",
    // in the order they were written.
    EXPECT_EQ(values.rfind("\"Greeting\"=\"hello\"\r\n\"Count\"=\"7\"\r\n\"Enabled\"=\"0\"\r\n\"Secret\"=\"" +
                               KELScramble("pw") + "\"\r\n",
                           0),
              0u)
        << text;
    struct stat st {};
    ASSERT_EQ(::stat(ConfigFile("user.reg").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    EXPECT_EQ(entry->RStr("Greeting"), "hello");
    EXPECT_EQ(entry->RInt("Count"), 7);
    EXPECT_EQ(entry->RcryptStr("Secret"), "pw");
    EXPECT_EQ(entry->RInt("Missing"), -11073);
    // The successful reads logged nothing; the single error belongs to "Missing".
    EXPECT_EQ(FLog, std::vector<std::string>{"error"});

    // Removes one value; the key and its other values stay.
    entry->DeleteKey("Greeting");
    EXPECT_EQ(ReadFileBytes(ConfigFile("user.reg")).find("Greeting"), std::string::npos);
    EXPECT_EQ(entry->RInt("Count"), 7);
    // Removes the whole subkey, so Count, readable a moment ago, now reads as missing.
    entry->Erase();
    EXPECT_EQ(ReadFileBytes(ConfigFile("user.reg")).find("ENTRY1"), std::string::npos);
    EXPECT_EQ(entry->RStr("Count"), "ERROR");
}

TEST_F(SettingsEntriesTest, EraseRemovesTheIniSectionAndKeepsTheOthers) {
    TKELINIEntry* entry = NewIni();
    entry->WStr("a", "1");
    entry->SetSection("Other");
    entry->WStr("b", "2");
    entry->SetSection("ENTRY1");
    // Erase acts on the section set at the time of the call, hence the switch back to ENTRY1
    // first.
    entry->Erase();
    EXPECT_EQ(entry->RStr("a"), "ERROR");
    entry->SetSection("Other");
    EXPECT_EQ(entry->RStr("b"), "2");
}

TEST_F(SettingsEntriesTest, FormFilesKeepStoreAndSection) {
    auto owner = std::make_unique<TComponent>(nullptr);
    owner->SetName("Owner");
    auto* ini = new TKELINIEntry(owner.get());
    ini->SetName("Prefs");
    // No value is read or written in this test, so the path serves as property text alone.
    ini->setfile("/etc/app.ini");
    ini->SetSection("Window");
    auto* reg = new TKELRegEntry(owner.get());
    reg->SetName("Keys");
    const std::string text = WriteComponentText(*owner);
    EXPECT_NE(text.find("Filename = '/etc/app.ini'"), std::string::npos) << text;
    EXPECT_EQ(text.find("Area ="), std::string::npos) << text;  // its default

    auto back = std::unique_ptr<TComponent>(ReadComponentText(text, nullptr));
    auto* readIni = dynamic_cast<TKELINIEntry*>(back->FindComponent("Prefs"));
    auto* readReg = dynamic_cast<TKELRegEntry*>(back->FindComponent("Keys"));
    ASSERT_TRUE(readIni && readReg);
    EXPECT_EQ(readIni->Filename(), "/etc/app.ini");
    EXPECT_EQ(readIni->Section(), "Window");
    // The area was left out of the text, so this value comes from the new component's own default.
    EXPECT_EQ(readReg->Area(), "\\Software\\Company\\Product");
    EXPECT_EQ(readReg->Section(), "ENTRY1");
}

}  // namespace
}  // namespace tamarin

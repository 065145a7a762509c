/*
 * Exercises TIniFile against real files in a folder of the test's own. The tests put raw text on
 * disk or let the class create the file, call its read and write methods, and compare the
 * resulting bytes. They read those bytes while the object is still alive, so a write must reach
 * the disk before its call returns. Lookups ignore case and take the first match, and a rewritten
 * file comes out with CR LF line ends. Failures surface as EIniFileException on writes, while
 * reads fall back on the caller's default.
 */
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "host/core/StrUtils.h"
#include "host/settings/IniFiles.h"
#include "tests/support/SettingsFixture.h"

using namespace tamarin;

using IniFile = SettingsTest;

namespace {
// As a vector, one EXPECT_EQ checks the number, order and spelling of the names together.
std::vector<std::string> Read(const TStrings& s) { return s.ToVector(); }
}  // namespace

TEST_F(IniFile, BareNameLivesInTheConfigFolderAndIsWrittenWithCrLf) {
    TIniFile ini("app.ini");
    EXPECT_EQ(ini.FileName(), configDir + "/app.ini");
    EXPECT_EQ(ini.ReadString("Main", "Title", "none"), "none");
    // This check has to come before the first write, because that write creates the folder.
    EXPECT_FALSE(Exists(configDir)) << "reading creates nothing";

    // The value holds an equals sign itself, so a reader has to split the line at the first one:
    // key Title, value "Hello = world".
    ini.WriteString("Main", "Title", "Hello = world");
    ini.WriteInteger("Main", "Count", -42);
    ini.WriteBool("Options", "Enabled", true);
    ini.WriteBool("Options", "Visible", false);
    // No flush or destructor has run yet, so the three earlier writes were already on disk before
    // the last one. Booleans are stored as 1 and 0, and a blank line parts the sections.
    EXPECT_EQ(ReadRaw(configDir + "/app.ini"),
              "[Main]\r\nTitle=Hello = world\r\nCount=-42\r\n\r\n[Options]\r\nEnabled=1\r\nVisible=0\r\n");
    // The mask drops the file type bits and leaves the permissions: the folder made by the write
    // is open to its owner alone.
    struct stat st {};
    ASSERT_EQ(::stat(configDir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // A directory is listed in no fixed order, so the names go into a set. The lock file stays
    // behind after a write and belongs to the expected result.
    std::set<std::string> files;
    for (auto& e : std::filesystem::directory_iterator(configDir)) files.insert(e.path().filename());
    EXPECT_EQ(files, (std::set<std::string>{"app.ini", "app.ini.lock"})) << "no temporary file is left beside it";

    TIniFile other("app.ini");
    EXPECT_EQ(other.ReadString("main", "TITLE", ""), "Hello = world");
    EXPECT_EQ(other.ReadInteger("MAIN", "count", 0), -42);
    EXPECT_TRUE(other.ReadBool("options", "enabled", false));
    // The default is the opposite of the stored value, so a lookup that failed would show up here.
    EXPECT_FALSE(other.ReadBool("options", "visible", true));

    // A name with a folder in it is used as it stands, and only a bare name is placed in the
    // configuration folder.
    TIniFile explicitPath(Path("direct.ini"));
    EXPECT_EQ(explicitPath.FileName(), Path("direct.ini"));
    explicitPath.WriteString("S", "k", "v");
    EXPECT_TRUE(Exists(Path("direct.ini")));
}

// Shows which text counts as a number or a boolean. A dollar sign or 0x starts a hexadecimal
// number, so $1F gives 1*16+15 = 31, and text that is no complete number, such as 12abc, gives the
// default 99.
TEST_F(IniFile, IntegersAndBooleansFromHandWrittenText) {
    WriteRaw(Path("n.ini"), "[N]\nhex=$1F\ncee=0x10\nbad=12abc\nspaced =  7  \nneg=-3\nword=TRUE\nno=false\nzero=0\n");
    TIniFile ini(Path("n.ini"));
    struct Case {
        const char* key;
        int asInt;
        bool asBool;
    };
    // The boolean default is true, so the rows expecting false prove that "false" and "0" were
    // understood. The row "spaced" needs the blanks trimmed on both sides of the equals sign.
    for (const Case& c : std::vector<Case>{{"hex", 31, true}, {"cee", 16, true}, {"bad", 99, true}, {"spaced", 7, true},
                                           {"neg", -3, true}, {"word", 99, true}, {"no", 99, false}, {"zero", 0, false},
                                           {"missing", 99, true}}) {
        EXPECT_EQ(ini.ReadInteger("n", c.key, 99), c.asInt) << c.key;
        EXPECT_EQ(ini.ReadBool("n", c.key, true), c.asBool) << c.key;
    }
}

// A repeated section is not merged with the first one, and a repeated key is never reached. Writes
// follow the same rule, so they change the line that reads would find.
TEST_F(IniFile, FirstMatchWinsAndOtherLinesStayUntouched) {
    const std::string original =
        "; settings of the demo\n"
        "[General]\n"
        "Name = first\n"
        "name=second\n"
        "junk line without equals\n"
        "\n"
        "; colours below\n"
        "[general]\n"
        "Name=third\n"
        "Only=here\n";
    WriteRaw(Path("dup.ini"), original);
    TIniFile ini(Path("dup.ini"));
    EXPECT_EQ(ini.ReadString("GENERAL", "NAME", ""), "first");
    EXPECT_EQ(ini.ReadString("General", "Only", "not in the first section"), "not in the first section");

    // The new key goes after the last line of the first section that is not blank, here the junk
    // line. The blank line and the comment introducing the next section therefore stay together.
    ini.WriteString("General", "Added", "1");
    // The line is written anew with the caller's spelling and no blanks: "Name = first" becomes
    // "name=changed". The repeat below it keeps its old value.
    ini.WriteString("General", "name", "changed");
    EXPECT_EQ(ReadRaw(Path("dup.ini")),
              "; settings of the demo\r\n"
              "[General]\r\n"
              "name=changed\r\n"
              "name=second\r\n"
              "junk line without equals\r\n"
              "Added=1\r\n"
              "\r\n"
              "; colours below\r\n"
              "[general]\r\n"
              "Name=third\r\n"
              "Only=here\r\n");

    // Repeats are listed once and the junk line is passed over. The same list is used for three
    // calls, so each of them has to clear what the previous one left.
    TStringList keys;
    ini.ReadSection("general", keys);
    EXPECT_EQ(Read(keys), (std::vector<std::string>{"name", "Added"}));
    ini.ReadSections(keys);
    EXPECT_EQ(Read(keys), (std::vector<std::string>{"General"}));
    ini.ReadSectionValues("General", keys);
    EXPECT_EQ(Read(keys), (std::vector<std::string>{"name=changed", "Added=1"}));
}

// The last line ends without a line break and must still be read.
TEST_F(IniFile, ReadsEveryLineEnd) {
    for (const char* eol : {"\r\n", "\n", "\r"}) {
        std::string e = eol;
        WriteRaw(Path("eol.ini"), "[A]" + e + "x=1" + e + "[B]" + e + "y=2");
        TIniFile ini(Path("eol.ini"));
        EXPECT_EQ(ini.ReadInteger("A", "x", 0), 1);
        EXPECT_EQ(ini.ReadInteger("B", "y", 0), 2);
        // Guards against lines running together: y belongs to B and must not turn up in the
        // section before it.
        EXPECT_FALSE(ini.ValueExists("A", "y"));
    }
}

// Unless the three bytes of the mark are skipped, the first line does not start with a bracket and
// the section First is lost.
TEST_F(IniFile, AByteOrderMarkIsReadPastAndKept) {
    const std::string bom = "\xEF\xBB\xBF";
    WriteRaw(Path("bom.ini"), bom + "[First]\r\nname=value\r\n");
    TIniFile ini(Path("bom.ini"));
    EXPECT_EQ(ini.ReadString("First", "name", "none"), "value");
    TStringList sections;
    ini.ReadSections(sections);
    EXPECT_EQ(Read(sections), (std::vector<std::string>{"First"}));
    ini.WriteString("First", "added", "1");
    EXPECT_EQ(ReadRaw(Path("bom.ini")), bom + "[First]\r\nname=value\r\nadded=1\r\n");
    // A file without one gets none.
    TIniFile plain(Path("plain.ini"));
    plain.WriteString("S", "k", "v");
    EXPECT_EQ(ReadRaw(Path("plain.ini")), "[S]\r\nk=v\r\n");
}

namespace {

// Reads answer the defaults, as for a missing file; a write raises rather
// than put a new file in place of one it could not read.
void ExpectUnreadable(TIniFile& ini) {
    EXPECT_EQ(ini.ReadString("S", "k", "default"), "default");
    EXPECT_FALSE(ini.SectionExists("S"));
    // A try block instead of EXPECT_THROW, since the message is checked as well: it has to name
    // the file. ADD_FAILURE records the problem and goes on, so the caller's remaining steps still
    // run.
    try {
        ini.WriteString("S", "k", "new");
        ADD_FAILURE() << "wrote over " << ini.FileName();
    } catch (const EIniFileException& e) {
        EXPECT_NE(e.Message().find(ini.FileName()), std::string::npos) << e.Message();
    }
}

}  // namespace

TEST_F(IniFile, AFolderInPlaceOfTheFileGivesTheDefaultsAndIsLeftAlone) {
    std::filesystem::create_directories(Path("folder.ini"));
    TIniFile ini(Path("folder.ini"));
    ExpectUnreadable(ini);
    // A write that renamed a finished temporary file into place could have disturbed the folder,
    // so its kind is checked again.
    EXPECT_TRUE(std::filesystem::is_directory(Path("folder.ini")));
}

TEST_F(IniFile, AFileWithoutReadPermissionGivesTheDefaultsAndIsLeftAlone) {
    // Permission bits do not stop root from reading, so the file would not be unreadable and the
    // expectations would not hold.
    if (::geteuid() == 0) GTEST_SKIP() << "running as root, which reads a file whatever its permission bits say";
    WriteRaw(Path("locked.ini"), "[S]\r\nk=old\r\n");
    ASSERT_EQ(::chmod(Path("locked.ini").c_str(), 0), 0);
    TIniFile ini(Path("locked.ini"));
    ExpectUnreadable(ini);
    ::chmod(Path("locked.ini").c_str(), 0600);
    // The mode was set back to 0600 just before, because this process could not read the file
    // either while its mode was 0.
    EXPECT_EQ(ReadRaw(Path("locked.ini")), "[S]\r\nk=old\r\n");
}

TEST_F(IniFile, EraseAndDelete) {
    WriteRaw(Path("e.ini"), "[Keep]\na=1\n[Drop]\nb=2\nb=3\nc=4\n[keep]\nz=0\n[DROP]\nd=5\n");
    TIniFile ini(Path("e.ini"));
    EXPECT_TRUE(ini.SectionExists("drop"));
    // Both b=2 and b=3 must go. If only the first went, the second would become the first match
    // and the key would seem to return with the value 3.
    ini.DeleteKey("Drop", "B");
    EXPECT_FALSE(ini.ValueExists("Drop", "b")) << "every line of the key goes";
    EXPECT_TRUE(ini.ValueExists("Drop", "c"));
    // Names that are absent are accepted quietly, with no exception.
    ini.DeleteKey("Drop", "missing");
    ini.DeleteKey("Nowhere", "c");
    ini.EraseSection("drop");
    EXPECT_FALSE(ini.SectionExists("Drop")) << "a second section of the name must not reappear";
    // Both [Drop] and [DROP] are gone with their lines, while the [keep] section between them is
    // untouched.
    EXPECT_EQ(ReadRaw(Path("e.ini")), "[Keep]\r\na=1\r\n[keep]\r\nz=0\r\n");
    TStringList names;
    ini.ReadSections(names);
    EXPECT_EQ(Read(names), (std::vector<std::string>{"Keep"}));
    ini.EraseSection("absent");
    TIniFile none(Path("never.ini"));
    none.EraseSection("x");
    none.DeleteKey("x", "y");
    EXPECT_FALSE(Exists(Path("never.ini"))) << "nothing to change, nothing written";
}

// A name or value is refused when it could not be read back as given. The key "k=x", for example,
// would return as key k with the value "x=v".
TEST_F(IniFile, RefusesWhatTheFormatCannotHold) {
    const std::string before = "[S]\r\nk=v\r\n";
    WriteRaw(Path("r.ini"), before);
    TIniFile ini(Path("r.ini"));
    struct Case {
        std::string section, key, value;
    };
    // Each row spoils one part and leaves the other two valid. The last row gives the length 4
    // explicitly, because a string built from the bare literal would stop at the NUL and become
    // the acceptable value "nul".
    for (const Case& c : std::vector<Case>{{"a]b", "k", "v"},
                                           {"a\nb", "k", "v"},
                                           {"", "k", "v"},
                                           {" padded", "k", "v"},
                                           {"S", "k=x", "v"},
                                           {"S", "[k", "v"},
                                           {"S", ";k", "v"},
                                           {"S", "#k", "v"},
                                           {"S", "", "v"},
                                           {"S", "k\r", "v"},
                                           {"S", "k ", "v"},
                                           {"S", "k", "line\nbreak"},
                                           {"S", "k", "cr\rhere"},
                                           {"S", "k", std::string("nul\0", 4)}}) {
        try {
            ini.WriteString(c.section, c.key, c.value);
            ADD_FAILURE() << "accepted [" << c.section << "] " << c.key << "=" << c.value;
        } catch (const EIniFileException& e) {
            EXPECT_NE(e.Message().find("Invalid"), std::string::npos) << e.Message();
        }
    }
    // The check comes before any writing: after fourteen refusals the file has the same bytes.
    EXPECT_EQ(ReadRaw(Path("r.ini")), before);
}

// A plain file stands where a folder is needed. That defeats root too, so this test needs no skip,
// unlike the one that relies on permissions.
TEST_F(IniFile, FailedWriteRaisesAndLeavesNothing) {
    WriteRaw(Path("plain"), "a file, not a folder");
    TIniFile ini(Path("plain/settings.ini"));
    EXPECT_EQ(ini.ReadString("S", "k", "dflt"), "dflt");
    EXPECT_THROW(ini.WriteString("S", "k", "v"), EIniFileException);
    EXPECT_EQ(ReadRaw(Path("plain")), "a file, not a folder");

    // The configuration folder cannot be made: a file stands in its way.
    std::filesystem::create_directories(root + "/config");
    WriteRaw(configDir, "in the way");
    // A bare name leads into the configuration folder, so this write has to create that folder
    // first and fails there.
    TIniFile bare("bare.ini");
    EXPECT_THROW(bare.WriteInteger("S", "k", 1), EIniFileException);
}

// Lets an independent reader judge the format: the file is written here, parsed by Python's
// configparser and compared entry by entry.
TEST_F(IniFile, ReadsBackInPythonConfigparser) {
    if (std::system("command -v python3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
    struct Entry {
        std::string section, key, value;
    };
    // The values hold characters that ini readers often treat specially: percent, semicolon, hash,
    // quotes, colon and a second equals sign. One value is empty and one is not ASCII.
    const std::vector<Entry> entries = {
        {"Main", "Title", "100% sure; really # not a comment"},
        {"Main", "Path", "C:\\Program Files\\x=y"},
        {"Main", "Empty", ""},
        {"Main", "MixedCase", "\"quoted\" 'single' :colon"},
        {"With Space", "Greek", "αβγ – ünïcode"},
        {"With Space", "Count", "42"},
        {"odd.section-name", "a:b", "c"},
    };
    {
        TIniFile ini(Path("py.ini"));
        for (const auto& e : entries) ini.WriteString(e.section, e.key, e.value);
        ini.WriteBool("Main", "Flag", true);
    }
    // The control characters 0x1f and 0x1e part fields and records, as neither occurs in the data.
    // The script splits at the same two, chr(31) and chr(30).
    std::string expected;
    for (const auto& e : entries) expected += e.section + "\x1f" + e.key + "\x1f" + e.value + "\x1e";
    // The literals are split because a hexadecimal escape takes in every hex digit that follows:
    // in "\x1fFlag" the F would join the escape, and so would the 1 after the second separator.
    expected += std::string("Main\x1f") + "Flag\x1f" + "1\x1e";
    WriteRaw(Path("expected"), expected);

    // Interpolation is off because of the percent sign, and "=" is the only delimiter because one
    // key is "a:b". Setting optionxform to str stops keys from being lowercased, and strict mode
    // rejects a section or key written twice. Comparing sets leaves the order of entries out of
    // it.
    const std::string script =
        "import configparser, sys\n"
        "p = configparser.ConfigParser(interpolation=None, delimiters=(\"=\",), strict=True)\n"
        "p.optionxform = str\n"
        "p.read(sys.argv[1], encoding=\"utf-8\")\n"
        "want = set(tuple(r.split(chr(31))) for r in open(sys.argv[2], encoding=\"utf-8\").read().split(chr(30)) if r)\n"
        "got = set((s, k, v) for s in p.sections() for k, v in p.items(s))\n"
        "if got != want:\n"
        "    print(\"missing:\", sorted(want - got), \"unexpected:\", sorted(got - want))\n"
        "    sys.exit(1)\n";
    // The shell gets the script in single quotes, so the script itself may not contain one. The
    // two paths are unquoted and must be free of blanks.
    std::string command = "python3 -c '" + script + "' " + Path("py.ini") + " " + Path("expected");
    EXPECT_EQ(std::system(command.c_str()), 0) << ReadRaw(Path("py.ini"));
}

TEST_F(IniFile, ALinkIsWrittenThroughToItsTarget) {
    // A chain of two links, and a link whose target does not exist yet.
    std::filesystem::create_directories(Path("real"));
    WriteRaw(Path("real/chained.ini"), "; kept\n[S]\na=1\n");
    // A relative link target is resolved from the folder of the link, so chained.ini leads to
    // middle.ini and from there to real/chained.ini.
    std::filesystem::create_symlink("middle.ini", Path("chained.ini"));
    std::filesystem::create_symlink("real/chained.ini", Path("middle.ini"));
    std::filesystem::create_symlink(Path("real/new.ini"), Path("dangling.ini"));
    struct Case {
        std::string link, target, expected;
    };
    for (const Case& c : std::vector<Case>{{"chained.ini", "real/chained.ini", "; kept\r\n[S]\r\na=1\r\nb=2\r\n"},
                                           {"dangling.ini", "real/new.ini", "[S]\r\nb=2\r\n"}}) {
        TIniFile ini(Path(c.link));
        ini.WriteInteger("S", "b", 2);
        // Renaming a new file over the link would have replaced it by a plain file and left the
        // target unchanged.
        EXPECT_TRUE(std::filesystem::is_symlink(Path(c.link))) << c.link;
        EXPECT_EQ(ReadRaw(Path(c.target)), c.expected) << c.link;
        EXPECT_EQ(ini.ReadInteger("S", "b", 0), 2) << c.link;
        // With the lock beside the target, writers that come through different links meet at the
        // same lock file.
        EXPECT_TRUE(Exists(Path(c.target + ".lock"))) << c.link;
    }
    EXPECT_TRUE(std::filesystem::is_symlink(Path("middle.ini")));
    std::set<std::string> files;
    for (auto& e : std::filesystem::directory_iterator(Path("real"))) files.insert(e.path().filename());
    EXPECT_EQ(files, (std::set<std::string>{"chained.ini", "chained.ini.lock", "new.ini", "new.ini.lock"}));

    std::filesystem::create_symlink("loop2.ini", Path("loop1.ini"));
    std::filesystem::create_symlink("loop1.ini", Path("loop2.ini"));
    // A loop has no target to write to, so the write must raise instead of following the links for
    // ever.
    EXPECT_THROW(TIniFile(Path("loop1.ini")).WriteString("S", "k", "v"), EIniFileException);
}

TEST_F(IniFile, ManyRepeatsGoInOnePass) {
    // 100,000 lines of one key and 20,000 sections of one name, between
    // lines that stay.
    constexpr int kRepeats = 100000, kSections = 20000;
    std::string text = "[Keep]\nk=1\n[Big]\n";
    // Even numbers get "DUP=" and odd ones "dup=", so removal has to ignore case. The first line
    // is DUP=0, which is why the read below expects 0.
    for (int i = 0; i < kRepeats; ++i) text += (i % 2 ? "dup=" : "DUP=") + IntToStr(i) + "\n";
    text += "other=2\n";
    for (int i = 0; i < kSections; ++i) text += "[gone]\nx=" + IntToStr(i) + "\n; a comment in it\n";
    text += "[Last]\nz=3\n";
    WriteRaw(Path("big.ini"), text);
    TIniFile ini(Path("big.ini"));
    EXPECT_EQ(ini.ReadInteger("big", "dup", -1), 0);
    // No time is asserted. Removing the lines one at a time would move the rest of the text with
    // each removal, and the test would become very slow.
    ini.DeleteKey("Big", "Dup");
    ini.EraseSection("GONE");
    EXPECT_EQ(ReadRaw(Path("big.ini")), "[Keep]\r\nk=1\r\n[Big]\r\nother=2\r\n[Last]\r\nz=3\r\n");
}

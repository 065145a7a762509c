// How registry writes reach a file that others wrote too: only the lines a
// change concerns are rewritten, changes not yet written merge with what
// another program wrote meanwhile, links are written through, and large keys
// load and write in one pass.
#include "host/core/StrUtils.h"
#include "host/settings/Registry.h"
#include "tests/support/SettingsFixture.h"

using namespace tamarin;

using RegistryChanges = SettingsTest;

namespace {

std::vector<std::string> Names(const TStrings& s) { return s.ToVector(); }

}  // namespace

// The file mixes comments, a junk line, a repeated section under the short root name and a last
// line without a line end. After the changes, each line that no change concerned must still be
// there in its old order.
TEST_F(RegistryChanges, RewriteOnlyTheLinesTheyConcern) {
    std::filesystem::create_directories(configDir);
    WriteRaw(configDir + "/user.reg",
             "REGEDIT4\n"
             "\n"
             "; written by hand\n"
             "[HKEY_CURRENT_USER\\Software\\App]\n"
             "\"Keep\"=\"as it was\"\n"
             "\"Change\"=\"old\"\n"
             "; about the next value\n"
             "\"Drop\"=dword:00000001\n"
             "junk that no reader understands\n"
             "\n"
             "[HKEY_CURRENT_USER\\Software\\App\\Old]\n"
             "\"x\"=\"1\"\n"
             "; inside the old key\n"
             "[HKEY_CURRENT_USER\\Software\\App\\Old\\Deeper]\n"
             "\n"
             "[HKEY_CURRENT_USER\\Software\\App\\Older]\n"
             "\"y\"=\"2\"\n"
             "[hkcu\\software\\app]\n"
             "\"change\"=\"a repeat, which the reader takes\"\n"
             "; the end");
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey("Software\\App", false));
        // Here the last line read wins, the opposite of TIniFile, where the first does.
        EXPECT_EQ(reg.ReadString("Change"), "a repeat, which the reader takes");
        // Writes the first "Change" line anew and removes the repeat further down. If the repeat
        // stayed, it would win at the next load and undo the write.
        reg.WriteString("Change", "new");
        EXPECT_TRUE(reg.DeleteValue("Drop"));
        // The new value lands where Drop stood, after the comment and before the junk line, not at
        // the very end of the section.
        reg.WriteInteger("Added", 5);
        // Takes Old with its comment and its subkey Old\Deeper. Older merely begins with the same
        // letters and must stay, so paths have to be compared by whole key names.
        EXPECT_TRUE(reg.DeleteKey("Old"));
        EXPECT_TRUE(reg.CreateKey("Fresh"));
        reg.WriteString("Keep", "as it was");  // no change, no rewrite of its line
        reg.CloseKey();
    }
    // The second section keeps its header although its only value is gone. "; the end" gains a
    // line end, and a blank line parts it from the appended key Fresh.
    EXPECT_EQ(ReadRaw(configDir + "/user.reg"),
              "REGEDIT4\r\n"
              "\r\n"
              "; written by hand\r\n"
              "[HKEY_CURRENT_USER\\Software\\App]\r\n"
              "\"Keep\"=\"as it was\"\r\n"
              "\"Change\"=\"new\"\r\n"
              "; about the next value\r\n"
              "\"Added\"=dword:00000005\r\n"
              "junk that no reader understands\r\n"
              "\r\n"
              "[HKEY_CURRENT_USER\\Software\\App\\Older]\r\n"
              "\"y\"=\"2\"\r\n"
              "[hkcu\\software\\app]\r\n"
              "; the end\r\n"
              "\r\n"
              "[HKEY_CURRENT_USER\\Software\\App\\Fresh]\r\n"
              "\r\n");

    TRegistry fresh;
    ASSERT_TRUE(fresh.OpenKey("Software\\App", false));
    TStringList names;
    fresh.GetKeyNames(names);
    // Subkeys are listed in sorted order, though Older comes first in the file. Values keep the
    // order of their lines, as the next list shows.
    EXPECT_EQ(Names(names), (std::vector<std::string>{"Fresh", "Older"}));
    fresh.GetValueNames(names);
    EXPECT_EQ(Names(names), (std::vector<std::string>{"Keep", "Change", "Added"}));
    EXPECT_EQ(fresh.ReadString("change"), "new");
}

// A change that waits is kept as a change and not as a copy of the whole file, so it can be
// applied to whatever the file holds when it is finally written.
TEST_F(RegistryChanges, UnwrittenChangesMergeWithWhatAnotherProgramWrote) {
    const std::string file = configDir + "/user.reg";
    std::filesystem::create_directories(configDir);
    WriteRaw(file,
             "REGEDIT4\r\n\r\n"
             "[HKEY_CURRENT_USER\\Software\\Mine]\r\n\"Gone\"=\"soon\"\r\n\"Shared\"=\"before\"\r\n\r\n"
             "[HKEY_CURRENT_USER\\Software\\Theirs]\r\n\"Old\"=\"1\"\r\n\r\n");
    TRegistry mine;  // LazyWrite: nothing goes out before CloseKey
    ASSERT_TRUE(mine.OpenKey("Software\\Mine", false));
    mine.WriteString("Added", "by me");
    mine.WriteString("Shared", "mine");
    // The other program's version below still holds Gone, so the deletion has to be remembered and
    // applied again to the new text.
    EXPECT_TRUE(mine.DeleteValue("Gone"));
    EXPECT_TRUE(mine.CreateKey("Sub"));

    // Another program rewrites the file meanwhile.
    WriteRaw(file,
             "REGEDIT4\r\n\r\n"
             "; their comment\r\n"
             "[HKEY_CURRENT_USER\\Software\\Mine]\r\n\"Gone\"=\"soon\"\r\n\"Shared\"=\"theirs\"\r\n\"Also\"=\"theirs\"\r\n\r\n"
             "[HKEY_CURRENT_USER\\Software\\Theirs]\r\n\"Old\"=\"2\"\r\n\"New\"=\"3\"\r\n\r\n");
    // A second object in this process, with no changes of its own, makes the store notice the new
    // file.
    TRegistry reader;
    ASSERT_TRUE(reader.OpenKey("Software\\Theirs", false));
    EXPECT_EQ(reader.ReadString("New"), "3") << "their write is seen although changes here wait";
    EXPECT_EQ(mine.ReadString("Also"), "theirs");
    EXPECT_EQ(mine.ReadString("Shared"), "mine") << "the waiting changes stay on top";
    EXPECT_FALSE(mine.ValueExists("Gone"));

    mine.CloseKey();
    // Shared takes the waiting value in its existing line, Also and the comment survive, and Added
    // follows the last value of the section. The new key Sub goes to the end of the file.
    EXPECT_EQ(ReadRaw(file),
              "REGEDIT4\r\n\r\n"
              "; their comment\r\n"
              "[HKEY_CURRENT_USER\\Software\\Mine]\r\n\"Shared\"=\"mine\"\r\n\"Also\"=\"theirs\"\r\n"
              "\"Added\"=\"by me\"\r\n\r\n"
              "[HKEY_CURRENT_USER\\Software\\Theirs]\r\n\"Old\"=\"2\"\r\n\"New\"=\"3\"\r\n\r\n"
              "[HKEY_CURRENT_USER\\Software\\Mine\\Sub]\r\n\r\n");

    // A key deleted outside while a value waits for it: the value brings it back.
    TRegistry late;
    ASSERT_TRUE(late.OpenKey("Software\\Theirs", false));
    late.WriteString("Late", "kept");
    WriteRaw(file, "REGEDIT4\r\n\r\n; nothing else\r\n");
    // The parent key Software is missing as well and gets a header of its own before Theirs. Old
    // and New were deleted outside and do not return, since no change waited for them.
    late.CloseKey();
    EXPECT_EQ(ReadRaw(file), "REGEDIT4\r\n\r\n; nothing else\r\n\r\n"
                             "[HKEY_CURRENT_USER\\Software]\r\n\r\n"
                             "[HKEY_CURRENT_USER\\Software\\Theirs]\r\n\"Late\"=\"kept\"\r\n\r\n");
}

TEST_F(RegistryChanges, ALinkedFileIsWrittenThroughToItsTarget) {
    std::filesystem::create_directories(configDir);
    std::filesystem::create_directories(root + "/elsewhere");
    const std::string target = root + "/elsewhere/real.reg";
    WriteRaw(target, "REGEDIT4\r\n\r\n; kept\r\n");
    // The target is relative to the folder of the link: two levels up from the configuration
    // folder is the test's root.
    std::filesystem::create_symlink("../../elsewhere/real.reg", configDir + "/user.reg");
    {
        TRegistry reg;
        // Without LazyWrite, creating the key and setting the value each write the file, so the
        // link has to survive more than one write.
        reg.SetLazyWrite(false);
        ASSERT_TRUE(reg.OpenKey("Software\\Linked", true));
        reg.WriteInteger("n", 7);
    }
    EXPECT_TRUE(std::filesystem::is_symlink(configDir + "/user.reg")) << "the link stays a link";
    EXPECT_EQ(ReadRaw(target),
              "REGEDIT4\r\n\r\n; kept\r\n\r\n[HKEY_CURRENT_USER\\Software]\r\n\r\n"
              "[HKEY_CURRENT_USER\\Software\\Linked]\r\n\"n\"=dword:00000007\r\n\r\n");
    EXPECT_TRUE(Exists(target + ".lock")) << "the lock lives beside the file written";
    EXPECT_FALSE(Exists(configDir + "/user.reg.lock"));
}

TEST_F(RegistryChanges, LargeKeysLoadAndWriteInOnePass) {
    // 100,000 values in one key and 20,000 subkeys of another, with names
    // that repeat in another case: the last one read wins.
    constexpr int kValues = 100000, kSubKeys = 20000;
    std::string text = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Many]\r\n";
    // Eight hex digits is the form a dword has in the file: 99999 becomes 0001869f.
    for (int i = 0; i < kValues; ++i) text += "\"Value" + IntToStr(i) + "\"=dword:" + IntToHex(i, 8) + "\r\n";
    // Replaces the data of Value7 without adding a name, so the count stays at 100,000.
    text += "\"VALUE7\"=\"last wins\"\r\n\r\n";
    for (int i = 0; i < kSubKeys; ++i) text += "[HKEY_CURRENT_USER\\Software\\Keys\\Key" + IntToStr(i) + "]\r\n";
    // Both parts of this path repeat earlier keys in another case. It must add its value to Key5
    // and not create another subkey, so 20,000 remain.
    text += "[HKEY_CURRENT_USER\\Software\\KEYS\\key5]\r\n\"in\"=\"the first\"\r\n";
    std::filesystem::create_directories(configDir);
    WriteRaw(configDir + "/user.reg", text);

    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("Software\\Many", false));
    TStringList names;
    reg.GetValueNames(names);
    ASSERT_EQ(names.Count(), kValues);
    EXPECT_EQ(Names(names)[7], "Value7") << "a name keeps the case it was first read in";
    EXPECT_EQ(reg.ReadString("value7"), "last wins");
    EXPECT_EQ(reg.ReadInteger("VALUE99999"), 99999);
    // The leading backslash starts from the root. Without it the path would be looked up below
    // Software\Many, which is still open.
    ASSERT_TRUE(reg.OpenKey("\\Software\\Keys", false));
    reg.GetKeyNames(names);
    EXPECT_EQ(names.Count(), kSubKeys);
    EXPECT_TRUE(reg.OpenKey("Key5", false));
    EXPECT_EQ(reg.ReadString("In"), "the first");

    // Setting one value rewrites its line and the line repeating it.
    ASSERT_TRUE(reg.OpenKey("\\Software\\Many", false));
    reg.WriteString("Value7", "set");
    reg.WriteString("Value100000", "one more");
    EXPECT_TRUE(reg.DeleteKey("\\Software\\Keys"));
    reg.CloseKey();
    std::string expected = StringReplace(text, "\"Value7\"=dword:00000007\r\n", "\"Value7\"=\"set\"\r\n", false, false);
    expected = StringReplace(expected, "\"VALUE7\"=\"last wins\"\r\n", "\"Value100000\"=\"one more\"\r\n", false, false);
    expected = expected.substr(0, expected.find("[HKEY_CURRENT_USER\\Software\\Keys"));
    EXPECT_EQ(ReadRaw(configDir + "/user.reg"), expected);
}

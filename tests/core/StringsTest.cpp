/*
 * Exercises a string list class through its public interface: editing with attached objects,
 * lookup, sorting and duplicates, text, comma and name=value forms, change events, assignment,
 * property access, and loading and saving. Each test builds its own lists, so no state passes
 * between tests and their order does not matter. Fill loads lines through Add, Lines takes a plain
 * vector snapshot for comparison, and TChangeLog counts events. The file tests run in a fixture
 * that supplies a scratch folder and compare the bytes written as well as the lines read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "host/core/AtomicFile.h"
#include "host/core/StrUtils.h"
#include "host/core/Strings.h"
#include "tests/support/ScratchFolder.h"

using namespace tamarin;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> Lines(const TStrings& s) { return s.ToVector(); }

// Goes through Add, so on a sorted list each line lands at its sorted place, the duplicate rule
// applies, and one of the inserted lines may be ignored or throw.
TStringList& Fill(TStringList& list, std::initializer_list<const char*> lines) {
    for (const char* l : lines) list.Add(l);
    return list;
}

// Counts change events and checks that OnChanging always precedes OnChange.
struct TChangeLog {
    int changing = 0;
    int changed = 0;
    // The handlers capture this, so the log must stay at the same address and be alive whenever
    // the list fires. Attaching replaces handlers set earlier.
    void Attach(TStringList& list) {
        list.OnChanging = [this](TObject*) { ++changing; };
        list.OnChange = [this](TObject*) {
            ++changed;
            // Both counters are equal only if exactly one OnChanging came before each OnChange. A
            // missing or repeated OnChanging fails here, at the event itself, and not only in the
            // totals a test checks later.
            EXPECT_EQ(changing, changed);
        };
    }
};

class StringsFile : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return scratch.File(name); }
    // Must stay declared above dir: members are initialised in declaration order, and dir reads
    // the path from scratch.
    tamarin::testing::TScratchFolder scratch;
    const std::string dir = scratch.Path().string();
};

}  // namespace

TEST(StringList, EditingKeepsStringsAndObjectsTogether) {
    TStringList list;
    // The objects live on the stack and serve only as distinct addresses, which show which object
    // travels with which line.
    TObject a, b, c;
    list.AddObject("one", &a);
    list.AddObject("two", &b);
    list.InsertObject(0, "zero", &c);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"zero", "one", "two"}));

    // The target index is the position after the line has been taken out: removing "zero" leaves
    // one, two, and index 2 then puts it at the end.
    list.Move(0, 2);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"one", "two", "zero"}));
    EXPECT_EQ(list.Objects(2), &c);
    list.Move(2, 0);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"zero", "one", "two"}));

    list.Exchange(0, 2);
    EXPECT_EQ(list[0], "two");
    EXPECT_EQ(list.Objects(0), &b);
    EXPECT_EQ(list.Objects(2), &c);

    list.Delete(1);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"two", "zero"}));
    // After the exchange the lines were two, one, zero. Deleting the middle one moves "zero" and
    // its object from 2 to 1.
    EXPECT_EQ(list.IndexOfObject(&c), 1);
    list.SetStrings(1, "nil");
    EXPECT_EQ(list.Objects(1), &c) << "Put keeps the object";
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(StringList, IndexErrorsNameTheIndex) {
    TStringList list;
    Fill(list, {"a", "b"});
    // Runs one operation and compares the whole message. ADD_FAILURE does not stop the test, so
    // the remaining cases still run, while an exception of another type escapes and fails the
    // test.
    auto expectIndexError = [](auto&& op, const char* message) {
        try {
            op();
            ADD_FAILURE() << "no error for " << message;
        } catch (const EStringListError& e) {
            EXPECT_EQ(e.Message(), message);
        }
    };
    expectIndexError([&] { list.Get(2); }, "List index out of bounds (2)");
    expectIndexError([&] { list.Delete(-1); }, "List index out of bounds (-1)");
    expectIndexError([&] { list.Insert(3, "x"); }, "List index out of bounds (3)");
    // The source index is valid here, so the message must name the target. The Exchange case below
    // has its bad index in the first argument.
    expectIndexError([&] { list.Move(0, 5); }, "List index out of bounds (5)");
    expectIndexError([&] { list.Exchange(7, 0); }, "List index out of bounds (7)");
    expectIndexError([&] { list.SetObjects(2, nullptr); }, "List index out of bounds (2)");
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "b"})) << "failed operations change nothing";
    list.Insert(2, "c");  // inserting at the end is allowed
    EXPECT_EQ(list[2], "c");
}

TEST(StringList, IndexOfIgnoresCaseUnlessCaseSensitive) {
    TStringList list;
    Fill(list, {"Alpha", "beta", "ÄRGER"});
    EXPECT_EQ(list.IndexOf("ALPHA"), 0);
    EXPECT_EQ(list.IndexOf("BETA"), 1);
    // Shows that case folding reaches beyond ASCII: the letter Ä takes two bytes in UTF-8 and
    // still matches ä.
    EXPECT_EQ(list.IndexOf("ärger"), 2);
    EXPECT_EQ(list.IndexOf("gamma"), -1);
    list.SetCaseSensitive(true);
    EXPECT_EQ(list.IndexOf("ALPHA"), -1);
    EXPECT_EQ(list.IndexOf("Alpha"), 0);
}

TEST(StringList, SortedListKeepsOrderAndRefusesPositionalEdits) {
    TStringList list;
    Fill(list, {"pear", "Apple", "fig"});
    list.SetSorted(true);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"Apple", "fig", "pear"}));
    // Add returns where the line landed, not the last index: "banana" goes between "Apple" and
    // "fig", which gives 1.
    EXPECT_EQ(list.Add("banana"), 1);
    EXPECT_EQ(list.Add("zucchini"), 4);
    EXPECT_EQ(list.IndexOf("PEAR"), 3);
    EXPECT_EQ(list.IndexOf("kiwi"), -1);
    // Starts at -1 so that the 3 checked below can only come from Find, which sets the position
    // even when it returns false.
    int at = -1;
    EXPECT_FALSE(list.Find("grape", at));
    EXPECT_EQ(at, 3) << "where grape would go";

    auto before = Lines(list);
    for (auto op : std::vector<std::function<void()>>{[&] { list.Insert(0, "x"); },
                                                      [&] { list.SetStrings(0, "x"); },
                                                      [&] { list.Move(0, 1); },
                                                      [&] { list.Exchange(0, 1); }}) {
        try {
            op();
            ADD_FAILURE() << "positional edit allowed on a sorted list";
        } catch (const EStringListError& e) {
            EXPECT_EQ(e.Message(), "Operation not allowed on sorted list");
        }
    }
    EXPECT_EQ(Lines(list), before) << "a refused Move must not lose the line";
}

TEST(StringList, DuplicatesApplyToSortedLists) {
    TStringList list;
    list.SetSorted(true);
    Fill(list, {"b", "a"});
    // No duplicate mode has been set yet, so this also pins dupIgnore as the default. "A" counts
    // as a duplicate of "a" because comparison ignores case.
    EXPECT_EQ(list.Add("A"), 0) << "dupIgnore returns the index of the line already there";
    EXPECT_EQ(list.Count(), 2);

    list.SetDuplicates(dupError);
    try {
        list.Add("B");
        ADD_FAILURE() << "duplicate accepted";
    } catch (const EStringListError& e) {
        EXPECT_EQ(e.Message(), "Duplicates not allowed");
    }
    EXPECT_EQ(list.Count(), 2);

    list.SetDuplicates(dupAccept);
    // An accepted duplicate goes in front of the equal line already there, hence "B" before "b".
    list.Add("B");
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "B", "b"}));

    TStringList unsorted;
    unsorted.SetDuplicates(dupError);
    Fill(unsorted, {"x", "x"});
    EXPECT_EQ(unsorted.Count(), 2) << "an unsorted list accepts duplicates";
}

TEST(StringList, CaseSensitiveSortedList) {
    TStringList list;
    list.SetCaseSensitive(true);
    list.SetSorted(true);
    Fill(list, {"b", "B", "a", "A"});
    // With case counted the capitals sort before the small letters. The four lines are all
    // different then, so the default duplicate mode drops none of them.
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"A", "B", "a", "b"}));
    EXPECT_EQ(list.IndexOf("a"), 2);
    list.SetCaseSensitive(false);  // re-sorts
    // Lines that differ only in case are now equal, so the test does not fix their order within a
    // pair. Both "a" lines survive, since sorting again does not remove duplicates.
    EXPECT_TRUE(SameText(list[0], "a"));
    EXPECT_TRUE(SameText(list[1], "a"));
    EXPECT_TRUE(SameText(list[2], "b"));
}

TEST(StringList, CustomSortSeesTheListUnchanged) {
    TStringList list;
    Fill(list, {"ccc", "a", "bb", "dd"});
    // The callback receives indexes, not strings, so the lines must stay in place until sorting
    // has finished, or l[x] would read a different line midway. A negative result puts x first:
    // lengths 3, 1, 2, 2 give a, bb, dd, ccc.
    list.CustomSort([](TStringList& l, int x, int y) { return int(l[x].size()) - int(l[y].size()); });
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "bb", "dd", "ccc"})) << "stable for equal lengths";
}

TEST(Strings, TextSplitsEveryLineEndAndWritesCrLf) {
    TStringList list;
    // CR LF counts as one break, while a lone CR or LF is a break of its own. Two CR LF pairs
    // after "d" therefore give exactly one empty line.
    list.SetText("a\r\nb\nc\rd\r\n\r\ne");
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "b", "c", "d", "", "e"}));
    EXPECT_EQ(list.Text(), "a\r\nb\r\nc\r\nd\r\n\r\ne\r\n");
    // A line end closes a line and does not open another, so the CR LF that Text puts after the
    // last line adds no empty line when read back.
    list.SetText("only\n");
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"only"}));
    list.SetText("");
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Text(), "");
}

TEST(Strings, AnsiCaseKeepsEachLetterInItsOwnPair) {
    // ÿ is the awkward letter: its capital Ÿ is U+0178, far from U+00FF and with a different lead
    // byte, so a fixed offset between cases would give a wrong letter.
    EXPECT_EQ(AnsiUpperCase("\xC3\xA1\xC5\xBE\xC3\xBFx"), "\xC3\x81\xC5\xBD\xC5\xB8X");  // áž ÿ x
    EXPECT_EQ(AnsiLowerCase("\xC3\x81\xC5\xBD\xC5\xB8X"), "\xC3\xA1\xC5\xBE\xC3\xBFx");
    // Mapping twice changes nothing: no letter becomes another letter's case partner
    // (the long s, U+017F, once became z with caron).
    for (char32_t c = 0x80; c < 0x500; ++c) {
        const std::string one = Utf8Encode(c);
        EXPECT_EQ(AnsiUpperCase(AnsiUpperCase(one)), AnsiUpperCase(one)) << std::hex << unsigned(c);
        EXPECT_EQ(AnsiLowerCase(AnsiLowerCase(one)), AnsiLowerCase(one)) << std::hex << unsigned(c);
    }
}

TEST(Strings, CommaTextFollowsTheClassicRules) {
    struct Case {
        std::vector<std::string> lines;
        std::string text;
    };
    // Each row is checked in both directions. A blank, comma or quote in a line forces quoting,
    // and inner quotes are doubled. A list with one empty line is written as a pair of quotes,
    // because empty text already means a list with no lines.
    for (const Case& c : std::vector<Case>{
             {{"a", "b"}, "a,b"},
             {{"with space", "x"}, "\"with space\",x"},
             {{"say \"hi\"", "a,b"}, "\"say \"\"hi\"\"\",\"a,b\""},
             {{"a", "", "b"}, "a,,b"},
             {{""}, "\"\""},
             {{}, ""},
         }) {
        TStringList list;
        list.SetVector(c.lines);
        EXPECT_EQ(list.CommaText(), c.text);
        TStringList back;
        back.SetCommaText(c.text);
        EXPECT_EQ(Lines(back), c.lines) << c.text;
    }
    struct Parse {
        std::string text;
        std::vector<std::string> lines;
    };
    // These inputs are only parsed, as CommaText would write the same lines differently. A
    // trailing comma adds an empty line but a trailing blank does not, and blanks around a comma
    // belong to the separator. The explicit length 3 keeps the NUL inside the string, where it
    // separates like a blank.
    for (const Parse& p : std::vector<Parse>{
             {"  a b,c ", {"a", "b", "c"}},  // blanks separate too
             {"a,", {"a", ""}},
             {"\"open", {"open"}},  // unterminated quote runs to the end
             {"x , \"y z\" ,w", {"x", "y z", "w"}},
             {std::string("a\0b", 3), {"a", "b"}},
         }) {
        TStringList list;
        list.SetCommaText(p.text);
        EXPECT_EQ(Lines(list), p.lines) << p.text;
    }
}

TEST(Strings, NamesAndValues) {
    TStringList list;
    Fill(list, {"Color=red", "plain", "Size=10=big", "empty="});
    EXPECT_EQ(list.Names(0), "Color");
    // A line without an equals sign has an empty name. In "Size=10=big" only the first sign
    // splits, so the value keeps the second one.
    EXPECT_EQ(list.Names(1), "");
    EXPECT_EQ(list.Values("color"), "red");
    EXPECT_EQ(list.Values("SIZE"), "10=big");
    EXPECT_EQ(list.ValueFromIndex(3), "");
    // Values returns an empty string both for a missing name and for an empty value; IndexOfName
    // tells the two apart.
    EXPECT_EQ(list.Values("missing"), "");
    EXPECT_EQ(list.IndexOfName("empty"), 3);
    // The name is found without regard to case, but the whole line is rewritten with the caller's
    // spelling, so "Color" becomes "color".
    list.SetValues("color", "blue");
    EXPECT_EQ(list[0], "color=blue");
    list.SetValues("new", "1");
    EXPECT_EQ(list[4], "new=1");
    // Setting an empty value deletes the line, taking the count from five back to four.
    list.SetValues("Size", "");
    EXPECT_EQ(list.IndexOfName("size"), -1);
    EXPECT_EQ(list.Count(), 4);
}

TEST(StringList, ChangeEventsOncePerChangeAndOncePerUpdate) {
    TStringList list;
    TChangeLog log;
    log.Attach(list);
    list.Add("a");
    list.Add("b");
    list.Exchange(0, 1);
    list.Move(0, 1);
    list.Delete(0);
    EXPECT_EQ(log.changed, 5);
    list.Clear();
    list.Clear();  // nothing to clear: no event
    EXPECT_EQ(log.changed, 6);

    // Updates nest, and only the EndUpdate that brings the count back to zero reports the change.
    // The three edits between them add one to each counter, from 6 to 7.
    list.BeginUpdate();
    list.BeginUpdate();
    list.Add("x");
    list.SetText("1\n2\n3");
    list.Sort();
    list.EndUpdate();
    EXPECT_EQ(log.changed, 6) << "nothing fires inside an update";
    list.EndUpdate();
    EXPECT_EQ(log.changing, 7);
    EXPECT_EQ(log.changed, 7);
    list.EndUpdate();  // unbalanced: ignored
    EXPECT_EQ(list.UpdateCount(), 0);

    list.SetCommaText("a,b,c");
    EXPECT_EQ(log.changed, 8) << "a whole-text change is one change";
}

TEST(StringList, UpdateEndsWhenAnOperationThrows) {
    TStringList list;
    list.SetSorted(true);
    list.SetDuplicates(dupError);
    TChangeLog log;
    log.Attach(list);
    // The second "a" is refused partway through SetText. The update it opened must still be closed
    // during the throw, or the count would stay above zero and the list would fire no more events.
    EXPECT_THROW(list.SetText("a\nb\na"), EStringListError);
    EXPECT_EQ(list.UpdateCount(), 0);
    EXPECT_EQ(log.changed, 1);
}

TEST(Strings, AssignCopiesAnyStringsAndRefusesOthers) {
    TStringList src;
    TObject tag;
    src.AddObject("x", &tag);
    src.Add("y");
    TStringList dst;
    dst.Add("old");
    TChangeLog log;
    log.Attach(dst);
    dst.Assign(&src);
    EXPECT_EQ(Lines(dst), (std::vector<std::string>{"x", "y"}));
    // Assign copies the object pointer, not the object, so both lists refer to the same tag.
    EXPECT_EQ(dst.Objects(0), &tag);
    EXPECT_EQ(log.changed, 1);
    EXPECT_TRUE(dst.Equals(src));
    // Assigning a list to itself must not clear it before reading. Likewise AddStrings must settle
    // how many lines to copy before it appends, or it would chase its own growing end; two lines
    // become four.
    dst.Assign(&dst);
    EXPECT_EQ(dst.Count(), 2);
    dst.AddStrings(dst);
    EXPECT_EQ(dst.Count(), 4);

    TComponent other(nullptr);
    try {
        dst.Assign(&other);
        ADD_FAILURE() << "a component was assigned to a string list";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "Cannot assign a TComponent to a TStringList");
    }
}

TEST(Strings, PublishedAsAStringListProperty) {
    const TPropInfo* prop = TStringList::StaticClass().FindProperty("Strings");
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->Kind(), TTypeKind::StringList);
    // Compares addresses: looking the class up by name must return the very same class object, not
    // an equal one.
    EXPECT_EQ(GetClass("TStringList"), &TStringList::StaticClass());
    TStringList list;
    // Lines pass through the property literally, so quote characters stay and an empty line is
    // kept.
    prop->Set(list, TStringVector{"'quoted'", ""});
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"'quoted'", ""}));
    EXPECT_EQ(std::get<TStringVector>(prop->Get(list)), Lines(list));
}

TEST_F(StringsFile, LoadAcceptsEveryLineEndAndSaveWritesCrLf) {
    {
        // Binary mode keeps the mixed line ends as written, and the block closes the file so that
        // its content is on disk before loading.
        std::ofstream out(Path("in.txt"), std::ios::binary);
        out << "\xEF\xBB\xBF" << "one\r\ntwo\nthree\rfour";
    }
    TStringList list;
    list.LoadFromFile(Path("in.txt"));
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"one", "two", "three", "four"}));
    list.SaveToFile(Path("out.txt"));
    // The byte order mark at the start of the input is not part of the first line and is not
    // written back. The last line gains a line end it did not have.
    EXPECT_EQ(ReadFileBytes(Path("out.txt")), "one\r\ntwo\r\nthree\r\nfour\r\n");

    EXPECT_THROW(list.LoadFromFile(Path("missing.txt")), EFOpenError);
    EXPECT_EQ(list.Count(), 4) << "a failed load leaves the list alone";
    EXPECT_THROW(list.SaveToFile(Path("no/such/dir/out.txt")), EFCreateError);
}

TEST_F(StringsFile, SaveReplacesTheFileWhole) {
    TStringList list;
    list.SetText("new");
    std::string target = Path("keep.txt");
    {
        std::ofstream out(target, std::ios::binary);
        // Longer than the new content, so leftover bytes would show if the file were merely
        // overwritten from the start.
        out << "old content that is longer";
    }
    ::chmod(target.c_str(), 0600);
    list.SaveToFile(target);
    EXPECT_EQ(ReadFileBytes(target), "new\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // The mask removes the file type bits that st_mode also carries, leaving only the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the mode of the replaced file is kept";
    int files = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir)) ++files;
    EXPECT_EQ(files, 1) << "no temporary file is left beside it";
}

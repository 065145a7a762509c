// The text holders and the ownership record: their lines and texts in form
// files, the joke holder's picks.
#include <memory>
#include <set>

#include "host/core/FormFiles.h"
#include "system/KELTHolders.h"
#include "system/KELTOwnerShip.h"
#include "tests/support/FormFixture.h"

namespace tamarin::testing {
namespace {

// Checks that the holders and the ownership record survive a trip through form text, and how the
// joke holder answers an index or a clock tick. Drop creates and names a component under a data
// module that stands as the root; RoundTrip writes that root, destroys it and looks the component
// up by name in the copy. A pointer got from Drop is therefore dead after RoundTrip, and so is
// FRoot. The caller holds the copy and must keep it for as long as it uses the pointer that came
// back.
class HoldersTest : public VclTest {
protected:
    std::unique_ptr<TDataModule> FRoot = [] {
        auto root = std::make_unique<TDataModule>(nullptr);
        root->SetName("Module1");
        return root;
    }();
    template <class T>
    T* Drop(const std::string& name) {
        auto* c = new T(FRoot.get());
        c->SetName(name);
        return c;
    }
    // Writes the root, reads it back and finds name in the copy.
    template <class T>
    T* RoundTrip(const std::string& name, std::unique_ptr<TComponent>& copy) {
        const std::string text = WriteComponentText(*FRoot);
        FRoot.reset();
        copy.reset(ReadComponentText(text, nullptr));
        // Null for a missing name as well as for a component of another type, so callers assert on
        // the result before using it.
        return dynamic_cast<T*>(copy->FindComponent(name));
    }
};

TEST_F(HoldersTest, StringHolderKeepsItsLinesInTheFormFile) {
    auto* holder = Drop<TKELStringHolder>("Strings1");
    EXPECT_EQ(holder->Items()->Count(), 0);
    TStringList given;
    given.Add("first line");
    // The apostrophe is also the quote around strings in form text, so this line comes back whole
    // only if writer and reader agree on how to escape it.
    given.Add("it's the second");
    holder->SetItems(&given);
    given.Add("added later");
    EXPECT_EQ(holder->Items()->Count(), 2) << "the holder copies the lines";

    std::unique_ptr<TComponent> copy;
    auto* back = RoundTrip<TKELStringHolder>("Strings1", copy);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->Items()->Count(), 2);
    EXPECT_EQ(back->Items()->Get(1), "it's the second");
}

TEST_F(HoldersTest, JokeHolderStartsWithItsJokesAndKeepsReplacedLines) {
    auto* jokes = Drop<TKELJokeHolder>("Jokes1");
    ASSERT_EQ(jokes->Items()->Count(), 62);
    // The set swallows duplicates, so a size of 62 at the end proves that no joke is listed twice.
    std::set<std::string> distinct;
    for (int i = 0; i < 62; ++i) {
        const std::string line = jokes->Getone(i);
        EXPECT_FALSE(line.empty()) << i;
        EXPECT_EQ(line.find('\n'), std::string::npos) << "one line each: " << i;
        distinct.insert(line);
    }
    EXPECT_EQ(distinct.size(), 62u);
    // Valid indexes run from 0 to 61; one outside that range gives an empty text and no exception.
    EXPECT_EQ(jokes->Getone(62), "") << "an index equal to the count";
    EXPECT_EQ(jokes->Getone(-1), "");

    // A placed joke holder carries its lines in the form file, and the
    // application's own lines replace them.
    EXPECT_NE(WriteComponentText(*FRoot).find(jokes->Getone(61)), std::string::npos);
    TStringList own;
    own.Add("Only this one.");
    jokes->SetItems(&own);
    std::unique_ptr<TComponent> copy;
    auto* back = RoundTrip<TKELJokeHolder>("Jokes1", copy);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->Items()->Count(), 1);
    // With a single line in the list the pick is certain, whatever the clock says.
    EXPECT_EQ(back->Getany(), "Only this one.");
}

TEST_F(HoldersTest, GetanyPicksFromTheClockAndGivesNothingForAnEmptyList) {
    auto* jokes = Drop<TKELJokeHolder>("Jokes1");
    const std::string first = jokes->Getany();
    EXPECT_EQ(jokes->Getany(), first) << "seeded from the same tick";
    std::set<std::string> picked;
    for (int i = 0; i < 40; ++i) {
        const std::string line = jokes->Getany();
        EXPECT_NE(jokes->Items()->IndexOf(line), -1);
        picked.insert(line);
        // Standing still, the clock would give the first pick again each time; the 40 picks fall
        // at offsets 0, 17, 34 and so on up to 663.
        FClock.Advance(17);
    }
    EXPECT_GT(picked.size(), 10u) << "other ticks pick other lines";
    jokes->Items()->Clear();
    EXPECT_EQ(jokes->Getany(), "");
}

TEST_F(HoldersTest, OwnershipTextsRoundTripBesideTheComponentName) {
    auto* owner = Drop<TKELOwnership>("Owner1");
    owner->SetOwnerName("Jo Sample");
    owner->SetPoBox("PO Box 12");
    owner->SetTelephoneNo("+1 555 0100");
    owner->SetFaxNo("+1 555 0101");
    owner->SetStreet("1 Sample Road");
    owner->SetTown("Easton");
    owner->SetPostalCode("12345");
    owner->SetSpecial1("a");
    owner->SetSpecial2("b");
    owner->SetSpecial3("c");
    const std::string text = WriteComponentText(*FRoot);
    EXPECT_NE(text.find("OwnerName = 'Jo Sample'"), std::string::npos) << text;
    // Comparing positions pins the order in which the properties are written.
    EXPECT_LT(text.find("OwnerName"), text.find("PoBox"));
    EXPECT_LT(text.find("PoBox"), text.find("TelephoneNo"));

    std::unique_ptr<TComponent> copy;
    auto* back = RoundTrip<TKELOwnership>("Owner1", copy);
    ASSERT_NE(back, nullptr);
    // OwnerName is a property apart from the component's own Name, and setting one leaves the
    // other alone.
    EXPECT_EQ(back->Name(), "Owner1");
    EXPECT_EQ(back->OwnerName(), "Jo Sample");
    EXPECT_EQ(back->PostalCode(), "12345");
    EXPECT_EQ(back->Special3(), "c");
}

}  // namespace
}  // namespace tamarin::testing

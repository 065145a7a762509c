/*
 * Checks how a component collects the names of files dropped on its form. The fixture puts the
 * component on a form, logs its start, drop and end events and shows the form. DropAt then makes a
 * drop at a point of that form and pumps the messages, so the events have run before a test looks
 * at the log or at DroppedItems. The component has to be active before the drop, or the form takes
 * nothing. The other tests cover drops over a control, drops that nobody handles, owners that are
 * no form, and a round trip through a form file.
 */
#include <gtest/gtest.h>

#include "files/KELTDroppedFiles.h"
#include "host/core/FormFiles.h"
#include "host/user/DropFiles.h"
#include "tests/support/FormFixture.h"

namespace tamarin {
namespace {

using namespace testing;

class DroppedFilesTest : public FormTest {
protected:
    DroppedFilesTest() {
        FDropped = new TKELDroppedFiles(FForm);
        FDropped->SetName("Dropped1");
        FDropped->OnStartDrop = [this](TObject*) { FLog.push_back("start"); };
        FDropped->OnDrop = [this](TObject*, const std::string& item) { FLog.push_back("drop " + item); };
        FDropped->OnEndDrop = [this](TObject*) { FLog.push_back("end"); };
        ShowForm();
    }
    // Drops paths at (x, y) of the form, as the backend does for a drop from another program.
    HWND DropAt(int x, int y, const Strings& paths) {
        // The result is the window that accepted the drop, or nullptr if none did. The files reach
        // the component only with the Pump that follows.
        const HWND target = DropFilesAt(FForm->ClientToScreen({x, y}), paths);
        Pump();
        return target;
    }
    TKELDroppedFiles* FDropped;
    // One name has a space, one has two dots and one has no dot, so each way of cutting a name
    // meets its special case.
    const Strings FThree{"/home/user/letters/to mum.txt", "/home/user/archive.tar.gz", "/home/user/Music"};
};

TEST_F(DroppedFilesTest, OnlyAnActiveComponentsFormTakesDrops) {
    EXPECT_EQ(DropAt(20, 20, FThree), nullptr) << "an inactive form accepts no files";
    EXPECT_TRUE(FLog.empty());
    FDropped->SetActive(true);
    EXPECT_EQ(DropAt(20, 20, FThree), FForm->Handle());
    EXPECT_EQ(FDropped->NoFilesDropped(), 3);
    FDropped->SetActive(false);
    EXPECT_EQ(DropAt(20, 20, {"/tmp/x"}), nullptr);
    // The refused drop leaves the count of the last accepted one in place.
    EXPECT_EQ(FDropped->NoFilesDropped(), 3);
    EXPECT_EQ(PendingDrops(), 0u) << "every drop is freed";
}

TEST_F(DroppedFilesTest, EachCollectByTakesItsPartOfEveryNameBetweenOneStartAndOneEnd) {
    struct Case {
        TKELFileDisplay CollectBy;
        Strings Items;
    };
    // For the second path the three rows give "/home/user/archive.tar.gz", "archive.tar.gz" and
    // "tar.gz".
    const Case cases[] = {
        {dFullPath, FThree},
        {dFullName, {"to mum.txt", "archive.tar.gz", "Music"}},
        // Everything after the name's first dot; a folder without one gives "".
        {dExtension, {"txt", "tar.gz", ""}},
    };
    FDropped->SetActive(true);
    for (const Case& c : cases) {
        FLog.clear();
        FDropped->SetCollectBy(c.CollectBy);
        DropAt(50, 40, FThree);
        Strings expected{"start"};
        for (const std::string& item : c.Items) expected.push_back("drop " + item);
        expected.push_back("end");
        EXPECT_EQ(FLog, expected);
        // The same component takes all three drops, so a count of 3 each time shows that the list
        // starts afresh; it would otherwise grow to 6 and 9.
        EXPECT_EQ(FDropped->DroppedItems()->Count(), 3);
        for (int i = 0; i < 3; ++i) EXPECT_EQ((*FDropped->DroppedItems())[i], c.Items[std::size_t(i)]);
    }
}

TEST_F(DroppedFilesTest, ADropOnAControlReachesTheFormAndLongNamesComeWhole) {
    auto* panel = Put<TPanel>("Panel1", 100, 50, 120, 80);
    (void)panel;
    FDropped->SetActive(true);
    // 5 + 300 + 4 = 309 characters, more than the 260 of the classic Windows path limit, so a
    // fixed buffer of that size would cut it.
    const std::string longName = "/tmp/" + std::string(300, 'n') + ".dat";
    // The panel covers 100 to 219 across and 50 to 129 down, so (130, 70) lies on it.
    EXPECT_EQ(DropAt(130, 70, {longName}), FForm->Handle()) << "the panel accepts nothing, so its form takes it";
    ASSERT_EQ(FDropped->DroppedItems()->Count(), 1);
    EXPECT_EQ((*FDropped->DroppedItems())[0], longName);
}

TEST_F(DroppedFilesTest, AnUnhandledDropIsFreedAndANonFormOwnerIsRefused) {
    // A window that accepts files but hands WM_DROPFILES to the default procedure.
    auto* other = NewForm(100, 80);
    other->Show();
    Pump();
    DragAcceptFiles(other->Handle(), TRUE);
    // Calls DropFilesAt directly, as DropAt aims at the fixture's form.
    EXPECT_EQ(DropFilesAt(other->ClientToScreen({5, 5}), {"/tmp/a"}), other->Handle());
    Pump();
    EXPECT_EQ(PendingDrops(), 0u);
    TComponent plain(nullptr);
    EXPECT_THROW(TKELDroppedFiles{&plain}, EInvalidCast);
}

TEST_F(DroppedFilesTest, FormFileRoundTripRestoresActiveSoTheReadFormTakesDrops) {
    // The handlers belong to this test, so they come off before the form is written.
    FDropped->OnStartDrop = nullptr;
    FDropped->OnDrop = nullptr;
    FDropped->OnEndDrop = nullptr;
    FDropped->SetActive(true);
    FDropped->SetCollectBy(dExtension);
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("CollectBy = dExtension"), std::string::npos) << text;
    EXPECT_NE(text.find("Active = True"), std::string::npos) << text;
    // The count is a result of the last drop and not a setting, so it stays out of the form file.
    EXPECT_EQ(text.find("NoFilesDropped"), std::string::npos) << text;
    // The original gives up its name to the copy and is hidden, so that it cannot lie under the
    // drop point and take the files itself.
    FForm->SetName("Original");
    FForm->Hide();
    std::unique_ptr<TComponent> read(ReadComponentText(text, FApp.get()));
    auto* form = dynamic_cast<TForm*>(read.get());
    auto* copy = dynamic_cast<TKELDroppedFiles*>(read->FindComponent("Dropped1"));
    ASSERT_TRUE(form && copy);
    EXPECT_EQ(WriteComponentText(*read), text);
    form->Show();
    Pump();
    EXPECT_EQ(DropFilesAt(form->ClientToScreen({5, 5}), {"/tmp/x.png"}), form->Handle());
    Pump();
    ASSERT_EQ(copy->DroppedItems()->Count(), 1);
    // "png" instead of the whole path shows that CollectBy came back together with Active.
    EXPECT_EQ((*copy->DroppedItems())[0], "png");
}

}  // namespace
}  // namespace tamarin

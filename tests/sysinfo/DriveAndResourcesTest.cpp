// Drive volume and resource information from a fixed machine: their texts,
// the drive letter rule, failures reported by event or message box, the
// resource timer, and form files that keep none of the machine's values.
#include "host/core/FormFiles.h"
#include "routines/KELTimer32.h"
#include "system/KELTDriveVolume.h"
#include "system/KELTResourceInfo.h"
#include "tests/support/ThreadTesting.h"
#include "tests/sysinfo/SysinfoSupport.h"

namespace tamarin {
namespace {

// Adds drives D and E to the fixed machine; drive C, which a new component shows first, is not set
// here. A test changes FFacts and then causes a refresh, since the component keeps what it last
// read.
class DriveVolumeTest : public testing::SystemComponentTest {
protected:
    DriveVolumeTest() {
        FFacts.Drives['D'] = {TVolumeInformation{"Backup Disk", 0x00C0FFEE, "vfat",
                                                 FS_CASE_IS_PRESERVED | FS_UNICODE_STORED_ON_DISK},
                              std::nullopt};
        // The entry exists but has no volume, which is reported as error 21. A letter without an
        // entry, such as Q below, gives error 3.
        FFacts.Drives['E'] = {};  // a removable drive without a medium
    }
    // A drive volume whose events are logged.
    std::unique_ptr<TKELDriveVolume> NewVolume(bool withOnError) {
        // The constructor already reads drive C, before the handlers are attached, so that first
        // refresh leaves nothing in the log.
        auto v = std::make_unique<TKELDriveVolume>(nullptr);
        v->BeforeUpdate = [this](TObject*) { FLog.push_back("before"); };
        v->AfterUpdate = [this](TObject*) { FLog.push_back("after"); };
        // Without this handler failures go to message boxes, so the flag chooses which of the two
        // ways a test sees.
        if (withOnError) v->OnError = [this](int code) { FLog.push_back("error " + std::to_string(code)); };
        return v;
    }
};

TEST_F(DriveVolumeTest, ItShowsTheVolumeOfDriveCWhenMade) {
    TKELDriveVolume v(nullptr);
    EXPECT_EQ(v.CurrentDrive(), "C");
    EXPECT_EQ(v.VolumeLabel(), "SYSTEM");
    EXPECT_EQ(v.SerialNumber(), "1234:ABCD");
    EXPECT_EQ(v.FileSystemName(), "EXT4");
    EXPECT_EQ(v.FileSystemFlags(), int(FS_CASE_SENSITIVE | FS_CASE_IS_PRESERVED));
    EXPECT_TRUE(v.CaseSensitive());
    EXPECT_TRUE(v.CasePreserved());
    EXPECT_FALSE(v.StoredUniCodeOnDisk());
    EXPECT_FALSE(v.PersistentACLS());
    EXPECT_FALSE(v.FileCompression());
    EXPECT_FALSE(v.VolumeIsCompressed());
    // One full refresh makes ten queries, which is why a failing drive reports ten errors below.
    // The count is taken after the getters have run, so it also shows that reading a property
    // makes no query.
    EXPECT_EQ(FFacts.VolumeQueries, 10);
    EXPECT_TRUE(FMessages.empty());
}

TEST_F(DriveVolumeTest, ALowerCaseLetterSelectsItsDriveAndANonLetterKeepsTheDriveButRefreshes) {
    auto v = NewVolume(true);
    v->SetDrive("d");
    EXPECT_EQ(v->CurrentDrive(), "D");
    // Label and file system name are shown in upper case, whatever the volume holds.
    EXPECT_EQ(v->VolumeLabel(), "BACKUP DISK");
    // The serial number is padded to eight hex digits and split in the middle, so C0FFEEh keeps
    // its leading zeros.
    EXPECT_EQ(v->SerialNumber(), "00C0:FFEE");
    EXPECT_EQ(v->FileSystemName(), "VFAT");
    EXPECT_FALSE(v->CaseSensitive());
    EXPECT_TRUE(v->StoredUniCodeOnDisk());
    FLog.clear();
    // Changes the machine behind the component's back; the new label can appear only if the next
    // call reads the volume again.
    FFacts.Drives['D'].Volume->Label = "renamed";
    v->SetDrive("5");
    EXPECT_EQ(v->CurrentDrive(), "D");
    EXPECT_EQ(v->VolumeLabel(), "RENAMED");
    EXPECT_EQ(FLog, (std::vector<std::string>{"before", "after"}));
    // Writing an information property refreshes its group only.
    FFacts.Drives['D'].Volume->Label = "again";
    FFacts.VolumeQueries = 0;
    v->SetStringInfo("typed");
    EXPECT_EQ(v->VolumeLabel(), "AGAIN");
    // The text written is ignored; the write serves as a request to read. Three queries instead of
    // ten show that the other values were left as they were.
    EXPECT_EQ(FFacts.VolumeQueries, 3);
}

TEST_F(DriveVolumeTest, AnEmptyDriveWithoutOnErrorShowsTenMessageBoxes) {
    auto v = NewVolume(false);
    v->SetDrive("E");
    // The round brackets matter: they ask for ten copies of the text. Each of the ten queries
    // reports for itself, and the refresh goes on after a failure.
    EXPECT_EQ(FMessages, std::vector<std::string>(10, "Error 21 in Drive Volume Information !"));
    EXPECT_EQ(FMessageCaptions, std::vector<std::string>(10, "TKELDriveVolume"));
    // The component showed drive C before, so empty values here mean that a failed query clears
    // the old value instead of leaving it on show.
    EXPECT_EQ(v->VolumeLabel(), "");
    EXPECT_EQ(v->SerialNumber(), "");
    EXPECT_EQ(v->FileSystemFlags(), 0);
    EXPECT_FALSE(v->CasePreserved());
}

TEST_F(DriveVolumeTest, WithOnErrorTheEventFiresTenTimesAndNoBoxShows) {
    auto v = NewVolume(true);
    FLog.clear();
    v->SetDrive("Q");  // no such drive
    std::vector<std::string> expected{"before"};
    // One "before" and one "after" enclose all ten errors: the events belong to the refresh as a
    // whole, and "after" comes even when nothing could be read.
    expected.insert(expected.end(), 10, "error 3");
    expected.push_back("after");
    EXPECT_EQ(FLog, expected);
    EXPECT_TRUE(FMessages.empty());
}

TEST_F(DriveVolumeTest, FormFilesKeepTheDriveAndNoneOfItsInformation) {
    auto owner = std::make_unique<TComponent>(nullptr);
    owner->SetName("Owner");
    auto* v = new TKELDriveVolume(owner.get());
    v->SetName("Volume");
    v->SetDrive("D");
    const std::string text = WriteComponentText(*owner);
    EXPECT_NE(text.find("CurrentDrive = 'D'"), std::string::npos) << text;
    // Values of the machine must not travel in a form file, as they would be wrong on another
    // machine.
    for (const char* p : {"VolumeLabel", "SerialNumber", "FileSystemName", "FileSystemFlags", "CaseSensitive"})
        EXPECT_EQ(text.find(p), std::string::npos) << p << " in\n" << text;
    auto back = std::unique_ptr<TComponent>(ReadComponentText(text, nullptr));
    auto* read = dynamic_cast<TKELDriveVolume*>(back->FindComponent("Volume"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->CurrentDrive(), "D");
    // The label was not in the text, so it proves that loading the drive letter reads the volume
    // again.
    EXPECT_EQ(read->VolumeLabel(), "BACKUP DISK");
}

class ResourceInfoTest : public testing::SystemComponentTest {};

TEST_F(ResourceInfoTest, TheTextsFollowTheMachine) {
    FFacts.CapsLock = true;
    // The machine and the clock are set before the component is made, because its constructor
    // takes the values the checks below expect.
    FClock.SetNow(EncodeDate(2025, 1, 2) + EncodeTime(3, 4, 5, 0));
    TKELResourceInfo info(nullptr);
    EXPECT_EQ(info.MemoryPercInUse(), "37 Percent");
    EXPECT_EQ(info.PhysMemTotal(), "8388608 KB");
    EXPECT_EQ(info.PhysMemFree(), "5242880 KB");
    EXPECT_EQ(info.PageFileUsed(), "512 MB");
    EXPECT_EQ(info.VirtualMemUsed(), "1048576 KB");
    EXPECT_EQ(info.CurrDriveFree(), "41943 MB");  // 40 GiB / 1,024,000
    // The division cuts off and does not round: 100 GiB is 104857.6 of these units and shows as
    // 104857.
    EXPECT_EQ(info.CurrDriveSize(), "104857 MB");
    EXPECT_FALSE(info.NumLock());
    EXPECT_TRUE(info.CapsLock());
    EXPECT_FALSE(info.ScrollLock());
    // The expected text goes through the same conversion as the component's, so the check holds
    // for any format settings.
    EXPECT_EQ(info.CurrentTime(), TimeToStr(EncodeTime(3, 4, 5, 0)));
    EXPECT_EQ(info.CurrentDate(), DateToStr(EncodeDate(2025, 1, 2)));
    EXPECT_TRUE(info.Timer()->Enabled());
    EXPECT_EQ(info.Timer()->Interval(), 1000);
}

TEST_F(ResourceInfoTest, DriveSizesAreCountedInUnitsOf1024000BytesAnd64Bits) {
    // One byte less than two units shows as 1 MB. The last size gives 5497558138, more than 32
    // bits can hold, so a narrower count would show here.
    const std::vector<std::pair<std::uint64_t, std::string>> cases = {
        {2 * 1024000ull, "2 MB"},
        {2 * 1024000ull - 1, "1 MB"},
        {0, "0 MB"},
        {5ull << 50, "5497558138 MB"},
    };
    for (const auto& [bytes, text] : cases) {
        FFacts.CurrentDisk = TDiskSpace{bytes, bytes};
        // A new component for each case, since the sizes are read when it is made.
        TKELResourceInfo info(nullptr);
        EXPECT_EQ(info.CurrDriveFree(), text) << bytes;
        EXPECT_EQ(info.CurrDriveSize(), text) << bytes;
    }
    // No answer about the disk, and a page file of size zero, both show as 0 MB and not as an
    // error or an empty text.
    FFacts.CurrentDisk.reset();
    FFacts.Memory.TotalPageFile = 0;
    TKELResourceInfo info(nullptr);
    EXPECT_EQ(info.CurrDriveFree(), "0 MB");
    EXPECT_EQ(info.PageFileUsed(), "0 MB");
}

TEST_F(ResourceInfoTest, EveryTickRefreshesTheValuesAndFiresOnNewValues) {
    testing::TWatchdog watchdog("resource info ticks");
    TKELResourceInfo info(nullptr);
    int ticks = 0;
    std::string seenInHandler;
    info.OnNewValues = [&](TObject* sender) {
        EXPECT_EQ(sender, &info);
        // Read inside the handler, so that the test sees whether the values are refreshed before
        // the event fires and not after it.
        seenInHandler = info.MemoryPercInUse();
        ++ticks;
    };
    info.SetAll();  // the timer now sees its handler
    // Set after SetAll has read the machine, so 91 Percent can come only from a timer tick.
    FFacts.Memory.MemoryLoad = 91;
    FFacts.NumLock = true;
    ASSERT_TRUE(testing::RunUntil(FClock, 1000, [&] { return ticks >= 1; }));
    EXPECT_EQ(seenInHandler, "91 Percent");
    EXPECT_TRUE(info.NumLock());
    // Writing a lock property reads that key again.
    FFacts.NumLock = false;
    // The argument is ignored: true is written, and the false of the machine is what the property
    // shows.
    info.SetNumLock(true);
    EXPECT_FALSE(info.NumLock());
}

TEST_F(ResourceInfoTest, FormFilesKeepNoneOfTheValues) {
    auto owner = std::make_unique<TComponent>(nullptr);
    owner->SetName("Owner");
    auto* info = new TKELResourceInfo(owner.get());
    info->SetName("Resources");
    const std::string text = WriteComponentText(*owner);
    // The whole text is compared, so any property that begins to be stored breaks this test, not
    // just those known today.
    EXPECT_EQ(text, "object Owner: TComponent\n  object Resources: TKELResourceInfo\n    Left = 0\n    Top = 0\n  end\nend\n");
    auto back = std::unique_ptr<TComponent>(ReadComponentText(text, nullptr));
    auto* read = dynamic_cast<TKELResourceInfo*>(back->FindComponent("Resources"));
    ASSERT_NE(read, nullptr);
    // The total was not in the text; the component read it from the machine when the form was
    // loaded.
    EXPECT_EQ(read->PhysMemTotal(), "8388608 KB");
}

}  // namespace
}  // namespace tamarin

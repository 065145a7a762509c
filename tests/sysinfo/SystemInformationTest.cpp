// The machine's facts as texts (KELGetInformationNo), the information label
// and the system details, from a fixed machine; the live facts source on
// this machine and its mount table reading.
#include <pwd.h>
#include <unistd.h>

#include <filesystem>

#include "host/core/FormFiles.h"
#include "host/settings/Registry.h"
#include "host/system/Mounts.h"
#include "routines/KELFunctions.h"
#include "controls/KELTInformationLabel.h"
#include "system/KELTSystemDetails.h"
#include "tests/sysinfo/SysinfoSupport.h"

namespace tamarin {
namespace {

// Checks the ways the machine's facts reach a user: numbered texts, a label and a snapshot
// component. In these fixture tests the facts come from FFacts, which a test alters before or
// after creating a component to see what is read once and what is read again. Sizes are set in
// bytes and shown in KB or MB, so expected texts follow from the known machine. The plain tests at
// the end leave the fixture out: they ask the real machine, or parse a mount table given as text.
class SystemInformationTest : public testing::SystemComponentTest {};

TEST_F(SystemInformationTest, EveryFactNumberGivesItsText) {
    FFacts.NumLock = true;
    // Facts 22 and 23 show the time and date, so the clock is fixed before they are read.
    FClock.SetNow(EncodeDate(2024, 3, 9) + EncodeTime(14, 5, 6, 0));
    // Sizes divide by 1024: 8 GiB gives 8388608 KB and the 100 GiB disk 102400 MB. Facts 17 and 25
    // show what is in use: 4 GiB less 3 GiB of virtual memory is 1048576 KB, and 2048 MiB less
    // 1536 MiB of page file is 524288 KB. Height comes before width. Numbers outside the table's
    // range, such as 28 and -1, give an empty text.
    const std::vector<std::pair<int, std::string>> facts = {
        {0, ""},
        {1, "Example Ltd"},
        {2, "Jane Doe"},
        {3, "/usr/bin"},
        {4, "/"},
        {5, "Intel Pentium"},
        {6, "Windows NT"},
        {7, "5.1"},
        {8, "2600"},  // the low 16 bits of 0x00010A28
        {9, "8388608 KB"},
        {10, "102400 MB"},
        {11, "1024"},
        {12, "1280"},
        {13, "jdoe"},
        {14, "workstation"},
        {15, "37 Percent"},
        {16, "5242880 KB"},
        {17, "1048576 KB"},
        {18, "On"},
        {19, "Off"},
        {20, "Off"},
        {21, "40960 MB"},
        {22, TimeToStr(EncodeTime(14, 5, 6, 0))},
        {23, DateToStr(EncodeDate(2024, 3, 9))},
        {24, "2097152 KB"},
        {25, "524288 KB"},
        {26, "25 %"},  // three quarters of the page file free
        {27, "/"},
        {28, ""},
        {-1, ""},
    };
    for (const auto& [number, text] : facts) EXPECT_EQ(KELGetInformationNo(number), text) << "fact " << number;
}

TEST_F(SystemInformationTest, FactsThatTheSystemCannotGiveReadEmptyOrNeutral) {
    FFacts.User.reset();
    FFacts.Computer.reset();
    FFacts.Registrations.clear();
    FFacts.CurrentDisk.reset();
    FFacts.System.ProcessorType = PROCESSOR_AMD_X8664;
    // A platform number without a name; fact 6 then reads empty.
    FFacts.Version.PlatformId = 7;
    // With a total of zero the percentage has no divisor; fact 26 must give "0 %" instead of
    // dividing.
    FFacts.Memory.TotalPageFile = 0;
    FFacts.Memory.AvailPageFile = 0;
    for (int number : {1, 2, 3, 4, 5, 6, 10, 13, 14, 21}) EXPECT_EQ(KELGetInformationNo(number), "") << number;
    EXPECT_EQ(KELGetUsrName(), "");
    EXPECT_EQ(KELGetPCName(), "");
    EXPECT_EQ(KELGetInformationNo(26), "0 %");  // no page file
    EXPECT_EQ(KELGetInformationNo(25), "0 KB");
    FFacts.Version.PlatformId = VER_PLATFORM_LINUX;
    EXPECT_EQ(KELGetInformationNo(6), "Linux");
}

TEST_F(SystemInformationTest, SizesBeyond32BitsAreCountedIn64Bits) {
    FFacts.Memory.TotalPhys = 6ull << 40;  // 6 TiB
    FFacts.Memory.TotalPageFile = 5ull << 40;
    FFacts.Memory.AvailPageFile = 1ull << 40;
    FFacts.CurrentDisk = TDiskSpace{3ull << 50, 7ull << 50};  // PiB
    // 6 TiB is 6 * 2^30 KB, more than 32 bits can hold even after the division.
    EXPECT_EQ(KELGetInformationNo(9), "6442450944 KB");
    // In use are 5 - 1 = 4 TiB, which is exactly 2^32 KB and would wrap to 0 in 32 bits; 4 of 5
    // TiB is the 80 % below.
    EXPECT_EQ(KELGetInformationNo(25), "4294967296 KB");
    EXPECT_EQ(KELGetInformationNo(26), "80 %");
    EXPECT_EQ(KELGetInformationNo(10), "7516192768 MB");
    EXPECT_EQ(KELGetInformationNo(21), "3221225472 MB");
    // The largest 64-bit total with about a quarter in use. Multiplying the used bytes by 100 in
    // 64 bits would overflow, so the percentage must be worked out another way.
    FFacts.Memory.TotalPageFile = ~0ull;
    FFacts.Memory.AvailPageFile = ~0ull / 4 * 3;
    EXPECT_EQ(KELGetInformationNo(26), "25 %");
}

TEST_F(SystemInformationTest, TheInformationLabelShowsItsLabelTextFollowedByTheFact) {
    auto* form = NewForm(300, 60);
    auto* label = new TKELInformationLabel(form);
    label->SetParent(form);
    label->SetBounds(4, 4, 200, 20);
    // A new label already has a fact chosen and its caption filled, before any setter is called.
    EXPECT_EQ(label->InfoType(), iOrganisationName);
    EXPECT_EQ(label->Caption(), "Example Ltd");
    label->SetCaptionLabel("Owner: ");
    label->SetInfoType(iOwnerName);
    EXPECT_EQ(label->CaptionValue(), "Jane Doe");
    EXPECT_EQ(label->Caption(), "Owner: Jane Doe");

    // A changing fact is read again only by UpdateInfo (or a set value).
    label->SetInfoType(iCapsLock);
    EXPECT_EQ(label->Caption(), "Owner: Off");
    FFacts.CapsLock = true;
    // The machine has changed, but the caption keeps the text from the last reading.
    EXPECT_EQ(label->Caption(), "Owner: Off");
    label->UpdateInfo();
    EXPECT_EQ(label->Caption(), "Owner: On");
    FFacts.CapsLock = false;
    // The given text is discarded; the call still reads the fact again, which is why the caption
    // turns to "Off".
    label->SetCaptionValue("ignored");
    EXPECT_EQ(label->Caption(), "Owner: Off");

    form->Show();
    Pump();
    // The rectangle is the label's bounds as edges: left 4 plus width 200 is 204, top 4 plus
    // height 20 is 24. The form must be shown and pumped first so that there is something painted
    // to probe.
    const auto ink = testing::TPixelProbe(form).InkOf({4, 4, 204, 24}, clBlack);
    ASSERT_TRUE(ink.has_value());
    EXPECT_GT(ink->Right - ink->Left, 40);  // "Owner: Off" drawn across the label
}

TEST_F(SystemInformationTest, FormFilesKeepTheInformationLabelsChoiceButNotTheMachinesText) {
    auto* form = NewForm();
    form->SetName("Info");
    auto* label = new TKELInformationLabel(form);
    label->SetName("OwnerLabel");
    label->SetParent(form);
    label->SetCaptionLabel("Owner: ");
    label->SetInfoType(iOwnerName);
    const std::string text = WriteComponentText(*form);
    // The caption holds the owner's name at this moment, so a caption written to the form would
    // show up here.
    EXPECT_EQ(text.find("Jane Doe"), std::string::npos) << text;
    EXPECT_NE(text.find("InfoType = iOwnerName"), std::string::npos) << text;

    // A different owner before reading back proves that the label asks the machine again.
    FFacts.Registrations["RegisteredOwner"] = "Someone Else";
    auto* back = new TForm(FApp.get());
    ReadComponentTextInto(text, back);
    auto* read = dynamic_cast<TKELInformationLabel*>(back->FindComponent("OwnerLabel"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->CaptionLabel(), "Owner: ");
    EXPECT_EQ(read->Caption(), "Owner: Someone Else");
}

TEST_F(SystemInformationTest, SystemDetailsTakeASnapshotWhenMade) {
    TKELSystemDetails details(nullptr);
    EXPECT_EQ(details.Organisation(), "Example Ltd");
    EXPECT_EQ(details.Owner(), "Jane Doe");
    EXPECT_EQ(details.ProgramFilesDir(), "/usr/bin");
    EXPECT_EQ(details.SystemRoot(), "/");
    EXPECT_EQ(details.CPU(), "Intel Pentium");
    EXPECT_EQ(details.OS(), "Windows NT");
    EXPECT_EQ(details.WinVersion(), "5.1");
    EXPECT_EQ(details.Build(), "2600");
    EXPECT_EQ(details.TotalMemory(), "8388608 KB");
    // Drive C has 50 GiB, unlike the 100 GiB current drive, so this also shows which of the two is
    // used.
    EXPECT_EQ(details.DriveC(), "51200 MB");
    EXPECT_EQ(details.ScreenWidth(), "1280");
    EXPECT_EQ(details.ScreenHeight(), "1024");
    EXPECT_EQ(details.Username(), "jdoe");
    EXPECT_EQ(details.ComputerName(), "workstation");

    // Later changes of the machine: only the names and, on request, the screen.
    FFacts.Registrations["RegisteredOwner"] = "New Owner";
    FFacts.User = "other";
    FFacts.Width = 800;
    // This setter does not refresh the snapshot: owner and screen width stay as they were, while
    // the user name is looked up when asked for.
    details.SetKeep("typed");
    EXPECT_EQ(details.Owner(), "Jane Doe");
    EXPECT_EQ(details.Username(), "other");
    EXPECT_EQ(details.ScreenWidth(), "1280");
    // Setting the computer name reads the screen size again and drops the given "x".
    details.SetCname("x");
    EXPECT_EQ(details.ScreenWidth(), "800");
    EXPECT_EQ(details.ComputerName(), "workstation");

    // A name that cannot be found reads as an error text here, where KELGetUsrName and
    // KELGetPCName return an empty string.
    FFacts.User.reset();
    FFacts.Computer.reset();
    EXPECT_EQ(details.Username(), "Error on locating Username");
    EXPECT_EQ(details.ComputerName(), "Error on locating Computername");
}

TEST_F(SystemInformationTest, SystemDetailsOfAMachineWithoutRegistrationOrDriveC) {
    FFacts.Registrations.clear();
    FFacts.Drives.clear();
    // Made after the facts are cleared, because these values are taken at construction.
    TKELSystemDetails details(nullptr);
    // A missing registration reads "Failure" in the snapshot, although the numbered facts give an
    // empty text; a missing drive C stays empty.
    EXPECT_EQ(details.Organisation(), "Failure");
    EXPECT_EQ(details.Owner(), "Failure");
    EXPECT_EQ(details.ProgramFilesDir(), "Failure");
    EXPECT_EQ(details.SystemRoot(), "Failure");
    EXPECT_EQ(details.DriveC(), "");
}

TEST_F(SystemInformationTest, FormFilesOfSystemDetailsCarryNoOwnerUserOrComputerName) {
    auto owner = std::make_unique<TComponent>(nullptr);
    owner->SetName("Owner");
    auto* details = new TKELSystemDetails(owner.get());
    details->SetName("Details");
    const std::string text = WriteComponentText(*owner);
    // Looks for the values as well as the property names, so that neither personal data nor an
    // empty entry for it gets into a form file.
    for (const char* name : {"Jane Doe", "jdoe", "workstation", "Owner =", "Username =", "ComputerName ="})
        EXPECT_EQ(text.find(name), std::string::npos) << name << " in\n" << text;
    EXPECT_NE(text.find("CPU = 'Intel Pentium'"), std::string::npos) << text;

    // The file says Pentium and the machine now says 486, so the reading shows which one wins.
    FFacts.System.ProcessorType = PROCESSOR_INTEL_486;
    auto back = std::unique_ptr<TComponent>(ReadComponentText(text, nullptr));
    auto* read = dynamic_cast<TKELSystemDetails*>(back->FindComponent("Details"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->CPU(), "Intel 486");  // this machine's, not the file's
}

TEST(LiveSystemFacts, ThisMachineAnswersForItsUserRootDriveAndMemory) {
    TLiveSystemFacts live;
    // Looked up by effective user id, the reference that the live user name has to match.
    passwd* pw = ::getpwuid(::geteuid());
    ASSERT_NE(pw, nullptr);
    EXPECT_EQ(live.UserName(), std::string(pw->pw_name));
    // One byte is held back and the array starts zeroed, so the name is terminated even if
    // gethostname cuts it short.
    char host[256] = {};
    ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);
    EXPECT_EQ(live.ComputerName(), std::string(host));

    EXPECT_EQ(TLiveSystemFacts::DriveRoot('c'), "/");
    const TVolumeAnswer root = live.VolumeInformation('C');
    ASSERT_TRUE(root.Information.has_value()) << root.Error;
    EXPECT_FALSE(root.Information->FileSystemName.empty());
    const auto space = live.DiskSpace('C');
    ASSERT_TRUE(space.has_value());
    EXPECT_GT(space->Size, 0u);
    EXPECT_LE(space->Free, space->Size);
    // Whether a drive Z exists depends on the machine running the test, so the expected error
    // follows from DriveRoot.
    EXPECT_EQ(live.VolumeInformation('Z').Error, TLiveSystemFacts::DriveRoot('Z') ? 0u : ERROR_PATH_NOT_FOUND);

    const TMemoryStatus m = live.MemoryStatus();
    EXPECT_GT(m.TotalPhys, 0u);
    EXPECT_LE(m.AvailPhys, m.TotalPhys);
    EXPECT_LE(m.MemoryLoad, 100u);
    EXPECT_LE(m.AvailVirtual, m.TotalVirtual);
    EXPECT_EQ(live.VersionInfo().PlatformId, VER_PLATFORM_LINUX);
}

TEST(LiveSystemFacts, RegistrationValuesComeFromTheMachineStoreWithoutCreatingIt) {
    testing::TScratchFolder home;
    // Moves the home to an empty scratch folder, so the values below are defaults and not entries
    // of a real store.
    home.BecomeHome();
    TLiveSystemFacts live;
    EXPECT_EQ(live.Registration("SystemRoot"), "/");
    EXPECT_EQ(live.Registration("ProgramFilesDir"), "/usr/bin");
    EXPECT_FALSE(live.Registration("NoSuchValue").has_value());
    // The lookups above must not leave a store file behind.
    EXPECT_FALSE(std::filesystem::exists(TRegistry::MachineStoreFileName()));

    {
        // The inner scope ends the registry object before the live source reads the store.
        TRegistry machine;
        machine.SetRootKey(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(machine.OpenKey("\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion", true));
        machine.WriteString("RegisteredOwner", "Grace Hopper");
        machine.CloseKey();
    }
    // The same live object sees the new value, so the earlier lookups were not kept; SystemRoot,
    // absent from the key, still falls back to its default.
    EXPECT_EQ(live.Registration("RegisteredOwner"), "Grace Hopper");
    EXPECT_EQ(live.Registration("SystemRoot"), "/");
}

TEST(Mounts, DriveLettersGoToTheRootAndThenToMountsOfBlockDevicesInOrder) {
    // Optional tags such as shared:5 may stand before the lone dash, so the type and source are
    // found after the dash and not at a fixed column. A space in a mount point is written as octal
    // \040.
    const std::string mountinfo =
        "22 28 0:21 / /proc rw,relatime - proc proc rw\n"
        "28 1 254:0 / / rw,relatime - ext4 /dev/vda rw\n"
        "40 28 8:17 / /media/usb\\040stick rw shared:5 - vfat /dev/sdb1 rw\n"
        "41 28 8:2 / /home rw - btrfs /dev/sda2 rw\n"
        "42 28 0:40 / /run/user tmpfs - tmpfs tmpfs rw\n"
        "garbage line\n"
        "43 28 8:3 / /home rw - xfs /dev/sda3 rw\n";  // mounted over the first /home
    const std::vector<TMountEntry> mounts = ParseMountInfo(mountinfo);
    // Seven lines give six entries, since the garbage line is skipped without failing the rest.
    ASSERT_EQ(mounts.size(), 6u);
    EXPECT_EQ(mounts[2].MountPoint, "/media/usb stick");
    const auto drives = DriveLetters(mounts);
    // proc and tmpfs get no letter. The root takes C, the USB stick D, and /home takes E once,
    // with xfs because the later mount hides btrfs.
    ASSERT_EQ(drives.size(), 3u);
    EXPECT_EQ(drives.at('C').Source, "/dev/vda");
    EXPECT_EQ(drives.at('D').MountPoint, "/media/usb stick");
    EXPECT_EQ(drives.at('D').FileSystem, "vfat");
    EXPECT_EQ(drives.at('E').FileSystem, "xfs");

    EXPECT_EQ(FileSystemFlagsOf("ext4"),
              FS_CASE_SENSITIVE | FS_CASE_IS_PRESERVED | FS_UNICODE_STORED_ON_DISK | FS_PERSISTENT_ACLS);
    // Tests a single bit, unlike the exact set for ext4, so other vfat flags may change freely.
    EXPECT_EQ(FileSystemFlagsOf("vfat") & FS_CASE_SENSITIVE, 0u);
    EXPECT_NE(FileSystemFlagsOf("btrfs") & FS_FILE_COMPRESSION, 0u);
}

}  // namespace
}  // namespace tamarin

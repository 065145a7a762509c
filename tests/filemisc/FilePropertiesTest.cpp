/*
 * Tests the component that reports a file's name parts, size, date and attributes, and that can
 * change its extension, stamp and attributes on disk. Each test makes real files in a scratch
 * folder, sets the file name and then compares the properties with what the file system says. The
 * name has to be set first, as the other properties and the setters refer to that file. Checks
 * that need extended attributes run only where the file system keeps them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <sys/xattr.h>

#include "files/KELTFileProperties.h"
#include "host/core/FileAttributes.h"
#include "host/core/FileUtils.h"
#include "host/core/FormFiles.h"
#include "tests/support/FormFixture.h"
#include "tests/support/ScratchFolder.h"

namespace tamarin {
namespace {

using namespace testing;

class FilePropertiesTest : public VclTest {
protected:
    TScratchFolder FScratch;
    // The default text is exactly 12 bytes long, which the size check in the first test relies on.
    std::string Make(const std::string& name, const std::string& text = "twelve bytes") {
        const std::string path = FScratch.File(name);
        std::ofstream(path) << text;
        return path;
    }
    // Whether this folder's file system keeps user extended attributes.
    bool KeepsAttributes() {
        // Tried on a real file, because support depends on the file system that holds the scratch
        // folder.
        const std::string probe = Make("probe");
        return ::setxattr(probe.c_str(), "user.probe", "1", 1, 0) == 0;
    }
};

TEST_F(FilePropertiesTest, NamePartsSizeAndStampOfAFileAndEmptyPartsForAMissingOne) {
    const std::string path = Make("report.final.txt");
    TKELFileProperties props(nullptr);
    props.SetFilename(path);
    EXPECT_EQ(props.Filename(), path);
    EXPECT_EQ(props.NameAndExtension(), "report.final.txt");
    // The name is cut at the first dot and the extension starts at the last one, so "final" is in
    // neither of them.
    EXPECT_EQ(props.NameOnly(), "report");
    EXPECT_EQ(props.Extension(), ".txt");
    EXPECT_EQ(props.Path(), IncludeTrailingPathDelimiter(FScratch.Path().string()));
    EXPECT_EQ(props.Size(), 12);
    // The four places stand for system, hidden, read-only and archive, in this order; a dash means
    // the attribute is not set.
    EXPECT_EQ(props.AttributesShort(), "----");
    TDateTime age = 0;
    ASSERT_TRUE(FileAge(path, age));
    EXPECT_EQ(props.Date(), DateToStr(age));
    EXPECT_EQ(props.Time(), TimeToStr(age));

    props.SetFilename(FScratch.File("missing.txt"));
    // A missing file is not taken over: the name reads as empty and the size as -1, which sets it
    // apart from an empty file with size 0.
    EXPECT_EQ(props.Filename(), "");
    EXPECT_EQ(props.NameOnly(), "");
    EXPECT_EQ(props.Extension(), "");
    EXPECT_TRUE(props.Attributes().Empty());
    EXPECT_EQ(props.AttributesShort(), "----");
    EXPECT_EQ(props.Size(), -1);
    EXPECT_EQ(props.Date(), "");
}

TEST_F(FilePropertiesTest, SizesBeyondFourGigabytesAreKept) {
    const std::string path = Make("sparse.bin", "");
    // Extending a file this way writes no data, so 5 GiB cost next to no disk space where sparse
    // files are supported. Cut to 32 bits, the size would read as 1 GiB.
    ASSERT_EQ(::truncate(path.c_str(), 5LL << 30), 0);
    TKELFileProperties props(nullptr);
    props.SetFilename(path);
    EXPECT_EQ(props.Size(), 5LL << 30);
}

TEST_F(FilePropertiesTest, ANewExtensionRenamesTheFileToItsUpperCaseNameInTheSameFolder) {
    const std::string folder = FScratch.File("lower case");
    ASSERT_TRUE(ForceDirectories(folder));
    const std::string path = folder + "/notes.txt";
    std::ofstream(path) << "x";
    TKELFileProperties props(nullptr);
    props.SetFilename(path);
    props.SetFileExt("backup");
    // "backup" gets a dot, is cut to three letters and turned into capitals together with the
    // name. The folder "lower case" shows that the rest of the path is left alone.
    EXPECT_EQ(props.Filename(), folder + "/NOTES.BAC") << "the folders keep their case";
    EXPECT_TRUE(FileExists(folder + "/NOTES.BAC"));
    EXPECT_FALSE(FileExists(path));
    EXPECT_EQ(props.Extension(), ".BAC");
    // An empty extension changes nothing.
    props.SetFileExt("");
    EXPECT_EQ(props.Extension(), ".BAC");
    EXPECT_TRUE(FileExists(folder + "/NOTES.BAC"));
    // A name already taken is not replaced.
    std::ofstream(folder + "/NOTES.OLD") << "keep me";
    // An extension may also come with its dot. NOTES.OLD exists, so the rename does not happen and
    // the component goes on naming the old file.
    props.SetFileExt(".old");
    EXPECT_EQ(props.Filename(), folder + "/NOTES.BAC");
    std::ifstream kept(folder + "/NOTES.OLD");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep me");
}

TEST_F(FilePropertiesTest, DateAndTimeSetTheFilesStampAndABadTextRaises) {
    const std::string path = Make("stamp.txt");
    TKELFileProperties props(nullptr);
    props.SetFilename(path);
    // A date is a whole number of days and a time a fraction of one, so their sum is one moment.
    const TDateTime stamp = EncodeDate(2021, 3, 14) + EncodeTime(15, 9, 26, 0);
    props.SetFileDate(DateToStr(stamp));
    // Setting the time has to keep the date set just before, or the comparison below fails.
    props.SetFileTime(TimeToStr(stamp));
    TDateTime age = 0;
    ASSERT_TRUE(FileAge(path, age));
    // One second of tolerance, 1/86400 of a day, because the texts carry no finer parts.
    EXPECT_NEAR(double(age), double(stamp), 1.0 / 86400);
    EXPECT_EQ(props.Date(), DateToStr(stamp));
    EXPECT_EQ(props.Time(), TimeToStr(stamp));
    EXPECT_THROW(props.SetFileDate("not a date"), EConvertError);
}

TEST_F(FilePropertiesTest, ReadOnlyAndArchiveShowInTheShortFormAndHiddenFollowsTheName) {
    const std::string path = Make("data.csv");
    TKELFileProperties props(nullptr);
    props.SetFilename(path);
    props.SeTFileProperties(TFileType{ftReadOnly});
    EXPECT_EQ(props.AttributesShort(), "--R-");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // Read-only means that owner, group and others have all lost the right to write.
    EXPECT_EQ(st.st_mode & 0222, 0u);
    if (KeepsAttributes()) {
        props.SeTFileProperties(TFileType{ftReadOnly, ftArchive});
        EXPECT_EQ(props.AttributesShort(), "--RA");
        // The new set replaces the old one: read-only and archive go, and the owner may write
        // again.
        props.SeTFileProperties(TFileType{ftSystem});
        EXPECT_EQ(props.AttributesShort(), "S---");
        EXPECT_NE(::stat(path.c_str(), &st), -1);
        EXPECT_NE(st.st_mode & 0200, 0u) << "no longer read-only";
    }
    // Hidden is the leading dot: it shows, and asking to change it changes nothing.
    props.SetFilename(Make(".profile"));
    EXPECT_TRUE(props.Attributes().Contains(ftHidden));
    EXPECT_EQ(props.AttributesShort(), "-H--");
    props.SeTFileProperties(TFileType{ftReadOnly});
    // The set asked for lacks ftHidden, which would mean showing the file, and that needs another
    // name. The request is dropped as a whole, so read-only is not set either.
    EXPECT_EQ(props.AttributesShort(), "-H--");
    // The other way round: data.csv has no leading dot, so it cannot be made hidden, and the call
    // returns the error code.
    EXPECT_EQ(FileSetAttr(path, faHidden), EPERM);
    // A folder is a directory.
    props.SetFilename(FScratch.Path().string());
    EXPECT_EQ(props.Filename(), "") << "only files are taken";
}

TEST_F(FilePropertiesTest, NothingIsStoredInFormFiles) {
    auto* form = new TForm(FApp.get());
    form->SetName("Form1");
    auto* props = new TKELFileProperties(form);
    props->SetName("Props1");
    props->SetFilename(Make("any.txt"));
    const std::string text = WriteComponentText(*form);
    // The component itself is in the text, so the missing name and size below are not due to an
    // object that was left out.
    EXPECT_NE(text.find("object Props1: TKELFileProperties"), std::string::npos) << text;
    EXPECT_EQ(text.find("any.txt"), std::string::npos) << text;
    EXPECT_EQ(text.find("Size"), std::string::npos) << text;
}

}  // namespace
}  // namespace tamarin

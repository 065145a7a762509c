/*
 * Checks path functions, which work on text alone, and file operations, which run against the real
 * file system. Tests of the second kind use the FileSystem fixture, whose helpers take names
 * relative to a scratch folder, so they touch no fixed place on the disk. The time zone and the
 * environment variables belong to the whole process; tests that depend on them set them through
 * scope objects that put the old values back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "host/core/DateUtils.h"
#include "host/core/Exceptions.h"
#include "host/core/FileUtils.h"
#include "tests/support/EnvScope.h"
#include "tests/support/ScratchFolder.h"

using namespace tamarin;
using tamarin::testing::TEnvScope;
using tamarin::testing::TScratchFolder;

namespace {

// Sets the time zone for the lifetime of the object.
class TZoneScope {
public:
    // The C library keeps its own copy of the zone, so tzset has to follow the change of TZ. FEnv
    // is initialised before the body runs, which gives that order.
    explicit TZoneScope(const char* zone) : FEnv("TZ", zone) { tzset(); }
    // Restores by hand, because FEnv's own destructor runs only after this body: tzset would then
    // still read the temporary zone and keep it for later tests.
    ~TZoneScope() {
        FEnv.Restore();
        tzset();
    }

private:
    TEnvScope FEnv;
};

class FileSystem : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return FScratch.File(name); }
    void Write(const std::string& name, const std::string& text) const { std::ofstream(Path(name)) << text; }
    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name));
        // The empty braces make the end-of-stream iterator. A file that cannot be opened also
        // gives an empty string, so an empty result does not prove that it exists.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TScratchFolder FScratch;
    // Initialised from FScratch, so it has to stay declared after it.
    const std::string FDir = FScratch.Path().string();
};

}  // namespace

TEST(FileNames, PartsOfAPath) {
    struct Case { const char* path; const char* name; const char* filePath; const char* dir; const char* ext; };
    // In every row the file path and the name joined together give the path back. The extension
    // starts at the last dot of the name, and a dot in a folder name does not count, nor does the
    // leading dot of .profile. The directory drops the trailing slash except for the root, where
    // nothing would be left.
    const Case cases[] = {
        {"/a/b.txt", "b.txt", "/a/", "/a", ".txt"},
        {"/a/b.tar.gz", "b.tar.gz", "/a/", "/a", ".gz"},
        {"b.txt", "b.txt", "", "", ".txt"},
        {"/b.txt", "b.txt", "/", "/", ".txt"},
        {"/a.d/b", "b", "/a.d/", "/a.d", ""},
        {"/a/.profile", ".profile", "/a/", "/a", ""},
        {"/a/.config.bak", ".config.bak", "/a/", "/a", ".bak"},
        {"/a/b/", "", "/a/b/", "/a/b", ""},
        {"/a/..", "..", "/a/", "/a", ""},
        {"name.", "name.", "", "", "."},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ExtractFileName(c.path), c.name);
        EXPECT_EQ(ExtractFilePath(c.path), c.filePath);
        EXPECT_EQ(ExtractFileDir(c.path), c.dir);
        EXPECT_EQ(ExtractFileExt(c.path), c.ext);
    }
}

TEST(FileNames, ChangeExtensionAndDelimiters) {
    EXPECT_EQ(ChangeFileExt("/a/b.txt", ".bak"), "/a/b.bak");
    EXPECT_EQ(ChangeFileExt("/a/b", ".bak"), "/a/b.bak");
    EXPECT_EQ(ChangeFileExt("/a.d/b", ".bak"), "/a.d/b.bak");
    EXPECT_EQ(ChangeFileExt("/a/.profile", ".bak"), "/a/.profile.bak");
    EXPECT_EQ(ChangeFileExt("b.tar.gz", ""), "b.tar");

    EXPECT_EQ(IncludeTrailingPathDelimiter("/a"), "/a/");
    EXPECT_EQ(IncludeTrailingPathDelimiter("/a/"), "/a/");
    // An empty path stays empty: adding a slash would turn it into the root.
    EXPECT_EQ(IncludeTrailingPathDelimiter(""), "");
    EXPECT_EQ(ExcludeTrailingPathDelimiter("/a/"), "/a");
    EXPECT_EQ(ExcludeTrailingPathDelimiter("/a//"), "/a");
    EXPECT_EQ(ExcludeTrailingPathDelimiter("/a"), "/a");
    EXPECT_EQ(ExcludeTrailingPathDelimiter("/"), "/");
}

TEST(FileNames, ExpandResolvesDotsLexically) {
    struct Case { const char* path; const char* base; const char* expected; };
    // Each .. removes one level and stops at the root, so three of them from /p/q still give /x. A
    // trailing slash is kept, and an absolute path ignores the base.
    const Case cases[] = {
        {"a/b/../c", "/base", "/base/a/c"},
        {"../../../x", "/p/q", "/x"},
        {"/a/./b//c/", "/ignored", "/a/b/c/"},
        {"..", "/", "/"},
        {".", "/p/q", "/p/q"},
        {"./", "/p/q", "/p/q/"},
        {"/", "/p", "/"},
        {"", "/p", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ExpandFileNameFrom(c.path, c.base), c.expected) << c.path;
}

TEST_F(FileSystem, ExpandAgainstTheCurrentDirectory) {
    // The current directory belongs to the whole process and is put back at the end. The checks in
    // between use EXPECT, so a failure still reaches that step.
    std::string old = GetCurrentDir();
    ASSERT_TRUE(SetCurrentDir(FDir));
    EXPECT_EQ(GetCurrentDir(), FDir);
    EXPECT_EQ(ExpandFileName("x/../y.txt"), FDir + "/y.txt");
    EXPECT_EQ(ExpandFileName("/etc/../usr"), "/usr");
    ASSERT_TRUE(SetCurrentDir(old));
}

TEST_F(FileSystem, FilesAndDirectoriesAreToldApart) {
    Write("f.txt", "x");
    ASSERT_TRUE(ForceDirectories(Path("d")));
    // The links show that both checks judge the target, so a dangling link counts as missing.
    std::filesystem::create_symlink(Path("f.txt"), Path("link-to-file"));
    std::filesystem::create_symlink(Path("d"), Path("link-to-dir"));
    std::filesystem::create_symlink(Path("gone"), Path("dangling"));

    EXPECT_TRUE(FileExists(Path("f.txt")));
    EXPECT_FALSE(FileExists(Path("d")));
    EXPECT_TRUE(FileExists(Path("link-to-file")));
    EXPECT_FALSE(FileExists(Path("link-to-dir")));
    EXPECT_FALSE(FileExists(Path("dangling")));
    EXPECT_FALSE(FileExists(Path("missing")));
    EXPECT_FALSE(FileExists(""));

    EXPECT_TRUE(DirectoryExists(Path("d")));
    EXPECT_TRUE(DirectoryExists(Path("link-to-dir")));
    EXPECT_FALSE(DirectoryExists(Path("f.txt")));
    EXPECT_FALSE(DirectoryExists(Path("missing")));
}

TEST_F(FileSystem, ForceDirectoriesCreatesEveryLevel) {
    EXPECT_TRUE(ForceDirectories(Path("a/b/c/")));
    EXPECT_TRUE(DirectoryExists(Path("a/b/c")));
    EXPECT_TRUE(ForceDirectories(Path("a/b/c")));  // already there
    Write("file", "x");
    EXPECT_FALSE(ForceDirectories(Path("file/sub")));
    EXPECT_FALSE(ForceDirectories(""));
}

TEST_F(FileSystem, DeleteFileRemovesFilesOnly) {
    Write("f.txt", "x");
    ASSERT_TRUE(ForceDirectories(Path("d")));
    // DeleteFile acts on the link itself, unlike DirectoryExists, which follows it to the folder.
    std::filesystem::create_symlink(Path("d"), Path("link"));
    EXPECT_TRUE(DeleteFile(Path("f.txt")));
    EXPECT_FALSE(FileExists(Path("f.txt")));
    EXPECT_FALSE(DeleteFile(Path("f.txt")));
    EXPECT_FALSE(DeleteFile(Path("d")));
    EXPECT_TRUE(DirectoryExists(Path("d")));
    EXPECT_TRUE(DeleteFile(Path("link")));  // the link goes, the directory stays
    EXPECT_TRUE(DirectoryExists(Path("d")));
}

TEST_F(FileSystem, RenameNeverReplacesAFile) {
    Write("old.txt", "old");
    Write("taken.txt", "keep me");
    // The POSIX rename call silently replaces an existing file, so passing the request straight on
    // to it would lose the text of taken.txt.
    EXPECT_FALSE(RenameFile(Path("old.txt"), Path("taken.txt")));
    EXPECT_EQ(Read("taken.txt"), "keep me");
    EXPECT_TRUE(FileExists(Path("old.txt")));

    ASSERT_TRUE(ForceDirectories(Path("sub")));
    EXPECT_TRUE(RenameFile(Path("old.txt"), Path("sub/new.txt")));
    EXPECT_FALSE(FileExists(Path("old.txt")));
    EXPECT_EQ(Read("sub/new.txt"), "old");
    EXPECT_FALSE(RenameFile(Path("missing"), Path("other")));
}

TEST_F(FileSystem, FileAgeIsTheLocalModificationTime) {
    TZoneScope tz("UTC");
    Write("f.txt", "x");
    ASSERT_EQ(::truncate(Path("f.txt").c_str(), 1), 0);
    // 1 000 000 000 seconds after 1970 is 9 September 2001, 01:46:40 UTC.
    struct timespec times[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, Path("f.txt").c_str(), times, 0), 0);
    TDateTime age = 0;
    ASSERT_TRUE(FileAge(Path("f.txt"), age));
    EXPECT_NEAR(age, EncodeDateTime(2001, 9, 9, 1, 46, 40, 0), 1e-9);

    const TDateTime stamp = EncodeDateTime(1995, 7, 14, 12, 34, 56, 0);
    ASSERT_TRUE(FileSetDate(Path("f.txt"), stamp));
    struct stat st;
    ASSERT_EQ(::stat(Path("f.txt").c_str(), &st), 0);
    // Asks the system directly, so that FileSetDate is not judged only by the functions that read
    // the date back.
    EXPECT_EQ(st.st_mtim.tv_sec, 805725296);
    EXPECT_NEAR(FileDateTime(Path("f.txt")), stamp, 1e-9);

    EXPECT_FALSE(FileAge(Path("missing"), age));
    EXPECT_THROW(FileDateTime(Path("missing")), EInOutError);
    EXPECT_FALSE(FileSetDate(Path("missing"), stamp));
}

TEST_F(FileSystem, FileAgeRoundTripsInAZoneWithSummerTime) {
    // A POSIX zone rule, which needs no zone database. The sign is reversed, so CET-1 is one hour
    // ahead of UTC; summer time runs from the last Sunday of March to the last Sunday of October.
    TZoneScope tz("CET-1CEST,M3.5.0,M10.5.0/3");
    Write("f.txt", "x");
    for (TDateTime stamp : {EncodeDateTime(2020, 1, 15, 8, 0, 0, 0), EncodeDateTime(2020, 7, 15, 8, 0, 0, 0)}) {
        ASSERT_TRUE(FileSetDate(Path("f.txt"), stamp));
        EXPECT_NEAR(FileDateTime(Path("f.txt")), stamp, 1e-9);
    }
    // 15 July 2020, 08:00 in summer time is 06:00 UTC.
    EXPECT_EQ(LocalDateTimeToUnix(EncodeDateTime(2020, 7, 15, 8, 0, 0, 0)), 1594792800.0);
}

TEST(UserConfig, FollowsXdgConfigHomeElseHome) {
    {
        TEnvScope xdg("XDG_CONFIG_HOME", "/tmp/tamarin-xdg-test/");
        TEnvScope home("HOME", "/tmp/tamarin-home-test");
        EXPECT_EQ(UserConfigDir(), "/tmp/tamarin-xdg-test/tamarin");
        EXPECT_FALSE(DirectoryExists("/tmp/tamarin-xdg-test"));
    }
    // A variable that is unset, empty or holds a relative path counts as not given, and HOME
    // decides. The cast gives the null the same type as the strings, which the list needs.
    for (const char* value : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        TEnvScope xdg("XDG_CONFIG_HOME", value);
        TEnvScope home("HOME", "/tmp/tamarin-home-test");
        EXPECT_EQ(UserConfigDir(), "/tmp/tamarin-home-test/.config/tamarin") << (value ? value : "(unset)");
    }
}

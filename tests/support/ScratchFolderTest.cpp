// The scratch folder guard and the environment scope the other tests stand on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "tests/support/EnvScope.h"
#include "tests/support/ScratchFolder.h"

namespace tamarin::testing {
namespace {

namespace fs = std::filesystem;

// Checks the scratch folder guard and the environment scope from outside, through the file system
// and the process environment, before and after their scopes close. A path is copied out of its
// guard while the guard lives, so that the folder can still be looked for afterwards. The
// environment cases nest scopes on one variable, and Env tells an unset variable (nullopt) from an
// empty one.
std::optional<std::string> Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
}

TEST(ScratchFolder, EachGuardHasAFolderOfItsOwnAndTakesAllOfItAway) {
    fs::path first, second;
    {
        const TScratchFolder a, b;
        first = a.Path();
        second = b.Path();
        EXPECT_NE(first, second);
        EXPECT_TRUE(fs::is_directory(first));
        EXPECT_TRUE(fs::is_empty(first));
        // With a file two levels down, a removal that only works on empty folders would leave
        // first behind.
        fs::create_directories(first / "deep" / "er");
        std::ofstream(a.File("deep/er/file.txt")) << "kept until the guard goes";
        fs::create_symlink(second, first / "link");  // a link out is removed, not followed
    }
    EXPECT_FALSE(fs::exists(first));
    EXPECT_FALSE(fs::exists(second));
}

TEST(ScratchFolder, GoesAlsoWhenTheTestThrows) {
    fs::path path;
    try {
        const TScratchFolder scratch;
        path = scratch.Path();
        std::ofstream(scratch.File("half-written")) << "x";
        throw std::runtime_error("an assertion in a helper");
    } catch (const std::runtime_error&) {
    }
    // An empty path does not exist either, so without this check the next line would pass even if
    // no folder had been made.
    ASSERT_FALSE(path.empty());
    EXPECT_FALSE(fs::exists(path));
}

TEST(ScratchFolder, LiesUnderTmpdirElseTmp) {
    const TScratchFolder outer;
    {
        const TEnvScope tmpdir("TMPDIR", outer.Path().c_str());
        const TScratchFolder inner;
        EXPECT_EQ(inner.Path().parent_path(), outer.Path());
    }
    // Unset and empty must both fall back to /tmp. The expected side is made canonical, so a /tmp
    // that is itself a link is compared by its target.
    for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
        const TEnvScope tmpdir("TMPDIR", unset);
        const TScratchFolder inTmp;
        EXPECT_EQ(inTmp.Path().parent_path(), fs::canonical("/tmp"));
    }
}

TEST(ScratchFolder, BecomesHomeAndGivesTheVariablesBackWhenItGoes) {
    // One variable with a known value and one that is unset, so that both ways of restoring are
    // seen below.
    const TEnvScope home("HOME", "/before/home");
    const TEnvScope cache("XDG_CACHE_HOME", nullptr);
    {
        TScratchFolder scratch;
        scratch.BecomeHome();
        EXPECT_EQ(Env("HOME"), scratch.File("home"));
        EXPECT_EQ(Env("XDG_CONFIG_HOME"), scratch.File("config"));
        EXPECT_EQ(Env("XDG_CACHE_HOME"), scratch.File("cache"));
        EXPECT_EQ(Env("XDG_DATA_HOME"), scratch.File("data"));
    }
    EXPECT_EQ(Env("HOME"), "/before/home");
    EXPECT_EQ(Env("XDG_CACHE_HOME"), std::nullopt);
}

TEST(EnvScope, SetsOrUnsetsAndRestoresWhatWasThere) {
    const TEnvScope outer("TAMARIN_TEST_VARIABLE", "outer");
    {
        const TEnvScope unset("TAMARIN_TEST_VARIABLE", nullptr);
        EXPECT_EQ(Env("TAMARIN_TEST_VARIABLE"), std::nullopt);
        {
            TEnvScope inner("TAMARIN_TEST_VARIABLE", "inner");
            EXPECT_EQ(Env("TAMARIN_TEST_VARIABLE"), "inner");
            // Goes back to what inner found, which is unset because of the scope around it, not to
            // the outermost value.
            inner.Restore();
            EXPECT_EQ(Env("TAMARIN_TEST_VARIABLE"), std::nullopt) << "restored early";
            ::setenv("TAMARIN_TEST_VARIABLE", "changed after", 1);
        }
        EXPECT_EQ(Env("TAMARIN_TEST_VARIABLE"), "changed after") << "an early restore is the only one";
    }
    EXPECT_EQ(Env("TAMARIN_TEST_VARIABLE"), "outer");
}

}  // namespace
}  // namespace tamarin::testing

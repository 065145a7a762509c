#pragma once
// A folder of a test's own: made unique (mkdtemp) under TMPDIR, or /tmp, when
// the guard is made, and removed with all it holds when the guard goes, also
// when an assertion failed, the test threw or skipped. Usable as a member of a
// fixture or as a local.
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <list>
#include <string>
#include <system_error>
#include <vector>

#include "tests/support/EnvScope.h"

namespace tamarin::testing {

class TScratchFolder {
public:
    TScratchFolder() : FPath(MakeUnique()) {}
    ~TScratchFolder() {
        while (!FEnv.empty()) FEnv.pop_back();  // HOME and the XDG folders point back first
        std::error_code ignored;
        std::filesystem::remove_all(FPath, ignored);
    }
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    // The folder, by its canonical path.
    const std::filesystem::path& Path() const { return FPath; }
    // A path inside the folder.
    std::string File(const std::string& name) const { return (FPath / name).string(); }

    // While the guard lives, HOME is <folder>/home and XDG_CONFIG_HOME,
    // XDG_CACHE_HOME and XDG_DATA_HOME are <folder>/config, cache and data,
    // so that what reads or writes per-user files stays in here. None of
    // them is created.
    void BecomeHome() {
        for (const auto& [name, sub] : {std::pair{"HOME", "home"}, std::pair{"XDG_CONFIG_HOME", "config"},
                                        std::pair{"XDG_CACHE_HOME", "cache"}, std::pair{"XDG_DATA_HOME", "data"}})
            FEnv.emplace_back(name, File(sub).c_str());
    }

private:
    static std::filesystem::path MakeUnique() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && tmp[0] ? tmp : "/tmp") + "/tamarin-test-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (!::mkdtemp(buffer.data()))
            throw std::system_error(errno, std::generic_category(), "cannot make a scratch folder " + pattern);
        return std::filesystem::canonical(buffer.data());
    }

    std::filesystem::path FPath;
    std::list<TEnvScope> FEnv;  // set in order, restored last first
};

}  // namespace tamarin::testing

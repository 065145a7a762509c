#pragma once
// fontconfig reads and may write per-user files: every test program that
// draws text points HOME and the XDG folders at a scratch directory before
// its first test, and removes it at the end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

class TFontScratchHome : public ::testing::Environment {
public:
    void SetUp() override {
        FDir = std::filesystem::temp_directory_path() / ("tamarin-fonthome-" + std::to_string(::getpid()));
        std::filesystem::create_directories(FDir);
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
            ::setenv(name, FDir.c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(FDir); }

private:
    std::filesystem::path FDir;
};

inline ::testing::Environment* const FontScratchHome = ::testing::AddGlobalTestEnvironment(new TFontScratchHome);

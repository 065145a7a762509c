#pragma once
// A private configuration folder for each test: XDG_CONFIG_HOME and HOME
// point into a fresh temporary directory, restored afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "host/core/AtomicFile.h"

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/tamarin-settings-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        root = tmpl;
        Save("XDG_CONFIG_HOME", savedXdg);
        Save("HOME", savedHome);
        ::setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
        ::setenv("HOME", (root + "/home").c_str(), 1);
        configDir = root + "/config/tamarin";
    }
    void TearDown() override {
        Restore("XDG_CONFIG_HOME", savedXdg);
        Restore("HOME", savedHome);
        std::filesystem::remove_all(root);
    }

    std::string Path(const std::string& name) const { return root + "/" + name; }
    static void WriteRaw(const std::string& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    static std::string ReadRaw(const std::string& path) { return tamarin::ReadFileBytes(path); }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

    std::string root;
    std::string configDir;

private:
    static void Save(const char* var, std::optional<std::string>& slot) {
        if (const char* v = std::getenv(var)) slot = v;
    }
    static void Restore(const char* var, const std::optional<std::string>& slot) {
        if (slot) ::setenv(var, slot->c_str(), 1);
        else ::unsetenv(var);
    }
    std::optional<std::string> savedXdg, savedHome;
};

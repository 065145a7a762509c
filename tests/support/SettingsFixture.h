#pragma once
// A private configuration folder for each test: a scratch folder is HOME and
// the XDG folders (XDG_CONFIG_HOME is root/config), restored afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/core/AtomicFile.h"
#include "tests/support/ScratchFolder.h"

class SettingsTest : public ::testing::Test {
protected:
    SettingsTest() { FScratch.BecomeHome(); }

    std::string Path(const std::string& name) const { return FScratch.File(name); }
    static void WriteRaw(const std::string& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    static std::string ReadRaw(const std::string& path) { return tamarin::ReadFileBytes(path); }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

    tamarin::testing::TScratchFolder FScratch;
    std::string root = FScratch.Path().string();
    std::string configDir = root + "/config/tamarin";
};

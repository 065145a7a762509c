// INI files: a file of any bytes is read section by section and key by key;
// then one value is written and read back, and the rest of the file must be
// seen as before.
#include <algorithm>
#include <fstream>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "host/core/Exceptions.h"
#include "host/core/Strings.h"
#include "host/settings/ConfigFolder.h"
#include "host/settings/IniFiles.h"

using namespace tamarin;

namespace {

// Every section with every Key=Value line, as the reader sees the file.
std::string Snapshot(const TIniFile& ini) {
    TStringList sections, values;
    ini.ReadSections(sections);
    std::string out;
    for (int i = 0; i < sections.Count(); ++i) {
        ini.ReadSectionValues(sections[i], values);
        out += "[" + sections[i] + "]\n" + values.Text();
    }
    return out;
}

constexpr const char* kIniName = "fuzz.ini";  // a bare name: in the configuration folder

const std::string& IniPath() {
    static const std::string path = [] {
        std::string folder = fuzz::UsePrivateConfigFolder();
        settings::ForceFolder(folder);
        return folder + "/" + kIniName;
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    IniPath();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(IniPath(), std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    TIniFile ini(kIniName);
    fuzz::Require(ini.FileName() == IniPath(), "a bare name lives in the configuration folder");
    TStringList sections, keys;
    ini.ReadSections(sections);
    // Every call reads the whole file again: a few sections and keys are enough.
    constexpr int kLooked = 4;
    for (int i = 0; i < std::min(sections.Count(), kLooked); ++i) {
        ini.ReadSection(sections[i], keys);
        for (int k = 0; k < std::min(keys.Count(), kLooked); ++k) {
            ini.ReadString(sections[i], keys[k], "");
            ini.ReadInteger(sections[i], keys[k], 0);
            ini.ReadBool(sections[i], keys[k], false);
            fuzz::Require(ini.ValueExists(sections[i], keys[k]), "a listed key exists");
        }
        fuzz::Require(ini.SectionExists(sections[i]), "a listed section exists");
    }

    // A value written reads back; a new section, erased again, leaves
    // everything that was there as it was.
    const char* const section = "Fuzz Section";
    const bool hadSection = ini.SectionExists(section);
    const std::string before = Snapshot(ini);
    try {
        ini.WriteString(section, "Fuzz Key", "written value");
    } catch (const EIniFileException&) {
        return 0;  // the write failed (full disk, say); the file stays as it was
    }
    fuzz::Require(ini.ReadString(section, "Fuzz Key", "") == "written value", "a written value reads back");
    if (!hadSection) {
        ini.EraseSection(section);
        fuzz::Require(Snapshot(ini) == before, "writing and erasing a new section leaves the rest as it was");
    }
    return 0;
}

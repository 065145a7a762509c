/*
 * Lets a settings entry work with a file class that need not derive from TKELSettingsStore: the
 * template holds the file object and hands the calls on to it unchanged. The file lives exactly as
 * long as its wrapper, so destroying the store destroys the file object too.
 */
#pragma once
// The settings entries' face of TIniFile and TRegIniFile.
#include <utility>

#include "system/KELSettingsEntry.h"

namespace tamarin {

template <class File>
class TKELSettingsStoreOf : public TKELSettingsStore {
public:
    // The arguments go straight to File's constructor, so whatever constructs a File constructs
    // the store.
    template <class... A>
    explicit TKELSettingsStoreOf(A&&... args) : FFile(std::forward<A>(args)...) {}
    std::string ReadString(const std::string& section, const std::string& name, const std::string& def) override {
        return FFile.ReadString(section, name, def);
    }
    void WriteString(const std::string& section, const std::string& name, const std::string& value) override {
        FFile.WriteString(section, name, value);
    }
    std::int32_t ReadInteger(const std::string& section, const std::string& name, std::int32_t def) override {
        return FFile.ReadInteger(section, name, def);
    }
    void WriteInteger(const std::string& section, const std::string& name, std::int32_t value) override {
        FFile.WriteInteger(section, name, value);
    }
    bool ReadBool(const std::string& section, const std::string& name, bool def) override {
        return FFile.ReadBool(section, name, def);
    }
    void WriteBool(const std::string& section, const std::string& name, bool value) override {
        FFile.WriteBool(section, name, value);
    }
    void EraseSection(const std::string& section) override { FFile.EraseSection(section); }
    void DeleteKey(const std::string& section, const std::string& name) override { FFile.DeleteKey(section, name); }
    void Close() override {
        // Decided when the template is instantiated: a File with CloseKey has it called, any other
        // compiles without it and Close does nothing.
        if constexpr (requires { FFile.CloseKey(); }) FFile.CloseKey();
    }

private:
    File FFile;
};

}  // namespace tamarin

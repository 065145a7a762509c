#pragma once
// TKELRegEntry: one subkey (Section) of a registry key (Area) under
// HKEY_CURRENT_USER, through TRegIniFile: names are values of the subkey.
// See KELSettingsEntry.h.
#include "system/KELSettingsEntry.h"

namespace tamarin {

class TKELRegEntry : public TKELSettingsEntry {
    TAMARIN_CLASS(TKELRegEntry, TKELSettingsEntry)
public:
    explicit TKELRegEntry(TComponent* AOwner);
    const std::string& Area() const { return StoreName(); }
    void setfile(const std::string& Value) { SetStoreName(Value); }
    // Removes the named value of the section.
    void DeleteKey(const std::string& Name) { DeleteValue(Name); }

protected:
    std::unique_ptr<TKELSettingsStore> OpenStore() override;
    [[noreturn]] void Refuse(const std::string& message) const override;
};

}  // namespace tamarin

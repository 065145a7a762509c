#pragma once
// TKELINIEntry: one section of an INI file (TIniFile on Filename; a bare
// name lives in the user's configuration folder). See KELSettingsEntry.h.
#include "system/KELSettingsEntry.h"

namespace tamarin {

class TKELINIEntry : public TKELSettingsEntry {
    TAMARIN_CLASS(TKELINIEntry, TKELSettingsEntry)
public:
    explicit TKELINIEntry(TComponent* AOwner);
    const std::string& Filename() const { return StoreName(); }
    void setfile(const std::string& Value) { SetStoreName(Value); }

protected:
    std::unique_ptr<TKELSettingsStore> OpenStore() override;
    [[noreturn]] void Refuse(const std::string& message) const override;
};

}  // namespace tamarin

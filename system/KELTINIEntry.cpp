/*
 * Ties the shared settings-entry base to INI files by supplying the store it works on and the
 * exception it raises.
 */
#include "system/KELTINIEntry.h"

#include "host/settings/IniFiles.h"
#include "host/core/Exceptions.h"
#include "system/KELSettingsStores.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELINIEntry) {
    using E = TKELINIEntry;
    // The constructor passes the same default name to the base, so change both together.
    published.add("Filename", &E::Filename, &E::setfile).Default("FILE.INI");
    published.event("OnError", &E::OnError);
    published.add("Section", &E::Section, &E::SetSection).Default("ENTRY1");
}

TKELINIEntry::TKELINIEntry(TComponent* AOwner)
    : TKELSettingsEntry(AOwner, "FILE.INI", "Please specify both Filename and Section for TINIEntry") {}

std::unique_ptr<TKELSettingsStore> TKELINIEntry::OpenStore() {
    // Filename is read at this moment; a store opened earlier keeps its own file.
    return std::make_unique<TKELSettingsStoreOf<TIniFile>>(Filename());
}

void TKELINIEntry::Refuse(const std::string& message) const { throw EIniFileException(message); }

}  // namespace tamarin

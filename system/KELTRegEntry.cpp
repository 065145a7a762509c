/*
 * Puts the registry behind the shared settings entry: the base class holds the key name, and the
 * overrides here supply the store it works on and the type of exception it raises.
 */
#include "system/KELTRegEntry.h"

#include "host/settings/Registry.h"
#include "host/core/Exceptions.h"
#include "system/KELSettingsStores.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELRegEntry) {
    using E = TKELRegEntry;
    published.add("Area", &E::Area, &E::setfile).Default("\\Software\\Company\\Product");
    published.event("OnError", &E::OnError);
    published.add("Section", &E::Section, &E::SetSection).Default("ENTRY1");
}

TKELRegEntry::TKELRegEntry(TComponent* AOwner)
    : TKELSettingsEntry(AOwner, "\\Software\\Company\\Product", "Please specify both Filename and Section for TRegEntry") {}

std::unique_ptr<TKELSettingsStore> TKELRegEntry::OpenStore() {
    // Area is read at the time of the call, so a changed Area counts from the next store opened.
    return std::make_unique<TKELSettingsStoreOf<TRegIniFile>>(Area(), HKEY_CURRENT_USER);
}

void TKELRegEntry::Refuse(const std::string& message) const { throw ERegistryException(message); }

}  // namespace tamarin

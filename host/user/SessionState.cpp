#include "host/user/SessionState.h"

#include "host/user/WindowObject.h"

namespace tamarin {

using namespace user_internal;

TSessionEntry& SessionEntryOf(std::type_index type, std::unique_ptr<TSessionEntry> (*make)()) {
    auto& entries = State().SessionEntries;
    auto it = entries.find(type);
    if (it == entries.end()) it = entries.emplace(type, make()).first;
    return *it->second;
}

namespace user_internal {

void ResetSessionEntries() {
    // Moved out first: a entry that is destroyed finds the table empty.
    auto entries = std::move(State().SessionEntries);
    State().SessionEntries.clear();
}

}  // namespace user_internal

}  // namespace tamarin

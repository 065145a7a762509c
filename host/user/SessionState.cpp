#include "host/user/SessionState.h"

#include "host/user/WindowObject.h"

namespace tamarin {

using namespace user_internal;

TSessionPart& SessionPartOf(std::type_index type, std::unique_ptr<TSessionPart> (*make)()) {
    auto& parts = State().SessionParts;
    auto it = parts.find(type);
    if (it == parts.end()) it = parts.emplace(type, make()).first;
    return *it->second;
}

namespace user_internal {

void ResetSessionParts() {
    // Moved out first: a part that is destroyed finds the table empty.
    auto parts = std::move(State().SessionParts);
    State().SessionParts.clear();
}

}  // namespace user_internal

}  // namespace tamarin

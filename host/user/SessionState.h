#pragma once
// What a unit remembers for the length of a session of the window layer: the
// control that holds the mouse, the drag or pop-up menu in progress, Alt
// pressed on its own. Each unit keeps its own entry, a type of its own derived
// from TSessionEntry; the entries live with the window layer's state, and
// ResetWindowLayer forgets them with the windows, so that the next session
// starts from fresh entries.
//
//   struct TCurrentDrag : TSessionEntry { TDragSession* Session = nullptr; };
//   SessionEntry<TCurrentDrag>().Session = &session;
//
// A loop that keeps a entry's pointer to itself asks for the entry again when
// it ends (the session may have ended while it ran) and clears only its own.
#include <memory>
#include <type_traits>
#include <typeindex>

namespace tamarin {

class TSessionEntry {
public:
    virtual ~TSessionEntry() = default;
};

// The entry of that type, made by make on its first use in the session.
TSessionEntry& SessionEntryOf(std::type_index type, std::unique_ptr<TSessionEntry> (*make)());

template <class T>
T& SessionEntry() {
    static_assert(std::is_base_of_v<TSessionEntry, T>);
    return static_cast<T&>(SessionEntryOf(typeid(T), []() -> std::unique_ptr<TSessionEntry> { return std::make_unique<T>(); }));
}

}  // namespace tamarin

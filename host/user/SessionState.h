#pragma once
// What a unit remembers for the length of a session of the window layer: the
// control that holds the mouse, the drag or pop-up menu in progress, Alt
// pressed on its own. Each unit keeps its own part, a type of its own derived
// from TSessionPart; the parts live with the window layer's state, and
// ResetWindowLayer forgets them with the windows, so that the next session
// starts from fresh parts.
//
//   struct TCurrentDrag : TSessionPart { TDragSession* Session = nullptr; };
//   SessionPart<TCurrentDrag>().Session = &session;
//
// A loop that keeps a part's pointer to itself asks for the part again when
// it ends (the session may have ended while it ran) and clears only its own.
#include <memory>
#include <type_traits>
#include <typeindex>

namespace tamarin {

class TSessionPart {
public:
    virtual ~TSessionPart() = default;
};

// The part of that type, made by make on its first use in the session.
TSessionPart& SessionPartOf(std::type_index type, std::unique_ptr<TSessionPart> (*make)());

template <class T>
T& SessionPart() {
    static_assert(std::is_base_of_v<TSessionPart, T>);
    return static_cast<T&>(SessionPartOf(typeid(T), []() -> std::unique_ptr<TSessionPart> { return std::make_unique<T>(); }));
}

}  // namespace tamarin

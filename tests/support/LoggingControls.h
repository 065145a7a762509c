#pragma once
// Controls that log, as "<Name>:<what>", the notifications they get (mouse
// enter and leave, focus, size and move), mouse presses, clicks and paints,
// in one log for the test to compare. TLogging<Base> wraps any control class.
#include <string>
#include <vector>

#include "host/vcl/Vcl.h"

namespace tamarin::testing {

inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

inline const char* NoteName(UINT msg) {
    switch (msg) {
        case CM_MOUSEENTER: return "enter";
        case CM_MOUSELEAVE: return "leave";
        case CM_ENTER: return "CM_ENTER";
        case CM_EXIT: return "CM_EXIT";
        case WM_SIZE: return "WM_SIZE";
        case WM_MOVE: return "WM_MOVE";
        default: return nullptr;
    }
}

template <class Base>
class TLogging : public Base {
public:
    using Base::Base;
    // Paint fills the control with it, unless clNone.
    TColor PaintColor = clNone;
    void Dispatch(TMessage& m) override {
        if (const char* n = NoteName(m.Msg)) Events().push_back(this->Name() + ":" + n);
        Base::Dispatch(m);
    }
    void Click() override {
        Events().push_back(this->Name() + ":Click");
        Base::Click();
    }
    void DblClick() override {
        Events().push_back(this->Name() + ":DblClick");
        Base::DblClick();
    }

protected:
    void MouseDown(TMouseButton b, TShiftState s, int x, int y) override {
        Events().push_back(this->Name() + ":MouseDown" + (this->MouseCapture() ? "(captured)" : ""));
        Base::MouseDown(b, s, x, y);
    }
    void MouseUp(TMouseButton b, TShiftState s, int x, int y) override {
        Events().push_back(this->Name() + ":MouseUp");
        Base::MouseUp(b, s, x, y);
    }
    void Paint() override {
        Events().push_back(this->Name() + ":Paint");
        if (PaintColor != clNone) {
            this->Canvas()->Brush()->SetColor(PaintColor);
            this->Canvas()->FillRect({0, 0, this->Width(), this->Height()});
        }
    }
};

}  // namespace tamarin::testing

/*
 * Lets tests act on controls through the window layer with no real screen, user or passing time.
 * The input helpers turn a point on a control into screen coordinates, inject the event and pump
 * the queue, so its messages are handled when they return. Controls built on TLogging add what
 * happens to them to the shared list in Events, which tests can then compare in order. VclTest
 * sets up the layer, clock and application, and FormTest adds a hidden form on top.
 */
#pragma once
// A fresh window layer, a manual clock and an application per test; test
// controls that log the notifications they get; input helpers that act like
// a user at a control.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/core/Clock.h"
#include "host/user/User.h"
#include "host/vcl/Vcl.h"

namespace tamarin::testing {

// One list for the whole program, even when several source files include this header. It grows
// until VclTest::SetUp clears it.
inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Returns nullptr for a message that is not to be logged, which Dispatch uses as its filter.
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

// Logs "<Name>:<what>" for the notifications above, mouse events, clicks and paints.
template <class Base>
class TLogging : public Base {
public:
    using Base::Base;
    // clNone means that Paint logs but fills nothing.
    TColor PaintColor = clNone;
    void Dispatch(TMessage& m) override {
        // Logged before the base class acts, so a note comes ahead of those that the handling
        // itself causes. A box named Box1 gives "Box1:enter".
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
        // Records whether the mouse was already captured when the handler was called.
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

class TTestBox : public TLogging<TCustomControl> {
    TAMARIN_CLASS(TTestBox, TLogging<TCustomControl>)
public:
    explicit TTestBox(TComponent* owner) : TLogging(owner) {
        // Lets tests place other controls on the box.
        FControlStyle.Include(csAcceptsControls);
        SetTabStop(true);
    }
};

class TTestShape : public TLogging<TGraphicControl> {
    TAMARIN_CLASS(TTestShape, TLogging<TGraphicControl>)
public:
    explicit TTestShape(TComponent* owner) : TLogging(owner) {}
};

class VclTest : public ::testing::Test {
protected:
    TManualClock FClock;
    // Must follow FClock, which it refers to: members are built in this order and destroyed in
    // reverse.
    TClockScope FClockScope{FClock};
    std::unique_ptr<TApplication> FApp;
    TWaitForInput FOldWait;

    void SetUp() override {
        // Clears what an earlier test may have left before the application is created.
        ResetWindowLayer();
        Events().clear();
        FApp = std::make_unique<TApplication>(nullptr);
        // Headless: with nothing queued, nothing can arrive.
        FOldWait = SetWaitForInput([] { return TWaitOutcome::NothingCanArrive; });
    }
    void TearDown() override {
        SetModalIdleHook(nullptr);
        SetWaitForInput(FOldWait);
        // Frees the application with the forms it owns while the window layer still holds their
        // windows. The reset comes after.
        FApp.reset();
        ResetWindowLayer();
    }

    TForm* NewForm(int w = 300, int h = 200) {
        auto* f = new TForm(FApp.get());
        // Without a border the client area is the full w by h.
        f->SetBorderStyle(bsNone);
        f->SetBounds(10, 10, w, h);
        return f;
    }
    template <class T>
    T* Add(TWinControl* parent, const std::string& name, int x, int y, int w, int h) {
        // The enclosing form becomes the owner, so the control can be found and written as part of
        // it. With no form around, the parent owns it.
        auto* c = new T(GetParentForm(parent) ? static_cast<TComponent*>(GetParentForm(parent)) : parent);
        c->SetName(name);
        c->SetParent(parent);
        c->SetBounds(x, y, w, h);
        return c;
    }
    void Pump() { FApp->ProcessMessages(); }
    static TPoint At(TControl* c, int x, int y) { return c->ClientToScreen({x, y}); }
    void MoveTo(TControl* c, int x, int y) {
        TPoint p = At(c, x, y);
        InjectMouseMove(p.x, p.y);
        Pump();
    }
    void Press(TControl* c, int x, int y) {
        TPoint p = At(c, x, y);
        InjectMouseDown(TInputButton::Left, p.x, p.y);
        Pump();
    }
    void Release(TControl* c, int x, int y) {
        TPoint p = At(c, x, y);
        InjectMouseUp(TInputButton::Left, p.x, p.y);
        Pump();
    }
    void ClickAt(TControl* c, int x, int y) {
        // Each half pumps the queue, so the press is handled before the release is injected. Two
        // calls with no clock step between them can make a double click.
        Press(c, x, y);
        Release(c, x, y);
    }
    void Key(UINT vk) {
        InjectKeyDown(vk);
        InjectKeyUp(vk);
        Pump();
    }
    // Types text into the focused control.
    void Type(std::string_view text) {
        InjectText(text);
        Pump();
    }
    // A key with a modifier held: Chord(VK_CONTROL, 'C').
    void Chord(UINT modifier, UINT vk) {
        // The modifier goes down first and up last, so it is held for the whole of the other key.
        InjectKeyDown(modifier);
        InjectKeyDown(vk);
        InjectKeyUp(vk);
        InjectKeyUp(modifier);
        Pump();
    }
    static std::uint32_t PixelOf(TForm* f, int x, int y) {
        // Captures the whole window on each call. To read many pixels, take one capture and use At
        // on it.
        TSurface s = CaptureWindowPixels(f->Handle(), false);
        return s.At(x, y);
    }
};

// A test on one form named Form1 of the given client size, not yet shown.
class FormTest : public VclTest {
protected:
    // Just keeps the size, because the form needs FApp, which exists only once SetUp has run.
    explicit FormTest(int w = 300, int h = 200) : FFormWidth(w), FFormHeight(h) {}
    TForm* FForm = nullptr;
    void SetUp() override {
        VclTest::SetUp();
        FForm = NewForm(FFormWidth, FFormHeight);
        FForm->SetName("Form1");
    }
    void ShowForm() {
        FForm->Show();
        Pump();
    }

private:
    int FFormWidth, FFormHeight;
};

using Strings = std::vector<std::string>;

}  // namespace tamarin::testing

#pragma once
// Tests of controls on forms, each on a headless session of its own: a
// virtual screen, a manual clock (FClock), beeps recorded, an application
// (FApp) and FLog for what the test's own handlers note. FormTest adds one
// form, Form1, to drop controls on. The input helpers act like a user at a
// control, in its client coordinates, and pump after each step; the pixel
// helpers read what the form shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/backend/headless/HeadlessBackend.h"
#include "host/user/User.h"
#include "host/vcl/Vcl.h"
#include "tests/support/FontHome.h"
#include "tests/support/LoggingControls.h"
#include "tests/support/PixelProbe.h"

namespace tamarin::testing {

using Strings = std::vector<std::string>;

class VclTest : public ::testing::Test {
protected:
    THeadlessBackend FBackend;
    TManualClock& FClock = *FBackend.ManualClock();
    std::unique_ptr<TApplication> FApp = std::make_unique<TApplication>(nullptr);
    Strings FLog;

    VclTest() { Events().clear(); }
    // The forms go before the session does.
    void TearDown() override { FApp.reset(); }

    // A borderless form at (10, 10) of the application, not yet shown.
    TForm* NewForm(int w = 300, int h = 200) {
        auto* f = new TForm(FApp.get());
        f->SetBorderStyle(bsNone);
        f->SetBounds(10, 10, w, h);
        return f;
    }
    // A control named name on parent, owned by parent's form (or by parent).
    template <class T>
    T* Add(TWinControl* parent, const std::string& name, int x, int y, int w, int h) {
        auto* c = new T(GetParentForm(parent) ? static_cast<TComponent*>(GetParentForm(parent)) : parent);
        c->SetName(name);
        c->SetParent(parent);
        c->SetBounds(x, y, w, h);
        return c;
    }

    void Pump() { FBackend.Pump(); }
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
        InjectKeyDown(modifier);
        InjectKeyDown(vk);
        InjectKeyUp(vk);
        InjectKeyUp(modifier);
        Pump();
    }
    static std::uint32_t PixelOf(TForm* f, int x, int y) { return TPixelProbe(f).At(x, y); }
};

// A test on one form named Form1 of the given client size, not yet shown.
// Controls dropped on it with Put are read back in their own coordinates.
class FormTest : public VclTest {
protected:
    explicit FormTest(int w = 300, int h = 200) : FForm(NewForm(w, h)) { FForm->SetName("Form1"); }
    TForm* FForm;

    void ShowForm() {
        FForm->Show();
        Pump();
    }
    // A control named name on the form at (x, y), w x h.
    template <class T>
    T* Put(const std::string& name, int x, int y, int w, int h) {
        return Add<T>(FForm, name, x, y, w, h);
    }
    // A control named name on the form at (x, y), in the size it gives itself.
    template <class T>
    T* Put(const std::string& name, int x, int y) {
        auto* c = new T(FForm);
        c->SetName(name);
        c->SetParent(FForm);
        c->SetLeft(x);
        c->SetTop(y);
        return c;
    }
    // The pixel at (x, y) of control c (a child of the form) as it shows.
    std::uint32_t Px(TControl* c, int x, int y) const { return PixelOf(FForm, c->Left() + x, c->Top() + y); }
    // The box, in c's coordinates, of c's pixels in colour, margin pixels in
    // from its edges; nullopt when there is none.
    std::optional<TRect> Ink(TControl* c, TColor colour, int margin = 0) const {
        const TRect area{c->Left() + margin, c->Top() + margin, c->Left() + c->Width() - margin,
                         c->Top() + c->Height() - margin};
        std::optional<TRect> box = TPixelProbe(FForm).InkOf(area, colour);
        if (box) OffsetRect(*box, -c->Left(), -c->Top());
        return box;
    }
};

}  // namespace tamarin::testing

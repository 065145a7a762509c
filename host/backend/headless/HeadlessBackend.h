#pragma once
// The headless backend: a virtual screen in memory, a manual clock, and a
// driver that acts like a person at the keyboard and mouse. The default for
// tests and for `tamarin render`.
//
// A THeadlessBackend is a session: while it lives, the window layer works on
// a virtual screen of its size (the top-level windows composed onto it with
// ComposeScreen), time stands still unless the session advances it (a
// TManualClock is installed unless the options say otherwise), and every
// message loop waits through the session's wait function, which never
// blocks: when no message is pending and nothing can come (no dialog script
// left for the modal form that waits, no timer the real clock will bring
// due), a modal loop ends with EInvalidOperation naming the form's caption
// instead of hanging. The session installs no message-wait hook, so the
// window layer's own loops (the move/size loop, popup menus) end as soon as
// their queue is empty.
//
// The session starts and ends with a fresh window layer
// (ResetWindowLayer): free the forms of a session before it ends.
//
// Driver: each step injects what a user does through the window layer
// (InjectMouse*, InjectKey*, InjectText) and then pumps messages
// (Application->ProcessMessages), so that when a step returns its messages,
// paints included, have been handled. Points at a control are in its client
// coordinates; a bare TPoint is a screen point. Drag injects the press, the
// moves and the release before pumping, so window-layer loops entered on the
// press (moving a window by its caption) see the whole gesture.
//
// Dialog scripts: OnDialog(match, action) answers a modal form whose caption
// or class name (the control class, or the window class) equals match. On
// each idle turn of a modal loop the first script that matches and is still
// available runs with a THeadlessDialog for the form: a plain script is
// used once; a repeating one (Repeating()) runs once for each time a
// matching dialog is shown. While a script is still available for the
// waiting form, the wait reports that input may come, so several scripts can
// answer one dialog in turn.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Clock.h"
#include "host/system/Sound.h"
#include "host/gdi/Surface.h"
#include "host/user/Input.h"
#include "host/user/MessageQueue.h"
#include "host/user/WindowObserver.h"
#include "host/vcl/Application.h"

namespace tamarin {

class TControl;
class TCustomForm;
class TWinControl;
class THeadlessBackend;

struct THeadlessOptions {
    int ScreenWidth = 1024;
    int ScreenHeight = 768;
    // False: keep the clock in force (the system clock for a program); the
    // wait then sleeps until the next timer when one is set.
    bool ManualClock = true;
    // True: the session's beeps are recorded (Sounds()), not played, unless
    // a sound service other than the machine's is in force already.
    bool RecordSounds = true;
};

// Where a mouse step acts: a control and a point in its client area (its
// centre when no point is given), or a point on the screen.
struct TMouseTarget {
    TMouseTarget(TControl* control);  // the centre of its client area
    TMouseTarget(TControl* control, int x, int y);
    TMouseTarget(TPoint screen);
    TPoint Screen() const;

    TControl* Control = nullptr;
    TPoint Point;
    bool Centre = false;
};

// The modal form a script acts on, with helpers that work like a user.
// Every helper pumps messages after acting. A helper that cannot do what
// it is asked (no such button, no such edit) raises EInvalidOperation
// naming the dialog; raised from a script it ends the modal loop.
class THeadlessDialog {
public:
    THeadlessDialog(THeadlessBackend& backend, TCustomForm* form) : FBackend(backend), FForm(form) {}

    TCustomForm* Form() const { return FForm; }
    THeadlessBackend& Backend() const { return FBackend; }
    std::string Caption() const;
    std::string ClassName() const;
    // The caption and then the text of every visible control, depth first
    // in creation order, one per line (empty texts left out).
    std::string Text() const;

    // Types into the focused control.
    void Type(std::string_view utf8);
    // Focuses an edit and types into it: by component name, or by its place
    // (0 first) in tab order among the dialog's edits. An edit is a windowed
    // control whose class, or a class it derives from, has "Edit", "Memo" or
    // "ComboBox" in its name.
    void TypeInto(const std::string& name, std::string_view utf8);
    void TypeInto(int editIndex, std::string_view utf8);
    // Clicks the visible, enabled control whose caption is caption; the
    // accelerator marks ('&') are ignored on both sides and so is case.
    void PressButton(std::string_view caption);
    // Presses a key or a chord ("Enter", "Escape", "Alt+F4"; see Keys).
    void Keys(std::string_view chord);
    // Asks the dialog to close as its close button does (WM_SYSCOMMAND SC_CLOSE).
    void Close();

private:
    TWinControl* EditAt(int index) const;

    THeadlessBackend& FBackend;
    TCustomForm* FForm;
};

using TDialogAction = std::function<void(THeadlessDialog& dialog)>;

class TDialogScript {
public:
    TDialogScript(std::string match, TDialogAction action) : FMatch(std::move(match)), FAction(std::move(action)) {}
    // Runs for every showing of a matching dialog, not only the first.
    TDialogScript& Repeating(bool value = true) {
        FRepeating = value;
        return *this;
    }
    const std::string& Match() const { return FMatch; }
    bool IsRepeating() const { return FRepeating; }
    int Runs() const { return FRuns; }
    bool Matches(TCustomForm* form) const;

private:
    friend class THeadlessBackend;
    std::string FMatch;
    TDialogAction FAction;
    bool FRepeating = false;
    int FRuns = 0;
    std::vector<HWND> FAnswered;  // showings answered by a repeating script
};

class THeadlessBackend : private TWindowObserver {
public:
    explicit THeadlessBackend(const THeadlessOptions& options = {});
    ~THeadlessBackend() override;
    THeadlessBackend(const THeadlessBackend&) = delete;
    THeadlessBackend& operator=(const THeadlessBackend&) = delete;

    // ---- screen and clock ----
    void SetScreenSize(int width, int height);
    int ScreenWidth() const;
    int ScreenHeight() const;
    // The session's clock; nullptr when the options kept the clock in force.
    TManualClock* ManualClock() { return FClock.get(); }
    // The beeps of the session, in order, when it records them.
    std::vector<std::uint32_t> Sounds() const { return FSound.Beeps(); }
    // Advances the manual clock (nothing without one) and pumps, so that
    // due timers fire.
    void Advance(std::uint32_t ms);
    // Lets ms milliseconds of the manual clock pass as they would for a
    // person watching (nothing without a manual clock): the clock moves in
    // 10 ms steps, and after each step the thread timers whose sleep ended
    // hand over their ticks and go back to sleep before the messages are
    // pumped, so window timers and thread timers tick as often as that time
    // allows, the same every run. Threads that stay busy (neither sleeping
    // on the clock, parked nor waiting for the main thread) are waited for
    // ten seconds in all, then no longer.
    void RunClock(std::uint32_t ms);

    // Handles every pending message, paints included.
    void Pump();

    // ---- mouse ----
    void MoveMouse(const TMouseTarget& at);
    void PressMouse(const TMouseTarget& at, TInputButton button = TInputButton::Left);
    void ReleaseMouse(const TMouseTarget& at, TInputButton button = TInputButton::Left);
    void Click(const TMouseTarget& at, TInputButton button = TInputButton::Left);
    // Presses (PressMouse, Click, Drag) never pair with an earlier one into
    // a double click: when the last press was within the double-click time,
    // the manual clock is first advanced past it (due timers then fire, as
    // they would while a person moves the mouse). DoubleClick is the one
    // way to get a double click.
    void DoubleClick(const TMouseTarget& at, TInputButton button = TInputButton::Left);
    // Presses at the first point, moves through the others and releases at
    // the last. A loop the press enters (moving a window, dragging a
    // control) gets each later step when it waits for input, as from a
    // person's hand; without one, each step is handled before the next.
    void Drag(const TMouseTarget& from, const TMouseTarget& to, TInputButton button = TInputButton::Left);
    void Drag(const std::vector<TMouseTarget>& path, TInputButton button = TInputButton::Left);
    void Wheel(const TMouseTarget& at, int delta);

    // ---- keyboard ----
    // Text as WM_CHAR, one per code point (any Unicode, not only Latin).
    void Type(std::string_view utf8);
    void Type(std::u32string_view text);
    // Presses and releases one key (a VK_ code).
    void Key(UINT vk);
    void KeyDown(UINT vk);
    void KeyUp(UINT vk);
    // A key with modifiers held, by name: "Ctrl+C", "Shift+Tab", "Alt+F4",
    // "Ctrl+Shift+End". Modifiers: Ctrl (Control), Shift, Alt. Keys: a
    // letter or digit, F1..F24, Enter (Return), Escape (Esc), Tab, Space,
    // Backspace, Delete (Del), Insert (Ins), Home, End, PageUp, PageDown,
    // Up, Down, Left, Right. Names ignore case. An unknown name raises
    // EConvertError.
    void Keys(std::string_view chord);
    // The virtual-key codes of a chord: modifiers first, the key last.
    static std::vector<UINT> ParseChord(std::string_view chord);

    // ---- dialog scripts ----
    TDialogScript& OnDialog(std::string match, TDialogAction action);
    // The match texts of plain scripts that have not run yet.
    std::vector<std::string> UnusedScripts() const;

    // ---- pixels ----
    // The whole virtual screen, composed from the visible top-level windows.
    TSurface CaptureScreen();
    // A form's client area (the whole window with withFrame), after pumping.
    TSurface CaptureForm(TCustomForm* form, bool withFrame = false);
    void SaveScreenPng(const std::string& path);
    void SaveFormPng(TCustomForm* form, const std::string& path, bool withFrame = false);

    // Exceptions the application showed (an exception that escaped a
    // message handler) during the session, in order.
    const std::vector<std::string>& ShownExceptions() const { return FShown; }

private:
    void Press(const TMouseTarget& at, TInputButton button);
    void SeparateFromLastPress();
    void ModalIdle(TCustomForm* form);
    TWaitOutcome WaitForInput();
    TDialogScript* AvailableScript(TCustomForm* form);
    void TopLevelPosChanged(HWND hwnd, const WINDOWPOS& pos) override;
    void TopLevelDestroyed(HWND hwnd) override;
    void ForgetShowing(HWND hwnd);
    void LetThreadsRest(std::chrono::steady_clock::time_point patience);

    std::unique_ptr<TManualClock> FClock;
    TClock* FPreviousClock = nullptr;
    TSoundRecorder FSound;
    bool FRecordingSound = false;
    TMessageWaitHook FPreviousWaitHook;
    TWaitForInput FPreviousWait;
    TModalIdleHook FPreviousModalIdle;
    TExceptionReporter FPreviousReporter;
    TKeyTranslation FPreviousTranslation = TKeyTranslation::Full;
    std::vector<std::unique_ptr<TDialogScript>> FScripts;
    TCustomForm* FWaitingForm = nullptr;  // the modal form of the idle turn before the wait
    std::vector<std::string> FShown;
    std::uint64_t FLastPress = 0;  // clock ticks of the driver's last press
    bool FPressed = false;
};

}  // namespace tamarin

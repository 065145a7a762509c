/*
 * Runs an application's windows with no real screen, mouse or keyboard. The session object
 * installs its own hooks for waiting, modal idling, error reports and window changes, and its
 * destructor puts the former ones back. Input methods work out a screen point or key, inject it
 * and pump the message loop, so the handlers have run when they return. When a modal form falls
 * idle, ModalIdle looks for a dialog script and hands it a THeadlessDialog, whose methods call
 * back into the same session. WaitForInput then decides whether the loop may go on waiting or is
 * stuck.
 */
#include "host/backend/headless/HeadlessBackend.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <deque>
#include <functional>
#include <iostream>
#include <utility>

#include "host/core/Exceptions.h"
#include "host/core/StrUtils.h"
#include "host/core/Threads.h"
#include "host/gdi/DeviceContext.h"
#include "host/gdi/ImageCodecs.h"
#include "host/user/Frame.h"
#include "host/user/MessageQueue.h"
#include "host/user/Paint.h"
#include "host/user/TimerQueue.h"
#include "host/user/Windows.h"
#include "host/vcl/Forms.h"

namespace tamarin {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters: a char with its top bit set may be negative, which std::tolower does not
    // accept. UTF-8 text has such bytes.
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A caption as the user reads it: accelerator marks gone ("&&" is a '&').
std::string WithoutAccelerators(std::string_view caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            // A doubled mark is taken as a pair, so "Save && E&xit" becomes "Save & Exit". A
            // single '&', even as the last character, is dropped.
            if (i + 1 < caption.size() && caption[i + 1] == '&') out += '&', ++i;
            continue;
        }
        out += caption[i];
    }
    return out;
}

// Every control under parent, depth first, each before its children.
void ForEachControl(TWinControl* parent, const std::function<void(TControl*)>& fn) {
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        fn(c);
        if (auto* w = dynamic_cast<TWinControl*>(c)) ForEachControl(w, fn);
    }
}

bool IsEditLike(const TControl* control) {
    if (!control->IsWindowed()) return false;
    // The walk goes up through the base classes, so a descendant with an unrelated name still
    // counts as long as one ancestor has Edit, Memo or ComboBox in its name.
    for (const TClassInfo* cls = &control->ClassType(); cls; cls = cls->Parent()) {
        const std::string& n = cls->Name();
        if (n.find("Edit") != std::string::npos || n.find("Memo") != std::string::npos ||
            n.find("ComboBox") != std::string::npos)
            return true;
    }
    return false;
}

[[noreturn]] void DialogError(const TCustomForm* form, const std::string& what) {
    throw EInvalidOperation("The dialog '" + form->Caption() + "' " + what);
}

struct TKeyName {
    const char* Name;
    UINT Vk;
};

// Names are in lower case because KeyOfName lowers its input before comparing. Several spellings
// may share one key.
constexpr TKeyName kKeyNames[] = {
    {"ctrl", VK_CONTROL},   {"control", VK_CONTROL}, {"shift", VK_SHIFT},     {"alt", VK_MENU},
    {"enter", VK_RETURN},   {"return", VK_RETURN},   {"escape", VK_ESCAPE},   {"esc", VK_ESCAPE},
    {"tab", VK_TAB},        {"space", VK_SPACE},     {"backspace", VK_BACK},  {"delete", VK_DELETE},
    {"del", VK_DELETE},     {"insert", VK_INSERT},   {"ins", VK_INSERT},      {"home", VK_HOME},
    {"end", VK_END},        {"pageup", VK_PRIOR},    {"pagedown", VK_NEXT},   {"up", VK_UP},
    {"down", VK_DOWN},      {"left", VK_LEFT},       {"right", VK_RIGHT},
};

// Returns 0 for an unknown name, which ParseChord turns into an error. A single letter or digit is
// its own virtual-key code in upper case: "a" gives 0x41. This test comes first, so "f" alone is
// the letter and not a function key.
UINT KeyOfName(std::string_view name) {
    const std::string n = Lower(name);
    if (n.size() == 1 && std::isalnum(static_cast<unsigned char>(n[0])))
        return UINT(std::toupper(static_cast<unsigned char>(n[0])));
    for (const TKeyName& k : kKeyNames)
        if (n == k.Name) return k.Vk;
    if (n.size() >= 2 && n.size() <= 3 && n[0] == 'f') {
        int number = 0;
        for (std::size_t i = 1; i < n.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(n[i]))) return 0;
            number = number * 10 + (n[i] - '0');
        }
        // The function keys have consecutive codes from F1 at 0x70, so "f12" gives 0x70 + 12 - 1 =
        // 0x7B. "f0" and "f25" fall through to 0.
        if (number >= 1 && number <= 24) return UINT(VK_F1 + number - 1);
    }
    return 0;
}

bool IsModifier(UINT vk) { return vk == VK_CONTROL || vk == VK_SHIFT || vk == VK_MENU; }

}  // namespace

// ---- targets -----------------------------------------------------------------

TMouseTarget::TMouseTarget(TControl* control) : Control(control), Centre(true) {}
TMouseTarget::TMouseTarget(TControl* control, int x, int y) : Control(control), Point{x, y} {}
TMouseTarget::TMouseTarget(TPoint screen) : Point(screen) {}

// Worked out at the moment of the call, so a target kept for later follows its control when that
// moves. Without a control the point is already in screen coordinates; otherwise it is in client
// coordinates, or the middle of the client area.
TPoint TMouseTarget::Screen() const {
    if (!Control) return Point;
    if (Centre) {
        const TRect r = Control->ClientRect();
        return Control->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    }
    return Control->ClientToScreen(Point);
}

// ---- dialogs -----------------------------------------------------------------

std::string THeadlessDialog::Caption() const { return FForm->Caption(); }
std::string THeadlessDialog::ClassName() const { return FForm->ClassName(); }

// The form's caption comes first, then one line for each showing control with a caption, a parent
// before its children.
std::string THeadlessDialog::Text() const {
    std::string out = FForm->Caption();
    ForEachControl(FForm, [&](TControl* c) {
        if (!c->Showing()) return;
        const std::string text = WithoutAccelerators(c->Caption());
        if (text.empty()) return;
        if (!out.empty()) out += '\n';
        out += text;
    });
    return out;
}

void THeadlessDialog::Type(std::string_view utf8) { FBackend.Type(utf8); }

void THeadlessDialog::TypeInto(const std::string& name, std::string_view utf8) {
    // The cast gives null both for a missing component and for one that is not a windowed control,
    // so both end in the same error.
    auto* edit = dynamic_cast<TWinControl*>(FForm->FindComponent(name));
    if (!edit) DialogError(FForm, "has no control named '" + name + "' to type into");
    if (!edit->CanFocus()) DialogError(FForm, "cannot focus '" + name + "' to type into it");
    edit->SetFocus();
    // Messages the focus change has queued are handled before the text goes in.
    FBackend.Pump();
    FBackend.Type(utf8);
}

// Counts from 0 in tab order, while the error in TypeInto counts from 1. The counter moves only on
// edit-like controls because && tests that first: for index 1 the first edit compares 0 and is
// passed over, the second compares 1 and is returned. Null when there are too few.
TWinControl* THeadlessDialog::EditAt(int index) const {
    std::vector<TWinControl*> order;
    FForm->GetTabOrderList(order);
    int seen = 0;
    for (TWinControl* c : order)
        if (IsEditLike(c) && seen++ == index) return c;
    return nullptr;
}

void THeadlessDialog::TypeInto(int editIndex, std::string_view utf8) {
    TWinControl* edit = EditAt(editIndex);
    if (!edit) DialogError(FForm, "has no edit number " + std::to_string(editIndex + 1) + " to type into");
    if (!edit->CanFocus()) DialogError(FForm, "cannot focus its edit '" + edit->Name() + "'");
    edit->SetFocus();
    FBackend.Pump();
    FBackend.Type(utf8);
}

// Matches by caption, ignoring case and accelerator marks, so "ok" finds "&OK". The class of the
// control is not looked at: the first showing and enabled one with that caption is clicked.
void THeadlessDialog::PressButton(std::string_view caption) {
    const std::string wanted = Lower(WithoutAccelerators(caption));
    TControl* found = nullptr;
    std::string seen;
    ForEachControl(FForm, [&](TControl* c) {
        // ForEachControl cannot be stopped early, so once a control is found the remaining calls
        // return at once.
        if (found || !c->Showing()) return;
        const std::string text = c->Caption();
        if (text.empty()) return;
        if (Lower(WithoutAccelerators(text)) == wanted && c->Enabled()) {
            found = c;
            return;
        }
        // Collected for the error message only. A control with the right caption that is disabled
        // lands here too, which shows why it was not pressed.
        seen += (seen.empty() ? "'" : ", '") + text + "'";
    });
    if (!found)
        DialogError(FForm, "has no enabled button '" + std::string(caption) + "'" +
                               (seen.empty() ? std::string() : " (it shows " + seen + ")"));
    FBackend.Click(found);
}

void THeadlessDialog::Keys(std::string_view chord) { FBackend.Keys(chord); }

void THeadlessDialog::Close() {
    // Sends the close command of the system menu, so the form goes through its own closing code
    // and may refuse.
    PostMessageA(FForm->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    FBackend.Pump();
}

bool TDialogScript::Matches(TCustomForm* form) const {
    if (form->Caption() == FMatch || form->ClassName() == FMatch) return true;
    // The window class name may differ from the form's class name. Handle is read only once a
    // window exists, so that matching does not create one.
    return form->HandleAllocated() && GetClassName(form->Handle()) == FMatch;
}

// ---- the session -------------------------------------------------------------

THeadlessBackend::THeadlessBackend(const THeadlessOptions& options) {
    ResetWindowLayer();
    SetDesktopSize(options.ScreenWidth, options.ScreenHeight);
    if (options.ManualClock) {
        FClock = std::make_unique<TManualClock>();
        FPreviousClock = SetClock(FClock.get());
    }
    if (options.RecordSounds) {
        // A test's own recorder stays in force.
        TSoundService* previous = SetSoundService(&FSound);
        // Remembers whether this session's recorder was installed, because the destructor may only
        // remove the sound service in that case.
        FRecordingSound = previous == nullptr;
        if (!FRecordingSound) SetSoundService(previous);
    }
    FPreviousTranslation = GetKeyTranslation();
    SetKeyTranslation(TKeyTranslation::Full);
    FPreviousWaitHook = SetMessageWaitHook(nullptr);
    FPreviousWait = SetWaitForInput([this] { return WaitForInput(); });
    FPreviousModalIdle = SetModalIdleHook([this](TCustomForm* form) { ModalIdle(form); });
    FPreviousReporter = SetExceptionReporter([this](const std::string& message) {
        FShown.push_back(message);
        std::cerr << "tamarin: " << message << '\n';
    });
    SetWindowObserver(this);
}

THeadlessBackend::~THeadlessBackend() {
    // The observer goes first, so that what the rest of the teardown does to windows no longer
    // calls into this object. The hooks below captured this and must not outlive it.
    SetWindowObserver(nullptr);
    SetExceptionReporter(FPreviousReporter);
    SetModalIdleHook(FPreviousModalIdle);
    SetWaitForInput(FPreviousWait);
    SetMessageWaitHook(FPreviousWaitHook);
    SetKeyTranslation(FPreviousTranslation);
    ResetWindowLayer();
    if (FClock) SetClock(FPreviousClock);
    if (FRecordingSound) SetSoundService(nullptr);
}

void THeadlessBackend::SetScreenSize(int width, int height) { SetDesktopSize(width, height); }
int THeadlessBackend::ScreenWidth() const { return GetScreenSurface()->Width; }
int THeadlessBackend::ScreenHeight() const { return GetScreenSurface()->Height; }

// With the real clock ms is ignored and only the waiting messages are handled. The manual clock
// jumps in one go; RunClock moves it in small steps instead.
void THeadlessBackend::Advance(std::uint32_t ms) {
    if (FClock) FClock->Advance(ms);
    Pump();
}

void THeadlessBackend::Pump() { Application->ProcessMessages(); }

// Lets timers and threads that sleep on the manual clock act at about their own times rather than
// all at the end. A run of 25 ms advances by 10, 10 and 5, with threads settled and messages
// handled after each step. The patience is real time and is shared by the whole run. Does nothing
// without the manual clock.
void THeadlessBackend::RunClock(std::uint32_t ms) {
    if (!FClock) return;
    constexpr std::uint32_t step = 10;
    // A thread that never rests would otherwise hold up every step.
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    LetThreadsRest(patience);
    Pump();
    for (std::uint32_t passed = 0; passed < ms;) {
        const std::uint32_t now = std::min(step, ms - passed);
        FClock->Advance(now);
        passed += now;
        LetThreadsRest(patience);
        Pump();
    }
}

// Serves handed-over calls until every thread body sleeps on the clock, is
// parked or has ended, and nothing is left to serve (or patience runs out).
void THeadlessBackend::LetThreadsRest(std::chrono::steady_clock::time_point patience) {
    for (;;) {
        // A served call may have started more work, so everything is looked at afresh before the
        // threads count as resting.
        if (CheckSynchronize(0)) continue;
        const int running = RunningThreads();
        if (running <= FClock->Sleepers() && !CallsPending()) return;
        if (std::chrono::steady_clock::now() > patience) return;
        CheckSynchronize(1);  // back as soon as a call is handed over
    }
}

// ---- mouse and keyboard ------------------------------------------------------

void THeadlessBackend::MoveMouse(const TMouseTarget& at) {
    const TPoint p = at.Screen();
    InjectMouseMove(p.x, p.y);
    Pump();
}

// A press of its own, kept apart from the one before. DoubleClick calls Press directly for its
// second press, because there the two must pair.
void THeadlessBackend::PressMouse(const TMouseTarget& at, TInputButton button) {
    SeparateFromLastPress();
    Press(at, button);
}

void THeadlessBackend::Press(const TMouseTarget& at, TInputButton button) {
    const TPoint p = at.Screen();
    InjectMouseMove(p.x, p.y);
    InjectMouseDown(button, p.x, p.y);
    // Noted before Pump, since the handlers it runs may move the clock.
    FLastPress = Clock().TickCount();
    FPressed = true;
    Pump();
}

// Time stands still on the manual clock, so a press right after another
// would pair with it into a double click, which no person means by two
// separate clicks: the clock moves past the double-click time first.
void THeadlessBackend::SeparateFromLastPress() {
    if (!FClock || !FPressed) return;
    const std::uint64_t since = Clock().TickCount() - FLastPress;
    // The extra 1 takes the gap just past the limit. With a double-click time of 500 and a last
    // press 120 ms ago, the clock moves 381 ms and the presses end up 501 ms apart.
    if (since <= GetDoubleClickTime()) Advance(std::uint32_t(GetDoubleClickTime() - since + 1));
}

void THeadlessBackend::ReleaseMouse(const TMouseTarget& at, TInputButton button) {
    const TPoint p = at.Screen();
    InjectMouseMove(p.x, p.y);
    InjectMouseUp(button, p.x, p.y);
    Pump();
}

// The target is worked out again for the release, so if the press moved the control, the button
// comes up at its new place.
void THeadlessBackend::Click(const TMouseTarget& at, TInputButton button) {
    PressMouse(at, button);
    ReleaseMouse(at, button);
}

void THeadlessBackend::DoubleClick(const TMouseTarget& at, TInputButton button) {
    Click(at, button);
    Press(at, button);
    ReleaseMouse(at, button);
}

void THeadlessBackend::Drag(const TMouseTarget& from, const TMouseTarget& to, TInputButton button) {
    Drag(std::vector<TMouseTarget>{from, to}, button);
}

// Plays the gesture as a queue of steps: a move to each point after the first, then the release at
// the last one. Three points give two moves and one release. The screen points are fixed here,
// before the press, so they do not follow a control that the drag itself moves.
void THeadlessBackend::Drag(const std::vector<TMouseTarget>& path, TInputButton button) {
    if (path.size() < 2) throw EInvalidOperation("A drag needs a start and an end point");
    std::deque<std::function<void()>> steps;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const TPoint p = path[i].Screen();
        steps.push_back([p] { InjectMouseMove(p.x, p.y); });
    }
    const TPoint end = path.back().Screen();
    steps.push_back([button, end] { InjectMouseUp(button, end.x, end.y); });
    // While the gesture lasts, a waiting loop takes its next step; once the
    // steps are out the session's own way of waiting comes back (the hook
    // may replace itself while it runs).
    const TMessageWaitHook previous = SetMessageWaitHook(nullptr);
    SetMessageWaitHook([&steps, previous](DWORD) {
        if (steps.empty()) {
            SetMessageWaitHook(previous);
            return;
        }
        // Taken off the queue before it runs, so that a nested wait started by the step goes on
        // with the next one and does not repeat this one.
        auto step = std::move(steps.front());
        steps.pop_front();
        step();
    });
    // Puts the former hook back even when a handler throws. It is declared after steps and
    // previous and so destroyed before them, which keeps the hook from using a queue that is gone.
    struct TRestore {
        const TMessageWaitHook& Previous;
        ~TRestore() { SetMessageWaitHook(Previous); }
    } restore{previous};

    const TPoint start = path.front().Screen();
    SeparateFromLastPress();
    InjectMouseMove(start.x, start.y);
    InjectMouseDown(button, start.x, start.y);
    FLastPress = Clock().TickCount();
    FPressed = true;
    // A handler that runs its own loop until the button comes up stays inside this call, and the
    // wait hook feeds it the steps. Whatever is left afterwards is played by the loop below.
    Pump();
    while (!steps.empty()) {
        auto step = std::move(steps.front());
        steps.pop_front();
        step();
        Pump();
    }
}

void THeadlessBackend::Wheel(const TMouseTarget& at, int delta) {
    const TPoint p = at.Screen();
    InjectMouseMove(p.x, p.y);
    InjectMouseWheel(delta, p.x, p.y);
    Pump();
}

void THeadlessBackend::Type(std::string_view utf8) {
    InjectText(utf8);
    Pump();
}

void THeadlessBackend::Type(std::u32string_view text) {
    InjectText(text);
    Pump();
}

void THeadlessBackend::Key(UINT vk) {
    InjectKeyDown(vk);
    InjectKeyUp(vk);
    Pump();
}

void THeadlessBackend::KeyDown(UINT vk) {
    InjectKeyDown(vk);
    Pump();
}

void THeadlessBackend::KeyUp(UINT vk) {
    InjectKeyUp(vk);
    Pump();
}

// Turns "Ctrl+Shift+F5" into the codes of the three keys in that order. An empty part, as in
// "Ctrl+", is an unknown key and throws.
std::vector<UINT> THeadlessBackend::ParseChord(std::string_view chord) {
    std::vector<UINT> keys;
    std::size_t start = 0;
    for (;;) {
        std::size_t plus = chord.find('+', start);
        // "Ctrl++" names the plus key itself: a '+' right after a separator.
        if (plus == start && plus != std::string_view::npos) plus = chord.find('+', start + 1);
        const std::string_view part = chord.substr(start, plus == std::string_view::npos ? plus : plus - start);
        UINT vk = part == "+" ? UINT(VK_OEM_PLUS) : KeyOfName(Trim(std::string(part)));
        if (!vk) throw EConvertError("Unknown key '" + std::string(part) + "' in '" + std::string(chord) + "'");
        keys.push_back(vk);
        if (plus == std::string_view::npos) break;
        start = plus + 1;
    }
    // The last key is exempt, so "Ctrl" alone is a valid chord while "A+B" is refused.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i)
        if (!IsModifier(keys[i]))
            throw EConvertError("Only Ctrl, Shift and Alt can come before the key in '" + std::string(chord) + "'");
    return keys;
}

void THeadlessBackend::Keys(std::string_view chord) {
    // The whole chord is parsed before the first key goes down, so a bad one throws without
    // leaving keys held.
    const std::vector<UINT> keys = ParseChord(chord);
    for (UINT vk : keys) InjectKeyDown(vk);
    // Released in reverse, so the modifiers are still down when the main key comes up.
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) InjectKeyUp(*it);
    Pump();
}

// ---- scripts -----------------------------------------------------------------

TDialogScript& THeadlessBackend::OnDialog(std::string match, TDialogAction action) {
    // Held by pointer so that the returned reference, and a script that is just running, stay
    // valid when an action registers more scripts and the vector grows.
    FScripts.push_back(std::make_unique<TDialogScript>(std::move(match), std::move(action)));
    return *FScripts.back();
}

std::vector<std::string> THeadlessBackend::UnusedScripts() const {
    std::vector<std::string> out;
    for (const auto& s : FScripts)
        if (!s->FRepeating && s->FRuns == 0) out.push_back(s->FMatch);
    return out;
}

// Scripts are tried in the order they were registered. A plain one is spent after its first run; a
// repeating one answers a window once per showing, remembered by handle in FAnswered until
// ForgetShowing drops it.
TDialogScript* THeadlessBackend::AvailableScript(TCustomForm* form) {
    const HWND h = form->HandleAllocated() ? form->Handle() : nullptr;
    for (const auto& s : FScripts) {
        if (!s->Matches(form)) continue;
        if (s->FRepeating) {
            if (std::find(s->FAnswered.begin(), s->FAnswered.end(), h) == s->FAnswered.end()) return s.get();
        } else if (s->FRuns == 0) {
            return s.get();
        }
    }
    return nullptr;
}

void THeadlessBackend::ModalIdle(TCustomForm* form) {
    // Set even when no script answers, so that WaitForInput can name the form that is stuck.
    FWaitingForm = form;
    TDialogScript* script = AvailableScript(form);
    if (!script) return;
    // Counted, and the window marked as answered, before the action runs: the action pumps
    // messages, and an idle call from inside it must not pick the same script again.
    ++script->FRuns;
    if (script->FRepeating && form->HandleAllocated()) script->FAnswered.push_back(form->Handle());
    THeadlessDialog dialog(*this, form);
    script->FAction(dialog);
    // A dialog the action opened (and its loop) has come and gone meanwhile:
    // the form waiting is this one again, not that freed one.
    FWaitingForm = form;
}

TWaitOutcome THeadlessBackend::WaitForInput() {
    // Read and cleared together, so a form that was idle earlier is not blamed for a later wait.
    TCustomForm* waiting = std::exchange(FWaitingForm, nullptr);
    if (MessagePending()) return TWaitOutcome::InputMayArrive;
    // Another script may still answer the same form. With two plain scripts for one caption, the
    // first runs at one idle and this keeps the loop alive for the second.
    if (waiting && AvailableScript(waiting)) return TWaitOutcome::InputMayArrive;
    // A timer counts as coming input only on the real clock. The manual clock does not move while
    // the loop waits, so its timers would not fall due.
    if (!FClock && user_internal::TimeToNextTimer() >= 0) {
        WaitMessage();  // no hook: sleeps until the timer is due or a post comes
        return TWaitOutcome::InputMayArrive;
    }
    if (waiting)
        throw EInvalidOperation("The modal form '" + waiting->Caption() + "' (" + waiting->ClassName() +
                                ") waits for input, but no dialog script answers it and no input can arrive");
    return TWaitOutcome::NothingCanArrive;
}

// Called when a top-level window is hidden or destroyed, so a repeating script answers the form
// again at its next showing, or a new window that gets the same handle.
void THeadlessBackend::ForgetShowing(HWND hwnd) {
    for (const auto& s : FScripts) s->FAnswered.erase(std::remove(s->FAnswered.begin(), s->FAnswered.end(), hwnd), s->FAnswered.end());
}

void THeadlessBackend::TopLevelPosChanged(HWND hwnd, const WINDOWPOS& pos) {
    if (pos.flags & SWP_HIDEWINDOW) ForgetShowing(hwnd);
}

void THeadlessBackend::TopLevelDestroyed(HWND hwnd) { ForgetShowing(hwnd); }

// ---- pixels ------------------------------------------------------------------

TSurface THeadlessBackend::CaptureScreen() {
    // Waiting messages are handled first, so that pending changes and paints are in the picture.
    Pump();
    ComposeScreen();
    return *GetScreenSurface();
}

TSurface THeadlessBackend::CaptureForm(TCustomForm* form, bool withFrame) {
    Pump();
    return CaptureWindowPixels(form->Handle(), withFrame);
}

void THeadlessBackend::SaveScreenPng(const std::string& path) { SavePngFile(path, CaptureScreen()); }

void THeadlessBackend::SaveFormPng(TCustomForm* form, const std::string& path, bool withFrame) {
    SavePngFile(path, CaptureForm(form, withFrame));
}

}  // namespace tamarin

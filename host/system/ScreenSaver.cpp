/*
 * Reads and changes the X server's screen-saver settings, opening a fresh display connection for
 * each call. The server holds the live timeout; the object itself remembers only the timeout to
 * restore after switching off, and its lock covers each read-and-write sequence that involves it.
 * An in-memory recorder can take its place through an atomic pointer that does not own it.
 */
#include "host/system/ScreenSaver.h"

#include <X11/Xlib.h>

#include <atomic>

namespace tamarin {

namespace {

std::atomic<TScreenSaverService*> g_service{nullptr};

struct TDisplay {
    Display* D = XOpenDisplay(nullptr);
    ~TDisplay() {
        if (D) XCloseDisplay(D);
    }
};

struct TXSettings {
    int Timeout = 0, Interval = 0, Blanking = 0, Exposures = 0;
};

bool ReadSettings(Display* d, TXSettings& s) {
    if (!d) return false;
    XGetScreenSaver(d, &s.Timeout, &s.Interval, &s.Blanking, &s.Exposures);
    return true;
}

// X sets all four values at once, so the three others are passed back as just read. XSync waits
// until the server has processed the request.
bool WriteTimeout(Display* d, const TXSettings& s, int timeout) {
    XSetScreenSaver(d, timeout, s.Interval, s.Blanking, s.Exposures);
    XSync(d, False);
    return true;
}

}  // namespace

bool TX11ScreenSaver::Active() {
    TDisplay display;
    TXSettings s;
    return ReadSettings(display.D, s) && s.Timeout > 0;
}

bool TX11ScreenSaver::SetActive(bool value) {
    std::lock_guard guard(FLock);
    TDisplay display;
    TXSettings s;
    if (!ReadSettings(display.D, s)) return false;
    // Without this return, switching off twice would replace the kept timeout with 0.
    if (value == (s.Timeout > 0)) return true;
    if (!value) {
        FKeptTimeout = s.Timeout;
        return WriteTimeout(display.D, s, 0);
    }
    // After 300 was switched off, 300 comes back; if this object kept nothing, 600 is used.
    return WriteTimeout(display.D, s, FKeptTimeout > 0 ? FKeptTimeout : DefaultTimeout);
}

int TX11ScreenSaver::Timeout() {
    std::lock_guard guard(FLock);
    TDisplay display;
    TXSettings s;
    if (!ReadSettings(display.D, s)) return 0;
    // While off, this is the timeout waiting for the switch, or 0 if none was kept.
    return s.Timeout > 0 ? s.Timeout : FKeptTimeout;
}

bool TX11ScreenSaver::SetTimeout(int seconds) {
    // Zero is refused because X would take it as switching off.
    if (seconds <= 0) return false;
    std::lock_guard guard(FLock);
    TDisplay display;
    TXSettings s;
    if (!ReadSettings(display.D, s)) return false;
    // Switched off stays off: the new timeout waits for the switch.
    if (s.Timeout == 0) {
        FKeptTimeout = seconds;
        return true;
    }
    return WriteTimeout(display.D, s, seconds);
}

bool TX11ScreenSaver::Start() {
    TDisplay display;
    if (!display.D) return false;
    // This activates the saver even while its timeout is 0.
    XForceScreenSaver(display.D, ScreenSaverActive);
    XSync(display.D, False);
    return true;
}

bool TScreenSaverRecorder::Active() {
    std::lock_guard guard(FLock);
    return IsActive;
}

bool TScreenSaverRecorder::SetActive(bool value) {
    std::lock_guard guard(FLock);
    IsActive = value;
    // Recorded even when the value stays the same, whereas a refused timeout leaves no entry.
    FChanges.push_back({TChange::SetActive, value});
    return true;
}

int TScreenSaverRecorder::Timeout() {
    std::lock_guard guard(FLock);
    return Seconds;
}

bool TScreenSaverRecorder::SetTimeout(int seconds) {
    std::lock_guard guard(FLock);
    if (seconds <= 0) return false;
    Seconds = seconds;
    FChanges.push_back({TChange::SetTimeout, seconds});
    return true;
}

bool TScreenSaverRecorder::Start() {
    std::lock_guard guard(FLock);
    FChanges.push_back({TChange::Start, 0});
    return true;
}

std::vector<TScreenSaverRecorder::TChange> TScreenSaverRecorder::Changes() const {
    std::lock_guard guard(FLock);
    return FChanges;
}

TScreenSaverService& ScreenSaverService() {
    static TX11ScreenSaver x11;
    TScreenSaverService* s = g_service.load();
    return s ? *s : x11;
}

TScreenSaverService* SetScreenSaverService(TScreenSaverService* service) { return g_service.exchange(service); }

}  // namespace tamarin

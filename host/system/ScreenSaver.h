#pragma once
// The screen-saver service: whether the desktop's screen saver is on, after
// how many idle seconds it starts, and starting it now. The default works
// on the X server's screen-saver settings (TX11ScreenSaver); tests install a
// TScreenSaverRecorder, so that no test changes the desktop's settings.
#include <mutex>
#include <vector>

namespace tamarin {

class TScreenSaverService {
public:
    virtual ~TScreenSaverService() = default;
    virtual bool Active() = 0;
    virtual bool SetActive(bool value) = 0;
    virtual int Timeout() = 0;  // seconds
    virtual bool SetTimeout(int seconds) = 0;
    virtual bool Start() = 0;
};

// The X server's settings (XGetScreenSaver / XSetScreenSaver on the display
// DISPLAY names). X knows no separate on switch: the screen saver is off
// while its timeout is 0, so switching it off keeps the timeout here and
// switching it on puts it back. Without a display every call fails and
// reads give false and 0.
class TX11ScreenSaver : public TScreenSaverService {
public:
    static constexpr int DefaultTimeout = 600;
    bool Active() override;
    bool SetActive(bool value) override;
    int Timeout() override;
    bool SetTimeout(int seconds) override;
    bool Start() override;

private:
    std::mutex FLock;
    int FKeptTimeout = 0;  // the timeout while switched off
};

// Settings in memory: what a test sets reads back, nothing reaches the
// desktop. Every change and start is counted in order.
class TScreenSaverRecorder : public TScreenSaverService {
public:
    struct TChange {
        enum TKind { SetActive, SetTimeout, Start } Kind;
        int Value;  // the Boolean or the seconds; 0 for Start
        bool operator==(const TChange&) const = default;
    };
    bool Active() override;
    bool SetActive(bool value) override;
    int Timeout() override;
    bool SetTimeout(int seconds) override;
    bool Start() override;
    std::vector<TChange> Changes() const;

    bool IsActive = true;
    int Seconds = 600;

private:
    mutable std::mutex FLock;
    std::vector<TChange> FChanges;
};

TScreenSaverService& ScreenSaverService();
// Installs service (nullptr: back to the default); returns the previous one.
TScreenSaverService* SetScreenSaverService(TScreenSaverService* service);

class TScreenSaverServiceScope {
public:
    explicit TScreenSaverServiceScope(TScreenSaverService& s) : FPrevious(SetScreenSaverService(&s)) {}
    ~TScreenSaverServiceScope() { SetScreenSaverService(FPrevious); }

private:
    TScreenSaverService* FPrevious;
};

}  // namespace tamarin

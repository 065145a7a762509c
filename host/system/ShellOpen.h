#pragma once
// The shell-open service: documents, web pages and mail addresses the
// library opens go through it. The default hands the target to the
// desktop's opener (xdg-open) as one argument, never through a command
// interpreter; tests install a TShellOpenRecorder and check what was asked.
#include <mutex>
#include <string>
#include <vector>

namespace tamarin {

class TShellOpenService {
public:
    virtual ~TShellOpenService() = default;
    // Opens target with the desktop's default handler; false when it was
    // refused or could not be handed over.
    virtual bool Open(const std::string& target) = 0;
};

// True when target may be handed to an opener: not empty, no control
// characters, and not starting with '-' (which an opener would read as
// one of its own options).
bool IsOpenableTarget(const std::string& target);

// Starts xdg-open target with posix_spawn and does not wait for the
// handler it runs.
class TDesktopOpener : public TShellOpenService {
public:
    bool Open(const std::string& target) override;
};

// Remembers what was asked instead of opening; refuses what the desktop
// opener would refuse.
class TShellOpenRecorder : public TShellOpenService {
public:
    bool Open(const std::string& target) override;
    std::vector<std::string> Opened() const;
    void Clear();

private:
    mutable std::mutex FLock;
    std::vector<std::string> FOpened;
};

TShellOpenService& ShellOpenService();
// Installs service (nullptr: back to the default); returns the previous one.
TShellOpenService* SetShellOpenService(TShellOpenService* service);

class TShellOpenServiceScope {
public:
    explicit TShellOpenServiceScope(TShellOpenService& s) : FPrevious(SetShellOpenService(&s)) {}
    ~TShellOpenServiceScope() { SetShellOpenService(FPrevious); }

private:
    TShellOpenService* FPrevious;
};

// Opens target through the installed service.
bool ShellOpen(const std::string& target);

}  // namespace tamarin

#pragma once
// The session service: ending the user's session or the machine's run
// (ExitWindowsEx). The default asks logind over D-Bus (TLogindSession);
// tests install a TSessionRecorder, so that no test logs out or powers off.
#include <mutex>
#include <string>
#include <vector>

#include "host/user/UserTypes.h"

namespace tamarin {

constexpr UINT EWX_LOGOFF = 0x00;
constexpr UINT EWX_SHUTDOWN = 0x01;
constexpr UINT EWX_REBOOT = 0x02;
constexpr UINT EWX_FORCE = 0x04;
constexpr UINT EWX_POWEROFF = 0x08;

class TSessionService {
public:
    virtual ~TSessionService() = default;
    // Asks for the exit the EWX_ flags name; 0 when the request was
    // accepted, else an errno value saying why not.
    virtual int ExitSession(UINT flags) = 0;
};

// The logind method and arguments an exit asks for:
//   EWX_LOGOFF (alone or with EWX_FORCE)  TerminateSession(own session id)
//   EWX_REBOOT                            Reboot(interactive)
//   EWX_SHUTDOWN                          Halt(interactive)
//   EWX_POWEROFF                          PowerOff(interactive)
// where interactive is true unless EWX_FORCE is given (logind may then ask
// the user for authorisation). When several are given the strongest wins:
// power off, then reboot, then shut down.
struct TLogindRequest {
    std::string Method;
    bool Interactive = true;  // the argument of the power methods
    bool PowerMethod() const { return Method != "TerminateSession"; }
};
TLogindRequest LogindRequestFor(UINT flags);

// The id of the login session this process belongs to: logind's answer for
// the process, else XDG_SESSION_ID; empty when there is none.
std::string OwnLoginSession();

// Calls org.freedesktop.login1.Manager on the system bus, or on the bus at
// address when one is given (a private bus of a test).
class TLogindSession : public TSessionService {
public:
    TLogindSession() = default;
    explicit TLogindSession(std::string address) : FAddress(std::move(address)) {}
    int ExitSession(UINT flags) override;

private:
    std::string FAddress;
};

// Remembers what was asked instead of exiting; answers Result.
class TSessionRecorder : public TSessionService {
public:
    int ExitSession(UINT flags) override;
    std::vector<UINT> Exits() const;
    int Result = 0;

private:
    mutable std::mutex FLock;
    std::vector<UINT> FExits;
};

TSessionService& SessionService();
// Installs service (nullptr: back to the default); returns the previous one.
TSessionService* SetSessionService(TSessionService* service);

class TSessionServiceScope {
public:
    explicit TSessionServiceScope(TSessionService& s) : FPrevious(SetSessionService(&s)) {}
    ~TSessionServiceScope() { SetSessionService(FPrevious); }

private:
    TSessionService* FPrevious;
};

// The last error of this thread's ExitWindowsEx, as an errno value.
DWORD GetLastError();
void SetLastError(DWORD code);
// Through the installed service; FALSE with GetLastError set on failure.
BOOL ExitWindowsEx(UINT uFlags, DWORD dwReserved);

}  // namespace tamarin

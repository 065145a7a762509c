/*
 * Ends the login session or halts, reboots or powers off the machine by calling logind over D-Bus.
 * Exit flags become a method name and its argument, a bus connection is opened for that one call,
 * and failures come back as positive errno values. ExitWindowsEx turns such a value into FALSE
 * plus a last error kept per thread.
 */
#include "host/system/Session.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <systemd/sd-bus.h>
#include <systemd/sd-login.h>

namespace tamarin {

namespace {

std::atomic<TSessionService*> g_service{nullptr};
thread_local DWORD t_lastError = 0;

constexpr const char* LogindName = "org.freedesktop.login1";
constexpr const char* LogindPath = "/org/freedesktop/login1";
constexpr const char* LogindManager = "org.freedesktop.login1.Manager";

struct TBus {
    sd_bus* Bus = nullptr;
    // Also releases a bus whose setup failed halfway in OpenBus; a null Bus is accepted.
    ~TBus() { sd_bus_flush_close_unref(Bus); }
};

int OpenBus(const std::string& address, TBus& bus) {
    if (address.empty()) return sd_bus_open_system(&bus.Bus);
    int r = sd_bus_new(&bus.Bus);
    if (r < 0) return r;
    if ((r = sd_bus_set_address(bus.Bus, address.c_str())) < 0) return r;
    // Makes the connection greet the bus as a client, which a message bus requires before it
    // routes calls.
    if ((r = sd_bus_set_bus_client(bus.Bus, 1)) < 0) return r;
    return sd_bus_start(bus.Bus);
}

}  // namespace

TLogindRequest LogindRequestFor(UINT flags) {
    const bool interactive = !(flags & EWX_FORCE);
    if (flags & EWX_POWEROFF) return {"PowerOff", interactive};
    if (flags & EWX_REBOOT) return {"Reboot", interactive};
    if (flags & EWX_SHUTDOWN) return {"Halt", interactive};
    // EWX_LOGOFF is 0 and cannot be tested as a bit, so it is what remains. EWX_REBOOT with
    // EWX_FORCE is 0x06 and has already returned Reboot, not interactive.
    return {"TerminateSession", interactive};
}

std::string OwnLoginSession() {
    char* session = nullptr;
    if (sd_pid_get_session(0, &session) >= 0 && session) {
        std::string id = session;
        // sd_pid_get_session allocates the string and the caller must free it.
        std::free(session);
        return id;
    }
    const char* fromEnvironment = std::getenv("XDG_SESSION_ID");
    return fromEnvironment ? fromEnvironment : "";
}

int TLogindSession::ExitSession(UINT flags) {
    const TLogindRequest request = LogindRequestFor(flags);
    std::string session;
    if (!request.PowerMethod()) {
        session = OwnLoginSession();
        // Without a session id there is nothing to name to logind, so this fails before any bus is
        // opened.
        if (session.empty()) return ENXIO;
    }
    TBus bus;
    int r = OpenBus(FAddress, bus);
    if (r < 0) return -r;
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    if (request.PowerMethod())
        r = sd_bus_call_method(bus.Bus, LogindName, LogindPath, LogindManager, request.Method.c_str(), &error, &reply,
                               "b", int(request.Interactive));
    else
        r = sd_bus_call_method(bus.Bus, LogindName, LogindPath, LogindManager, request.Method.c_str(), &error, &reply,
                               "s", session.c_str());
    int code = 0;
    if (r < 0) {
        // The errno mapped from the D-Bus error comes first; if the error yields none, the call's
        // own negative result is negated.
        code = sd_bus_error_get_errno(&error);
        if (code <= 0) code = -r;
    }
    sd_bus_message_unref(reply);
    sd_bus_error_free(&error);
    return code;
}

int TSessionRecorder::ExitSession(UINT flags) {
    std::lock_guard guard(FLock);
    FExits.push_back(flags);
    // A test sets Result to a nonzero errno to play a refusal; the flags are recorded either way.
    return Result;
}

std::vector<UINT> TSessionRecorder::Exits() const {
    std::lock_guard guard(FLock);
    return FExits;
}

TSessionService& SessionService() {
    static TLogindSession logind;
    TSessionService* s = g_service.load();
    return s ? *s : logind;
}

TSessionService* SetSessionService(TSessionService* service) { return g_service.exchange(service); }

DWORD GetLastError() { return t_lastError; }
void SetLastError(DWORD code) { t_lastError = code; }

BOOL ExitWindowsEx(UINT uFlags, DWORD) {
    const int code = SessionService().ExitSession(uFlags);
    if (code == 0) return TRUE;
    // Set only on failure; a success leaves the earlier value in place.
    SetLastError(DWORD(code));
    return FALSE;
}

}  // namespace tamarin

/*
 * Gives the window tests their common ground: a window layer reset around each test, a clock the
 * test moves by hand, and one log shared by the window procedures. LoggingProc writes each message
 * to Log before default handling; tests make windows with Popup and Child, let Pump deliver what
 * is queued, and then read the log through Names or Of. Messages sent directly are logged without
 * Pump. Clear the log just before the action under test, or the messages from creating the windows
 * are counted too.
 */
#pragma once
// A fresh window layer per test, a manual clock, a window class that
// records every message it gets, and a pump for the queue.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "host/core/Clock.h"
#include "host/gdi/Colors.h"
#include "host/user/User.h"
#include "tests/support/InkBox.h"

namespace tamarin::testing {

// The parameters are stored as raw numbers. Where one is a pointer, as in WM_WINDOWPOSCHANGING,
// what it points to may be gone by the time a test reads the log.
struct TLogged {
    HWND Window;
    UINT Msg;
    WPARAM WParam;
    LPARAM LParam;
};

// A static inside an inline function gives one log for the whole program, shared by all test files
// that include this header.
inline std::vector<TLogged>& Log() {
    static std::vector<TLogged> log;
    return log;
}

// Messages missing from the table come out as "?", WM_NCPAINT among them. Check such a message
// with Of, or add it here before naming it in an expected list.
inline const char* MsgName(UINT m) {
    static const std::map<UINT, const char*> names = {
        {WM_CREATE, "CREATE"}, {WM_DESTROY, "DESTROY"}, {WM_MOVE, "MOVE"}, {WM_SIZE, "SIZE"},
        {WM_ACTIVATE, "ACTIVATE"}, {WM_SETFOCUS, "SETFOCUS"}, {WM_KILLFOCUS, "KILLFOCUS"},
        {WM_ENABLE, "ENABLE"}, {WM_PAINT, "PAINT"}, {WM_CLOSE, "CLOSE"}, {WM_ERASEBKGND, "ERASEBKGND"},
        {WM_SHOWWINDOW, "SHOWWINDOW"}, {WM_SETCURSOR, "SETCURSOR"}, {WM_MOUSEACTIVATE, "MOUSEACTIVATE"},
        {WM_GETMINMAXINFO, "GETMINMAXINFO"}, {WM_WINDOWPOSCHANGING, "WINDOWPOSCHANGING"},
        {WM_WINDOWPOSCHANGED, "WINDOWPOSCHANGED"}, {WM_NCCREATE, "NCCREATE"}, {WM_NCDESTROY, "NCDESTROY"},
        {WM_NCCALCSIZE, "NCCALCSIZE"}, {WM_NCHITTEST, "NCHITTEST"}, {WM_NCACTIVATE, "NCACTIVATE"},
        {WM_KEYDOWN, "KEYDOWN"}, {WM_KEYUP, "KEYUP"}, {WM_CHAR, "CHAR"}, {WM_SYSKEYDOWN, "SYSKEYDOWN"},
        {WM_SYSKEYUP, "SYSKEYUP"}, {WM_SYSCHAR, "SYSCHAR"}, {WM_TIMER, "TIMER"}, {WM_SYSCOMMAND, "SYSCOMMAND"},
        {WM_MOUSEMOVE, "MOUSEMOVE"}, {WM_LBUTTONDOWN, "LBUTTONDOWN"}, {WM_LBUTTONUP, "LBUTTONUP"},
        {WM_LBUTTONDBLCLK, "LBUTTONDBLCLK"}, {WM_RBUTTONDOWN, "RBUTTONDOWN"}, {WM_RBUTTONUP, "RBUTTONUP"},
        {WM_MOUSEWHEEL, "MOUSEWHEEL"}, {WM_NCMOUSEMOVE, "NCMOUSEMOVE"}, {WM_NCLBUTTONDOWN, "NCLBUTTONDOWN"},
        {WM_NCLBUTTONUP, "NCLBUTTONUP"}, {WM_NCLBUTTONDBLCLK, "NCLBUTTONDBLCLK"},
        {WM_CAPTURECHANGED, "CAPTURECHANGED"}, {WM_CANCELMODE, "CANCELMODE"}, {WM_USER, "USER"},
        {WM_USER + 1, "USER+1"}, {WM_USER + 2, "USER+2"}, {WM_SETTEXT, "SETTEXT"}, {WM_GETTEXT, "GETTEXT"},
        {WM_GETTEXTLENGTH, "GETTEXTLENGTH"}, {WM_STYLECHANGING, "STYLECHANGING"}, {WM_STYLECHANGED, "STYLECHANGED"},
        {WM_ENTERSIZEMOVE, "ENTERSIZEMOVE"}, {WM_EXITSIZEMOVE, "EXITSIZEMOVE"}, {WM_MOVING, "MOVING"},
        {WM_SIZING, "SIZING"},
    };
    auto it = names.find(m);
    return it == names.end() ? "?" : it->second;
}

// Logging comes before default handling, so messages sent from inside that handling follow the one
// that caused them.
inline LRESULT LoggingProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    Log().push_back({h, m, w, l});
    return DefWindowProcA(h, m, w, l);
}

class UserTest : public ::testing::Test {
protected:
    TManualClock FClock;
    // Declared after the clock it refers to, so it is destroyed first and never outlives it.
    TClockScope FClockScope{FClock};

    // The reset comes before the clearing, so messages sent while old windows go away don't stay
    // in the log. Classes are registered last, in the fresh layer.
    void SetUp() override {
        ResetWindowLayer();
        Log().clear();
        RegisterLoggingClass("Logged", CS_DBLCLKS);
        RegisterLoggingClass("Plain", 0);
    }
    void TearDown() override {
        ResetWindowLayer();
        Log().clear();
    }

    // Logged is registered with CS_DBLCLKS and Plain without. A failed ASSERT leaves just this
    // helper; SetUp carries on, with the failure recorded.
    static void RegisterLoggingClass(const char* name, UINT style) {
        WNDCLASSA wc;
        wc.style = style;
        wc.lpfnWndProc = LoggingProc;
        wc.lpszClassName = name;
        wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        // A window class may name a system colour in place of a brush, as its index plus one.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(std::uintptr_t(COLOR_WINDOW + 1));
        ASSERT_NE(RegisterClassA(&wc), 0);
    }

    // A visible popup (no frame) at screen x, y.
    static HWND Popup(int x, int y, int w, int h, DWORD style = 0, const char* cls = "Logged") {
        return CreateWindowExA(0, cls, "popup", WS_POPUP | WS_VISIBLE | style, x, y, w, h, nullptr, nullptr,
                               nullptr, nullptr);
    }
    // The style replaces the default, so a caller who passes one has to include WS_VISIBLE to get
    // a visible child. The id travels in the menu argument, which holds the control id for child
    // windows.
    static HWND Child(HWND parent, int x, int y, int w, int h, DWORD style = WS_VISIBLE, int id = 0,
                      const char* cls = "Logged") {
        return CreateWindowExA(0, cls, "child", WS_CHILD | style, x, y, w, h, parent,
                               reinterpret_cast<HMENU>(std::intptr_t(id)), nullptr, nullptr);
    }

    // Takes and dispatches messages until the queue is idle.
    static int Pump(int limit = 1000) {
        MSG m;
        int n = 0;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessageA(&m);
            // A window that never validates its update region would ask for WM_PAINT for ever. The
            // limit turns that into a recorded failure instead of a hanging test.
            if (++n >= limit) {
                ADD_FAILURE() << "the queue never became idle";
                break;
            }
        }
        return n;
    }

    // The names of the logged messages for window h that are in keep
    // (empty keep: all), in order.
    static std::vector<std::string> Names(HWND h, const std::vector<UINT>& keep = {}) {
        std::vector<std::string> out;
        for (const TLogged& e : Log()) {
            // A null h lets the messages of all windows through, which is how tests check the
            // order between windows.
            if (h && e.Window != h) continue;
            if (!keep.empty() && std::find(keep.begin(), keep.end(), e.Msg) == keep.end()) continue;
            out.push_back(MsgName(e.Msg));
        }
        return out;
    }
    // The pixels of s with colour c inside r (all of s when r is empty).
    static int Count(const TSurface& s, COLORREF c, TRect r = {}) {
        // A rectangle computed by a test that comes out empty counts the whole surface and not 0,
        // so test for that case before calling.
        if (RectIsEmpty(r)) r = {0, 0, s.Width, s.Height};
        return CountOf(s, r, c);
    }
    // Returns copies, so the result stays valid when the log is cleared. Unlike Names, a null h
    // doesn't match all windows.
    static std::vector<TLogged> Of(HWND h, UINT msg) {
        std::vector<TLogged> out;
        for (const TLogged& e : Log())
            if (e.Window == h && e.Msg == msg) out.push_back(e);
        return out;
    }
};

using Strings = std::vector<std::string>;

}  // namespace tamarin::testing

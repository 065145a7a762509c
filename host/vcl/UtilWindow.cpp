#include "host/vcl/UtilWindow.h"

#include <mutex>
#include <unordered_map>

#include "host/user/Windows.h"

namespace tamarin {

namespace {

std::unordered_map<HWND, WNDPROC>& Instances() {
    static std::unordered_map<HWND, WNDPROC> map;
    return map;
}

constexpr const char* kUtilClass = "TPUtilWindow";

}  // namespace

HWND AllocateHWnd(TWndMethod method) {
    WNDCLASSA existing;
    if (!GetClassInfoA(nullptr, kUtilClass, &existing)) {
        WNDCLASSA wc;
        wc.lpfnWndProc = DefWindowProcA;
        wc.lpszClassName = kUtilClass;
        RegisterClassA(&wc);
    }
    // Made with the class procedure, then subclassed: the method sees its
    // first message once the caller knows the handle, and passes what it
    // does not handle to DefWindowProcA itself.
    TCreateWindowParams p;
    p.ClassName = kUtilClass;
    p.Style = WS_POPUP;
    p.X = p.Y = p.Width = p.Height = 0;
    HWND h = CreateWindowFromParams(p);
    if (!h) return nullptr;
    WNDPROC proc = MakeObjectInstance(std::move(method));
    SetWindowLongA(h, GWL_WNDPROC, WndProcToLong(proc));
    Instances()[h] = proc;
    return h;
}

void DeallocateHWnd(HWND wnd) {
    auto it = Instances().find(wnd);
    if (it == Instances().end()) return;
    WNDPROC proc = it->second;
    Instances().erase(it);
    DestroyWindow(wnd);
    FreeObjectInstance(proc);
}

}  // namespace tamarin

#pragma once
// Window-procedure values and the per-window chain of procedures.
//
// A WNDPROC is an opaque value that names a registered procedure: a plain
// function (WndProcOf, interned for the life of the program) or a bound
// callable made by MakeObjectInstance (live until FreeObjectInstance). Values
// are never reused, so a freed instance can be recognised and is never
// called.
//
// Each window keeps ONE chain of procedures, the class procedure at the
// bottom. SetWindowLongA(GWL_WNDPROC, p) goes through TWndProcChain::Install:
//  - p new to the chain: p goes on top; the previous top is returned;
//  - p is the entry just below the top (a single hook putting its old
//    procedure back): the top is removed and returned, as in the classic rule;
//  - p lies deeper (a hook putting its old procedure back after later hooks
//    were installed over it): only the entry directly above p, the hook's
//    own, is removed; the later hooks stay. The removed entry is returned.
// A removed entry is remembered as an alias of the entry it forwarded to, so
// CallWindowProcA(old, ...) from a hook whose old procedure was removed in
// the meantime still reaches the entry directly below that hook. An entry
// whose instance was freed without being removed is passed over.
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "host/user/Messages.h"

namespace tamarin {

using TWndMethod = std::function<void(TMessage&)>;
using TWndCallable = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

// The procedure value of a plain function (the same value for every call).
WNDPROC WndProcOf(WNDPROCFN fn);
// A procedure value that calls method with a TMessage; the method sets Result.
WNDPROC MakeObjectInstance(TWndMethod method);
// A procedure value that calls fn with the window as well: for an object
// that installs its procedure at creation (TCreateWindowParams::Proc) and
// learns its handle from the first message.
WNDPROC MakeProcInstance(TWndCallable fn);
// Releases an instance made by MakeObjectInstance or MakeProcInstance; later calls through the
// value do nothing. Function values and unknown values are ignored.
void FreeObjectInstance(WNDPROC proc);
// True while proc names a plain function or a live object instance.
bool IsWndProcLive(WNDPROC proc);
// Calls proc directly (no chain); returns 0 and sets *called false when proc
// is not live.
LRESULT InvokeWndProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool* called = nullptr);

inline LONG_PTR WndProcToLong(WNDPROC p) { return LONG_PTR(reinterpret_cast<std::uintptr_t>(p)); }
inline WNDPROC LongToWndProc(LONG_PTR v) { return reinterpret_cast<WNDPROC>(std::uintptr_t(v)); }

class TWndProcChain {
public:
    explicit TWndProcChain(WNDPROC base = nullptr);
    void Reset(WNDPROC base);

    WNDPROC Top() const { return FEntries.empty() ? nullptr : FEntries.back(); }
    WNDPROC Base() const { return FEntries.empty() ? nullptr : FEntries.front(); }
    std::size_t Size() const { return FEntries.size(); }
    const std::vector<WNDPROC>& Entries() const { return FEntries; }

    // The SetWindowLongA(GWL_WNDPROC) rule above. A freed procedure may be
    // put back (it names an entry or an alias); pushing one is refused with 0.
    WNDPROC Install(WNDPROC proc);
    // Index of the live chain entry proc stands for (following the aliases
    // of removed entries), or -1.
    int Resolve(WNDPROC proc) const;

    // Calls the top entry; CallFrom calls the entry proc stands for. Freed
    // entries are passed over downwards. The chain may change during a call.
    LRESULT CallTop(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT CallFrom(int index, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

private:
    std::vector<WNDPROC> FEntries;                  // bottom (class procedure) first
    std::unordered_map<WNDPROC, WNDPROC> FAliases;  // removed entry -> entry it forwarded to
};

}  // namespace tamarin

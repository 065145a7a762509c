/*
 * Hands out WNDPROC values that are keys into a registry rather than code addresses, and stacks
 * them into chains. A function, method or callable is wrapped in a record under a number; each
 * call looks the number up, so a freed value is noticed instead of jumped to. One lock guards the
 * registry and is released before a procedure runs, so procedures may register or free others. A
 * chain keeps its base at index 0 and its newest procedure at the back, where CallTop enters;
 * Resolve turns a saved value into the index CallFrom starts at.
 */
#include "host/user/WndProc.h"

#include <mutex>

namespace tamarin {

namespace {

// Exactly one of the three is set; InvokeWndProc tests Function, then Callable, and otherwise
// assumes Method.
struct TProcRecord {
    WNDPROCFN Function = nullptr;
    TWndMethod Method;
    TWndCallable Callable;
};

struct TProcRegistry {
    std::mutex Lock;
    std::uintptr_t NextId = 0x1000;
    std::unordered_map<std::uintptr_t, std::shared_ptr<TProcRecord>> Live;
    // Gives a function the same value each time. Its entries cannot go stale, because
    // FreeObjectInstance refuses function records.
    std::unordered_map<WNDPROCFN, std::uintptr_t> Functions;

    // The caller must hold Lock, which is not recursive. Ids only count up (0x1000, 0x1008, ...),
    // so a stale value does not reach a newer record.
    WNDPROC Add(std::shared_ptr<TProcRecord> rec) {
        std::uintptr_t id = NextId;
        NextId += 8;
        Live.emplace(id, std::move(rec));
        return reinterpret_cast<WNDPROC>(id);
    }
};

TProcRegistry& Registry() {
    static TProcRegistry registry;
    return registry;
}

std::shared_ptr<TProcRecord> Find(WNDPROC proc) {
    auto& reg = Registry();
    std::lock_guard lock(reg.Lock);
    auto it = reg.Live.find(reinterpret_cast<std::uintptr_t>(proc));
    return it == reg.Live.end() ? nullptr : it->second;
}

}  // namespace

WNDPROC WndProcOf(WNDPROCFN fn) {
    if (fn == nullptr) return nullptr;
    auto& reg = Registry();
    std::lock_guard lock(reg.Lock);
    auto it = reg.Functions.find(fn);
    if (it != reg.Functions.end()) return reinterpret_cast<WNDPROC>(it->second);
    auto rec = std::make_shared<TProcRecord>();
    rec->Function = fn;
    WNDPROC value = reg.Add(std::move(rec));
    reg.Functions.emplace(fn, reinterpret_cast<std::uintptr_t>(value));
    return value;
}

WNDPROC MakeObjectInstance(TWndMethod method) {
    if (!method) return nullptr;
    auto rec = std::make_shared<TProcRecord>();
    rec->Method = std::move(method);
    auto& reg = Registry();
    std::lock_guard lock(reg.Lock);
    return reg.Add(std::move(rec));
}

WNDPROC MakeProcInstance(TWndCallable fn) {
    if (!fn) return nullptr;
    auto rec = std::make_shared<TProcRecord>();
    rec->Callable = std::move(fn);
    auto& reg = Registry();
    std::lock_guard lock(reg.Lock);
    return reg.Add(std::move(rec));
}

void FreeObjectInstance(WNDPROC proc) {
    std::shared_ptr<TProcRecord> doomed;  // released outside the lock
    auto& reg = Registry();
    std::lock_guard lock(reg.Lock);
    auto it = reg.Live.find(reinterpret_cast<std::uintptr_t>(proc));
    if (it == reg.Live.end() || it->second->Function != nullptr) return;
    doomed = std::move(it->second);
    reg.Live.erase(it);
}

bool IsWndProcLive(WNDPROC proc) { return proc != nullptr && Find(proc) != nullptr; }

LRESULT InvokeWndProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool* called) {
    // The record is held for the call, so an instance freed by its own
    // method finishes its call safely.
    std::shared_ptr<TProcRecord> rec = proc ? Find(proc) : nullptr;
    // Lets the caller tell a dead procedure from a live one that answered 0.
    if (called) *called = rec != nullptr;
    if (!rec) return 0;
    if (rec->Function) return rec->Function(hwnd, msg, wParam, lParam);
    if (rec->Callable) return rec->Callable(hwnd, msg, wParam, lParam);
    TMessage m{msg, wParam, lParam, 0};
    rec->Method(m);
    return m.Result;
}

TWndProcChain::TWndProcChain(WNDPROC base) { Reset(base); }

void TWndProcChain::Reset(WNDPROC base) {
    FEntries.clear();
    FAliases.clear();
    if (base) FEntries.push_back(base);
}

// Returns the index of the entry proc stands for, or -1. Entries are searched before aliases, so a
// reinstalled procedure stands for itself.
int TWndProcChain::Resolve(WNDPROC proc) const {
    // Alias chains are finite (each removal adds one), the bound guards
    // against a cycle made by reinstalling removed values.
    for (std::size_t hops = 0; proc != nullptr && hops <= FAliases.size(); ++hops) {
        for (int i = int(FEntries.size()) - 1; i >= 0; --i)
            if (FEntries[std::size_t(i)] == proc) return i;
        auto it = FAliases.find(proc);
        if (it == FAliases.end()) return -1;
        proc = it->second;
    }
    return -1;
}

// Pushes a new procedure, or undoes a hook when given a value from lower down. With entries A, B,
// C, Install(A) removes B, the entry directly above A, leaves A, C and returns B.
WNDPROC TWndProcChain::Install(WNDPROC proc) {
    if (!proc || FEntries.empty()) return nullptr;
    WNDPROC top = FEntries.back();
    if (proc == top) return top;
    int below = -1;
    // Search below the top only: the entry p stands for, if p is a
    // procedure put back by a hook.
    for (int i = int(FEntries.size()) - 2; i >= 0 && below < 0; --i)
        if (FEntries[std::size_t(i)] == proc) below = i;
    // An alias of the top entry is no removal: with only A left and B aliased to A, Install(B)
    // pushes B again.
    if (below < 0 && FAliases.count(proc)) {
        int r = Resolve(proc);
        if (r >= 0 && r < int(FEntries.size()) - 1) below = r;
    }
    if (below < 0) {
        // Only a live procedure goes on top; a freed one that stands for
        // no entry is refused.
        if (!IsWndProcLive(proc)) return nullptr;
        FAliases.erase(proc);
        FEntries.push_back(proc);
        return top;
    }
    auto removedAt = FEntries.begin() + below + 1;
    WNDPROC removed = *removedAt;
    FEntries.erase(removedAt);
    // Whoever saved the removed value can still call through it and lands on the entry below.
    FAliases[removed] = FEntries[std::size_t(below)];
    return removed;
}

// Dead entries are skipped downward until one runs; an index of -1 or a chain with no live entry
// yields 0.
LRESULT TWndProcChain::CallFrom(int index, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    for (int i = std::min(index, int(FEntries.size()) - 1); i >= 0; --i) {
        WNDPROC proc = FEntries[std::size_t(i)];
        bool called = false;
        LRESULT r = InvokeWndProc(proc, hwnd, msg, wParam, lParam, &called);
        if (called) return r;
    }
    return 0;
}

LRESULT TWndProcChain::CallTop(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return CallFrom(int(FEntries.size()) - 1, hwnd, msg, wParam, lParam);
}

}  // namespace tamarin

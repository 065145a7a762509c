/*
 * Hands out memory blocks by number rather than by address: a call takes the table's mutex, looks
 * the number up and works on the block it finds. The mutex guards the table, not the bytes behind
 * a pointer from GlobalLock. Freeing ignores the lock count, so pointers got earlier die with the
 * block.
 */
#include "host/user/GlobalMemory.h"

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace tamarin {

namespace {

struct TBlock {
    std::vector<std::byte> Bytes;
    int Locks = 0;
};

struct TBlockTable {
    std::mutex Lock;
    std::unordered_map<std::uintptr_t, std::unique_ptr<TBlock>> Blocks;
    // Starts above zero so that no handle equals nullptr. Handles run 0x1000, 0x1010, 0x1020, and
    // a freed number is not handed out again.
    std::uintptr_t Next = 0x1000;
};

TBlockTable& Table() {
    static TBlockTable table;
    return table;
}

TBlock* Find(TBlockTable& t, HGLOBAL mem) {
    auto it = t.Blocks.find(reinterpret_cast<std::uintptr_t>(mem));
    return it == t.Blocks.end() ? nullptr : it->second.get();
}

constexpr std::size_t MaxBlock = std::size_t(1) << 31;

}  // namespace

HGLOBAL GlobalAlloc(UINT, std::size_t size) {
    if (size > MaxBlock) return nullptr;
    TBlockTable& t = Table();
    std::lock_guard lock(t.Lock);
    auto block = std::make_unique<TBlock>();
    block->Bytes.resize(size);
    std::uintptr_t id = t.Next;
    t.Next += 0x10;
    t.Blocks.emplace(id, std::move(block));
    return reinterpret_cast<HGLOBAL>(id);
}

void* GlobalLock(HGLOBAL mem) {
    TBlockTable& t = Table();
    std::lock_guard lock(t.Lock);
    TBlock* b = Find(t, mem);
    if (!b) return nullptr;
    ++b->Locks;
    // A zero-sized block still gives a valid, unique address.
    if (b->Bytes.empty()) b->Bytes.reserve(1);
    return b->Bytes.data() ? static_cast<void*>(b->Bytes.data()) : static_cast<void*>(b);
}

BOOL GlobalUnlock(HGLOBAL mem) {
    TBlockTable& t = Table();
    std::lock_guard lock(t.Lock);
    TBlock* b = Find(t, mem);
    if (!b || b->Locks == 0) return FALSE;
    // After two locks the first unlock returns TRUE (one left) and the second FALSE; a third stops
    // at the check above, so the count cannot go negative.
    return --b->Locks > 0 ? TRUE : FALSE;
}

std::size_t GlobalSize(HGLOBAL mem) {
    TBlockTable& t = Table();
    std::lock_guard lock(t.Lock);
    TBlock* b = Find(t, mem);
    return b ? b->Bytes.size() : 0;
}

HGLOBAL GlobalFree(HGLOBAL mem) {
    TBlockTable& t = Table();
    std::lock_guard lock(t.Lock);
    return t.Blocks.erase(reinterpret_cast<std::uintptr_t>(mem)) ? nullptr : mem;
}

}  // namespace tamarin

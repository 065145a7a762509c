#pragma once
// Movable memory blocks behind HGLOBAL handles, the currency of clipboard
// data. A handle is looked up in a table, so a stale or null one is simply
// not found: GlobalLock returns nullptr, GlobalSize 0, GlobalFree gives the
// handle back (the failure value). Blocks never move; GlobalLock counts
// locks only so that GlobalUnlock can report the classic result.
#include <cstddef>

#include "host/user/UserTypes.h"

namespace tamarin {

using HGLOBAL = struct HGLOBAL__*;

enum : UINT { GMEM_FIXED = 0x0000, GMEM_MOVEABLE = 0x0002, GMEM_ZEROINIT = 0x0040, GHND = 0x0042 };

// A block of size bytes (zero-filled always); nullptr when size is absurd.
HGLOBAL GlobalAlloc(UINT flags, std::size_t size);
void* GlobalLock(HGLOBAL mem);
// TRUE while the block is still locked afterwards.
BOOL GlobalUnlock(HGLOBAL mem);
std::size_t GlobalSize(HGLOBAL mem);
// nullptr on success, mem when it named no block.
HGLOBAL GlobalFree(HGLOBAL mem);

}  // namespace tamarin

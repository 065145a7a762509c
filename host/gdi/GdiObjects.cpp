/*
 * Creates pens, brushes, fonts and bitmaps and hands them out as opaque handles backed by one
 * process-wide table. The creation functions check and normalise their input, build a shared
 * object and pass it to InsertGdiObject; the simpler ones fill in a LOG record and go through
 * their Indirect counterpart, so the checks sit in one place. Queries and deletion turn the handle
 * back into a shared_ptr first, which keeps the object alive for the rest of the call even if
 * another thread removes it. The table's lock guards the slots only, not the contents of the
 * objects.
 */
#include "host/gdi/GdiObjects.h"

#include <cstring>
#include <mutex>
#include <shared_mutex>
#include <vector>

namespace tamarin {

static_assert(sizeof(void*) == 8, "handle values pack a slot and a generation into 64 bits");

namespace {

// Handle value: generation in the high 32 bits, slot + 1 in the low 32 bits,
// so a reused slot never answers to an old handle.
class THandleTable {
public:
    // Reuses the most recently freed slot before growing the table. The first object gets slot 0
    // and generation 1, so its handle is 0x0000000100000001; adding 1 to the slot keeps the low
    // half nonzero.
    HGDIOBJ Insert(std::shared_ptr<TGdiObject> obj) {
        std::unique_lock lock(FMutex);
        std::uint32_t slot;
        if (!FFree.empty()) {
            slot = FFree.back();
            FFree.pop_back();
        } else {
            slot = std::uint32_t(FEntries.size());
            FEntries.push_back({});
        }
        // Taken only after any push_back, because growth may move the entries and leave an earlier
        // reference dangling.
        TEntry& e = FEntries[slot];
        e.Object = std::move(obj);
        std::uint64_t value = (std::uint64_t(e.Generation) << 32) | (std::uint64_t(slot) + 1);
        return reinterpret_cast<HGDIOBJ>(std::uintptr_t(value));
    }
    // Returns a shared owner rather than a pointer into the table, so the result stays valid after
    // the lock is released. Readers hold the lock shared and do not block each other.
    std::shared_ptr<TGdiObject> Lookup(HGDIOBJ h) {
        std::shared_lock lock(FMutex);
        TEntry* e = Find(h);
        return e ? e->Object : nullptr;
    }
    // Raising the generation makes old copies of the handle stale: after slot 0 is freed once, its
    // next handle starts with generation 2, and one carrying generation 1 no longer matches. A
    // second removal of the same handle returns false.
    bool Remove(HGDIOBJ h) {
        // Destroying the object may run arbitrary destructor code; if that came back to this
        // non-recursive mutex while it was held, it would deadlock.
        std::shared_ptr<TGdiObject> doomed;  // released after the lock
        std::unique_lock lock(FMutex);
        TEntry* e = Find(h);
        if (!e) return false;
        doomed = std::move(e->Object);
        e->Object.reset();
        ++e->Generation;
        FFree.push_back(std::uint32_t(e - FEntries.data()));
        lock.unlock();
        return true;
    }

private:
    struct TEntry {
        std::shared_ptr<TGdiObject> Object;
        std::uint32_t Generation = 1;
    };
    // The caller must hold FMutex, shared or exclusive, and may use the returned pointer only
    // while holding it, since an insertion can move the entries. The value is range-checked before
    // it is used as an index, so a null or made-up handle yields nullptr.
    TEntry* Find(HGDIOBJ h) {
        std::uint64_t value = std::uintptr_t(h);
        std::uint64_t slot = (value & 0xFFFFFFFFu);
        if (slot == 0 || slot > FEntries.size()) return nullptr;
        TEntry& e = FEntries[slot - 1];
        if (!e.Object || e.Generation != std::uint32_t(value >> 32)) return nullptr;
        return &e;
    }
    std::shared_mutex FMutex;
    std::vector<TEntry> FEntries;
    std::vector<std::uint32_t> FFree;
};

THandleTable& Table() {
    // Being heap-allocated and not destroyed, the table still answers calls made from the
    // destructors of other static objects.
    static THandleTable* table = new THandleTable;  // lives to the end of the process
    return *table;
}

template <class T>
T HandleAs(HGDIOBJ h) { return static_cast<T>(h); }

}  // namespace

HGDIOBJ InsertGdiObject(std::shared_ptr<TGdiObject> object) { return Table().Insert(std::move(object)); }
std::shared_ptr<TGdiObject> LookupGdiObject(HGDIOBJ handle) { return handle ? Table().Lookup(handle) : nullptr; }
bool RemoveGdiObject(HGDIOBJ handle) { return handle && Table().Remove(handle); }

HPEN CreatePen(int style, int width, COLORREF color) {
    LOGPEN log;
    log.lopnStyle = UINT(style);
    log.lopnWidth = {width, 0};
    log.lopnColor = color;
    return CreatePenIndirect(&log);
}

HPEN CreatePenIndirect(const LOGPEN* log) {
    if (!log) return nullptr;
    int style = int(log->lopnStyle & PS_STYLE_MASK);
    if (style > PS_INSIDEFRAME) return nullptr;
    auto pen = std::make_shared<TPenObject>();
    pen->Log = *log;
    // A negative width becomes 0, which keeps a dashed style just as width 1 does. A PS_DASH pen
    // of width 3 is stored as PS_SOLID, and GetObject reports that adjusted record; style bits
    // outside the mask are kept.
    if (pen->Log.lopnWidth.x < 0) pen->Log.lopnWidth.x = 0;
    // Styled lines exist only for one-pixel pens; wider pens draw solid.
    if (pen->Log.lopnWidth.x > 1 && style >= PS_DASH && style <= PS_DASHDOTDOT)
        pen->Log.lopnStyle = (pen->Log.lopnStyle & ~UINT(PS_STYLE_MASK)) | PS_SOLID;
    return HandleAs<HPEN>(InsertGdiObject(pen));
}

HBRUSH CreateSolidBrush(COLORREF color) {
    LOGBRUSH log{BS_SOLID, color, 0};
    return CreateBrushIndirect(&log);
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
    // A negative hatch turns into a huge unsigned value here, so the single upper-bound test in
    // CreateBrushIndirect rejects it too.
    LOGBRUSH log{BS_HATCHED, color, std::uintptr_t(hatch)};
    return CreateBrushIndirect(&log);
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
    // For BS_PATTERN the lbHatch field carries the bitmap handle instead of a hatch index.
    LOGBRUSH log{BS_PATTERN, 0, std::uintptr_t(bitmap)};
    return CreateBrushIndirect(&log);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* log) {
    if (!log) return nullptr;
    auto brush = std::make_shared<TBrushObject>();
    brush->Style = log->lbStyle;
    brush->Color = log->lbColor;
    switch (log->lbStyle) {
        case BS_SOLID:
        case BS_NULL: break;
        case BS_HATCHED:
            if (log->lbHatch > HS_DIAGCROSS) return nullptr;
            brush->Hatch = int(log->lbHatch);
            break;
        case BS_PATTERN: {
            auto bmp = LookupGdi<TBitmapObject>(reinterpret_cast<HGDIOBJ>(log->lbHatch));
            if (!bmp || bmp->Surface->Width == 0 || bmp->Surface->Height == 0) return nullptr;
            // The brush takes its own copy of the surface, so it does not depend on the bitmap
            // handle staying alive.
            brush->Pattern = std::make_shared<const TSurface>(*bmp->Surface);
            break;
        }
        default: return nullptr;
    }
    return HandleAs<HBRUSH>(InsertGdiObject(brush));
}

HFONT CreateFontIndirect(const LOGFONT* log) {
    if (!log) return nullptr;
    auto font = std::make_shared<TFontObject>();
    font->Log = *log;
    // The caller's record may fill the whole array without a terminator, so the last byte is
    // forced to zero.
    font->Log.lfFaceName[LF_FACESIZE - 1] = '\0';
    return HandleAs<HFONT>(InsertGdiObject(font));
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                 DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                 DWORD quality, DWORD pitchAndFamily, const char* faceName) {
    LOGFONT log;
    log.lfHeight = height;
    log.lfWidth = width;
    log.lfEscapement = escapement;
    log.lfOrientation = orientation;
    log.lfWeight = weight;
    log.lfItalic = BYTE(italic);
    log.lfUnderline = BYTE(underline);
    log.lfStrikeOut = BYTE(strikeOut);
    log.lfCharSet = BYTE(charSet);
    log.lfOutPrecision = BYTE(outPrecision);
    log.lfClipPrecision = BYTE(clipPrecision);
    log.lfQuality = BYTE(quality);
    log.lfPitchAndFamily = BYTE(pitchAndFamily);
    if (faceName) std::strncpy(log.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&log);
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    // The product is formed in 64 bits: 65536 x 65536 would overflow an int and could slip past
    // the limit. A width or height of zero is accepted.
    if (width < 0 || height < 0 || std::int64_t(width) * height > MaxBitmapPixels) return nullptr;
    bool mono = planes * bitsPerPixel == 1;
    auto surface = std::make_shared<TSurface>(width, height, 0xFFFFFF, mono);
    if (bits) {
        const auto* b = static_cast<const std::uint8_t*>(bits);
        if (mono) {
            // Monochrome rows are padded to 16-bit words: a width of 16 takes 2 bytes a row, 17
            // takes 4.
            std::size_t stride = std::size_t((width + 15) / 16) * 2;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    // The leftmost pixel is the highest bit of its byte; x = 10 reads byte 1,
                    // shifted right by 5.
                    bool set = (b[std::size_t(y) * stride + std::size_t(x / 8)] >> (7 - x % 8)) & 1;
                    surface->At(x, y) = set ? 0xFFFFFF : 0;
                }
        } else {
            // Source pixels are four bytes in the order blue, green, red and one ignored, so the
            // buffer must hold four bytes for each entry of Pixels.
            for (std::size_t i = 0; i < surface->Pixels.size(); ++i)
                surface->Pixels[i] = RGB(b[i * 4 + 2], b[i * 4 + 1], b[i * 4]);
        }
    }
    return CreateBitmapFromSurface(std::move(surface));
}

HBITMAP CreateBitmapFromSurface(std::shared_ptr<TSurface> surface) {
    if (!surface) return nullptr;
    auto bmp = std::make_shared<TBitmapObject>();
    // The surface is shared, not copied: a caller that keeps its pointer sees the same pixels as
    // the handle.
    bmp->Surface = std::move(surface);
    return HandleAs<HBITMAP>(InsertGdiObject(bmp));
}

std::shared_ptr<TSurface> GetBitmapSurface(HBITMAP bitmap) {
    auto bmp = LookupGdi<TBitmapObject>(bitmap);
    return bmp ? bmp->Surface : nullptr;
}

BOOL DeleteObject(HGDIOBJ object) {
    auto obj = LookupGdiObject(object);
    // Type 0: icons (Icons.h), which go with DestroyIcon.
    if (!obj || obj->Type == 0 || obj->Type == OBJ_DC || obj->Type == OBJ_MEMDC) return FALSE;
    // Deleting a stock object reports success but leaves it in the table, as its handle is shared
    // by the whole process.
    if (obj->Stock) return TRUE;
    // A bitmap still selected into a device context is refused and stays valid.
    if (auto* bmp = dynamic_cast<TBitmapObject*>(obj.get()); bmp && bmp->SelectedInto.load()) return FALSE;
    return RemoveGdiObject(object) ? TRUE : FALSE;
}

// A null buffer asks for the record's size. Otherwise at most size bytes are copied and their
// number returned, so a short buffer gets a truncated record; a zero or negative size gives 0.
int GetObject(HGDIOBJ object, int size, void* buffer) {
    auto obj = LookupGdiObject(object);
    if (!obj) return 0;
    auto copy = [&](const auto& record) -> int {
        int need = int(sizeof(record));
        if (!buffer) return need;
        int n = size < need ? size : need;
        if (n <= 0) return 0;
        std::memcpy(buffer, &record, std::size_t(n));
        return n;
    };
    switch (obj->Type) {
        case OBJ_PEN: return copy(static_cast<TPenObject&>(*obj).Log);
        case OBJ_FONT: return copy(static_cast<TFontObject&>(*obj).Log);
        case OBJ_BRUSH: {
            auto& b = static_cast<TBrushObject&>(*obj);
            // Pattern brushes report 0 here, because the brush keeps only the pixels and not the
            // bitmap's handle.
            LOGBRUSH log{b.Style, b.Color, b.Style == BS_HATCHED ? std::uintptr_t(b.Hatch) : 0};
            return copy(log);
        }
        case OBJ_BITMAP: {
            const TSurface& s = *static_cast<TBitmapObject&>(*obj).Surface;
            BITMAP bm;
            bm.bmWidth = s.Width;
            bm.bmHeight = s.Height;
            bm.bmBitsPixel = s.Monochrome ? 1 : 32;
            // A width of 17 gives 4 bytes a row in monochrome and 68 in colour.
            bm.bmWidthBytes = s.Monochrome ? ((s.Width + 15) / 16) * 2 : s.Width * 4;
            return copy(bm);
        }
        default: return 0;
    }
}

// Zero means a dead handle or an object whose own type is 0, such as an icon.
DWORD GetObjectType(HGDIOBJ object) {
    auto obj = LookupGdiObject(object);
    return obj ? obj->Type : 0;
}

HGDIOBJ GetStockObject(int index) {
    // Built once, on the first call. Indexes without an assignment below stay null, and a new
    // index of 18 or more needs a larger vector first, since operator[] does not check.
    static const std::vector<HGDIOBJ> stock = [] {
        std::vector<HGDIOBJ> s(18, nullptr);
        auto mark = [](HGDIOBJ h) {
            LookupGdiObject(h)->Stock = true;
            return h;
        };
        s[WHITE_BRUSH] = mark(CreateSolidBrush(0xFFFFFF));
        s[LTGRAY_BRUSH] = mark(CreateSolidBrush(0xC0C0C0));
        s[GRAY_BRUSH] = mark(CreateSolidBrush(0x808080));
        s[DKGRAY_BRUSH] = mark(CreateSolidBrush(0x404040));
        s[BLACK_BRUSH] = mark(CreateSolidBrush(0));
        LOGBRUSH hollow{BS_NULL, 0, 0};
        s[NULL_BRUSH] = mark(CreateBrushIndirect(&hollow));
        s[WHITE_PEN] = mark(CreatePen(PS_SOLID, 0, 0xFFFFFF));
        s[BLACK_PEN] = mark(CreatePen(PS_SOLID, 0, 0));
        s[NULL_PEN] = mark(CreatePen(PS_NULL, 0, 0));
        auto font = [&](const char* face, int height, BYTE pitch) {
            return mark(CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, pitch, face));
        };
        s[OEM_FIXED_FONT] = font("Terminal", 12, FIXED_PITCH | FF_MODERN);
        s[ANSI_FIXED_FONT] = font("Courier", 13, FIXED_PITCH | FF_MODERN);
        s[ANSI_VAR_FONT] = font("MS Sans Serif", 13, VARIABLE_PITCH | FF_SWISS);
        s[SYSTEM_FONT] = font("System", 16, VARIABLE_PITCH | FF_SWISS);
        s[DEVICE_DEFAULT_FONT] = s[SYSTEM_FONT];
        s[SYSTEM_FIXED_FONT] = font("Fixedsys", 15, FIXED_PITCH | FF_MODERN);
        // A negative height asks for an em height of 11 pixels, whereas the positive heights above
        // are whole cell heights.
        s[DEFAULT_GUI_FONT] = font("MS Sans Serif", -11, VARIABLE_PITCH | FF_SWISS);
        return s;
    }();
    if (index < 0 || index >= int(stock.size())) return nullptr;
    return stock[std::size_t(index)];
}

// Changes nothing; the result only tells whether the handle is live.
BOOL UnrealizeObject(HGDIOBJ object) { return LookupGdiObject(object) ? TRUE : FALSE; }

}  // namespace tamarin

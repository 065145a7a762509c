/*
 * Keeps the drawing state behind each HDC: selected objects, modes, origins, clip region and the
 * stack of saved states. Every call resolves its handle through LookupDC and returns its failure
 * value when that finds nothing. A context draws on a selected bitmap, a fixed surface or a page,
 * and Clip() derives the paintable area from that target and the clip regions. Bitmaps record the
 * DC that holds them, so selecting, restoring and deleting must keep that mark in step. The screen
 * surface, window DC provider and screen observer are process-wide and share one mutex.
 */
#include "host/gdi/DeviceContext.h"
#include "host/gdi/PageDevice.h"

#include <mutex>
#include <utility>

namespace tamarin {

namespace {

// Guards the three globals below it. It is not recursive, so callbacks must run after it has been
// released.
std::mutex gScreenMutex;
std::shared_ptr<TSurface> gScreen;
std::function<HDC(HWND)> gWindowDCProvider;
TScreenDCObserver* gScreenDCObserver = nullptr;

// Hands out the pointer and drops the lock, so the observer may itself call functions that take
// gScreenMutex.
TScreenDCObserver* ScreenDCObserver() {
    std::lock_guard lock(gScreenMutex);
    return gScreenDCObserver;
}

// The one-pixel monochrome bitmap that every new memory DC starts with. One object serves them
// all, which works because Stock exempts it from the rule of one DC per bitmap.
std::shared_ptr<TBitmapObject> DefaultBitmap() {
    static const std::shared_ptr<TBitmapObject> bitmap = [] {
        auto b = std::make_shared<TBitmapObject>();
        b->Surface = std::make_shared<TSurface>(1, 1, 0xFFFFFF, true);
        b->Stock = true;
        return b;
    }();
    return bitmap;
}

HGDIOBJ DefaultBitmapHandle() {
    static const HGDIOBJ handle = InsertGdiObject(DefaultBitmap());
    return handle;
}

// Handles and objects are stored in pairs: drawing state holds the object, while the handle is
// what SelectObject and GetCurrentObject give back. Whoever changes one must change the other.
void InitState(TDcState& s, bool memory) {
    s.PenHandle = GetStockObject(BLACK_PEN);
    s.Pen = LookupGdi<TPenObject>(s.PenHandle);
    s.BrushHandle = GetStockObject(WHITE_BRUSH);
    s.Brush = LookupGdi<TBrushObject>(s.BrushHandle);
    s.FontHandle = GetStockObject(SYSTEM_FONT);
    s.Font = LookupGdi<TFontObject>(s.FontHandle);
    if (memory) {
        s.BitmapHandle = DefaultBitmapHandle();
        s.Bitmap = DefaultBitmap();
    }
}

HDC Register(std::shared_ptr<TDeviceContext> dc) { return static_cast<HDC>(InsertGdiObject(std::move(dc))); }

int ClipKind(const TRegionData& r) {
    if (r.Empty()) return NULLREGION;
    return r.IsRect() ? SIMPLEREGION : COMPLEXREGION;
}

// The clip region of the DC in device coordinates, as the clip calls see
// it: the user clip region, else everything the DC can paint.
TRegionData CurrentDeviceClip(TDeviceContext& dc) {
    // A user region is already in device coordinates. Clip() is in surface coordinates, so below
    // it is shifted back: with SurfaceOrigin (100, 50), a surface clip starting at (100, 50)
    // starts at (0, 0) here.
    if (dc.S.ClipRgn) return *dc.S.ClipRgn;
    TRegionData all = dc.Clip();
    all.Offset(-dc.SurfaceOrigin.x, -dc.SurfaceOrigin.y);
    return all;
}

// The result describes the area that can really be painted, not the region passed in: a rectangle
// wholly outside the target yields NULLREGION.
int SetDeviceClip(TDeviceContext& dc, TRegionData region) {
    dc.S.ClipRgn = std::move(region);
    dc.ClipChanged();
    return ClipKind(dc.Clip());
}

}  // namespace

// The paintable area in surface coordinates: the target's bounds cut by the system clip and then
// the user clip. The result is cached, and the reference returned refers to that cache, so a later
// rebuild changes what it shows.
const TRegionData& TDeviceContext::Clip() {
    const TSurface* s = Target();
    int w = s ? s->Width : 0, h = s ? s->Height : 0;
    // A page DC has no surface, so its page size gives the bounds. With neither, the size is 0 by
    // 0 and the clip is empty.
    if (!s && Page) w = Page->PageSize().cx, h = Page->PageSize().cy;
    // Comparing the surface and its size catches a target that was swapped or resized without a
    // ClipChanged call.
    if (FClipDirty || s != FClipSurface || w != FClipW || h != FClipH) {
        TRegionData clip = TRegionData::FromRect({0, 0, w, h});
        auto intersect = [&](const TRegionData& deviceRegion) {
            // Both regions are in device coordinates and are moved on a copy, so the stored ones
            // stay usable for the next rebuild.
            TRegionData moved = deviceRegion;
            moved.Offset(SurfaceOrigin.x, SurfaceOrigin.y);
            clip = TRegionData::Combine(clip, moved, TRegionOp::And);
        };
        if (SystemClip) intersect(*SystemClip);
        if (S.ClipRgn) intersect(*S.ClipRgn);
        FClip = std::move(clip);
        FClipSurface = s;
        FClipW = w;
        FClipH = h;
        FClipDirty = false;
    }
    return FClip;
}

std::shared_ptr<TDeviceContext> LookupDC(HDC dc) { return LookupGdi<TDeviceContext>(dc); }

// The given DC is only checked for being valid; none of its settings carry over. Null is accepted.
HDC CreateCompatibleDC(HDC dc) {
    if (dc && !LookupDC(dc)) return nullptr;
    auto mem = std::make_shared<TDeviceContext>(true);
    InitState(mem->S, true);
    return Register(std::move(mem));
}

HDC CreatePageDC(std::shared_ptr<TPageDevice> device) {
    if (!device) return nullptr;
    auto dc = std::make_shared<TDeviceContext>(false);
    InitState(dc->S, false);
    dc->Page = std::move(device);
    return Register(std::move(dc));
}

// The system clip is copied and kept outside the saved state, so neither SelectClipRgn nor
// RestoreDC can widen drawing beyond it.
HDC CreateSurfaceDC(std::shared_ptr<TSurface> surface, TPoint origin, const TRegionData* clip) {
    if (!surface) return nullptr;
    auto dc = std::make_shared<TDeviceContext>(false);
    InitState(dc->S, false);
    dc->FixedSurface = std::move(surface);
    dc->SurfaceOrigin = origin;
    if (clip) dc->SystemClip = *clip;
    return Register(std::move(dc));
}

namespace {
void ReleaseBitmaps(TDeviceContext& dc, HDC handle) {
    auto release = [handle](const std::shared_ptr<TBitmapObject>& b) {
        if (!b) return;
        HDC expected = handle;
        // Clears the mark only if this DC holds it; a bitmap held by another DC keeps its owner.
        b->SelectedInto.compare_exchange_strong(expected, nullptr);
    };
    release(dc.S.Bitmap);
    for (auto& s : dc.Saved) release(s.Bitmap);
}
}  // namespace

BOOL DeleteDC(HDC dc) {
    auto d = LookupDC(dc);
    if (!d) return FALSE;
    // Bitmaps in the current and the saved states are freed for other DCs. The local pointer d
    // keeps the context alive after its handle is removed, so OverScreen can still be read.
    ReleaseBitmaps(*d, dc);
    if (!RemoveGdiObject(dc)) return FALSE;
    if (d->OverScreen)
        if (TScreenDCObserver* observer = ScreenDCObserver()) observer->ScreenDCReleased();
    return TRUE;
}

// Returns the handle it replaced, which callers keep so they can put it back; null means nothing
// was selected.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    auto d = LookupDC(dc);
    auto obj = LookupGdiObject(object);
    if (!d || !obj) return nullptr;
    TDcState& s = d->S;
    HGDIOBJ previous = nullptr;
    switch (obj->Type) {
        case OBJ_PEN:
            previous = s.PenHandle;
            s.Pen = std::static_pointer_cast<TPenObject>(obj);
            s.PenHandle = object;
            return previous;
        case OBJ_BRUSH:
            previous = s.BrushHandle;
            s.Brush = std::static_pointer_cast<TBrushObject>(obj);
            s.BrushHandle = object;
            return previous;
        case OBJ_FONT:
            previous = s.FontHandle;
            s.Font = std::static_pointer_cast<TFontObject>(obj);
            s.FontHandle = object;
            return previous;
        case OBJ_BITMAP: {
            if (obj->Type == OBJ_BITMAP && d->Type != OBJ_MEMDC) return nullptr;
            auto bmp = std::static_pointer_cast<TBitmapObject>(obj);
            if (bmp == s.Bitmap) return object;
            // A bitmap can be selected into one memory DC at a time.
            if (!bmp->Stock) {
                HDC expected = nullptr;
                // Claims the bitmap in one atomic step. On failure expected holds the present
                // owner, and this DC itself is acceptable: that happens when one of its saved
                // states still refers to the bitmap.
                if (!bmp->SelectedInto.compare_exchange_strong(expected, dc) && expected != dc) return nullptr;
            }
            previous = s.BitmapHandle;
            if (s.Bitmap && !s.Bitmap->Stock) {
                // The outgoing bitmap stays claimed while a saved state refers to it; otherwise
                // another DC could take it before RestoreDC brings it back.
                bool stillSaved = false;
                for (auto& saved : d->Saved) stillSaved = stillSaved || saved.Bitmap == s.Bitmap;
                if (!stillSaved) {
                    HDC expected = dc;
                    s.Bitmap->SelectedInto.compare_exchange_strong(expected, nullptr);
                }
            }
            s.Bitmap = std::move(bmp);
            s.BitmapHandle = object;
            // The new bitmap may differ in size, and the bounds in Clip() come from it.
            d->ClipChanged();
            return previous;
        }
        case OBJ_REGION:
            // For a region the result is the clip kind, such as SIMPLEREGION, cast to a handle; it
            // is not a previous object and must not be selected back.
            return reinterpret_cast<HGDIOBJ>(std::intptr_t(SelectClipRgn(dc, static_cast<HRGN>(object))));
        default: return nullptr;
    }
}

HGDIOBJ GetCurrentObject(HDC dc, UINT type) {
    auto d = LookupDC(dc);
    if (!d) return nullptr;
    switch (type) {
        case OBJ_PEN: return d->S.PenHandle;
        case OBJ_BRUSH: return d->S.BrushHandle;
        case OBJ_FONT: return d->S.FontHandle;
        case OBJ_BITMAP: return d->S.BitmapHandle;
        default: return nullptr;
    }
}

// The returned level counts from 1, so the first save gives 1; RestoreDC takes that number.
int SaveDC(HDC dc) {
    auto d = LookupDC(dc);
    if (!d) return 0;
    d->Saved.push_back(d->S);
    return int(d->Saved.size());
}

BOOL RestoreDC(HDC dc, int saved) {
    auto d = LookupDC(dc);
    if (!d) return FALSE;
    int depth = int(d->Saved.size());
    // Negative values count back from the newest save: at depth 3, -1 means level 3 and -3 means
    // level 1. Zero and levels beyond the stack are refused.
    int target = saved < 0 ? depth + saved + 1 : saved;
    if (target < 1 || target > depth) return FALSE;
    // Copied out first, because the resize below discards this level together with those above it.
    TDcState restored = d->Saved[std::size_t(target - 1)];
    d->Saved.resize(std::size_t(target - 1));
    if (restored.Bitmap != d->S.Bitmap) {
        if (d->S.Bitmap && !d->S.Bitmap->Stock) {
            HDC expected = dc;
            d->S.Bitmap->SelectedInto.compare_exchange_strong(expected, nullptr);
        }
        if (restored.Bitmap && !restored.Bitmap->Stock) restored.Bitmap->SelectedInto.store(dc);
    }
    d->S = std::move(restored);
    d->ClipChanged();
    return TRUE;
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    bool mono = false;
    if (dc) {
        auto d = LookupDC(dc);
        if (!d) return nullptr;
        const TSurface* t = d->Target();
        // Follows the DC's present target, so a memory DC still holding its default bitmap yields
        // a monochrome one; without a DC the bitmap is in colour.
        mono = t && t->Monochrome;
    }
    // Widening before the multiplication keeps large sizes from overflowing int and slipping under
    // the limit.
    if (width < 0 || height < 0 || std::int64_t(width) * height > MaxBitmapPixels) return nullptr;
    return CreateBitmapFromSurface(std::make_shared<TSurface>(width, height, 0xFFFFFF, mono));
}

// Generates a setter that returns the old value and the matching getter. Fail is the answer for a
// bad handle; the value itself is stored without a range check.
#define TAMARIN_DC_FIELD(Set, Get, Type, Field, Fail)       \
    Type Set(HDC dc, Type value) {                          \
        auto d = LookupDC(dc);                              \
        if (!d) return Fail;                                \
        Type previous = d->S.Field;                         \
        d->S.Field = value;                                 \
        return previous;                                    \
    }                                                       \
    Type Get(HDC dc) {                                      \
        auto d = LookupDC(dc);                              \
        return d ? d->S.Field : Fail;                       \
    }

TAMARIN_DC_FIELD(SetBkColor, GetBkColor, COLORREF, BkColor, CLR_INVALID)
TAMARIN_DC_FIELD(SetTextColor, GetTextColor, COLORREF, TextColor, CLR_INVALID)
TAMARIN_DC_FIELD(SetTextAlign, GetTextAlign, UINT, TextAlign, UINT(-1))
#undef TAMARIN_DC_FIELD

namespace {
// Accepts lo to hi inclusive, so the constants of a mode must be consecutive. Zero reports a bad
// handle or value, and the field then stays unchanged.
int SetMode(HDC dc, int TDcState::*field, int value, int lo, int hi) {
    auto d = LookupDC(dc);
    if (!d || value < lo || value > hi) return 0;
    int previous = d->S.*field;
    d->S.*field = value;
    return previous;
}
int GetMode(HDC dc, int TDcState::*field) {
    auto d = LookupDC(dc);
    return d ? d->S.*field : 0;
}
}  // namespace

int SetBkMode(HDC dc, int mode) { return SetMode(dc, &TDcState::BkMode, mode, TRANSPARENT, OPAQUE); }
int GetBkMode(HDC dc) { return GetMode(dc, &TDcState::BkMode); }
int SetROP2(HDC dc, int mode) { return SetMode(dc, &TDcState::Rop2, mode, R2_BLACK, R2_WHITE); }
int GetROP2(HDC dc) { return GetMode(dc, &TDcState::Rop2); }
// MM_TEXT is the only mode accepted, so logical units are pixels and coordinates are shifted but
// not scaled.
int SetMapMode(HDC dc, int mode) { return SetMode(dc, &TDcState::MapMode, mode, MM_TEXT, MM_TEXT); }
int GetMapMode(HDC dc) { return GetMode(dc, &TDcState::MapMode); }
int SetPolyFillMode(HDC dc, int mode) { return SetMode(dc, &TDcState::PolyFillMode, mode, ALTERNATE, WINDING); }
int GetPolyFillMode(HDC dc) { return GetMode(dc, &TDcState::PolyFillMode); }
int SetStretchBltMode(HDC dc, int mode) { return SetMode(dc, &TDcState::StretchMode, mode, BLACKONWHITE, HALFTONE); }
int GetStretchBltMode(HDC dc) { return GetMode(dc, &TDcState::StretchMode); }

namespace {
BOOL SetPoint(HDC dc, TPoint TDcState::*field, TPoint value, bool relative, TPoint* previous) {
    auto d = LookupDC(dc);
    if (!d) return FALSE;
    TPoint& p = d->S.*field;
    // The old point is written out before p, a reference into the state, is overwritten; previous
    // may be null.
    if (previous) *previous = p;
    p = relative ? TPoint{p.x + value.x, p.y + value.y} : value;
    return TRUE;
}
BOOL GetPoint(HDC dc, TPoint TDcState::*field, TPoint* out) {
    auto d = LookupDC(dc);
    if (!d || !out) return FALSE;
    *out = d->S.*field;
    return TRUE;
}
}  // namespace

BOOL SetBrushOrgEx(HDC dc, int x, int y, TPoint* previous) { return SetPoint(dc, &TDcState::BrushOrg, {x, y}, false, previous); }
BOOL GetBrushOrgEx(HDC dc, TPoint* org) { return GetPoint(dc, &TDcState::BrushOrg, org); }
BOOL SetViewportOrgEx(HDC dc, int x, int y, TPoint* previous) { return SetPoint(dc, &TDcState::ViewportOrg, {x, y}, false, previous); }
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, TPoint* previous) { return SetPoint(dc, &TDcState::ViewportOrg, {dx, dy}, true, previous); }
BOOL GetViewportOrgEx(HDC dc, TPoint* org) { return GetPoint(dc, &TDcState::ViewportOrg, org); }
BOOL GetCurrentPositionEx(HDC dc, TPoint* pos) { return GetPoint(dc, &TDcState::CurPos, pos); }

int SelectClipRgn(HDC dc, HRGN rgn) { return ExtSelectClipRgn(dc, rgn, RGN_COPY); }

// The region's data is copied, so the caller keeps ownership of rgn and later changes to it do not
// reach the DC. Its coordinates are device ones and ignore the viewport origin.
int ExtSelectClipRgn(HDC dc, HRGN rgn, int mode) {
    auto d = LookupDC(dc);
    if (!d) return ERROR;
    if (!rgn) {
        // A null region removes the user clip, which has a meaning only for a plain copy.
        if (mode != RGN_COPY) return ERROR;
        d->S.ClipRgn.reset();
        d->ClipChanged();
        return ClipKind(d->Clip());
    }
    auto r = LookupGdi<TRegionObject>(rgn);
    if (!r) return ERROR;
    if (mode == RGN_COPY) return SetDeviceClip(*d, r->Data);
    auto op = RegionOpOfMode(mode);
    if (!op) return ERROR;
    // Without a user region the combination starts from the whole paintable area, so RGN_DIFF cuts
    // a hole in it instead of in nothing.
    return SetDeviceClip(*d, TRegionData::Combine(CurrentDeviceClip(*d), r->Data, *op));
}

namespace {
int ClipRectOp(HDC dc, int left, int top, int right, int bottom, TRegionOp op) {
    auto d = LookupDC(dc);
    if (!d) return ERROR;
    TRegionData rect = TRegionData::FromRect({left, top, right, bottom});
    // These rectangles arrive in logical coordinates: with the viewport origin at (10, 0), 0..20
    // across becomes 10..30 before it is combined.
    rect.Offset(d->S.ViewportOrg.x, d->S.ViewportOrg.y);
    return SetDeviceClip(*d, TRegionData::Combine(CurrentDeviceClip(*d), rect, op));
}
}  // namespace

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
    return ClipRectOp(dc, left, top, right, bottom, TRegionOp::And);
}
int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom) {
    return ClipRectOp(dc, left, top, right, bottom, TRegionOp::Diff);
}

int OffsetClipRgn(HDC dc, int dx, int dy) {
    auto d = LookupDC(dc);
    if (!d) return ERROR;
    // With no user region there is nothing to move, and the bounds of the target stay put.
    if (d->S.ClipRgn) {
        d->S.ClipRgn->Offset(dx, dy);
        d->ClipChanged();
    }
    return ClipKind(d->Clip());
}

int GetClipBox(HDC dc, TRect* rect) {
    auto d = LookupDC(dc);
    if (!d || !rect) return ERROR;
    const TRegionData& clip = d->Clip();
    TRect box = clip.Box();
    // Clip() is in surface coordinates, so the DC's offset is taken off to answer in the caller's;
    // PtVisible adds the same offset to go the other way.
    TPoint o = d->Offset();
    *rect = clip.Empty() ? TRect{} : TRect{box.Left - o.x, box.Top - o.y, box.Right - o.x, box.Bottom - o.y};
    return ClipKind(clip);
}

// Reports only the user region: 1 when copied into rgn, 0 when none is set and rgn is left alone,
// -1 for a bad handle.
int GetClipRgn(HDC dc, HRGN rgn) {
    auto d = LookupDC(dc);
    auto r = LookupGdi<TRegionObject>(rgn);
    if (!d || !r) return -1;
    if (!d->S.ClipRgn) return 0;
    r->Data = *d->S.ClipRgn;
    return 1;
}

BOOL PtVisible(HDC dc, int x, int y) {
    auto d = LookupDC(dc);
    if (!d) return FALSE;
    TPoint o = d->Offset();
    return d->Clip().Contains(x + o.x, y + o.y) ? TRUE : FALSE;
}

int GetDeviceCaps(HDC dc, int index) {
    auto d = LookupDC(dc);
    if (!d) return 0;
    // A page answers with its own size and resolution and 24 bits per pixel; other targets report
    // 96 dots per inch and 32 bits, or 1 when monochrome. Unknown indexes give 0.
    if (d->Page) {
        switch (index) {
            case HORZRES: return d->Page->PageSize().cx;
            case VERTRES: return d->Page->PageSize().cy;
            case BITSPIXEL: return 24;
            case PLANES: return 1;
            case LOGPIXELSX:
            case LOGPIXELSY: return d->Page->PixelsPerInch();
            default: return 0;
        }
    }
    const TSurface* t = d->Target();
    switch (index) {
        case HORZRES: return t ? t->Width : 0;
        case VERTRES: return t ? t->Height : 0;
        case BITSPIXEL: return t && t->Monochrome ? 1 : 32;
        case PLANES: return 1;
        case LOGPIXELSX:
        case LOGPIXELSY: return 96;
        default: return 0;
    }
}

std::shared_ptr<TSurface> GetScreenSurface() {
    std::lock_guard lock(gScreenMutex);
    // Made on first use, and again after SetScreenSurface was given null.
    if (!gScreen) gScreen = std::make_shared<TSurface>(1024, 768, 0xFFFFFF);
    return gScreen;
}

// Screen DCs made earlier keep their own reference to the old surface; only later GetDC calls see
// the new one.
void SetScreenSurface(std::shared_ptr<TSurface> surface) {
    std::lock_guard lock(gScreenMutex);
    gScreen = std::move(surface);
}

void SetScreenSize(int width, int height) { SetScreenSurface(std::make_shared<TSurface>(width, height, 0xFFFFFF)); }

void SetWindowDCProvider(std::function<HDC(HWND)> provider) {
    std::lock_guard lock(gScreenMutex);
    gWindowDCProvider = std::move(provider);
}

// Returns the observer it replaces so a caller can reinstate it. The pointer is not owned and must
// stay valid while installed.
TScreenDCObserver* SetScreenDCObserver(TScreenDCObserver* observer) {
    std::lock_guard lock(gScreenMutex);
    return std::exchange(gScreenDCObserver, observer);
}

HDC GetDC(HWND window) {
    if (window) {
        std::function<HDC(HWND)> provider;
        {
            // The provider is copied under the lock and called outside it, since it may need the
            // screen functions, which lock the same mutex.
            std::lock_guard lock(gScreenMutex);
            provider = gWindowDCProvider;
        }
        return provider ? provider(window) : nullptr;
    }
    // Told before the surface is fetched, so a screen surface the observer installs now is the one
    // this DC uses.
    if (TScreenDCObserver* observer = ScreenDCObserver()) observer->ScreenDCMade();
    HDC dc = CreateSurfaceDC(GetScreenSurface(), {0, 0}, nullptr);
    // OverScreen makes DeleteDC send the matching ScreenDCReleased, however the DC is closed.
    if (auto d = LookupDC(dc)) d->ReleasedByReleaseDC = d->OverScreen = true;
    return dc;
}

// The window is not consulted, and memory DCs are refused: those go through DeleteDC.
int ReleaseDC(HWND window, HDC dc) {
    auto d = LookupDC(dc);
    if (!d || d->Type != OBJ_DC) return 0;
    return DeleteDC(dc) ? 1 : 0;
}

}  // namespace tamarin

#pragma once
// GDI objects (pens, brushes, fonts, bitmaps, regions) and the handle table
// that maps handle values to them. The table is shared by all threads and
// locked for each look-up; an object lives while its handle is valid or
// while a device context still has it selected, so deleting an object never
// leaves a dangling pointer behind.
#include <atomic>
#include <memory>

#include "host/gdi/GdiTypes.h"
#include "host/gdi/RegionData.h"
#include "host/gdi/Surface.h"

namespace tamarin {

struct TGdiObject {
    explicit TGdiObject(DWORD type) : Type(type) {}
    virtual ~TGdiObject() = default;
    const DWORD Type;
    bool Stock = false;  // stock objects ignore DeleteObject
};

struct TPenObject : TGdiObject {
    TPenObject() : TGdiObject(OBJ_PEN) {}
    LOGPEN Log;
    int Style() const { return int(Log.lopnStyle & PS_STYLE_MASK); }
    int Width() const { return Log.lopnWidth.x < 1 ? 1 : Log.lopnWidth.x; }
};

struct TBrushObject : TGdiObject {
    TBrushObject() : TGdiObject(OBJ_BRUSH) {}
    UINT Style = BS_SOLID;
    COLORREF Color = 0;
    int Hatch = 0;
    std::shared_ptr<const TSurface> Pattern;  // BS_PATTERN: a copy of the bitmap
};

struct TFontObject : TGdiObject {
    TFontObject() : TGdiObject(OBJ_FONT) {}
    LOGFONT Log;
};

struct TBitmapObject : TGdiObject {
    TBitmapObject() : TGdiObject(OBJ_BITMAP) {}
    std::shared_ptr<TSurface> Surface = std::make_shared<TSurface>();
    std::atomic<HDC> SelectedInto{nullptr};  // the memory DC holding it, if any
};

struct TRegionObject : TGdiObject {
    TRegionObject() : TGdiObject(OBJ_REGION) {}
    TRegionData Data;
};

// ---- the handle table (for the GDI units and the text layer) -------------

HGDIOBJ InsertGdiObject(std::shared_ptr<TGdiObject> object);
std::shared_ptr<TGdiObject> LookupGdiObject(HGDIOBJ handle);
bool RemoveGdiObject(HGDIOBJ handle);
template <class T>
std::shared_ptr<T> LookupGdi(HGDIOBJ handle) {
    return std::dynamic_pointer_cast<T>(LookupGdiObject(handle));
}

// The largest bitmap the library creates (pixels); larger requests fail.
constexpr std::int64_t MaxBitmapPixels = std::int64_t(1) << 28;

// ---- Win32 object calls --------------------------------------------------

HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* log);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateHatchBrush(int hatch, COLORREF color);
// The brush keeps its own copy of the bitmap; a monochrome pattern paints
// its 0 bits in the DC's text colour and its 1 bits in its background colour.
HBRUSH CreatePatternBrush(HBITMAP bitmap);
HBRUSH CreateBrushIndirect(const LOGBRUSH* log);
HFONT CreateFontIndirect(const LOGFONT* log);
inline HFONT CreateFontIndirectA(const LOGFONT* log) { return CreateFontIndirect(log); }
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                 DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                 DWORD quality, DWORD pitchAndFamily, const char* faceName);
// planes * bitsPerPixel 1 gives a monochrome bitmap (bits: rows of 16-bit
// aligned bytes, most significant bit first, 1 = white); otherwise a colour
// bitmap (bits, if given, 4 bytes per pixel in B, G, R, unused order). New
// bitmaps without bits are white.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
// Fails (FALSE) for a bitmap still selected into a device context; other
// objects may be deleted while selected and go when they are deselected.
BOOL DeleteObject(HGDIOBJ object);
// Copies the object's record (BITMAP, LOGPEN, LOGBRUSH, LOGFONT) into
// buffer; returns the bytes written, or the size needed when buffer is null.
int GetObject(HGDIOBJ object, int size, void* buffer);
inline int GetObjectA(HGDIOBJ object, int size, void* buffer) { return GetObject(object, size, buffer); }
DWORD GetObjectType(HGDIOBJ object);
HGDIOBJ GetStockObject(int index);
BOOL UnrealizeObject(HGDIOBJ object);

// The pixels of a bitmap, for the class-library bitmap and the codecs.
std::shared_ptr<TSurface> GetBitmapSurface(HBITMAP bitmap);
// A bitmap handle over a surface given by the caller (no copy).
HBITMAP CreateBitmapFromSurface(std::shared_ptr<TSurface> surface);

}  // namespace tamarin

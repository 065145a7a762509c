#pragma once
// Device contexts: memory DCs over bitmaps, the screen DC over the virtual
// screen, and DCs the window layer makes over any surface with an origin and
// a clip. A DC keeps the drawing state (selected objects, colours, modes,
// origins, clip region) and SaveDC/RestoreDC keep copies of it.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "host/gdi/GdiObjects.h"

namespace tamarin {

struct TDcState {
    std::shared_ptr<TPenObject> Pen;
    std::shared_ptr<TBrushObject> Brush;
    std::shared_ptr<TFontObject> Font;
    std::shared_ptr<TBitmapObject> Bitmap;  // memory DCs only
    HGDIOBJ PenHandle = nullptr, BrushHandle = nullptr, FontHandle = nullptr, BitmapHandle = nullptr;
    COLORREF TextColor = 0x000000;
    COLORREF BkColor = 0xFFFFFF;
    int BkMode = OPAQUE;
    int Rop2 = R2_COPYPEN;
    int PolyFillMode = ALTERNATE;
    int StretchMode = BLACKONWHITE;
    int MapMode = MM_TEXT;
    UINT TextAlign = 0;
    int TextCharExtra = 0;  // pixels added after every character (Text.h)
    TPoint BrushOrg;
    TPoint ViewportOrg;
    TPoint CurPos;
    int StylePos = 0;  // where the pen's dash pattern stands; restarts at MoveToEx
    std::optional<TRegionData> ClipRgn;  // device coordinates
};

class TPageDevice;

struct TDeviceContext : TGdiObject {
    explicit TDeviceContext(bool memory) : TGdiObject(memory ? OBJ_MEMDC : OBJ_DC) {}
    std::shared_ptr<TSurface> FixedSurface;  // screen and window DCs
    std::shared_ptr<TPageDevice> Page;       // page DCs (PageDevice.h): no surface
    TPoint SurfaceOrigin;                    // where device (0, 0) lies on the surface
    std::optional<TRegionData> SystemClip;   // device coordinates; set by the window layer
    TDcState S;
    std::vector<TDcState> Saved;
    bool ReleasedByReleaseDC = false;  // made by GetDC
    bool OverScreen = false;           // made by GetDC(nullptr): its release tells the screen observer

    TSurface* Target() const { return S.Bitmap ? S.Bitmap->Surface.get() : FixedSurface.get(); }
    // Logical to surface coordinates.
    TPoint Offset() const { return {SurfaceOrigin.x + S.ViewportOrg.x, SurfaceOrigin.y + S.ViewportOrg.y}; }
    // The pixels that may be painted, in surface coordinates.
    const TRegionData& Clip();
    void ClipChanged() { FClipDirty = true; }

private:
    TRegionData FClip;
    const TSurface* FClipSurface = nullptr;
    int FClipW = -1, FClipH = -1;
    bool FClipDirty = true;
};

std::shared_ptr<TDeviceContext> LookupDC(HDC dc);

HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);  // returns the previous object, or null on failure
HGDIOBJ GetCurrentObject(HDC dc, UINT type);
int SaveDC(HDC dc);                  // the new depth, 0 on failure
BOOL RestoreDC(HDC dc, int saved);   // saved > 0: that depth; < 0: relative to the top
// A bitmap like the one selected into dc: a memory DC still holding its
// 1 x 1 default bitmap gives a monochrome bitmap, as on the classic system.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);

COLORREF SetBkColor(HDC dc, COLORREF color);   // previous value, CLR_INVALID on failure
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);               // previous value, 0 on failure
int GetBkMode(HDC dc);
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
int SetROP2(HDC dc, int mode);
int GetROP2(HDC dc);
int SetMapMode(HDC dc, int mode);              // MM_TEXT only
int GetMapMode(HDC dc);
int SetPolyFillMode(HDC dc, int mode);
int GetPolyFillMode(HDC dc);
int SetStretchBltMode(HDC dc, int mode);
int GetStretchBltMode(HDC dc);
UINT SetTextAlign(HDC dc, UINT align);
UINT GetTextAlign(HDC dc);
BOOL SetBrushOrgEx(HDC dc, int x, int y, TPoint* previous);
BOOL GetBrushOrgEx(HDC dc, TPoint* org);
BOOL SetViewportOrgEx(HDC dc, int x, int y, TPoint* previous);
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, TPoint* previous);
BOOL GetViewportOrgEx(HDC dc, TPoint* org);
BOOL GetCurrentPositionEx(HDC dc, TPoint* pos);

// Clip regions: device coordinates for SelectClipRgn (null removes the
// clip region), logical coordinates for the rectangle calls. They return
// the kind of the resulting clip (NULLREGION, SIMPLEREGION, COMPLEXREGION)
// or ERROR.
int SelectClipRgn(HDC dc, HRGN rgn);
int ExtSelectClipRgn(HDC dc, HRGN rgn, int mode);
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
int OffsetClipRgn(HDC dc, int dx, int dy);
int GetClipBox(HDC dc, TRect* rect);  // logical coordinates
int GetClipRgn(HDC dc, HRGN rgn);     // 1 with the region copied, 0 when there is none, -1 on error
BOOL PtVisible(HDC dc, int x, int y);

enum : int { HORZRES = 8, VERTRES = 10, BITSPIXEL = 12, PLANES = 14, LOGPIXELSX = 88, LOGPIXELSY = 90 };
int GetDeviceCaps(HDC dc, int index);

// ---- the screen and window DCs -------------------------------------------

// The virtual screen (1024 x 768 white until the window layer sets one).
std::shared_ptr<TSurface> GetScreenSurface();
void SetScreenSurface(std::shared_ptr<TSurface> surface);
void SetScreenSize(int width, int height);  // a new white screen of that size

// GetDC(nullptr) is a DC over the whole screen; other windows are served by
// the provider the window layer installs. ReleaseDC frees a DC from GetDC.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
void SetWindowDCProvider(std::function<HDC(HWND)> provider);

// What a backend that shows drawing on the screen's DC follows: a DC from
// GetDC(nullptr) is about to be handed out, and one was freed (ReleaseDC or
// DeleteDC), so what was drawn on it can show now. Called on the thread
// that gets or frees the DC. Returns the previous observer.
class TScreenDCObserver {
public:
    virtual ~TScreenDCObserver() = default;
    virtual void ScreenDCMade() = 0;
    virtual void ScreenDCReleased() = 0;
};
TScreenDCObserver* SetScreenDCObserver(TScreenDCObserver* observer);

// A DC over surface whose device (0, 0) lies at origin; clip (device
// coordinates, optional) limits what it paints. Free it with DeleteDC.
HDC CreateSurfaceDC(std::shared_ptr<TSurface> surface, TPoint origin, const TRegionData* clip);

}  // namespace tamarin

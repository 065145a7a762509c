#pragma once
// One real SDL window for one top-level window of the window layer.
//
// How the window frame and the client area map to SDL
// ----------------------------------------------------
// The window layer's own window manager draws the non-client frame
// (caption, caption buttons, sizing frame, dialog frame, borders, menu
// bar) into the top-level window's surface, exactly as it does headless.
// The SDL window is therefore borderless (SDL_WINDOW_BORDERLESS): the
// system window manager adds no decoration, and the SDL window shows the
// whole window surface 1:1, pixel for pixel, with no scaling and no
// high-DPI doubling (SDL_WINDOW_ALLOW_HIGHDPI is not asked for).
//
//   window rectangle (GetWindowRect)  == Bounds() of the SDL window, in
//                                        screen pixels
//   window surface pixel (0, 0)       == the SDL window's top-left pixel
//   client area                       == the rectangle WM_NCCALCSIZE left,
//                                        inside the same surface; SDL knows
//                                        nothing of it
//   mouse point in an event           == LocalX/LocalY: window coordinates,
//                                        so WM_NCHITTEST sees the frame too
//
// Moving by the caption and sizing by the frame are the window manager's
// own (WM_NCHITTEST, then a drag under capture ending in Move/Resize
// here), so WM_SIZING, WM_GETMINMAXINFO and WM_MOVE come from the same
// code as headless. The system may still move or resize the window itself
// (keyboard shortcuts of the desktop, a tiling manager): those arrive as
// WindowMoved and WindowResized events and the window layer follows them.
// Resize() also reports WindowResized, so the glue compares with the size
// it already has. Whole-window states (minimised, maximised) are asked of
// the system and reported back by events.
//
// Presenting: Invalidate() collects dirty rectangles as their union;
// Present() uploads only that union of the surface into a streaming
// texture, then shows the texture. Nothing dirty, nothing done: Present()
// is cheap to call after every message. A redraw without upload (the
// system lost the window's pixels, WindowExposed) is RequestRedraw().
// The texture is SDL_PIXELFORMAT_XBGR8888, which is the surface's
// 0x00BBGGRR as a native 32-bit value on any byte order (the packed
// formats are defined on the value, not on the bytes), so rows are
// uploaded without conversion.
//
// Kinds: a normal window appears in the task bar; a tool window does not;
// a popup (menus, drop-downs) and a tooltip (hints) are placed exactly and
// take no focus from the system (override-redirect on X11).
#include "host/gdi/PixelRect.h"
#include "host/gdi/Surface.h"

#include <cstdint>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace tamarin {

enum class TSdlWindowKind { Normal, Tool, Popup, Tooltip };

struct TSdlWindowParams {
    std::string Title;       // UTF-8
    TPixelRect Bounds;       // screen pixels; an empty size becomes 1 x 1
    TSdlWindowKind Kind = TSdlWindowKind::Normal;
    bool TopMost = false;
};

class TSdlWindow {
public:
    // Creates the window hidden. Raises EOSError when there is no display
    // (with TSdlDisplay::Reason()) or SDL cannot make the window.
    explicit TSdlWindow(const TSdlWindowParams& params);
    ~TSdlWindow();
    TSdlWindow(const TSdlWindow&) = delete;
    TSdlWindow& operator=(const TSdlWindow&) = delete;

    // The id that events carry as WindowId.
    std::uint32_t Id() const { return FId; }

    void Show();
    void Hide();
    bool Visible() const;
    void Raise();  // to the top, with keyboard focus
    void SetTopMost(bool topMost);
    void Minimize();
    void Maximize();
    void Restore();

    void Move(int x, int y);
    void Resize(int width, int height);
    void SetBounds(const TPixelRect& bounds);
    TPixelRect Bounds() const;  // as the system has it now

    void SetTitle(const std::string& title);
    std::string Title() const;

    // Marks part of the window surface (window coordinates) for the next Present.
    void Invalidate(const TPixelRect& rect);
    void InvalidateAll();
    // Shows the texture again without uploading (after WindowExposed).
    void RequestRedraw();
    bool NeedsPresent() const;
    // Uploads the dirty part of surface (the whole of it after a change of
    // its size) and shows it; false when nothing was to be done. The
    // surface is drawn at the window's top-left, 1:1; what it does not
    // cover is black.
    bool Present(const TSurface& surface);
    // The rectangle the last Present uploaded (empty when it only redrew).
    TPixelRect LastUpload() const { return FLastUpload; }

    // The window's pixels as shown (0x00BBGGRR), read back from the renderer.
    TSurface ReadPixels();

private:
    void Render();

    SDL_Window* FWindow = nullptr;
    SDL_Renderer* FRenderer = nullptr;
    SDL_Texture* FTexture = nullptr;
    std::uint32_t FId = 0;
    int FTextureWidth = 0;
    int FTextureHeight = 0;
    TPixelRect FDirty;
    bool FRedraw = true;
    TPixelRect FLastUpload;
};

}  // namespace tamarin

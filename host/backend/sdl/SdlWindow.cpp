/*
 * Wraps one borderless SDL window with its renderer and a streaming texture that holds the last
 * uploaded picture. Invalidate gathers changed areas in FDirty and RequestRedraw sets FRedraw;
 * Present then uploads the dirty part of the caller's surface, draws the whole texture and clears
 * both. The texture follows the surface's size, not the window's. SDL failures in creating,
 * presenting and reading back are raised as EOSError.
 */
#include "host/backend/sdl/SdlWindow.h"

#include "host/backend/sdl/SdlDisplay.h"
#include "host/core/Exceptions.h"

#include <SDL.h>

#include <algorithm>

namespace tamarin {

namespace {

[[noreturn]] void RaiseSdlError(const std::string& what) {
    const char* error = SDL_GetError();
    throw EOSError(what + ": " + (error && *error ? error : "unknown SDL error"));
}

Uint32 KindFlags(TSdlWindowKind kind) {
    switch (kind) {
        case TSdlWindowKind::Normal: return SDL_WINDOW_RESIZABLE;
        case TSdlWindowKind::Tool: return SDL_WINDOW_RESIZABLE | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_UTILITY;
        case TSdlWindowKind::Popup: return SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_POPUP_MENU;
        case TSdlWindowKind::Tooltip: return SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_TOOLTIP;
    }
    // Reached only by a value outside the enumeration; it adds no flags.
    return 0;
}

// The smallest rectangle around both, so it may cover pixels neither had: (10,10,20,20) and
// (40,5,50,15) give (10,5,50,20). An empty one is skipped, as its corners would stretch the
// result.
TPixelRect Union(const TPixelRect& a, const TPixelRect& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

TPixelRect Intersect(const TPixelRect& a, const TPixelRect& b) {
    TPixelRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                 std::min(a.Bottom, b.Bottom)};
    // Rectangles that do not meet give crossed edges, such as Left 40 and Right 20; these become
    // the plain empty rectangle.
    return r.IsEmpty() ? TPixelRect{} : r;
}

// Larger than a surface, yet safe to compare by edges. Its width would be 2^31, too much for a
// 32-bit int, so clip it with Intersect before asking for a size, as Present does.
constexpr TPixelRect Everything{-(1 << 30), -(1 << 30), 1 << 30, 1 << 30};

}  // namespace

TSdlWindow::TSdlWindow(const TSdlWindowParams& params) {
    if (!TSdlDisplay::Open()) throw EOSError("Cannot create a window: " + TSdlDisplay::Reason());
    int width = std::max(1, params.Bounds.Width());
    int height = std::max(1, params.Bounds.Height());
    // The window starts hidden, so it can be set up before Show puts it on the screen.
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | KindFlags(params.Kind);
    if (params.TopMost) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    FWindow = SDL_CreateWindow(params.Title.c_str(), params.Bounds.Left, params.Bounds.Top, width, height, flags);
    if (!FWindow) RaiseSdlError("Cannot create a window");
    // A software renderer when nothing better is there (Xvfb, remote X).
    FRenderer = SDL_CreateRenderer(FWindow, -1, 0);
    if (!FRenderer) FRenderer = SDL_CreateRenderer(FWindow, -1, SDL_RENDERER_SOFTWARE);
    if (!FRenderer) {
        // The destructor does not run when a constructor throws, so the window is destroyed by
        // hand. The error text is saved first because SDL_DestroyWindow could change it.
        std::string error = SDL_GetError();
        SDL_DestroyWindow(FWindow);
        throw EOSError("Cannot create a renderer for a window: " + error);
    }
    // SDL's window events carry this id, not the pointer.
    FId = SDL_GetWindowID(FWindow);
}

TSdlWindow::~TSdlWindow() {
    // The order matters: destroying a renderer also frees its textures, so the texture has to go
    // before it, and the window last.
    if (FTexture) SDL_DestroyTexture(FTexture);
    SDL_DestroyRenderer(FRenderer);
    SDL_DestroyWindow(FWindow);
}

void TSdlWindow::Show() {
    SDL_ShowWindow(FWindow);
    // The picture may be unchanged, but it has to be drawn again, so the next Present must not
    // return early.
    FRedraw = true;
}

void TSdlWindow::Hide() { SDL_HideWindow(FWindow); }

bool TSdlWindow::Visible() const { return (SDL_GetWindowFlags(FWindow) & SDL_WINDOW_SHOWN) != 0; }

void TSdlWindow::Raise() { SDL_RaiseWindow(FWindow); }

void TSdlWindow::SetTopMost(bool topMost) { SDL_SetWindowAlwaysOnTop(FWindow, topMost ? SDL_TRUE : SDL_FALSE); }

void TSdlWindow::Minimize() { SDL_MinimizeWindow(FWindow); }

void TSdlWindow::Maximize() { SDL_MaximizeWindow(FWindow); }

void TSdlWindow::Restore() { SDL_RestoreWindow(FWindow); }

void TSdlWindow::Move(int x, int y) { SDL_SetWindowPosition(FWindow, x, y); }

void TSdlWindow::Resize(int width, int height) {
    SDL_SetWindowSize(FWindow, std::max(1, width), std::max(1, height));
    FRedraw = true;
}

void TSdlWindow::SetBounds(const TPixelRect& bounds) {
    Move(bounds.Left, bounds.Top);
    Resize(bounds.Width(), bounds.Height());
}

TPixelRect TSdlWindow::Bounds() const {
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(FWindow, &x, &y);
    SDL_GetWindowSize(FWindow, &w, &h);
    // Right and Bottom lie just outside the window: x 100 and width 300 give Right 400.
    return {x, y, x + w, y + h};
}

void TSdlWindow::SetTitle(const std::string& title) { SDL_SetWindowTitle(FWindow, title.c_str()); }

std::string TSdlWindow::Title() const { return SDL_GetWindowTitle(FWindow); }

void TSdlWindow::Invalidate(const TPixelRect& rect) {
    if (!rect.IsEmpty()) FDirty = Union(FDirty, rect);
}

// Asks for a new upload of the whole surface, whereas RequestRedraw only draws the existing
// texture again.
void TSdlWindow::InvalidateAll() { FDirty = Everything; }

void TSdlWindow::RequestRedraw() { FRedraw = true; }

bool TSdlWindow::NeedsPresent() const { return FRedraw || !FDirty.IsEmpty(); }

bool TSdlWindow::Present(const TSurface& surface) {
    // A new surface size counts as a change by itself, even when nothing was invalidated.
    bool resized = surface.Width != FTextureWidth || surface.Height != FTextureHeight;
    if (!resized && !NeedsPresent()) return false;
    if (resized) {
        if (FTexture) SDL_DestroyTexture(FTexture);
        FTexture = nullptr;
        FTextureWidth = surface.Width;
        FTextureHeight = surface.Height;
        if (surface.Width > 0 && surface.Height > 0) {
            FTexture = SDL_CreateTexture(FRenderer, SDL_PIXELFORMAT_XBGR8888, SDL_TEXTUREACCESS_STREAMING,
                                         surface.Width, surface.Height);
            if (!FTexture) {
                // Forgetting the size makes the next Present see a resize and try to create the
                // texture again.
                FTextureWidth = FTextureHeight = 0;
                RaiseSdlError("Cannot create the texture of a window");
            }
            SDL_SetTextureBlendMode(FTexture, SDL_BLENDMODE_NONE);
        }
        // A new texture has undefined content, so a partial upload would leave garbage around it.
        FDirty = Everything;
    }
    // Everything clipped to an 800 by 600 surface gives (0,0,800,600); areas outside the surface
    // drop out.
    FLastUpload = Intersect(FDirty, {0, 0, surface.Width, surface.Height});
    FDirty = {};
    FRedraw = false;
    if (FTexture && !FLastUpload.IsEmpty()) {
        SDL_Rect r{FLastUpload.Left, FLastUpload.Top, FLastUpload.Width(), FLastUpload.Height()};
        // The source pointer starts at the rectangle's first pixel, but the pitch stays that of a
        // full surface row: at a width of 800 it is 3200 bytes, however narrow the rectangle is.
        const std::uint32_t* first = surface.Row(r.y) + r.x;
        if (SDL_UpdateTexture(FTexture, &r, first, surface.Width * int(sizeof(std::uint32_t))) != 0)
            RaiseSdlError("Cannot update the texture of a window");
    }
    Render();
    SDL_RenderPresent(FRenderer);
    return true;
}

// The back buffer's content is undefined after a present, so every frame
// is drawn whole from the texture; only the upload is partial.
void TSdlWindow::Render() {
    SDL_SetRenderDrawColor(FRenderer, 0, 0, 0, 255);
    SDL_RenderClear(FRenderer);
    if (FTexture) {
        // Source and target are the same rectangle, so the picture is never scaled: a larger
        // window stays black to the right and below until a larger surface is presented.
        SDL_Rect whole{0, 0, FTextureWidth, FTextureHeight};
        SDL_RenderCopy(FRenderer, FTexture, &whole, &whole);
    }
}

TSurface TSdlWindow::ReadPixels() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(FRenderer, &w, &h) != 0) RaiseSdlError("Cannot read a window's pixels");
    TSurface result(w, h, 0);
    if (w == 0 || h == 0) return result;
    // Drawn anew because the back buffer cannot be relied on after a present. This shows the
    // texture as last uploaded; pending invalidations are neither included nor cleared.
    Render();
    if (SDL_RenderReadPixels(FRenderer, nullptr, SDL_PIXELFORMAT_XBGR8888, result.Pixels.data(),
                             w * int(sizeof(std::uint32_t))) != 0)
        RaiseSdlError("Cannot read a window's pixels");
    // The top byte of this format carries no colour and may hold anything, so it is cleared to
    // make pixels comparable.
    for (std::uint32_t& p : result.Pixels) p &= 0x00FFFFFF;
    return result;
}

}  // namespace tamarin

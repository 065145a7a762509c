#pragma once
// Icons and cursors as handles (HICON) in the GDI handle table. An icon is
// a colour (XOR) image, a monochrome AND mask and, for images from 32-bit
// or PNG entries, an alpha channel; it never changes once made, so copies
// share it. Icon handles are not GDI objects: GetObjectType gives 0,
// DeleteObject refuses them and SelectObject does not take them; they go
// with DestroyIcon.
//
// Drawing (DrawIconEx) with DI_NORMAL paints the mask with SRCAND and then
// the colours with SRCINVERT: mask 0 shows the colour, mask 1 over black
// keeps the screen, mask 1 over another colour inverts the screen by it.
// An icon with an alpha channel is blended instead (straight alpha), as
// long as DI_IMAGE is asked. Our bitmaps carry no alpha, so icons made by
// CreateIconIndirect are mask-and-colour icons; alpha icons come from files
// or CreateIconFromImage.
#include <memory>
#include <string>

#include "host/gdi/DeviceContext.h"
#include "host/gdi/ImageCodecs.h"

namespace tamarin {

using HICON = struct HICON__*;
using HCURSOR = HICON;

struct ICONINFO {
    BOOL fIcon = TRUE;  // FALSE: a cursor with the hotspot below
    DWORD xHotspot = 0;
    DWORD yHotspot = 0;
    HBITMAP hbmMask = nullptr;
    HBITMAP hbmColor = nullptr;
};

// DrawIconEx flags.
enum : UINT { DI_MASK = 0x1, DI_IMAGE = 0x2, DI_NORMAL = 0x3, DI_COMPAT = 0x4, DI_DEFAULTSIZE = 0x8, DI_NOMIRROR = 0x10 };
// LoadImageFromFile types and flags.
enum : UINT { IMAGE_BITMAP = 0, IMAGE_ICON = 1, IMAGE_CURSOR = 2 };
enum : UINT { LR_DEFAULTCOLOR = 0x0, LR_LOADFROMFILE = 0x10, LR_DEFAULTSIZE = 0x40 };

// The system icon size (SM_CXICON, SM_CYICON).
inline constexpr int SystemIconSize = 32;

struct TIconObject : TGdiObject {
    TIconObject() : TGdiObject(0) {}
    std::shared_ptr<const TIconImage> Image;
    bool IsIcon = true;
};

// Copies the bitmaps. With a colour bitmap the icon has its size and the
// mask's pixels at the same places (white: transparent; a colour mask
// counts white as 1; mask pixels it lacks are opaque). Without one the mask
// bitmap holds the AND mask over the XOR image, twice as high as the icon.
// Null for a missing or empty mask, or an odd-height monochrome mask.
HICON CreateIconIndirect(const ICONINFO* info);
// A new handle to the same icon.
HICON CopyIcon(HICON icon);
inline HCURSOR CopyCursor(HCURSOR cursor) { return CopyIcon(cursor); }
BOOL DestroyIcon(HICON icon);
inline BOOL DestroyCursor(HCURSOR cursor) { return DestroyIcon(cursor); }
// New bitmaps the caller deletes: the mask, and the colours (null for a
// monochrome icon, whose mask bitmap then holds both, as for
// CreateIconIndirect). An alpha icon's mask marks its pixels of alpha 0.
BOOL GetIconInfo(HICON icon, ICONINFO* info);
// Draws at the system icon size.
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
// width or height 0: the icon's own, or the system size with
// DI_DEFAULTSIZE; other sizes stretch it (nearest pixel). A flicker-free
// brush fills the rectangle before the icon is drawn. step (animated
// cursors) is ignored. FALSE for a bad DC or icon, no DI_NORMAL bit, or a
// size below 0 or above MaxImageSide.
BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT step, HBRUSH flickerFree, UINT flags);

// LoadImage for icon and cursor files: the file's image chosen for the
// size (ChooseIconEntry), stretched to exactly width x height. A size of 0
// is the other one's; both 0 give the system size with LR_DEFAULTSIZE and
// the file's largest image at its own size without. Null when the type is
// not IMAGE_ICON or IMAGE_CURSOR or the file cannot be read.
HICON LoadImageFromFile(const std::string& fileName, UINT type, int width, int height, UINT flags);

// ---- for the class library ---------------------------------------------------

HICON CreateIconFromImage(std::shared_ptr<const TIconImage> image, bool isIcon = true);
std::shared_ptr<const TIconImage> GetIconImage(HICON icon);
// The image stretched to width x height (nearest pixel, as StretchBlt).
TIconImage ScaleIconImage(const TIconImage& image, int width, int height);
// DrawIconEx for an image that has no handle.
BOOL DrawIconImage(HDC dc, int x, int y, const TIconImage& image, int width, int height, HBRUSH flickerFree,
                   UINT flags);

}  // namespace tamarin

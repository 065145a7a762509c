/*
 * Implements icon handles as table entries that share constant images, along with making, copying,
 * querying, scaling, drawing and loading them. Handles are made through CreateIconFromImage, which
 * checks that colours, mask and alpha have equal pixel counts; later code indexes the three alike
 * and relies on that. Drawing by handle looks up the image and ends in DrawIconImage, which either
 * blends by alpha or paints mask and colours through StretchBlt. Scaling and blending use the same
 * nearest-pixel rule.
 */
#include "host/gdi/Icons.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "host/core/AtomicFile.h"
#include "host/gdi/Blit.h"
#include "host/gdi/Raster.h"
#include "host/gdi/Shapes.h"

namespace tamarin {

namespace {

// Nearest source pixel for destination offset k, as StretchBlt picks it.
int Nearest(int k, int source, int extent) {
    return int((2 * std::int64_t(k) + 1) * source / (2 * std::int64_t(extent)));
}

// The source coordinate for every destination offset.
std::vector<int> NearestMap(int source, int dest) {
    std::vector<int> map(static_cast<std::size_t>(dest));
    for (int k = 0; k < dest; ++k) map[std::size_t(k)] = Nearest(k, source, dest);
    return map;
}

// A surface handed to a DC for the length of one draw: only read, never freed.
std::shared_ptr<TSurface> Borrowed(const TSurface& surface) {
    return std::shared_ptr<TSurface>(const_cast<TSurface*>(&surface), [](TSurface*) {});
}

// Straight-alpha blending of the image, stretched, through the DC's clip.
void BlendImage(TDeviceContext& dc, int x, int y, const TIconImage& image, int width, int height) {
    TSurface* target = dc.Target();
    const TPoint o = dc.Offset();
    // In 64 bits and cut to the surface: a huge stretch neither overflows
    // nor costs more than its visible part (mapped per pixel).
    const std::int64_t left = std::int64_t(x) + o.x, top = std::int64_t(y) + o.y;
    auto cut = [](std::int64_t v, int limit) { return int(std::clamp<std::int64_t>(v, 0, limit)); };
    // Only the loop bounds are cut. The source position is still worked out from the uncut left
    // and top, so an icon partly off the surface shows its proper part and is not squeezed into
    // what remains.
    const TRect dest{cut(left, target->Width), cut(top, target->Height), cut(left + width, target->Width),
                     cut(top + height, target->Height)};
    const std::size_t w = std::size_t(image.Width());
    dc.Clip().ForEachRun(dest, [&](int yy, int x0, int x1) {
        const int sy = Nearest(int(yy - top), image.Height(), height);
        const std::uint32_t* colours = image.Surface.Row(sy);
        const std::uint8_t* alpha = image.Alpha.data() + std::size_t(sy) * w;
        std::uint32_t* out = target->Row(yy);
        for (int xx = x0; xx < x1; ++xx) {
            const int sx = Nearest(int(xx - left), image.Width(), width);
            const std::uint32_t a = alpha[sx];
            // Alpha 0 leaves the target pixel untouched and 255 takes the colour as it is; only
            // values between need the arithmetic below.
            if (a == 0) continue;
            std::uint32_t c = colours[sx] & 0xFFFFFF;
            if (a != 255) {
                const std::uint32_t under = out[xx];
                std::uint32_t blended = 0;
                for (int shift = 0; shift < 24; shift += 8) {
                    const std::uint32_t top = (c >> shift) & 0xFF, bottom = (under >> shift) & 0xFF;
                    // Adding 127 rounds the division to the nearest value. With top 200, bottom
                    // 100 and alpha 128 the sum is 25600 + 12700 + 127 = 38427, which gives 150.
                    blended |= ((top * a + bottom * (255 - a) + 127) / 255) << shift;
                }
                c = blended;
            }
            // Blending is done on full colour values first, and a monochrome target gets the
            // result converted afterwards.
            out[xx] = target->Monochrome ? ToPixel(c, true) : c;
        }
    });
}

// Builds the output row by row, cols.size() pixels wide; sw is the source's row length. The maps
// must hold valid source coordinates, as nothing is checked here. It serves both surface pixels
// and alpha bytes.
template <class T>
std::vector<T> Resample(const std::vector<T>& source, int sw, const std::vector<int>& cols, const std::vector<int>& rows) {
    std::vector<T> out;
    out.reserve(cols.size() * rows.size());
    for (int sy : rows)
        for (int sx : cols) out.push_back(source[std::size_t(sy) * std::size_t(sw) + std::size_t(sx)]);
    return out;
}

TSurface Resample(const TSurface& source, const std::vector<int>& cols, const std::vector<int>& rows) {
    TSurface out;
    out.Width = int(cols.size()), out.Height = int(rows.size()), out.Monochrome = source.Monochrome;
    out.Pixels = Resample(source.Pixels, source.Width, cols, rows);
    return out;
}

std::shared_ptr<TIconObject> LookupIcon(HICON icon) { return LookupGdi<TIconObject>(icon); }

}  // namespace

HICON CreateIconFromImage(std::shared_ptr<const TIconImage> image, bool isIcon) {
    if (!image || image->Width() <= 0 || image->Height() <= 0) return nullptr;
    const std::size_t n = image->Surface.Pixels.size();
    // BlendImage reads alpha at the colour pixel's position and GetIconInfo joins mask and colours
    // by pixel count, so planes of unequal length are refused here.
    if (image->Mask.Pixels.size() != n || image->Alpha.size() != n) return nullptr;
    auto object = std::make_shared<TIconObject>();
    object->Image = std::move(image);
    object->IsIcon = isIcon;
    return static_cast<HICON>(InsertGdiObject(std::move(object)));
}

std::shared_ptr<const TIconImage> GetIconImage(HICON icon) {
    auto object = LookupIcon(icon);
    return object ? object->Image : nullptr;
}

HICON CreateIconIndirect(const ICONINFO* info) {
    if (!info) return nullptr;
    auto mask = GetBitmapSurface(info->hbmMask);
    if (!mask || mask->Width == 0 || mask->Height == 0) return nullptr;
    // A monochrome mask pixel is 1 when non-zero. In a colour mask only full white counts, so
    // 0xFFFFFE is still 0; the top byte is ignored.
    auto isOne = [&](std::uint32_t p) { return mask->Monochrome ? p != 0 : (p & 0xFFFFFF) == 0xFFFFFF; };
    auto image = std::make_shared<TIconImage>();
    if (info->hbmColor) {
        auto colour = GetBitmapSurface(info->hbmColor);
        if (!colour || colour->Width == 0 || colour->Height == 0) return nullptr;
        // Copies the pixels, so later drawing on the caller's bitmap does not alter the icon.
        image->Surface = *colour;
        image->Mask = TSurface(colour->Width, colour->Height, 0, true);
        for (int y = 0; y < colour->Height; ++y)
            for (int x = 0; x < colour->Width; ++x)
                if (mask->Contains(x, y) && isOne(mask->At(x, y))) image->Mask.At(x, y) = 0xFFFFFF;
        image->SourceBitsPerPixel = colour->Monochrome ? 1 : 32;
    } else {
        if (mask->Height % 2 != 0) return nullptr;
        // The upper half is the AND mask and the lower half the XOR image. A 32 x 64 bitmap gives
        // a 32 x 32 icon, where bitmap pixel (5, 40) becomes colour pixel (5, 8).
        const int w = mask->Width, h = mask->Height / 2;
        image->Mask = TSurface(w, h, 0, true);
        image->Surface = TSurface(w, h, 0, true);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (isOne(mask->At(x, y))) image->Mask.At(x, y) = 0xFFFFFF;
                if (isOne(mask->At(x, y + h))) image->Surface.At(x, y) = 0xFFFFFF;
            }
        image->SourceBitsPerPixel = 1;
    }
    // Needs the finished mask, and has to run before CreateIconFromImage compares the alpha count
    // with the pixel count.
    SetIconAlphaFromMask(*image);
    const bool isIcon = info->fIcon != FALSE;
    // An icon ignores the given hotspot and uses its centre, (16, 16) for 32 x 32; a cursor keeps
    // the caller's.
    image->HotspotX = isIcon ? image->Width() / 2 : int(info->xHotspot);
    image->HotspotY = isIcon ? image->Height() / 2 : int(info->yHotspot);
    return CreateIconFromImage(std::move(image), isIcon);
}

HICON CopyIcon(HICON icon) {
    auto object = LookupIcon(icon);
    // Both handles share one image, and destroying either leaves the other usable.
    return object ? CreateIconFromImage(object->Image, object->IsIcon) : nullptr;
}

// The lookup comes first so that a handle of another kind is not removed from the table.
BOOL DestroyIcon(HICON icon) { return LookupIcon(icon) && RemoveGdiObject(icon) ? TRUE : FALSE; }

BOOL GetIconInfo(HICON icon, ICONINFO* info) {
    auto object = LookupIcon(icon);
    if (!object || !info) return FALSE;
    const TIconImage& image = *object->Image;
    info->fIcon = object->IsIcon ? TRUE : FALSE;
    info->xHotspot = DWORD(image.HotspotX);
    info->yHotspot = DWORD(image.HotspotY);
    if (image.Surface.Monochrome) {
        auto both = std::make_shared<TSurface>(image.Width(), image.Height() * 2, 0, true);
        // Pixels are stored row after row, so the mask followed by the colours forms one bitmap of
        // double height, the layout CreateIconIndirect reads back.
        std::copy(image.Mask.Pixels.begin(), image.Mask.Pixels.end(), both->Pixels.begin());
        std::copy(image.Surface.Pixels.begin(), image.Surface.Pixels.end(), both->Pixels.begin() + std::ptrdiff_t(image.Mask.Pixels.size()));
        info->hbmMask = CreateBitmapFromSurface(std::move(both));
        info->hbmColor = nullptr;
    } else {
        // The caller gets copies, because the image itself may be shared by other handles.
        info->hbmMask = CreateBitmapFromSurface(std::make_shared<TSurface>(image.Mask));
        info->hbmColor = CreateBitmapFromSurface(std::make_shared<TSurface>(image.Surface));
    }
    return TRUE;
}

TIconImage ScaleIconImage(const TIconImage& image, int width, int height) {
    CheckImageSize(width, height, 0, 0);
    // Checked before the maps and the hotspot divisions, which need non-zero source sides.
    if (image.Width() <= 0 || image.Height() <= 0) throw EInvalidGraphic("An empty icon cannot be scaled");
    const std::vector<int> cols = NearestMap(image.Width(), width), rows = NearestMap(image.Height(), height);
    // Starts from a full copy to carry over the remaining fields. The three planes then go through
    // the same maps, which keeps them aligned pixel for pixel.
    TIconImage out = image;
    out.Surface = Resample(image.Surface, cols, rows);
    out.Mask = Resample(image.Mask, cols, rows);
    out.Alpha = Resample(image.Alpha, image.Width(), cols, rows);
    // The hotspot moves in proportion: 10 in a 32-wide image becomes 10 * 48 / 32 = 15 at width
    // 48.
    out.HotspotX = int(std::int64_t(image.HotspotX) * width / image.Width());
    out.HotspotY = int(std::int64_t(image.HotspotY) * height / image.Height());
    return out;
}

BOOL DrawIconImage(HDC dc, int x, int y, const TIconImage& image, int width, int height, HBRUSH flickerFree,
                   UINT flags) {
    auto d = LookupDC(dc);
    if (!d || !d->Target() || !(flags & DI_NORMAL) || width < 0 || height < 0) return FALSE;
    if (image.Width() <= 0 || image.Height() <= 0) return FALSE;
    // Each side is settled by itself, so a width of 0 with a given height takes the icon's own
    // width and does not keep the proportions.
    if (width == 0) width = (flags & DI_DEFAULTSIZE) ? SystemIconSize : image.Width();
    if (height == 0) height = (flags & DI_DEFAULTSIZE) ? SystemIconSize : image.Height();
    if (width > MaxImageSide || height > MaxImageSide) return FALSE;
    if (flickerFree) {
        const TRect r{x, y, x + width, y + height};
        FillRect(dc, &r, flickerFree);
    }
    if (image.OwnAlpha && (flags & DI_IMAGE)) {
        BlendImage(*d, x, y, image, width, height);
        return TRUE;
    }
    // Monochrome sources land as 1 = white and 0 = black.
    const COLORREF oldText = SetTextColor(dc, 0), oldBk = SetBkColor(dc, 0xFFFFFF);
    auto paint = [&](const TSurface& source, DWORD rop) {
        // The temporary DC is deleted before paint returns, so the borrowed surface is never held
        // beyond the draw.
        HDC src = CreateSurfaceDC(Borrowed(source), {0, 0}, nullptr);
        StretchBlt(dc, x, y, width, height, src, 0, 0, source.Width, source.Height, rop);
        DeleteDC(src);
    };
    // The mask must go first: in the reverse order, ANDing with mask 0 would turn the freshly
    // painted colours black. When only one plane is asked for it is copied plainly, without
    // combining.
    if (flags & DI_MASK) paint(image.Mask, (flags & DI_IMAGE) ? SRCAND : SRCCOPY);
    if (flags & DI_IMAGE) paint(image.Surface, (flags & DI_MASK) ? SRCINVERT : SRCCOPY);
    SetTextColor(dc, oldText);
    SetBkColor(dc, oldBk);
    return TRUE;
}

BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT, HBRUSH flickerFree, UINT flags) {
    // Holding the shared pointer keeps the image alive for the whole draw, whatever happens to the
    // handle.
    auto image = GetIconImage(icon);
    return image ? DrawIconImage(dc, x, y, *image, width, height, flickerFree, flags) : FALSE;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
    return DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL | DI_COMPAT | DI_DEFAULTSIZE);
}

HICON LoadImageFromFile(const std::string& fileName, UINT type, int width, int height, UINT flags) {
    if (type != IMAGE_ICON && type != IMAGE_CURSOR) return nullptr;
    if (width < 0 || height < 0) return nullptr;
    // The two lines work as a pair: 0 x 48 becomes 48 x 48, 24 x 0 becomes 24 x 24, and 0 x 0
    // passes through to the default-size test.
    if (width == 0) width = height;
    if (height == 0) height = width;
    if (width == 0 && (flags & LR_DEFAULTSIZE)) width = height = SystemIconSize;
    try {
        const std::string bytes = ReadFileBytes(fileName);
        TIconImage image = DecodeIco({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, width, height);
        // After the steps above a positive width means a positive height too, so testing one side
        // is enough. With both 0 the decoded image keeps its size.
        if (width > 0 && (image.Width() != width || image.Height() != height)) image = ScaleIconImage(image, width, height);
        // The requested type decides whether the handle is an icon or a cursor, not the kind of
        // file that was read.
        return CreateIconFromImage(std::make_shared<const TIconImage>(std::move(image)), type == IMAGE_ICON);
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace tamarin

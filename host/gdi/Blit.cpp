/*
 * Moves blocks of pixels between device contexts. The public calls all funnel into Transfer, which
 * looks up the contexts, turns signed extents into a plain rectangle in surface coordinates, and
 * walks the visible runs of the clip. For each run it gathers source pixels and brush pixels and
 * hands them to ApplyRow, which combines them with the destination. A destination with a page goes
 * to PageTransfer instead, which records pictures and fills. The order inside Transfer matters:
 * the source is clipped or mapped first, then copied if it is also the destination, and only then
 * read.
 */
#include "host/gdi/Blit.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "host/gdi/PageDevice.h"
#include "host/gdi/Raster.h"

namespace tamarin {

namespace {

// One row of a transfer: d[0..n) combined with source s and the pattern.
struct TPatternRow {
    // Chooses between the two colour members: while this is true only Color is read, so a default
    // row needs no array behind it. When it is false, Colors must hold one entry for each pixel of
    // the row.
    bool Uniform = true;
    std::uint32_t Color = 0;
    const std::uint32_t* Colors = nullptr;
    const std::uint8_t* Paint = nullptr;  // null: every pixel painted
};

// Combines one row in place. The first switch takes codes that ignore the pattern, the second step
// those that need one solid colour, and what remains goes pixel by pixel through ApplyRop3. A
// source may be null only for codes that do not read it.
void ApplyRow(std::uint32_t* d, const std::uint32_t* s, const TPatternRow& p, int n, DWORD rop) {
    // Bits 16 to 23 of a raster code are its truth table; SRCCOPY is 0x00CC0020, so its index is
    // 0xCC.
    unsigned index = (rop >> 16) & 0xFF;
    bool plain = p.Uniform && !p.Paint;
    switch (rop) {
        case SRCCOPY: std::memmove(d, s, std::size_t(n) * 4); return;
        case SRCAND: for (int i = 0; i < n; ++i) d[i] &= s[i]; return;
        case SRCPAINT: for (int i = 0; i < n; ++i) d[i] |= s[i]; return;
        case SRCINVERT: for (int i = 0; i < n; ++i) d[i] ^= s[i]; return;
        // The complement would also set the top byte, so the mask keeps the result to the 24
        // colour bits.
        case NOTSRCCOPY: for (int i = 0; i < n; ++i) d[i] = ~s[i] & 0xFFFFFF; return;
        case BLACKNESS: FillPixels(d, std::size_t(n), 0); return;
        case WHITENESS: FillPixels(d, std::size_t(n), 0xFFFFFF); return;
        case DSTINVERT: for (int i = 0; i < n; ++i) d[i] ^= 0xFFFFFF; return;
        default: break;
    }
    if (plain) {
        std::uint32_t c = p.Color;
        if (rop == PATCOPY) { FillPixels(d, std::size_t(n), c); return; }
        if (rop == PATINVERT) { for (int i = 0; i < n; ++i) d[i] ^= c; return; }
        // Where a source bit is 1 the result takes the pattern bit, and where it is 0 the
        // destination bit stays: d ^ (c ^ d) is c, and d ^ 0 is d.
        if (rop == 0x00E20746) { for (int i = 0; i < n; ++i) d[i] ^= s[i] & (c ^ d[i]); return; }
        for (int i = 0; i < n; ++i) d[i] = ApplyRop3(index, c, s ? s[i] : 0, d[i]);
        return;
    }
    for (int i = 0; i < n; ++i) {
        // An unpainted pixel, such as the gap of a hatch in TRANSPARENT mode, keeps its
        // destination value whatever the raster code is.
        if (p.Paint && !p.Paint[i]) continue;
        std::uint32_t c = p.Uniform ? p.Color : p.Colors[i];
        d[i] = ApplyRop3(index, c, s ? s[i] : 0, d[i]);
    }
}

struct TSourceConversion {
    enum { None, ColorToMono, MonoToColor } Kind = None;
    std::uint32_t Key = 0;           // ColorToMono: the source background colour
    std::uint32_t One = 0, Zero = 0; // MonoToColor: destination background and text colours
    // Maps one source pixel to the destination's kind. A monochrome 1 is written as 0xFFFFFF and a
    // 0 as 0, while on reading any nonzero value counts as 1.
    std::uint32_t Convert(std::uint32_t v) const {
        switch (Kind) {
            case ColorToMono: return (v & 0xFFFFFF) == Key ? 0xFFFFFF : 0;
            case MonoToColor: return v ? One : Zero;
            default: return v;
        }
    }
};

// A transfer onto a page: the source's pixels as a picture, a pattern as a
// fill; raster codes other than copies and fills leave the page alone.
BOOL PageTransfer(TDeviceContext& d, int x, int y, int w, int h, HDC srcDc, int xs, int ys, int ws, int hs,
                  DWORD rop, std::optional<COLORREF> transparent) {
    const unsigned index = (rop >> 16) & 0xFF;
    const TRect dest = NormalizedRect(PageRect(d, {x, y, x + w, y + h}));
    // The raster code is not passed on to the page, so every code that reads a source places the
    // same picture.
    if (RopUsesSource(index) || transparent) {
        auto s = LookupDC(srcDc);
        const TSurface* st = s ? s->Target() : nullptr;
        if (!st) return FALSE;
        const TPoint o = s->Offset();
        TRect source = NormalizedRect({xs + o.x, ys + o.y, xs + ws + o.x, ys + hs + o.y});
        if (IsRectEmpty(&dest) || IsRectEmpty(&source)) return TRUE;
        d.Page->Picture(*st, source, dest, transparent, d.Clip());
        return TRUE;
    }
    if (rop == PATCOPY) {
        d.Page->FillRect(dest, *d.S.Brush, d.Clip());
        return TRUE;
    }
    if (rop != BLACKNESS && rop != WHITENESS) return TRUE;
    TBrushObject fill;
    fill.Color = rop == BLACKNESS ? 0x000000 : 0xFFFFFF;
    d.Page->FillRect(dest, fill, d.Clip());
    return TRUE;
}

// The transfer behind BitBlt, StretchBlt, PatBlt and TransparentBlt.
// Extents may be negative; the source is optional for pattern-only codes.
BOOL Transfer(HDC destDc, int x, int y, int w, int h, HDC srcDc, int xs, int ys, int ws, int hs, DWORD rop,
              std::optional<COLORREF> transparent) {
    auto d = LookupDC(destDc);
    if (!d) return FALSE;
    // Page devices branch off before a target surface is asked for, so nothing below has to handle
    // them.
    if (d->Page) return PageTransfer(*d, x, y, w, h, srcDc, xs, ys, ws, hs, rop, transparent);
    TSurface* dt = d->Target();
    if (!dt) return FALSE;
    unsigned index = (rop >> 16) & 0xFF;
    // A transparent colour forces the source to be read and shuts the brush out, whatever the
    // raster code says.
    bool usesSource = RopUsesSource(index) || transparent;
    bool usesPattern = RopUsesPattern(index) && !transparent;
    std::shared_ptr<TDeviceContext> s;
    const TSurface* st = nullptr;
    if (usesSource) {
        s = LookupDC(srcDc);
        if (!s || !(st = s->Target())) return FALSE;
    }
    // An empty extent counts as success with nothing drawn. Past this point dw and dh are at least
    // 1, and so are sw and sh when a source is used.
    if (w == 0 || h == 0 || (usesSource && (ws == 0 || hs == 0))) return TRUE;
    const TBrushObject* brush = usesPattern ? d->S.Brush.get() : nullptr;
    if (brush && brush->Style == BS_NULL) return TRUE;

    // Destination rectangle in surface coordinates, mirroring flags.
    bool mirrorX = (w < 0) != (ws < 0), mirrorY = (h < 0) != (hs < 0);
    TPoint od = d->Offset();
    // A negative extent moves the start back: x = 10 with w = -4 starts at 6 and covers columns 6
    // to 9, before the offset of the context is added.
    int dx0 = (w < 0 ? x + w : x) + od.x, dy0 = (h < 0 ? y + h : y) + od.y;
    int dw = std::abs(w), dh = std::abs(h);
    int sw = std::abs(ws), sh = std::abs(hs);
    int sx0 = 0, sy0 = 0;
    if (s) {
        TPoint os = s->Offset();
        sx0 = (ws < 0 ? xs + ws : xs) + os.x;
        sy0 = (hs < 0 ? ys + hs : ys) + os.y;
    }
    bool scaled = usesSource && (dw != sw || dh != sh || mirrorX || mirrorY);
    TRect destRect{dx0, dy0, dx0 + dw, dy0 + dh};

    // Column and row maps from destination offsets to source coordinates.
    std::vector<int> colMap, rowMap;
    if (usesSource) {
        if (scaled) {
            // The maps are indexed by the distance from dx0 or dy0, not from the start of a run.
            // With sw = 2 and dw = 4 the offsets are 0, 0, 1, 1, and mirrored they become 1, 1, 0,
            // 0. Entries may lie outside the source surface, so they are checked when read.
            colMap.resize(std::size_t(dw));
            rowMap.resize(std::size_t(dh));
            for (int k = 0; k < dw; ++k) {
                int off = int((std::int64_t(2 * k + 1) * sw) / (2 * std::int64_t(dw)));
                colMap[std::size_t(k)] = mirrorX ? sx0 + sw - 1 - off : sx0 + off;
            }
            for (int k = 0; k < dh; ++k) {
                int off = int((std::int64_t(2 * k + 1) * sh) / (2 * std::int64_t(dh)));
                rowMap[std::size_t(k)] = mirrorY ? sy0 + sh - 1 - off : sy0 + off;
            }
        } else {
            // Clip the destination to where the source exists.
            destRect.Left += std::max(0, -sx0);
            // With sy0 = -3 the top moves down by 3 rows, so the first row read is source row 0.
            // dx0 and dy0 stay as they were, because later offsets are still counted from them.
            destRect.Top += std::max(0, -sy0);
            destRect.Right -= std::max(0, sx0 + dw - st->Width);
            destRect.Bottom -= std::max(0, sy0 + dh - st->Height);
        }
    }

    TSourceConversion conv;
    // Surfaces of the same kind keep the kind None, which is what allows the source row to be read
    // in place further down.
    if (st && st->Monochrome != dt->Monochrome) {
        if (dt->Monochrome) {
            conv.Kind = TSourceConversion::ColorToMono;
            conv.Key = ToPixel(s->S.BkColor, false);
        } else {
            conv.Kind = TSourceConversion::MonoToColor;
            conv.One = ToPixel(d->S.BkColor, false);
            conv.Zero = ToPixel(d->S.TextColor, false);
        }
    }
    std::uint32_t key = transparent ? (*transparent & 0xFFFFFF) : 0;

    // Reading and writing the same pixels: work from a copy of the source.
    std::optional<TSurface> snapshot;
    if (st == dt) {
        snapshot.emplace(*st);
        // Redirecting st sends all later reads, the block copy included, to the copy, so rows
        // already written cannot feed back into the transfer.
        st = &*snapshot;
    }

    // These buffers live outside the run callback so that their storage is reused from one run to
    // the next.
    std::vector<std::uint32_t> srcBuf, patColors, dstBuf;
    std::vector<std::uint8_t> patPaint;
    const TRegionData& clip = d->Clip();
    // Whole rows of both surfaces: one block copy.
    if (rop == SRCCOPY && usesSource && !transparent && !scaled && conv.Kind == TSourceConversion::None &&
        clip.IsRect()) {
        TRect r = IntersectRects(destRect, clip.Box());
        int sx = sx0 + (r.Left - dx0), sy = sy0 + (r.Top - dy0);
        // One block is possible only when the copy starts at column 0 on both sides and both
        // surfaces are equally wide. Then the rows follow one another in memory at the same pitch,
        // with no pixels between them that must be left alone.
        if (!IsRectEmpty(r) && r.Left == 0 && r.Right == dt->Width && sx == 0 && st->Width == dt->Width) {
            std::memmove(dt->Row(r.Top), st->Row(sy), std::size_t(r.Width()) * std::size_t(r.Height()) * 4);
            return TRUE;
        }
    }
    clip.ForEachRun(destRect, [&](int yy, int x0, int x1) {
        int n = x1 - x0;
        std::uint32_t* drow = dt->Row(yy) + x0;
        const std::uint32_t* srow = nullptr;
        int first = 0, last = n;  // the part of the run that has source pixels
        if (usesSource) {
            // Columns that map one to one (a stretch down the height only)
            // read the source row in place, like an unscaled copy.
            bool columnsInPlace = !scaled || (dw == sw && !mirrorX);
            int sxRun = sx0 + (x0 - dx0);
            int syRun = scaled ? rowMap[std::size_t(yy - dy0)] : sy0 + (yy - dy0);
            if (columnsInPlace && conv.Kind == TSourceConversion::None && !transparent) {
                if (scaled && (syRun < 0 || syRun >= st->Height || sxRun < 0 || sxRun + n > st->Width)) return;
                srow = st->Row(syRun) + sxRun;
            } else {
                srcBuf.resize(std::size_t(n));
                if (scaled) {
                    int sy = rowMap[std::size_t(yy - dy0)];
                    if (sy < 0 || sy >= st->Height) return;
                    const std::uint32_t* row = st->Row(sy);
                    // Starts as an empty range that the first usable column opens. The map runs
                    // steadily in one direction, so the usable columns are contiguous: with
                    // columns -1, 0, 1, 2 and a source 2 wide, first becomes 1 and last 3.
                    first = n;
                    last = 0;
                    for (int i = 0; i < n; ++i) {
                        int sx = colMap[std::size_t(x0 - dx0 + i)];
                        if (sx < 0 || sx >= st->Width) continue;
                        first = std::min(first, i);
                        last = i + 1;
                        srcBuf[std::size_t(i)] = row[sx];
                    }
                    if (first >= last) return;
                } else {
                    const std::uint32_t* row = st->Row(sy0 + (yy - dy0)) + (sx0 + (x0 - dx0));
                    std::copy(row, row + n, srcBuf.begin());
                }
                if (transparent) {
                    // Only the source pixels of other colours reach the destination.
                    for (int i = first; i < last; ++i) {
                        std::uint32_t v = srcBuf[std::size_t(i)];
                        // The key is compared with the source pixel before conversion, since it
                        // names a source colour. The pixel is stored directly, without ApplyRow.
                        if ((v & 0xFFFFFF) != key) drow[i] = conv.Convert(v);
                    }
                    return;
                }
                if (conv.Kind != TSourceConversion::None)
                    for (int i = first; i < last; ++i) srcBuf[std::size_t(i)] = conv.Convert(srcBuf[std::size_t(i)]);
                srow = srcBuf.data();
            }
        }
        TPatternRow pat;
        if (brush) {
            // The brush is produced for the whole run, even if only part of it has source pixels;
            // the pointers are moved on by first below.
            patColors.resize(std::size_t(n));
            patPaint.resize(std::size_t(n));
            bool uniform = false;
            BrushRow(*d, *brush, yy, x0, x1, patColors.data(), patPaint.data(), &uniform);
            if (uniform) pat.Color = patColors[0];
            else {
                pat.Uniform = false;
                pat.Colors = patColors.data() + first;
                bool all = std::all_of(patPaint.begin(), patPaint.end(), [](std::uint8_t v) { return v != 0; });
                if (!all) pat.Paint = patPaint.data() + first;
            }
        }
        // Destination, source and pattern all start at first, so index i means the same column in
        // each of them.
        ApplyRow(drow + first, srow ? srow + first : nullptr, pat, last - first, rop);
    });
    return TRUE;
}

}  // namespace

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, DWORD rop) {
    // The source gets the same signed extents as the destination, so a BitBlt is never scaled or
    // mirrored, even when they are negative.
    return Transfer(dest, x, y, width, height, src, xSrc, ySrc, width, height, rop, std::nullopt);
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
    // Codes that read a source are refused here, because the transfer below is started without a
    // source context.
    if (RopUsesSource((rop >> 16) & 0xFF)) return FALSE;
    return Transfer(dc, x, y, width, height, nullptr, 0, 0, width, height, rop, std::nullopt);
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, int srcWidth,
                int srcHeight, DWORD rop) {
    return Transfer(dest, x, y, width, height, src, xSrc, ySrc, srcWidth, srcHeight, rop, std::nullopt);
}

BOOL TransparentBlt(HDC dest, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, int srcWidth,
                    int srcHeight, COLORREF transparent) {
    return Transfer(dest, x, y, width, height, src, xSrc, ySrc, srcWidth, srcHeight, SRCCOPY,
                    ToPixel(transparent, false));
}

}  // namespace tamarin

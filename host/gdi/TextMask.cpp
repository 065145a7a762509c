/*
 * Prepares a text once so that it can be painted many times. The constructor lays it out with the
 * DC's font and bounds it in FLetters; Rasterise collects clipped glyphs and underline bands in
 * FLayers, then merges them into FCoverage, a byte mask over FBox; Draw blends that mask into the
 * DC's surface at an offset. The steps depend on this order: before Rasterise, or after a
 * constructor that returned early, FCoverage is empty and Draw paints nothing.
 */
#include "host/gdi/TextMask.h"

#include <algorithm>

#include "host/core/StrUtils.h"
#include "host/gdi/Raster.h"
#include "host/gdi/Text.h"

namespace tamarin {

namespace {

// Advances with the DC's character extra, as DrawTextExA measures.
class TSpacedMeasurer final : public TTextMeasurer {
public:
    TSpacedMeasurer(const TFontFace& face, int extra) : FFace(face), FExtra(extra) {}
    int Advance(char32_t codePoint) const override { return FFace.Advance(codePoint) + FExtra; }
    int LineHeight() const override { return FFace.LineHeight(); }
    int ExternalLeading() const override { return FFace.ExternalLeading(); }
    int AveCharWidth() const override { return FFace.AveCharWidth(); }

private:
    // Held by reference, so a measurer must not outlive the face; the constructor's local one is
    // covered by FFace.
    const TFontFace& FFace;
    int FExtra;
};

// The width DrawTextExA gives a run: every advance with the extra.
std::int64_t RunWidth(const TFontFace& face, int extra, std::string_view run) {
    std::int64_t width = 0;
    for (std::size_t pos = 0; pos < run.size();) width += std::int64_t(face.Advance(Utf8Next(run, pos))) + extra;
    return width;
}

// Callers form the edges in 64 bits and narrow them here, so a coordinate near the int limit does
// not wrap while a width is added.
TRect Clamped(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) { return ClampedRect(l, t, r, b); }

// An empty operand is ignored rather than merged. The boxes start as {0,0,0,0}; joined with
// {50,20,90,35} that must give the second box, not one stretched to the origin.
TRect Union(const TRect& a, const TRect& b) {
    if (IsRectEmpty(&a)) return b;
    if (IsRectEmpty(&b)) return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

}  // namespace

TTextMask::TTextMask(HDC dc, std::string_view text, const TRect& rect, unsigned format) {
    auto d = LookupDC(dc);
    // With DT_CALCRECT the text is measured and not drawn, so there is nothing to keep. FFace
    // stays null on this path, which Rasterise tests.
    if (!d || !d->Target() || (format & DT_CALCRECT)) return;
    FFace = SelectedFontFace(dc);
    if (!FFace) return;
    // Kept because Rasterise gets no DC and still has to know the kind of surface.
    FMonochrome = d->Target()->Monochrome;
    FExtra = d->S.TextCharExtra;
    const TSpacedMeasurer measurer(*FFace, FExtra);
    const TDrawTextParams params;
    FLayout = LayoutText(text, -1, {rect.Left, rect.Top, rect.Right, rect.Bottom}, format, measurer, &params);
    FCentred = (format & DT_CENTER) != 0;
    if (FCentred)
        for (const TTextLine& line : FLayout.Lines)
            FCentreSums.push_back(std::int64_t(rect.Left) + rect.Right - line.Width);

    // Every run is drawn clipped to its cell widened by a line height on
    // both sides (and the underlines to their line): together they bound
    // whatever the text touches.
    const int lineHeight = FFace->Metrics().Height;
    for (const TTextRun& run : FLayout.Runs) {
        // A negative width is raised to 0 below, so the box keeps at least its margins and never
        // turns inside out.
        const std::int64_t width = RunWidth(*FFace, FExtra, run.Text);
        FLetters = Union(FLetters, Clamped(std::int64_t(run.X) - lineHeight, run.Y,
                                           std::int64_t(run.X) + std::max<std::int64_t>(width, 0) + lineHeight,
                                           std::int64_t(run.Y) + lineHeight));
    }
    for (const TTextUnderline& u : FLayout.Underlines)
        FLetters = Union(FLetters, Clamped(u.X, u.Y, std::int64_t(u.X) + std::max(u.Width, 0),
                                           std::int64_t(u.Y) + lineHeight + 1));
    // A clipping layout cannot paint outside its rectangle. Rasterise starts from FLetters, so
    // this cut reaches the glyphs too.
    if (FLayout.Clip) {
        const TPixelRect& c = FLayout.ClipRect;
        FLetters = IntersectRects(FLetters, {c.Left, c.Top, c.Right, c.Bottom});
    }
}

// Division drops the fraction towards zero, so an odd sum that changes sign rounds the other way.
// With sum 3 and dx -2 the moved text starts at (3 - 4) / 2 = 0, while moving the old start gives
// 1 - 2 = -1: not alike. Text that is not centred has no sums and moves alike by any amount.
bool TTextMask::MovesAlike(std::int64_t dx, std::int64_t) const {
    for (std::int64_t sum : FCentreSums)
        if ((sum + 2 * dx) / 2 != sum / 2 + dx) return false;
    return true;
}

// Adds a solid layer, marked by its null Coverage. Zero thickness and bands wholly outside the
// clip add nothing.
void TTextMask::AddBand(int x, int y, int width, int height, const TRect& clip) {
    if (width <= 0 || height <= 0) return;
    TLayer band;
    band.Box = IntersectRects(clip, Clamped(x, y, std::int64_t(x) + width, std::int64_t(y) + height));
    if (!IsRectEmpty(&band.Box)) FLayers.push_back(band);
}

// The glyphs of a run as DrawTextExA draws them, with their underline and
// strike-out: spaced text draws them glyph by glyph and again the run's
// whole width.
void TTextMask::AddGlyphs(int x, int y, std::string_view run, const TRect& clip) {
    if (run.empty()) return;
    const TFontMetrics& m = FFace->Metrics();
    const int baseline = y + m.Ascent;
    // Both bands are placed from the top of the cell through the ascent, and take the same clip as
    // the glyphs.
    auto lines = [&](int from, int width) {
        if (m.Underline) AddBand(from, y + m.Ascent + m.UnderlineOffset, width, m.UnderlineThickness, clip);
        if (m.StrikeOut) AddBand(from, y + m.Ascent + m.StrikeOutOffset, width, m.StrikeOutThickness, clip);
    };
    int pen = x;
    for (std::size_t pos = 0; pos < run.size();) {
        const TFontFace::TGlyphImage g = FFace->GlyphImage(Utf8Next(run, pos));
        TLayer glyph;
        // g.Top counts upwards from the baseline, hence the subtraction. Left, Top and Pitch
        // describe the unclipped image, so that Rasterise can find the first visible byte after
        // Box has been cut.
        glyph.Left = pen + g.Left;
        glyph.Top = baseline - g.Top;
        glyph.Pitch = g.Width;
        // The bytes are borrowed, not copied; they must stay readable until Rasterise has merged
        // the layers.
        glyph.Coverage = g.Coverage;
        glyph.Box = IntersectRects(clip, {glyph.Left, glyph.Top, glyph.Left + g.Width, glyph.Top + g.Rows});
        // A glyph without pixels adds no layer, but the pen still moves on below.
        if (!IsRectEmpty(&glyph.Box) && g.Coverage) FLayers.push_back(glyph);
        // From x 10 with advances 7 and 8 and extra 2, the glyph bands are 10..17 and 19..27 and
        // the final one 10..29, which fills the gap. With extra -3 they are 10..17 and 14..22
        // against 10..19, so there the glyph bands reach further than the final one.
        if (FExtra != 0) lines(pen, g.Advance);
        pen += g.Advance + FExtra;
    }
    lines(x, pen - x);
}

void TTextMask::Rasterise(const TRect& reach) {
    if (FRasterised) return;
    // Set before the tests below, so even a reach that misses the text uses up the single
    // rasterisation.
    FRasterised = true;
    if (!FFace) return;
    const TRect bound = IntersectRects(FLetters, reach);  // within the clip rectangle of the layout
    if (IsRectEmpty(&bound)) return;
    const int lineHeight = FFace->Metrics().Height;
    for (const TTextRun& run : FLayout.Runs) {
        const std::int64_t width = RunWidth(*FFace, FExtra, run.Text);
        const TRect cell = Clamped(std::int64_t(run.X) - lineHeight, run.Y,
                                   std::int64_t(run.X) + width + lineHeight, std::int64_t(run.Y) + lineHeight);
        // Each run is cut to its own cell as well as to the bound, so a tall glyph cannot spill
        // into the line above or below.
        const TRect clip = IntersectRects(cell, bound);
        if (!IsRectEmpty(&clip)) AddGlyphs(run.X, run.Y, run.Text, clip);
    }
    const TFontMetrics& m = FFace->Metrics();
    for (const TTextUnderline& u : FLayout.Underlines) {
        const TRect line = IntersectRects(bound, Clamped(u.X, u.Y, std::int64_t(u.X) + std::max(u.Width, 0),
                                                         std::int64_t(u.Y) + lineHeight + 1));
        AddBand(u.X, u.Y + m.Ascent + m.UnderlineOffset, u.Width, m.UnderlineThickness, line);
    }

    // FBox encloses just the layers that survived clipping, which keeps the mask small. With no
    // layers it stays empty, and so does FCoverage.
    for (const TLayer& layer : FLayers) FBox = Union(FBox, layer.Box);
    const std::size_t width = std::size_t(FBox.Right - FBox.Left);
    FCoverage.assign(width * std::size_t(FBox.Bottom - FBox.Top), 0);
    // Glyphs of whole pixels (every glyph on a monochrome surface) only
    // ever add whole coverage: their union is the mask.
    FWhole = FMonochrome || !FFace->Request().AntiAlias;
    for (const TLayer& layer : FLayers)
        for (int y = layer.Box.Top; y < layer.Box.Bottom; ++y) {
            // Index of the layer's first pixel on this row. With FBox at (10, 5) and 20 wide, a
            // layer starting at x 12 has row (7 - 5) * 20 + 2 = 42 for y 7.
            const std::size_t row = std::size_t(y - FBox.Top) * width + std::size_t(layer.Box.Left - FBox.Left);
            std::uint8_t* out = FCoverage.data() + row;
            const std::size_t n = std::size_t(layer.Box.Right - layer.Box.Left);
            if (!layer.Coverage) {
                std::fill(out, out + n, std::uint8_t(255));
                continue;
            }
            // Skips the rows and columns of the glyph image that clipping removed.
            const std::uint8_t* in = layer.Coverage + std::size_t(y - layer.Top) * std::size_t(layer.Pitch) +
                                     std::size_t(layer.Box.Left - layer.Left);
            if (FWhole) {
                for (std::size_t i = 0; i < n; ++i) out[i] |= in[i];
                continue;
            }
            for (std::size_t i = 0; i < n; ++i)
                if (in[i]) Cover(row + i, in[i]);
        }
    FLayers.clear();
}

// Folds one more coverage into a pixel. Whole coverage paints the colour,
// and nothing later changes it; a partial coverage over another partial one
// is kept aside, to be blended after it.
void TTextMask::Cover(std::size_t index, unsigned coverage) {
    std::uint8_t& c = FCoverage[index];
    // If 100 and then 50 fall on one pixel, the mask keeps 100 and 50 goes to FOverlaps. Layers
    // are merged in drawing order, so the list keeps that order for each pixel.
    if (coverage == 255 || c == 0) {
        c = std::uint8_t(coverage);
    } else if (c != 255) {
        FOverlaps.push_back({index, std::uint8_t(coverage)});
    }
}

void TTextMask::Draw(HDC dc, std::int64_t dx, std::int64_t dy) const {
    if (FCoverage.empty()) return;
    auto d = LookupDC(dc);
    TSurface* t = d ? d->Target() : nullptr;
    if (!t) return;
    // The colour is taken at each drawing, so one mask serves several colours.
    const std::uint32_t ink = ToPixel(d->S.TextColor, t->Monochrome);
    const TPoint o = d->Offset();
    const std::int64_t sx = std::int64_t(FBox.Left) + dx + o.x, sy = std::int64_t(FBox.Top) + dy + o.y;
    const std::int64_t width = FBox.Right - FBox.Left, height = FBox.Bottom - FBox.Top;
    // Cutting to the surface keeps Row and At within bounds, and cutting to the mask keeps the
    // offsets y - sy and x0 - sx from going negative.
    const TRect target = IntersectRects(Clamped(sx, sy, sx + width, sy + height), {0, 0, t->Width, t->Height});
    if (IsRectEmpty(&target)) return;
    const TRegionData& clip = d->Clip();
    const bool mono = t->Monochrome;
    clip.ForEachRun(target, [&](int y, int x0, int x1) {
        std::uint32_t* row = t->Row(y);
        const std::uint8_t* coverage = FCoverage.data() + std::size_t(y - sy) * std::size_t(width);
        const std::uint8_t* c = coverage + (x0 - sx);
        std::uint32_t* out = row + x0;
        const int n = x1 - x0;
        if (FWhole) {
            // Branch-free, so that it vectorises: c is 0 or 255.
            for (int i = 0; i < n; ++i) {
                // Spreads the coverage byte over the four bytes of the pixel: 255 gives 0xFFFFFFFF
                // and takes the ink, 0 gives 0 and keeps the old pixel.
                const std::uint32_t m = std::uint32_t(c[i]) * 0x01010101u;
                out[i] = (out[i] & ~m) | (ink & m);
            }
            return;
        }
        for (int i = 0; i < n; ++i)
            if (c[i]) out[i] = CoveredPixel(out[i], ink, c[i], mono);
    });
    // Comes after the main pass because each of these coverages blends over the result of the
    // first one on its pixel.
    for (const TOverlap& p : FOverlaps) {
        // Undoes the row-major index: in a mask 20 wide, 42 is column 2 of row 2.
        const std::int64_t x = sx + std::int64_t(p.Index % std::size_t(width));
        const std::int64_t y = sy + std::int64_t(p.Index / std::size_t(width));
        // These pixels do not come from ForEachRun, so each is tested against the target and the
        // clip region here.
        if (x < target.Left || x >= target.Right || y < target.Top || y >= target.Bottom) continue;
        if (!clip.Contains(int(x), int(y))) continue;
        std::uint32_t& pixel = t->At(int(x), int(y));
        pixel = CoveredPixel(pixel, ink, p.Coverage, mono);
    }
}

}  // namespace tamarin

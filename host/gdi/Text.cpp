/*
 * Draws and measures UTF-8 text for device contexts, sending it either to the DC's pixel surface
 * or to its page. Prepare comes first in the drawing and measuring calls: it looks up the DC,
 * resolves its font and fills a TTextTarget that the helpers share. Positions are worked out in
 * logical coordinates and moved by Off just before painting, where FillBackground lays the ground
 * and DrawRun puts the glyphs over it. DrawTextExA leaves line breaking to LayoutText and paints
 * the runs and underlines it gets back. Alignment, colours, character extra and current position
 * live in the DC's state, so they carry over from call to call.
 */
#include "host/gdi/Text.h"

#include <cstring>

#include "host/core/StrUtils.h"
#include "host/core/Strings.h"
#include "host/gdi/PageDevice.h"
#include "host/gdi/Raster.h"

namespace tamarin {

namespace {

// The lowest int marks failure because zero and small negative numbers are ordinary extras that
// SetTextCharacterExtra stores unchanged.
constexpr int InvalidExtra = int(0x80000000u);

// A measurer that adds the DC's character extra to every advance.
class TSpacedMeasurer final : public TTextMeasurer {
public:
    TSpacedMeasurer(const TFontFace& face, int extra) : FFace(face), FExtra(extra) {}
    // With a glyph advance of 7 and an extra of 2 the layout sees 9, the same sum RunWidth and
    // DrawRun use, so wrapping agrees with what is drawn.
    int Advance(char32_t codePoint) const override { return FFace.Advance(codePoint) + FExtra; }
    int LineHeight() const override { return FFace.LineHeight(); }
    int ExternalLeading() const override { return FFace.ExternalLeading(); }
    // The extra is left out here, so tab stops, which the layout derives from this width, stay put
    // when the character extra changes.
    int AveCharWidth() const override { return FFace.AveCharWidth(); }

private:
    // Borrowed, not owned: the face must outlive the measurer. DrawTextExA ensures this by holding
    // the face in its TTextTarget.
    const TFontFace& FFace;
    int FExtra;
};

// A DC made ready for text: its surface, font, ink and the offset from
// logical to surface coordinates.
struct TTextTarget {
    std::shared_ptr<TDeviceContext> Dc;
    // Can be null when Prepare was called for measuring, or when the DC has a page, so test Page
    // before using it for drawing.
    TSurface* Surface = nullptr;
    std::shared_ptr<const TFontFace> Face;
    // The text colour already converted by ToPixel for this surface, not the raw colour from the
    // DC.
    std::uint32_t Ink = 0;
    int Extra = 0;
    TPoint Off;
};

// Falls back to a default request when the DC holds no font. Anti-aliasing is switched off for
// monochrome surfaces, whose pixels can hold just black and white and have no room for blended
// edges. An Exception from the font engine becomes null, which callers report as an ordinary
// failure.
std::shared_ptr<const TFontFace> FaceFor(const TDeviceContext& dc, bool monochrome) {
    TFontRequest request = dc.S.Font ? FontRequestOf(dc.S.Font->Log) : TFontRequest{};
    if (monochrome) request.AntiAlias = false;
    try {
        return ResolveFont(request);
    } catch (const Exception&) {
        return nullptr;
    }
}

// The target is found before the face and the ink because both depend on whether it is monochrome.
// On false, t may be partly filled and must not be used.
bool Prepare(HDC handle, TTextTarget& t, bool needSurface) {
    t.Dc = LookupDC(handle);
    if (!t.Dc) return false;
    t.Surface = t.Dc->Target();
    // Measuring passes needSurface as false and works without any surface; drawing needs a surface
    // or a page.
    if (needSurface && !t.Surface && !t.Dc->Page) return false;
    bool mono = t.Surface && t.Surface->Monochrome;
    t.Face = FaceFor(*t.Dc, mono);
    if (!t.Face) return false;
    t.Ink = ToPixel(t.Dc->S.TextColor, mono);
    t.Extra = t.Dc->S.TextCharExtra;
    t.Off = t.Dc->Offset();
    return true;
}

std::vector<char32_t> CodePoints(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t pos = 0; pos < s.size();) out.push_back(Utf8Next(s, pos));
    return out;
}

// The width of s as drawn: per-code-point advances from dx, or the face's
// advances plus the character extra.
int RunWidth(const TTextTarget& t, std::string_view s, const int* dx) {
    // Plain text is measured by the face in one call, matching the DrawText shortcut in DrawRun.
    if (!dx && t.Extra == 0) return t.Face->TextWidth(s);
    int width = 0;
    std::size_t i = 0;
    // An entry of dx replaces both the face's advance and the extra. Entries are taken per code
    // point, not per byte: a two-byte UTF-8 letter uses one, so dx must have at least as many
    // entries as s has code points.
    for (char32_t c : CodePoints(s)) width += dx ? dx[i++] : t.Face->Advance(c) + t.Extra;
    return width;
}

// Calls fn(rect) for every rectangle of clip (surface coordinates) that
// meets box.
template <class F>
void ForEachClipRect(const TRegionData& clip, const TRect& box, F&& fn) {
    // Bands must run from top to bottom and spans from left to right, since the loops stop at the
    // first one past the box. Right and bottom edges are exclusive: for a box from 10 to 20, a
    // span 5 to 15 gives 10 to 15, and a span starting at 20 ends the search.
    for (const TBand& b : clip.Bands()) {
        if (b.Y1 <= box.Top) continue;
        if (b.Y0 >= box.Bottom) break;
        for (const TSpan& s : b.Spans) {
            if (s.X1 <= box.Left) continue;
            if (s.X0 >= box.Right) break;
            fn(TPixelRect{std::max(s.X0, box.Left), std::max(b.Y0, box.Top), std::min(s.X1, box.Right),
                          std::min(b.Y1, box.Bottom)});
        }
    }
}

// Draws s with its cell's top-left at surface point (x, y) through clip.
void DrawRun(TTextTarget& t, int x, int y, std::string_view s, const int* dx, const TRegionData& clip) {
    if (s.empty() || clip.Empty()) return;
    // A page gets the whole run once, with its advances resolved and the clip passed along.
    // Returning here keeps the code below from touching Surface, which may be null for a page.
    if (t.Dc->Page) {
        std::vector<char32_t> codes = CodePoints(s);
        std::vector<int> advances;
        advances.reserve(codes.size());
        for (std::size_t i = 0; i < codes.size(); ++i)
            advances.push_back(dx ? dx[i] : t.Face->Advance(codes[i]) + t.Extra);
        t.Dc->Page->Text(t.Dc->S, *t.Face, x, y, codes, advances, clip);
        return;
    }
    const TFontMetrics& m = t.Face->Metrics();
    int width = RunWidth(t, s, dx);
    // Glyphs may reach past their cell (italic overhang, wide glyphs): allow
    // a cell height of slack on both sides.
    TRect box{x - m.Height, y, x + width + m.Height, y + m.Height};
    // The complete run is drawn again for each clip rectangle, with r limiting which pixels
    // change, so the pen and the dx index must restart inside the callback.
    ForEachClipRect(clip, box, [&](const TPixelRect& r) {
        if (!dx && t.Extra == 0) {
            t.Face->DrawText(*t.Surface, x, y, s, t.Ink, r);
            return;
        }
        int pen = x;
        std::size_t i = 0;
        for (char32_t c : CodePoints(s)) {
            t.Face->DrawCodePoint(*t.Surface, pen, y, c, t.Ink, r);
            pen += dx ? dx[i++] : t.Face->Advance(c) + t.Extra;
        }
        // Lines under and through spaced text run its whole width.
        if (m.Underline) t.Face->DrawUnderline(*t.Surface, x, y, width, t.Ink, r);
        if (m.StrikeOut) t.Face->DrawStrikeOut(*t.Surface, x, y, width, t.Ink, r);
    });
}

// Fills a rectangle given in surface coordinates with the background colour. extraClip, when not
// null, narrows it further, for example to the ETO_CLIPPED rectangle.
void FillBackground(TTextTarget& t, const TRect& surfaceRect, const TRegionData* extraClip) {
    // Text of zero width gives an empty rectangle, which ends here before any region is built.
    if (surfaceRect.Left >= surfaceRect.Right || surfaceRect.Top >= surfaceRect.Bottom) return;
    TRegionData shape = TRegionData::FromRect(surfaceRect);
    if (extraClip) shape = TRegionData::Combine(shape, *extraClip, TRegionOp::And);
    if (t.Dc->Page) {
        TBrushObject ground;
        ground.Color = t.Dc->S.BkColor;
        t.Dc->Page->FillRect(surfaceRect, ground, TRegionData::Combine(t.Dc->Clip(), shape, TRegionOp::And));
        return;
    }
    // R2_COPYPEN is passed instead of the DC's own mode, so the ground replaces what was there
    // whatever ROP2 is selected.
    PaintSolid(*t.Dc, shape, ToPixel(t.Dc->S.BkColor, t.Surface->Monochrome), R2_COPYPEN);
}

TRect ToSurfaceRect(const TTextTarget& t, const TRect& r) {
    return {r.Left + t.Off.x, r.Top + t.Off.y, r.Right + t.Off.x, r.Bottom + t.Off.y};
}

TRegionData ClipTo(TTextTarget& t, const TRect& surfaceRect) {
    return TRegionData::Combine(t.Dc->Clip(), TRegionData::FromRect(surfaceRect), TRegionOp::And);
}

}  // namespace

TFontRequest FontRequestOf(const LOGFONT& log) {
    TFontRequest r;
    // A name may fill all LF_FACESIZE characters with no NUL, so the length is bounded rather than
    // read up to a terminator.
    r.Face.assign(log.lfFaceName, strnlen(log.lfFaceName, LF_FACESIZE));
    r.Height = log.lfHeight;
    r.Weight = log.lfWeight;
    r.Italic = log.lfItalic != 0;
    r.Underline = log.lfUnderline != 0;
    r.StrikeOut = log.lfStrikeOut != 0;
    r.AntiAlias = log.lfQuality == ANTIALIASED_QUALITY || log.lfQuality == CLEARTYPE_QUALITY;
    return r;
}

std::shared_ptr<const TFontFace> SelectedFontFace(HDC dc) {
    auto d = LookupDC(dc);
    if (!d) return nullptr;
    const TSurface* s = d->Target();
    // Without a surface the face is resolved as for a colour destination.
    return FaceFor(*d, s && s->Monochrome);
}

BOOL ExtTextOutA(HDC dc, int x, int y, UINT options, const TRect* rect, const char* text, UINT count,
                 const int* dx) {
    TTextTarget t;
    if (!Prepare(dc, t, true)) return FALSE;
    if (count > 0 && !text) return FALSE;
    // A null text is accepted when count is 0, so a call can fill the ETO_OPAQUE rectangle and
    // draw no text.
    std::string_view s(count ? text : "", count);
    TDcState& st = t.Dc->S;

    int width = RunWidth(t, s, dx);
    const TFontMetrics& m = t.Face->Metrics();
    bool updateCp = (st.TextAlign & TA_UPDATECP) != 0;
    // With TA_UPDATECP the x and y arguments are ignored.
    if (updateCp) x = st.CurPos.x, y = st.CurPos.y;
    // TA_CENTER contains the TA_RIGHT bit, so the masked value is compared as a whole; testing
    // single bits would mistake centred text for right-aligned. TA_BASELINE and TA_BOTTOM overlap
    // in the same way below.
    UINT horizontal = st.TextAlign & TA_CENTER;
    // For x = 100 and width 41, centred text starts at 80 and right-aligned text at 59.
    int left = horizontal == TA_CENTER ? x - width / 2 : horizontal == TA_RIGHT ? x - width : x;
    UINT vertical = st.TextAlign & TA_BASELINE;
    // For y = 50, an ascent of 12 and a height of 16, the cell's top is 38 with TA_BASELINE and 34
    // with TA_BOTTOM.
    int top = vertical == TA_BASELINE ? y - m.Ascent : vertical == TA_BOTTOM ? y - m.Height : y;
    // The current position is kept in logical coordinates, so it is set from left before Off is
    // added.
    if (updateCp) {
        if (horizontal == TA_RIGHT) st.CurPos.x = left;
        else if (horizontal != TA_CENTER) st.CurPos.x = left + width;
    }

    std::optional<TRegionData> rectClip;
    TRect surfaceRect;
    if (rect) {
        surfaceRect = ToSurfaceRect(t, NormalizedRect(*rect));
        // This fill must precede the cell's fill and the glyphs, or it would cover them. It does
        // not depend on the text being non-empty.
        if (options & ETO_OPAQUE) FillBackground(t, surfaceRect, nullptr);
        if (options & ETO_CLIPPED) rectClip = TRegionData::FromRect(surfaceRect);
    }
    TRect cell{left + t.Off.x, top + t.Off.y, left + width + t.Off.x, top + m.Height + t.Off.y};
    if (st.BkMode == OPAQUE && !s.empty()) FillBackground(t, cell, rectClip ? &*rectClip : nullptr);
    const TRegionData clip = rectClip ? ClipTo(t, surfaceRect) : t.Dc->Clip();
    DrawRun(t, cell.Left, cell.Top, s, dx, clip);
    return TRUE;
}

BOOL TextOutA(HDC dc, int x, int y, const char* text, int count) {
    // Checked before the conversion to UINT, where -1 would turn into a huge length.
    if (count < 0) return FALSE;
    return ExtTextOutA(dc, x, y, 0, nullptr, text, UINT(count), nullptr);
}

int DrawTextExA(HDC dc, const char* text, int count, TRect* rect, UINT format, DRAWTEXTPARAMS* params) {
    if (!rect) return 0;
    TTextTarget t;
    // DT_CALCRECT only measures, so it needs no surface.
    if (!Prepare(dc, t, (format & DT_CALCRECT) == 0)) return 0;
    std::string_view s;
    if (text) s = count < 0 ? std::string_view(text) : std::string_view(text, std::size_t(count));
    TDrawTextParams extra;
    if (params) extra = {params->iTabLength, params->iLeftMargin, params->iRightMargin};
    TSpacedMeasurer measurer(*t.Face, t.Extra);
    TPixelRect r{rect->Left, rect->Top, rect->Right, rect->Bottom};
    // The count has already been applied to s; passing -1 additionally stops at a NUL inside it. A
    // count of 10 over "abc" and its terminator lays out three characters.
    TTextLayout layout = LayoutText(s, -1, r, format, measurer, &extra);
    if (params) params->uiLengthDrawn = UINT(s.size());
    if (format & DT_CALCRECT) {
        *rect = {layout.Rect.Left, layout.Rect.Top, layout.Rect.Right, layout.Rect.Bottom};
        return layout.Height;
    }

    TRegionData clip = t.Dc->Clip();
    std::optional<TRegionData> rectClip;
    // False with DT_NOCLIP, which leaves just the DC's own clip in force.
    if (layout.Clip) {
        TRect box = ToSurfaceRect(t, {layout.ClipRect.Left, layout.ClipRect.Top, layout.ClipRect.Right,
                                      layout.ClipRect.Bottom});
        rectClip = TRegionData::FromRect(box);
        clip = TRegionData::Combine(clip, *rectClip, TRegionOp::And);
    }
    const int lineHeight = t.Face->Metrics().Height;
    // The layout is in logical coordinates, so Off is added to each run here. The ground is filled
    // before the run's glyphs so that they stay on top.
    for (const TTextRun& run : layout.Runs) {
        int x = run.X + t.Off.x, y = run.Y + t.Off.y;
        if (t.Dc->S.BkMode == OPAQUE)
            FillBackground(t, {x, y, x + RunWidth(t, run.Text, nullptr), y + lineHeight},
                           rectClip ? &*rectClip : nullptr);
        DrawRun(t, x, y, run.Text, nullptr, clip);
    }
    // Underlines come after all the runs, because the opaque ground of a later run could otherwise
    // paint over them.
    for (const TTextUnderline& u : layout.Underlines) {
        int x = u.X + t.Off.x, y = u.Y + t.Off.y;
        if (t.Dc->Page) {
            const TFontMetrics& m = t.Face->Metrics();
            TBrushObject ink;
            ink.Color = t.Dc->S.TextColor;
            // For y = 40, an ascent of 12 and an underline offset of 2, the bar starts at row 54.
            const int top = y + m.Ascent + m.UnderlineOffset;
            t.Dc->Page->FillRect({x, top, x + u.Width, top + m.UnderlineThickness}, ink, clip);
            continue;
        }
        // The box reaches one row below the cell, so an underline lying just under it is not cut
        // off by the box.
        ForEachClipRect(clip, {x, y, x + u.Width, y + lineHeight + 1},
                        [&](const TPixelRect& pr) { t.Face->DrawUnderline(*t.Surface, x, y, u.Width, t.Ink, pr); });
    }
    return layout.Height;
}

int DrawTextA(HDC dc, const char* text, int count, TRect* rect, UINT format) {
    return DrawTextExA(dc, text, count, rect, format, nullptr);
}

BOOL GetTextExtentPoint32A(HDC dc, const char* text, int count, TSize* size) {
    if (!size || count < 0 || (count > 0 && !text)) return FALSE;
    TTextTarget t;
    if (!Prepare(dc, t, false)) return FALSE;
    // A count of 0 measures the empty string and still reports the font's height.
    std::string_view s(count ? text : "", std::size_t(count));
    *size = {RunWidth(t, s, nullptr), t.Face->Metrics().Height};
    return TRUE;
}

BOOL GetTextExtentPointA(HDC dc, const char* text, int count, TSize* size) {
    return GetTextExtentPoint32A(dc, text, count, size);
}

BOOL GetTextMetricsA(HDC dc, TEXTMETRIC* tm) {
    if (!tm) return FALSE;
    TTextTarget t;
    if (!Prepare(dc, t, false)) return FALSE;
    // Fields not assigned below keep the defaults of TEXTMETRIC, such as 96 for the digitized
    // aspects.
    const TFontMetrics& m = t.Face->Metrics();
    *tm = TEXTMETRIC{};
    tm->tmHeight = m.Height;
    tm->tmAscent = m.Ascent;
    tm->tmDescent = m.Descent;
    tm->tmInternalLeading = m.InternalLeading;
    tm->tmExternalLeading = m.ExternalLeading;
    tm->tmAveCharWidth = m.AveCharWidth;
    tm->tmMaxCharWidth = m.MaxCharWidth;
    tm->tmWeight = m.Weight;
    tm->tmItalic = m.Italic;
    tm->tmUnderlined = m.Underline;
    tm->tmStruckOut = m.StrikeOut;
    tm->tmPitchAndFamily = m.PitchAndFamily;
    // The character set comes from the requested LOGFONT, not from the face that was opened; with
    // no font selected it stays DEFAULT_CHARSET.
    if (t.Dc->S.Font) tm->tmCharSet = t.Dc->S.Font->Log.lfCharSet;
    return TRUE;
}

// Selects the font for the time of the measurement and then puts the previous one back. Since tm
// starts zeroed, a failed measurement yields 0.
int FontHeightOn(HDC dc, HGDIOBJ font) {
    HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRIC tm{};
    GetTextMetricsA(dc, &tm);
    SelectObject(dc, previous);
    return int(tm.tmHeight);
}

int GetTextFaceA(HDC dc, int count, char* name) {
    TTextTarget t;
    if (!Prepare(dc, t, false)) return 0;
    const std::string& family = t.Face->FamilyName();
    if (!name) return int(family.size()) + 1;
    if (count <= 0) return 0;
    // One byte is reserved for the NUL: a ten-byte family name with count 5 copies four bytes and
    // returns 5.
    std::size_t n = std::min(family.size(), std::size_t(count - 1));
    std::memcpy(name, family.data(), n);
    name[n] = '\0';
    return int(n) + 1;
}

int SetTextCharacterExtra(HDC dc, int extra) {
    auto d = LookupDC(dc);
    if (!d) return InvalidExtra;
    int previous = d->S.TextCharExtra;
    // Takes effect from the next call on, as Prepare copies the value from the DC each time.
    d->S.TextCharExtra = extra;
    return previous;
}

int GetTextCharacterExtra(HDC dc) {
    auto d = LookupDC(dc);
    return d ? d->S.TextCharExtra : InvalidExtra;
}

void GetScreenFontNames(TStrings& list) {
    // Stays in scope until the function returns, spanning both the clearing and the additions.
    TStringsUpdate update(list);
    list.Clear();
    for (const std::string& family : InstalledFontFamilies()) list.Add(family);
}

}  // namespace tamarin

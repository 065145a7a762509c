/*
 * Draws GDI-style output through cairo into a PDF held in memory. Begin opens a surface whose
 * bytes are appended to a string, drawing calls and NewPage fill it, and Finish closes it and
 * hands the bytes over; Discard drops them instead. Coordinates are device units counted from the
 * printable corner, and one matrix set in Begin turns them into points. Drawing calls do nothing
 * while no document is open, whereas NewPage and Finish throw. A drawing call saves the cairo
 * state, clips, draws and restores, so its clip and colours do not carry over.
 */
#include "host/system/PdfDocument.h"

#include <algorithm>
#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

#include <fontconfig/fontconfig.h>

#include "host/core/Exceptions.h"
#include "host/gdi/FontEngine.h"
#include "host/gdi/GdiObjects.h"

namespace tamarin {

namespace {

void SetColor(cairo_t* cr, COLORREF c) {
    cairo_set_source_rgb(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, ((c >> 16) & 0xFF) / 255.0);
}

// 0x00BBGGRR to cairo's 0xAARRGGBB (opaque).
std::uint32_t CairoPixel(std::uint32_t p) {
    // Red and blue change places while green stays: 0x00112233 becomes 0xFF332211.
    return 0xFF000000u | ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) out += char(c);
    else if (c < 0x800) out += char(0xC0 | (c >> 6)), out += char(0x80 | (c & 0x3F));
    else if (c < 0x10000)
        out += char(0xE0 | (c >> 12)), out += char(0x80 | ((c >> 6) & 0x3F)), out += char(0x80 | (c & 0x3F));
    else
        out += char(0xF0 | (c >> 18)), out += char(0x80 | ((c >> 12) & 0x3F)), out += char(0x80 | ((c >> 6) & 0x3F)),
            out += char(0x80 | (c & 0x3F));
}

// cairo calls this as PDF data is produced; closure is the document's byte string, which must
// therefore outlive the surface.
cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The GDI dash patterns of one-unit pens, each dash stretched by scale.
std::vector<double> DashesOf(int style, double scale) {
    std::vector<int> units;
    switch (style) {
        case PS_DASH: units = {18, 6}; break;
        case PS_DOT: units = {3, 3}; break;
        case PS_DASHDOT: units = {9, 6, 3, 6}; break;
        case PS_DASHDOTDOT: units = {9, 3, 3, 3, 3, 3}; break;
        default: break;
    }
    std::vector<double> dashes;
    // At 300 dpi the scale is 3.125, so PS_DASH gives 56.25 on and 18.75 off. Styles without a
    // case leave the list empty, which cairo takes as a solid line.
    for (int u : units) dashes.push_back(u * scale);
    return dashes;
}

// The 8 x 8 cell of a hatch brush, as GDI lays it out.
bool HatchAt(int hatch, int x, int y) {
    switch (hatch) {
        case HS_HORIZONTAL: return y == 0;
        case HS_VERTICAL: return x == 0;
        case HS_FDIAGONAL: return x == y;
        case HS_BDIAGONAL: return x + y == 7;
        case HS_CROSS: return x == 0 || y == 0;
        case HS_DIAGCROSS: return x == y || x + y == 7;
        default: return false;
    }
}

// Copies the part r of source into a new cairo image, which the caller must destroy. r has to lie
// within source; Picture cuts it to fit first.
cairo_surface_t* ImageOf(const TSurface& source, const TRect& r, std::optional<std::uint32_t> transparent) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, r.Width(), r.Height());
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < r.Height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * std::size_t(stride));
        const std::uint32_t* src = source.Row(r.Top + y) + r.Left;
        for (int x = 0; x < r.Width(); ++x) {
            const std::uint32_t p = src[x] & 0xFFFFFF;
            // ARGB32 holds premultiplied colour, so a clear pixel is zero throughout; the others
            // are opaque and need no multiplying.
            row[x] = transparent && p == (*transparent & 0xFFFFFF) ? 0 : CairoPixel(p);
        }
    }
    cairo_surface_mark_dirty(image);
    return image;
}

}  // namespace

// Holds the cairo objects of one document. Cr is non-null exactly while a document is open, and
// Faces owns a reference to the faces stored in it.
struct TPdfDocument::TImpl {
    int Dpi = 300;
    std::string Bytes;
    cairo_surface_t* Surface = nullptr;
    cairo_t* Cr = nullptr;
    // cairo faces by font file and synthesized styles, for one document.
    std::map<std::pair<std::string, unsigned>, cairo_font_face_t*> Faces;

    // Close runs while Bytes still exists: destroying an unfinished surface finishes it, and that
    // may still write through AppendToString.
    ~TImpl() { Close(); }

    // Can be called on a closed document too, since the first run leaves null pointers and an
    // empty map. Bytes is left alone because Finish returns it afterwards.
    void Close() {
        if (Cr) cairo_destroy(Cr);
        if (Surface) cairo_surface_destroy(Surface);
        Cr = nullptr;
        Surface = nullptr;
        for (auto& [key, face] : Faces) cairo_font_face_destroy(face);
        Faces.clear();
    }

    // The face of the font engine's file; cairo opens and keeps the file.
    cairo_font_face_t* FaceFor(const TFontFace& face) {
        const unsigned synth = (face.SynthesizedBold() ? CAIRO_FT_SYNTHESIZE_BOLD : 0u) |
                               (face.SynthesizedItalic() ? CAIRO_FT_SYNTHESIZE_OBLIQUE : 0u);
        // The styles belong to the key because synthesis is set on the face itself: plain and
        // emboldened text from one file need two faces.
        const auto key = std::make_pair(face.FileName(), synth);
        if (auto it = Faces.find(key); it != Faces.end()) return it->second;
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(face.FileName().c_str()));
        FcPatternAddInteger(pattern, FC_INDEX, 0);
        cairo_font_face_t* cf = cairo_ft_font_face_create_for_pattern(pattern);
        FcPatternDestroy(pattern);
        if (cairo_font_face_status(cf) != CAIRO_STATUS_SUCCESS) {
            cairo_font_face_destroy(cf);
            return nullptr;
        }
        cairo_ft_font_face_set_synthesize(cf, synth);
        return Faces[key] = cf;
    }

    // Limits the next drawing to clip (device coordinates); restored by the
    // caller's cairo_restore.
    void Clip(const TRegionData& clip) {
        // cairo_save does not cover the path, so leftovers are cleared first. A region without
        // bands leaves the path empty, and clipping to that hides the drawing entirely.
        cairo_new_path(Cr);
        for (const TBand& b : clip.Bands())
            for (const TSpan& s : b.Spans) cairo_rectangle(Cr, s.X0, b.Y0, s.X1 - s.X0, b.Y1 - b.Y0);
        cairo_clip(Cr);
    }

    // Sets the brush as the source; false for a null brush.
    bool SetBrush(const TBrushObject& brush, const TDcState* state) {
        if (brush.Style == BS_NULL) return false;
        if (brush.Style == BS_SOLID) {
            SetColor(Cr, brush.Color);
            return true;
        }
        const bool hatch = brush.Style == BS_HATCHED;
        if (!hatch && !brush.Pattern) {
            SetColor(Cr, brush.Color);
            return true;
        }
        const int w = hatch ? 8 : brush.Pattern->Width, h = hatch ? 8 : brush.Pattern->Height;
        if (w <= 0 || h <= 0) return false;
        // Without a state the gaps of a hatch are filled with white; in a transparent background
        // mode they stay clear.
        const bool opaque = !state || state->BkMode == OPAQUE;
        const COLORREF bk = state ? state->BkColor : 0xFFFFFF;
        cairo_surface_t* cell = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_surface_flush(cell);
        unsigned char* data = cairo_image_surface_get_data(cell);
        const int stride = cairo_image_surface_get_stride(cell);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * std::size_t(stride));
            for (int x = 0; x < w; ++x) {
                if (hatch) row[x] = HatchAt(brush.Hatch, x, y) ? CairoPixel(brush.Color) : opaque ? CairoPixel(bk) : 0;
                else row[x] = CairoPixel(brush.Pattern->At(x, y));
            }
        }
        cairo_surface_mark_dirty(cell);
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(cell);
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
        // A cell as large on paper as on a 96-dpi screen, from the brush origin.
        cairo_matrix_t m;
        cairo_matrix_init_scale(&m, 96.0 / Dpi, 96.0 / Dpi);
        // The matrix maps page units to cell pixels, moving by the origin first and scaling after.
        // At 300 dpi the factor is 0.32, so an 8-pixel cell spans 25 units; with the origin at 10,
        // x = 35 gives 25 * 0.32 = 8, the start of the next cell.
        if (state) cairo_matrix_translate(&m, -state->BrushOrg.x, -state->BrushOrg.y);
        cairo_pattern_set_matrix(pattern, &m);
        cairo_set_source(Cr, pattern);
        // The context now holds the pattern and the pattern holds the cell, so both local
        // references can go.
        cairo_pattern_destroy(pattern);
        cairo_surface_destroy(cell);
        return true;
    }

    // Sets the pen; false for a null pen.
    bool SetPen(const TDcState& state) {
        const TPenObject& pen = *state.Pen;
        if (pen.Style() == PS_NULL) return false;
        SetColor(Cr, pen.Log.lopnColor);
        cairo_set_line_width(Cr, pen.Width());
        // Wide pens draw solid, as on the screen; dashes are as long on paper
        // as on a 96-dpi screen.
        const std::vector<double> dashes =
            pen.Width() > 1 ? std::vector<double>{} : DashesOf(pen.Style(), Dpi / 96.0);
        cairo_set_dash(Cr, dashes.data(), int(dashes.size()), 0);
        cairo_set_line_cap(Cr, pen.Width() > 1 ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
        cairo_set_line_join(Cr, pen.Width() > 1 ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
        return true;
    }
};

TPdfDocument::TPdfDocument(TSize sheet, int dpi, int printableOffset)
    : FSheet(sheet), FDpi(dpi > 0 ? dpi : 300), FOffset(std::max(0, printableOffset)),
      FImpl(std::make_unique<TImpl>()) {
    FImpl->Dpi = FDpi;
}

TPdfDocument::~TPdfDocument() = default;

void TPdfDocument::SetSheet(TSize sheet) {
    // The surface takes its size in Begin, so a change now would make PageSize disagree with the
    // paper.
    if (Open()) throw EPrinter("Printing in progress");
    FSheet = sheet;
}

bool TPdfDocument::Open() const { return FImpl->Cr != nullptr; }

TSize TPdfDocument::PageSize() const {
    // The offset is taken off both edges: a sheet 2480 wide with an offset of 50 leaves 2380. An
    // offset too large for the sheet gives 0.
    return {std::max(0, FSheet.cx - 2 * FOffset), std::max(0, FSheet.cy - 2 * FOffset)};
}

void TPdfDocument::Begin(const std::string& title) {
    if (Open()) throw EPrinter("Printing in progress");
    FImpl->Bytes.clear();
    // Points per device unit: 72 / 300 = 0.24, so a sheet 2480 units wide is 595.2 points.
    const double points = 72.0 / FDpi;
    FImpl->Surface =
        cairo_pdf_surface_create_for_stream(AppendToString, &FImpl->Bytes, FSheet.cx * points, FSheet.cy * points);
    cairo_pdf_surface_set_metadata(FImpl->Surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(FImpl->Surface, CAIRO_PDF_METADATA_CREATOR, "Tamarin");
    FImpl->Cr = cairo_create(FImpl->Surface);
    // cairo returns error objects instead of null, and a context made on a failed surface takes
    // over its error, so this one check covers both.
    if (cairo_status(FImpl->Cr) != CAIRO_STATUS_SUCCESS) {
        const std::string why = cairo_status_to_string(cairo_status(FImpl->Cr));
        FImpl->Close();
        throw EPrinter("Cannot start the document: " + why);
    }
    cairo_scale(FImpl->Cr, points, points);
    // Coming after the scale, the shift is in device units: at 300 dpi, 50 units move the origin
    // by 12 points.
    cairo_translate(FImpl->Cr, FOffset, FOffset);
    cairo_set_antialias(FImpl->Cr, CAIRO_ANTIALIAS_DEFAULT);
}

void TPdfDocument::NewPage() {
    if (!Open()) throw EPrinter("Printer is not currently printing");
    cairo_show_page(FImpl->Cr);
}

std::string TPdfDocument::Finish() {
    if (!Open()) throw EPrinter("Printer is not currently printing");
    // Emits the last page, so a document without NewPage or drawings still has one page.
    cairo_show_page(FImpl->Cr);
    cairo_surface_finish(FImpl->Surface);
    // Finishing the surface writes the end of the file, so its status is read after that and
    // before Close drops the surface.
    const cairo_status_t status = cairo_surface_status(FImpl->Surface);
    FImpl->Close();
    if (status != CAIRO_STATUS_SUCCESS)
        throw EPrinter(std::string("Cannot write the document: ") + cairo_status_to_string(status));
    return std::move(FImpl->Bytes);
}

void TPdfDocument::Discard() {
    // Closing may still write to Bytes, hence the clearing comes second.
    FImpl->Close();
    FImpl->Bytes.clear();
}

void TPdfDocument::Polyline(const TDcState& state, const std::vector<TPoint>& points, bool closed,
                            const TRegionData& clip) {
    cairo_t* cr = FImpl->Cr;
    if (!cr || points.size() < 2) return;
    cairo_save(cr);
    FImpl->Clip(clip);
    if (FImpl->SetPen(state)) {
        cairo_new_path(cr);
        // Half a unit puts the line on pixel centres: a one-unit pen along y = 20 is centred on
        // 20.5 and covers 20 to 21.
        cairo_move_to(cr, points[0].x + 0.5, points[0].y + 0.5);
        for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x + 0.5, points[i].y + 0.5);
        if (closed) cairo_close_path(cr);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void TPdfDocument::Shape(const TDcState& state, TPageShapeKind kind, const TRect& box, TSize corner,
                         const TRegionData& clip) {
    cairo_t* cr = FImpl->Cr;
    if (!cr || box.Width() <= 0 || box.Height() <= 0) return;
    // A path through the box's edge pixels' centres (the outline's place);
    // the fill covers the box up to its outer edge.
    auto path = [&](double inset) {
        // For a box from 10 to 20, inset 0.5 gives a path from 10.5 to 19.5, whose one-unit stroke
        // reaches just to the box's edges; inset 0 gives the box itself.
        const double l = box.Left + inset, t = box.Top + inset;
        const double w = std::max(0.0, box.Width() - 2 * inset), h = std::max(0.0, box.Height() - 2 * inset);
        cairo_new_path(cr);
        if (kind == TPageShapeKind::Rectangle) {
            cairo_rectangle(cr, l, t, w, h);
            return;
        }
        auto quarter = [&](double cx, double cy, double rx, double ry, double from) {
            // A zero radius would make the scale below singular and put the context into an error
            // state, so the corner becomes a plain point.
            if (rx <= 0 || ry <= 0) {
                cairo_line_to(cr, cx, cy);
                return;
            }
            // The stretch applies to the path alone; with the matrix restored, the pen keeps an
            // even width when stroking.
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_scale(cr, rx, ry);
            cairo_arc(cr, 0, 0, 1, from, from + std::numbers::pi / 2);
            cairo_restore(cr);
        };
        double rx = w / 2, ry = h / 2;
        if (kind == TPageShapeKind::RoundRect) {
            // corner is the full size of the corner ellipse, hence the halving, and half the box
            // is the limit: a corner of 20 in a box 30 wide gives min(15, 10) = 10.
            rx = std::min(rx, std::abs(corner.cx) / 2.0);
            ry = std::min(ry, std::abs(corner.cy) / 2.0);
        }
        // Runs clockwise from the top of the upper right corner. cairo_arc joins its start to the
        // current point by a line, which draws the straight sides.
        quarter(l + w - rx, t + ry, rx, ry, -std::numbers::pi / 2);
        quarter(l + w - rx, t + h - ry, rx, ry, 0);
        quarter(l + rx, t + h - ry, rx, ry, std::numbers::pi / 2);
        quarter(l + rx, t + ry, rx, ry, std::numbers::pi);
        cairo_close_path(cr);
    };
    cairo_save(cr);
    FImpl->Clip(clip);
    const bool pen = state.Pen->Style() != PS_NULL;
    if (FImpl->SetBrush(*state.Brush, &state)) {
        // With the null pen GDI fills one unit less right and below.
        if (!pen && kind == TPageShapeKind::Rectangle) {
            cairo_new_path(cr);
            cairo_rectangle(cr, box.Left, box.Top, box.Width() - 1, box.Height() - 1);
        } else {
            path(0);
        }
        cairo_fill(cr);
    }
    // The outline comes after the fill so that it lies on top, and the path is built anew because
    // cairo_fill consumed the first one.
    if (FImpl->SetPen(state)) {
        path(0.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void TPdfDocument::Polygons(const TDcState& state, const std::vector<std::vector<TPoint>>& polygons,
                            const TRegionData& clip) {
    cairo_t* cr = FImpl->Cr;
    if (!cr) return;
    // One path takes in the whole list, so the fill rule works across figures: under the even-odd
    // rule a figure inside another leaves a hole.
    auto path = [&] {
        cairo_new_path(cr);
        for (const auto& figure : polygons) {
            if (figure.empty()) continue;
            cairo_move_to(cr, figure[0].x + 0.5, figure[0].y + 0.5);
            for (std::size_t i = 1; i < figure.size(); ++i) cairo_line_to(cr, figure[i].x + 0.5, figure[i].y + 0.5);
            cairo_close_path(cr);
        }
    };
    cairo_save(cr);
    FImpl->Clip(clip);
    if (FImpl->SetBrush(*state.Brush, &state)) {
        cairo_set_fill_rule(cr, state.PolyFillMode == WINDING ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
        path();
        cairo_fill(cr);
    }
    if (FImpl->SetPen(state)) {
        path();
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void TPdfDocument::FillRect(const TRect& rect, const TBrushObject& brush, const TRegionData& clip) {
    cairo_t* cr = FImpl->Cr;
    if (!cr || rect.Width() <= 0 || rect.Height() <= 0) return;
    cairo_save(cr);
    FImpl->Clip(clip);
    if (FImpl->SetBrush(brush, nullptr)) {
        cairo_new_path(cr);
        cairo_rectangle(cr, rect.Left, rect.Top, rect.Width(), rect.Height());
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void TPdfDocument::Text(const TDcState& state, const TFontFace& face, int x, int top,
                        const std::vector<char32_t>& codePoints, const std::vector<int>& advances,
                        const TRegionData& clip) {
    cairo_t* cr = FImpl->Cr;
    if (!cr || codePoints.empty()) return;
    cairo_font_face_t* cf = FImpl->FaceFor(face);
    if (!cf) return;
    const TFontMetrics& m = face.Metrics();
    const int baseline = top + m.Ascent;
    cairo_save(cr);
    FImpl->Clip(clip);
    SetColor(cr, state.TextColor);
    cairo_set_font_face(cr, cf);
    // Cell height less internal leading is the em size, which cairo expects as font size.
    cairo_set_font_size(cr, std::max(1, m.Height - m.InternalLeading));
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);

    // Each glyph at the place the font engine's advances give it, so the
    // page keeps the layout the caller measured.
    std::vector<cairo_glyph_t> glyphs;
    std::vector<cairo_text_cluster_t> clusters;
    std::string utf8;
    double pen = x;
    int width = 0;
    cairo_scaled_font_t* scaled = cairo_get_scaled_font(cr);
    // The locked face must be unlocked again below; between the two, just FreeType lookups and
    // container work take place.
    FT_Face ft = cairo_ft_scaled_font_lock_face(scaled);
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        const std::size_t before = utf8.size();
        AppendUtf8(utf8, codePoints[i]);
        const unsigned long index = ft ? FT_Get_Char_Index(ft, FT_ULong(codePoints[i])) : 0;
        glyphs.push_back({index, pen, double(baseline)});
        // Ties the character's UTF-8 bytes to one glyph so that text in the PDF can be searched
        // and copied. cairo requires the clusters to add up to the full text and glyph count.
        clusters.push_back({int(utf8.size() - before), 1});
        const int advance = i < advances.size() ? advances[i] : 0;
        pen += advance;
        width += advance;
    }
    if (ft) cairo_ft_scaled_font_unlock_face(scaled);
    cairo_show_text_glyphs(cr, utf8.data(), int(utf8.size()), glyphs.data(), int(glyphs.size()), clusters.data(),
                           int(clusters.size()), cairo_text_cluster_flags_t(0));
    // Underline and strike-out are filled bars from x across the summed advances, at least one
    // unit thick.
    auto line = [&](int offset, int thickness) {
        cairo_new_path(cr);
        cairo_rectangle(cr, x, baseline + offset, width, std::max(1, thickness));
        cairo_fill(cr);
    };
    if (m.Underline) line(m.UnderlineOffset, m.UnderlineThickness);
    if (m.StrikeOut) line(m.StrikeOutOffset, m.StrikeOutThickness);
    cairo_restore(cr);
}

void TPdfDocument::Picture(const TSurface& source, const TRect& sourceRect, const TRect& dest,
                           std::optional<std::uint32_t> transparent, const TRegionData& clip) {
    cairo_t* cr = FImpl->Cr;
    if (!cr) return;
    // The part of sourceRect the source holds, and the part of dest it maps to.
    const TRect held{std::max(sourceRect.Left, 0), std::max(sourceRect.Top, 0),
                     std::min(sourceRect.Right, source.Width), std::min(sourceRect.Bottom, source.Height)};
    // held lies within sourceRect, so once it is not empty the divisors below are above zero.
    if (held.Width() <= 0 || held.Height() <= 0) return;
    const double sx = double(dest.Width()) / sourceRect.Width(), sy = double(dest.Height()) / sourceRect.Height();
    cairo_surface_t* image = ImageOf(source, held, transparent);
    cairo_save(cr);
    FImpl->Clip(clip);
    // Cut-off source columns shift the start: with sourceRect from -10 to 90 and dest from 0 to
    // 200, sx is 2 and the image begins at 20.
    cairo_translate(cr, dest.Left + (held.Left - sourceRect.Left) * sx, dest.Top + (held.Top - sourceRect.Top) * sy);
    cairo_scale(cr, sx, sy);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, held.Width(), held.Height());
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(image);
}

}  // namespace tamarin

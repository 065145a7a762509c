/*
 * Draws through a device context with the canvas's own pen, brush and font. Changing one of these
 * only clears its valid flag, and RequiredState selects it into the context again before the next
 * operation that asks for it. The objects found in the context at first are remembered and put
 * back when the handle is changed or the canvas refreshed. Methods that draw call Changing before
 * touching the context and Changed afterwards, so owners can react on both sides.
 */
#include "host/gdi/Canvas.h"

#include "host/gdi/Bitmap.h"
#include "host/gdi/Raster.h"

namespace tamarin {

TCanvas::TCanvas()
    : FPen(std::make_unique<TPen>()), FBrush(std::make_unique<TBrush>()), FFont(std::make_unique<TFont>()) {
    FPen->OnChange = [this](TObject*) { FPenValid = false; };
    FBrush->OnChange = [this](TObject*) { FBrushValid = false; };
    FFont->OnChange = [this](TObject*) { FFontValid = false; };
}

TCanvas::~TCanvas() { SetHandle(nullptr); }

// Puts back the objects that were selected before the canvas's own. The context may have been
// deleted in the meantime, hence the lookup first. Clearing the flags makes the next RequiredState
// select everything it is asked for again.
void TCanvas::DeselectHandles() {
    if (FHandle && LookupDC(FHandle)) {
        if (FOldPen) SelectObject(FHandle, FOldPen);
        if (FOldBrush) SelectObject(FHandle, FOldBrush);
        if (FOldFont) SelectObject(FHandle, FOldFont);
    }
    FOldPen = FOldBrush = FOldFont = nullptr;
    FPenValid = FBrushValid = FFontValid = false;
}

// The old context is restored while FHandle still names it, so this must come before the
// assignment. Setting the same handle again keeps the current selection.
void TCanvas::SetHandle(HDC value) {
    if (value == FHandle) return;
    DeselectHandles();
    FHandle = value;
}

HDC TCanvas::Handle() {
    // As classically: the handle comes with the canvas's pen, brush and
    // font selected, so raw GDI calls on it draw with them.
    RequiredState(true, true, true);
    return FHandle;
}

// Keeps the handle but drops the selection, for use after other code has changed the context's
// pen, brush or font.
void TCanvas::Refresh() { DeselectHandles(); }

// Makes sure there is a handle and brings only the requested tools up to date. Tools whose flag is
// still set cost nothing, so drawing methods can call this each time.
void TCanvas::RequiredState(bool pen, bool brush, bool font) {
    if (!FHandle) CreateHandle();
    if (!FHandle) throw EInvalidOperation("Canvas does not allow drawing");
    if (pen && !FPenValid) {
        HGDIOBJ old = SelectObject(FHandle, FPen->Handle());
        // Only the first selection returns the context's original pen. After a change of pen,
        // SelectObject returns the canvas's previous one, which must not replace it. Brush and
        // font follow the same rule.
        if (!FOldPen) FOldPen = old;
        // The drawing mode belongs to the pen, so it is renewed together with it.
        SetROP2(FHandle, PenModeToRop2(FPen->Mode()));
        FPenValid = true;
    }
    if (brush && !FBrushValid) {
        HGDIOBJ old = SelectObject(FHandle, FBrush->Handle());
        if (!FOldBrush) FOldBrush = old;
        // Hatched and clear brushes leave the background alone.
        if (FBrush->Style() == bsSolid) {
            SetBkColor(FHandle, ColorToRGB(FBrush->Color()));
            SetBkMode(FHandle, OPAQUE);
        } else {
            // The background becomes the complement of the brush colour, so 0x0000FF gives
            // 0xFFFF00. The mask drops the top byte that the complement sets.
            SetBkColor(FHandle, ~ColorToRGB(FBrush->Color()) & 0xFFFFFF);
            SetBkMode(FHandle, TRANSPARENT);
        }
        FBrushValid = true;
    }
    if (font && !FFontValid) {
        HGDIOBJ old = SelectObject(FHandle, FFont->Handle());
        if (!FOldFont) FOldFont = old;
        SetTextColor(FHandle, ColorToRGB(FFont->Color()));
        FFontValid = true;
    }
}

void TCanvas::Changing() {
    if (OnChanging) OnChanging(this);
}
void TCanvas::Changed() {
    if (OnChange) OnChange(this);
}

// Asks for no tools, only for a handle, which is created if there is none yet.
TPoint TCanvas::PenPos() {
    RequiredState(false, false, false);
    TPoint p;
    GetCurrentPositionEx(FHandle, &p);
    return p;
}

TColor TCanvas::Pixels(int x, int y) {
    RequiredState(false, false, false);
    return TColor(std::int32_t(GetPixel(FHandle, x, y)));
}

void TCanvas::SetPixels(int x, int y, TColor value) {
    Changing();
    RequiredState(true, false, false);
    SetPixel(FHandle, x, y, ColorToRGB(value));
    Changed();
}

TRect TCanvas::ClipRect() {
    RequiredState(false, false, false);
    TRect r;
    GetClipBox(FHandle, &r);
    return r;
}

// Moves the pen position without drawing, so Changing and Changed are not called.
void TCanvas::MoveTo(int x, int y) {
    RequiredState(false, false, false);
    MoveToEx(FHandle, x, y, nullptr);
}

void TCanvas::LineTo(int x, int y) {
    Changing();
    // The brush is needed for a line as well, because its step sets the background colour and mode
    // that GDI uses for the gaps of a dashed pen.
    RequiredState(true, true, false);
    ::tamarin::LineTo(FHandle, x, y);
    Changed();
}

void TCanvas::Polyline(const std::vector<TPoint>& points) {
    Changing();
    RequiredState(true, true, false);
    ::tamarin::Polyline(FHandle, points.data(), int(points.size()));
    Changed();
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
    Changing();
    RequiredState(true, true, false);
    ::tamarin::Polygon(FHandle, points.data(), int(points.size()));
    Changed();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Changing();
    RequiredState(true, true, false);
    ::tamarin::Rectangle(FHandle, x1, y1, x2, y2);
    Changed();
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
    Changing();
    RequiredState(true, true, false);
    ::tamarin::RoundRect(FHandle, x1, y1, x2, y2, x3, y3);
    Changed();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Changing();
    RequiredState(true, true, false);
    ::tamarin::Ellipse(FHandle, x1, y1, x2, y2);
    Changed();
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    Changing();
    RequiredState(true, true, false);
    ::tamarin::Arc(FHandle, x1, y1, x2, y2, x3, y3, x4, y4);
    Changed();
}

void TCanvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    Changing();
    RequiredState(true, true, false);
    ::tamarin::Chord(FHandle, x1, y1, x2, y2, x3, y3, x4, y4);
    Changed();
}

void TCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    Changing();
    RequiredState(true, true, false);
    ::tamarin::Pie(FHandle, x1, y1, x2, y2, x3, y3, x4, y4);
    Changed();
}

void TCanvas::FillRect(const TRect& r) {
    Changing();
    RequiredState(false, true, false);
    ::tamarin::FillRect(FHandle, &r, FBrush->Handle());
    Changed();
}

void TCanvas::FrameRect(const TRect& r) {
    Changing();
    RequiredState(false, true, false);
    ::tamarin::FrameRect(FHandle, &r, FBrush->Handle());
    Changed();
}

void TCanvas::DrawFocusRect(const TRect& r) {
    Changing();
    RequiredState(false, true, false);
    ::tamarin::DrawFocusRect(FHandle, &r);
    Changed();
}

void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle style) {
    Changing();
    RequiredState(false, true, false);
    ExtFloodFill(FHandle, x, y, ColorToRGB(color), style == fsSurface ? FLOODFILLSURFACE : FLOODFILLBORDER);
    Changed();
}

// Copies through StretchBlt with the canvas's copy mode, so rectangles of different size scale the
// picture.
void TCanvas::CopyRect(const TRect& dest, TCanvas* canvas, const TRect& source) {
    if (!canvas) return;
    Changing();
    // Brush and font are brought up to date for their colours: a transfer between monochrome and
    // colour surfaces reads the background and text colours of the contexts. The pen plays no
    // part.
    RequiredState(false, true, true);
    HDC src = canvas->Handle();
    canvas->RequiredState(false, true, true);
    StretchBlt(FHandle, dest.Left, dest.Top, dest.Width(), dest.Height(), src, source.Left, source.Top,
               source.Width(), source.Height(), DWORD(FCopyMode));
    Changed();
}

void TCanvas::Draw(int x, int y, TGraphic* graphic) {
    // A missing or empty graphic returns before Changing, so owners are not told of a change that
    // does not happen.
    if (!graphic || graphic->Empty()) return;
    Changing();
    RequiredState(false, true, false);
    graphic->Draw(this, Bounds(x, y, graphic->Width(), graphic->Height()));
    Changed();
}

void TCanvas::StretchDraw(const TRect& r, TGraphic* graphic) {
    if (!graphic || graphic->Empty()) return;
    Changing();
    RequiredState(false, true, false);
    graphic->Draw(this, r);
    Changed();
}

void TCanvas::BrushCopy(const TRect& dest, TBitmap* bitmap, const TRect& source, TColor color) {
    if (!bitmap || bitmap->Empty()) return;
    Changing();
    RequiredState(false, true, false);
    auto d = LookupDC(FHandle);
    TSurface* target = d ? d->Target() : nullptr;
    if (!target) return;
    // Nearest-neighbour copy of source into dest; the replaced colour takes
    // the brush's pixel at that place.
    const TSurface& src = bitmap->Surface();
    // The key is converted to the bitmap's own kind because it is compared with stored pixels.
    std::uint32_t key = ToPixel(ColorToRGB(color), src.Monochrome);
    int dw = dest.Width(), dh = dest.Height(), sw = source.Width(), sh = source.Height();
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    auto brush = LookupGdi<TBrushObject>(FBrush->Handle());
    TPoint o = d->Offset();
    const TRegionData& clip = d->Clip();
    // One entry per destination column is enough for any run, since runs lie within the rectangle.
    std::vector<std::uint32_t> colours(static_cast<std::size_t>(dw));
    std::vector<std::uint8_t> paint(static_cast<std::size_t>(dw));
    TRect surfaceRect{dest.Left + o.x, dest.Top + o.y, dest.Right + o.x, dest.Bottom + o.y};
    clip.ForEachRun(surfaceRect, [&](int y, int x0, int x1) {
        // Samples at the pixel centre: 2 source rows over 4 destination rows give 0, 0, 1, 1.
        int sy = source.Top + int((std::int64_t(2 * (y - surfaceRect.Top) + 1) * sh) / (2 * std::int64_t(dh)));
        if (sy < 0 || sy >= src.Height) return;
        bool uniform = false;
        bool haveBrush = brush && BrushRow(*d, *brush, y, x0, x1, colours.data(), paint.data(), &uniform);
        std::uint32_t* row = target->Row(y);
        for (int x = x0; x < x1; ++x) {
            int sx = source.Left + int((std::int64_t(2 * (x - surfaceRect.Left) + 1) * sw) / (2 * std::int64_t(dw)));
            if (sx < 0 || sx >= src.Width) continue;
            std::uint32_t v = src.At(sx, sy);
            if (v == key) {
                std::size_t i = std::size_t(x - x0);
                // Brush pixels are stored from the start of the run, hence the index from x0.
                // Where the brush paints nothing, the destination stays as it is.
                if (haveBrush && paint[i]) row[x] = colours[i];
            } else {
                row[x] = src.Monochrome == target->Monochrome ? v : ToPixel(v, target->Monochrome);
            }
        }
    });
    Changed();
}

void TCanvas::Lock() {
    // The count is changed only while the lock is held: raised after acquiring it here, and
    // lowered in Unlock before letting go.
    FLock.lock();
    ++FLockCount;
}

void TCanvas::Unlock() {
    --FLockCount;
    FLock.unlock();
}

bool TCanvas::TryLock() {
    if (!FLock.try_lock()) return false;
    ++FLockCount;
    return true;
}

TAMARIN_REGISTER_CLASS(TCanvas) {}

// Draws nested rings, the top and left sides in one colour and the right and bottom sides in the
// other. The canvas's pen keeps width 1 and the last colour afterwards.
void Frame3D(TCanvas* canvas, TRect& rect, TColor topColor, TColor bottomColor, int width) {
    if (!canvas) return;
    canvas->Pen()->SetWidth(1);
    WalkRings(rect, width, [&](int, const TRect& r) {
        TPoint topRight{r.Right, r.Top}, bottomLeft{r.Left, r.Bottom};
        canvas->Pen()->SetColor(topColor);
        canvas->Polyline({bottomLeft, r.TopLeft(), topRight});
        canvas->Pen()->SetColor(bottomColor);
        // GDI leaves out the last point of a polyline, so the end is moved one pixel further left
        // for the bottom left corner itself to be drawn.
        --bottomLeft.x;
        canvas->Polyline({topRight, r.BottomRight(), bottomLeft});
    });
}

}  // namespace tamarin

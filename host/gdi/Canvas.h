#pragma once
// TCanvas: the class-library face of a device context, with its own pen,
// brush and font that it selects into the DC before each drawing call.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "host/gdi/Gdi.h"
#include "host/gdi/GraphicsObjects.h"

namespace tamarin {

class TGraphic;
class TBitmap;

TAMARIN_ENUM(TFillStyle, fsSurface, fsBorder)
using TCopyMode = std::int32_t;

class TCanvas : public TPersistent {
    TAMARIN_CLASS(TCanvas, TPersistent)
public:
    TCanvas();
    ~TCanvas() override;

    // The DC; a canvas without one asks CreateHandle and raises
    // EInvalidOperation "Canvas does not allow drawing" when there is none.
    HDC Handle();
    void SetHandle(HDC value);
    bool HandleAllocated() const { return FHandle != nullptr; }

    TPen* Pen() const { return FPen.get(); }
    TBrush* Brush() const { return FBrush.get(); }
    TFont* Font() const { return FFont.get(); }
    void SetPen(TPen* value) { FPen->Assign(value); }
    void SetBrush(TBrush* value) { FBrush->Assign(value); }
    void SetFont(TFont* value) { FFont->Assign(value); }
    TCopyMode CopyMode() const { return FCopyMode; }
    void SetCopyMode(TCopyMode value) { FCopyMode = value; }

    TPoint PenPos();
    void SetPenPos(TPoint value) { MoveTo(value.x, value.y); }
    TColor Pixels(int x, int y);
    void SetPixels(int x, int y, TColor value);
    TRect ClipRect();

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Polyline(const std::vector<TPoint>& points);
    void Polygon(const std::vector<TPoint>& points);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void FillRect(const TRect& r);
    void FrameRect(const TRect& r);
    void DrawFocusRect(const TRect& r);
    void FloodFill(int x, int y, TColor color, TFillStyle style);
    // Copies source of canvas into dest, scaled, with CopyMode.
    void CopyRect(const TRect& dest, TCanvas* canvas, const TRect& source);
    void Draw(int x, int y, TGraphic* graphic);
    void StretchDraw(const TRect& r, TGraphic* graphic);
    // Copies source of bitmap into dest, painting the pixels of color with
    // this canvas's brush instead.
    void BrushCopy(const TRect& dest, TBitmap* bitmap, const TRect& source, TColor color);
    // Text in the canvas's font (CanvasText.cpp). TextOut moves the pen
    // position to the end of the text; the TextRect forms clip to rect, the
    // first filling rect unless the brush is clear, the second laying the
    // text out with DrawTextEx flags (DT_CALCRECT: rect receives the size).
    void TextOut(int x, int y, const std::string& text);
    void TextRect(const TRect& rect, int x, int y, const std::string& text);
    void TextRect(TRect& rect, const std::string& text, unsigned format);
    TSize TextExtent(const std::string& text);
    int TextWidth(const std::string& text) { return TextExtent(text).cx; }
    int TextHeight(const std::string& text) { return TextExtent(text).cy; }
    // Reselects pen, brush and font before the next drawing call.
    void Refresh();

    // Lock is re-entrant for the thread that holds it and blocks others.
    void Lock();
    void Unlock();
    bool TryLock();
    int LockCount() const { return FLockCount; }

    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

    // Prepares the DC (and the selected objects) for a drawing call.
    void RequiredState(bool pen, bool brush, bool font);

protected:
    virtual void CreateHandle() {}
    virtual void Changing();
    virtual void Changed();
    // Puts the DC's original objects back and forgets the handle's state.
    void DeselectHandles();

private:
    std::unique_ptr<TPen> FPen;
    std::unique_ptr<TBrush> FBrush;
    std::unique_ptr<TFont> FFont;
    HDC FHandle = nullptr;
    bool FPenValid = false, FBrushValid = false, FFontValid = false;
    HGDIOBJ FOldPen = nullptr, FOldBrush = nullptr, FOldFont = nullptr;
    TCopyMode FCopyMode = SRCCOPY;
    std::recursive_mutex FLock;
    std::atomic<int> FLockCount{0};
};

// Walks the rings of a frame from the outside in, calling ring(k, r) for
// ring k on inclusive coordinates r (Right and Bottom its last pixels); rect
// comes back shrunk by rings on every side. The walk stops where the
// rectangle is used up: the rest of a wider frame has nothing to draw, so a
// width from a file costs no more than the rectangle.
template <class F>
void WalkRings(TRect& rect, int rings, F&& ring) {
    --rect.Bottom;
    --rect.Right;
    int k = 0;
    for (; k < rings && rect.Left <= rect.Right && rect.Top <= rect.Bottom; ++k) {
        ring(k, static_cast<const TRect&>(rect));
        ++rect.Left, ++rect.Top, --rect.Right, --rect.Bottom;
    }
    ++rect.Bottom;
    ++rect.Right;
    if (k < rings) {
        const std::int64_t rest = std::int64_t(rings) - k;
        const auto at = [](std::int64_t v) {
            return int(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        };
        rect = {at(rect.Left + rest), at(rect.Top + rest), at(rect.Right - rest), at(rect.Bottom - rest)};
    }
}

// Draws width rings of a three-dimensional frame with the canvas's pen
// (its width set to 1): in each ring the left edge from bottom to top and
// the top edge in topColor, then the right edge from top to bottom and the
// bottom edge in bottomColor, on the inclusive edges Right - 1 and
// Bottom - 1; each ring one pixel inside the last. rect comes back shrunk
// by width on every side.
void Frame3D(TCanvas* canvas, TRect& rect, TColor topColor, TColor bottomColor, int width);

}  // namespace tamarin

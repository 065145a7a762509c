#pragma once
// A page device: what a DC made by CreatePageDC draws on instead of pixels.
// The printer's pages are one: lines, shapes, fills, text and pictures reach
// the device as they were asked for, so a page keeps text as text and shapes
// as outlines at any resolution.
//
// The drawing calls hand the device device coordinates (the viewport origin
// applied) and the DC's state (pen, brush, colours, modes); clip is the DC's
// clip in device coordinates, the whole page when nothing else is selected.
// Raster operations other than copying are not kept on a page: every blit
// copies its source, every pen and brush paints its colour. Arc, Chord, Pie,
// FloodFill and the pixel calls draw nothing on a page.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "host/gdi/DeviceContext.h"

namespace tamarin {

class TFontFace;

enum class TPageShapeKind { Rectangle, RoundRect, Ellipse };

class TPageDevice {
public:
    virtual ~TPageDevice() = default;
    // The page in device units and the units to the inch.
    virtual TSize PageSize() const = 0;
    virtual int PixelsPerInch() const = 0;

    // A pen path through points (joined back to the first when closed), with
    // GDI's pixel convention: a one-unit line covers the units it passes.
    virtual void Polyline(const TDcState& state, const std::vector<TPoint>& points, bool closed,
                          const TRegionData& clip) = 0;
    // box filled with the state's brush and outlined with its pen (either
    // may be null); corner is a round rectangle's ellipse size.
    virtual void Shape(const TDcState& state, TPageShapeKind kind, const TRect& box, TSize corner,
                       const TRegionData& clip) = 0;
    // Polygons filled with the brush by the state's fill mode, then outlined.
    virtual void Polygons(const TDcState& state, const std::vector<std::vector<TPoint>>& polygons,
                          const TRegionData& clip) = 0;
    // rect filled with brush, no outline.
    virtual void FillRect(const TRect& rect, const TBrushObject& brush, const TRegionData& clip) = 0;
    // Text in face's file at face's size, the first cell's top-left at
    // (x, top), code point k advanced by advances[k], in the state's text
    // colour; underline and strike-out as face's request has them.
    virtual void Text(const TDcState& state, const TFontFace& face, int x, int top,
                      const std::vector<char32_t>& codePoints, const std::vector<int>& advances,
                      const TRegionData& clip) = 0;
    // sourceRect of source scaled into dest; the pixels of colour
    // transparent (0x00BBGGRR), when given, leave the page as it is.
    virtual void Picture(const TSurface& source, const TRect& sourceRect, const TRect& dest,
                         std::optional<std::uint32_t> transparent, const TRegionData& clip) = 0;
};

// A DC over device (never null); free it with DeleteDC. GetDeviceCaps
// answers with the device's page size and resolution.
HDC CreatePageDC(std::shared_ptr<TPageDevice> device);

// A logical point or rectangle of a page DC in device units, kept within int.
TPoint PagePoint(const TDeviceContext& dc, TPoint p);
TRect PageRect(const TDeviceContext& dc, const TRect& r);

}  // namespace tamarin

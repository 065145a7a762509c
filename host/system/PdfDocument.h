#pragma once
// A page device that writes its pages as a PDF document (through cairo):
// text in the font file the font engine resolved, kept as text; lines,
// shapes and fills as outlines; pictures as images at their places.
//
// Device units are 1/dpi inch. The device's (0, 0) lies at the printable
// offset from the sheet's top-left corner, and PageSize is the sheet less
// that offset on every side, as a printer's printable area. Outside a
// document (before Begin, after Finish or Discard) the device measures but
// draws nothing.
#include <memory>
#include <string>

#include "host/gdi/PageDevice.h"

namespace tamarin {

class TPdfDocument final : public TPageDevice {
public:
    // sheet: the paper in device units, as it lies (landscape: wider).
    TPdfDocument(TSize sheet, int dpi, int printableOffset);
    ~TPdfDocument() override;

    // Changes the sheet; only between documents.
    void SetSheet(TSize sheet);
    TSize Sheet() const { return FSheet; }
    int PrintableOffset() const { return FOffset; }
    bool Open() const;

    void Begin(const std::string& title);
    void NewPage();
    // Ends the document and gives its bytes; raises EPrinter when cairo
    // reports an error.
    std::string Finish();
    void Discard();

    // TPageDevice
    TSize PageSize() const override;
    int PixelsPerInch() const override { return FDpi; }
    void Polyline(const TDcState& state, const std::vector<TPoint>& points, bool closed,
                  const TRegionData& clip) override;
    void Shape(const TDcState& state, TPageShapeKind kind, const TRect& box, TSize corner,
               const TRegionData& clip) override;
    void Polygons(const TDcState& state, const std::vector<std::vector<TPoint>>& polygons,
                  const TRegionData& clip) override;
    void FillRect(const TRect& rect, const TBrushObject& brush, const TRegionData& clip) override;
    void Text(const TDcState& state, const TFontFace& face, int x, int top, const std::vector<char32_t>& codePoints,
              const std::vector<int>& advances, const TRegionData& clip) override;
    void Picture(const TSurface& source, const TRect& sourceRect, const TRect& dest,
                 std::optional<std::uint32_t> transparent, const TRegionData& clip) override;

    struct TImpl;

private:
    TSize FSheet;
    int FDpi;
    int FOffset;
    std::unique_ptr<TImpl> FImpl;
};

}  // namespace tamarin

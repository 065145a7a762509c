#pragma once
// A rectangle of device pixels, right and bottom exclusive. The text and
// image building blocks use it for clip and formatting rectangles so that
// they do not depend on the device-context types above them.
namespace tamarin {

struct TPixelRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    bool operator==(const TPixelRect&) const = default;
};

}  // namespace tamarin

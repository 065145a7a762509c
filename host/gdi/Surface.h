#pragma once
// A pixel surface: the memory behind bitmaps, the virtual screen and
// window back buffers. Pixels are 32-bit in the colour order of TColor and
// COLORREF (0x00BBGGRR); a monochrome surface holds only 0x000000 (0) and
// 0xFFFFFF (1).
#include <cstdint>
#include <vector>

namespace tamarin {

struct TSurface {
    int Width = 0;
    int Height = 0;
    bool Monochrome = false;
    std::vector<std::uint32_t> Pixels;  // Width * Height, row by row from the top

    TSurface() = default;
    TSurface(int width, int height, std::uint32_t fill = 0xFFFFFF, bool monochrome = false)
        : Width(width > 0 ? width : 0), Height(height > 0 ? height : 0), Monochrome(monochrome),
          Pixels(std::size_t(Width) * std::size_t(Height), fill) {}

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
    std::uint32_t* Row(int y) { return Pixels.data() + std::size_t(y) * std::size_t(Width); }
    const std::uint32_t* Row(int y) const { return Pixels.data() + std::size_t(y) * std::size_t(Width); }
    std::uint32_t& At(int x, int y) { return Pixels[std::size_t(y) * std::size_t(Width) + std::size_t(x)]; }
    std::uint32_t At(int x, int y) const { return Pixels[std::size_t(y) * std::size_t(Width) + std::size_t(x)]; }
};

}  // namespace tamarin

#pragma once
// A memory DC over a colour bitmap filled with one paper colour, for tests
// that check what a painter leaves on the pixels. Pictures are compared as
// rows of letters, one letter per colour given in a legend.
#include <map>
#include <string>
#include <vector>

#include "host/gdi/Gdi.h"

class PixelPaper {
public:
    static constexpr tamarin::COLORREF Paper = 0x123456;

    PixelPaper(int width, int height, tamarin::COLORREF fill = Paper)
        : W(width), H(height), FBitmap(tamarin::CreateBitmap(width, height, 1, 32, nullptr)),
          FDC(tamarin::CreateCompatibleDC(nullptr)) {
        FOld = tamarin::SelectObject(FDC, FBitmap);
        Clear(fill);
    }
    ~PixelPaper() {
        tamarin::SelectObject(FDC, FOld);
        tamarin::DeleteDC(FDC);
        tamarin::DeleteObject(FBitmap);
    }
    PixelPaper(const PixelPaper&) = delete;
    PixelPaper& operator=(const PixelPaper&) = delete;

    tamarin::HDC DC() const { return FDC; }
    tamarin::HBITMAP Bitmap() const { return FBitmap; }
    tamarin::COLORREF At(int x, int y) const { return tamarin::GetPixel(FDC, x, y); }
    void Clear(tamarin::COLORREF fill) {
        for (auto& p : tamarin::GetBitmapSurface(FBitmap)->Pixels) p = fill;
    }
    std::vector<std::uint32_t> Pixels() const { return tamarin::GetBitmapSurface(FBitmap)->Pixels; }

    // The picture as rows of letters; a colour missing from the legend is '?'.
    std::vector<std::string> Picture(const std::map<char, tamarin::COLORREF>& legend) const {
        std::vector<std::string> rows;
        for (int y = 0; y < H; ++y) {
            std::string row;
            for (int x = 0; x < W; ++x) {
                char letter = '?';
                for (const auto& [ch, color] : legend)
                    if (color == At(x, y)) letter = ch;
                row += letter;
            }
            rows.push_back(row);
        }
        return rows;
    }

    const int W, H;

private:
    tamarin::HBITMAP FBitmap;
    tamarin::HDC FDC;
    tamarin::HGDIOBJ FOld;
};

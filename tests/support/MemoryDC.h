#pragma once
// A memory DC with a bitmap of its own selected, for tests that check what
// drawing leaves on the pixels. A new bitmap is white (monochrome: 1s);
// Fill paints it over. Pictures show an area as rows of letters.
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "host/gdi/Gdi.h"

namespace tamarin::testing {

class TMemoryDC {
public:
    TMemoryDC(int width, int height, bool monochrome = false)
        : Width(width), Height(height), Dc(CreateCompatibleDC(nullptr)),
          Bitmap(CreateBitmap(width, height, 1, monochrome ? 1 : 32, nullptr)), FOld(SelectObject(Dc, Bitmap)) {}
    ~TMemoryDC() {
        SelectObject(Dc, FOld);
        DeleteDC(Dc);
        DeleteObject(Bitmap);
    }
    TMemoryDC(const TMemoryDC&) = delete;
    TMemoryDC& operator=(const TMemoryDC&) = delete;

    // The bitmap's own pixels, whatever the DC's clip and origin.
    TSurface& Surface() const { return *GetBitmapSurface(Bitmap); }
    std::uint32_t At(int x, int y) const { return Surface().At(x, y); }
    std::vector<std::uint32_t> Pixels() const { return Surface().Pixels; }
    // A pixel as the DC reads it (GetPixel: CLR_INVALID outside its clip).
    COLORREF Px(int x, int y) const { return GetPixel(Dc, x, y); }

    // Fills the bitmap through the DC with a solid brush of c.
    void Fill(COLORREF c) {
        HBRUSH b = CreateSolidBrush(c);
        TRect r{0, 0, Width, Height};
        FillRect(Dc, &r, b);
        DeleteObject(b);
    }

    // The points of the colour c in the given area, row by row.
    std::vector<TPoint> PointsOf(COLORREF c, TRect area) const {
        std::vector<TPoint> out;
        for (int y = area.Top; y < area.Bottom; ++y)
            for (int x = area.Left; x < area.Right; ++x)
                if (Px(x, y) == c) out.push_back({x, y});
        return out;
    }
    // The area as rows of letters, one per colour of the legend; a colour
    // missing from it shows as other.
    std::vector<std::string> Picture(const std::map<char, COLORREF>& legend, TRect area, char other = '?') const {
        std::vector<std::string> rows;
        for (int y = area.Top; y < area.Bottom; ++y) {
            std::string row;
            for (int x = area.Left; x < area.Right; ++x) {
                char letter = other;
                for (const auto& [ch, color] : legend)
                    if (color == Px(x, y)) letter = ch;
                row += letter;
            }
            rows.push_back(row);
        }
        return rows;
    }
    std::vector<std::string> Picture(const std::map<char, COLORREF>& legend) const {
        return Picture(legend, {0, 0, Width, Height});
    }
    // One line per row of the area: '#' for the colour c, '.' otherwise.
    std::string Picture(COLORREF c, TRect area) const {
        std::string s;
        for (const std::string& row : Picture({{'#', c}}, area, '.')) s += row + '\n';
        return s;
    }

    const int Width, Height;
    const HDC Dc;
    const HBITMAP Bitmap;

private:
    HGDIOBJ FOld;
};

// A memory DC filled with one paper colour, for what a painter leaves on it.
class TPaperDC : public TMemoryDC {
public:
    static constexpr COLORREF Paper = 0x123456;
    TPaperDC(int width, int height, COLORREF paper = Paper) : TMemoryDC(width, height) { Fill(paper); }
};

}  // namespace tamarin::testing

namespace tamarin {
// Points print as (x,y) in failure messages.
inline std::ostream& operator<<(std::ostream& os, const TPoint& p) { return os << "(" << p.x << "," << p.y << ")"; }
}  // namespace tamarin

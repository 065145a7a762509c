#pragma once
// A memory DC over a colour bitmap, for pixel checks.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "host/gdi/Gdi.h"

namespace tamarin::test {

class TDcFixture {
public:
    explicit TDcFixture(int width = 32, int height = 32, bool mono = false) {
        Dc = CreateCompatibleDC(nullptr);
        Bitmap = mono ? CreateBitmap(width, height, 1, 1, nullptr) : CreateBitmap(width, height, 1, 32, nullptr);
        OldBitmap = SelectObject(Dc, Bitmap);
    }
    ~TDcFixture() {
        SelectObject(Dc, OldBitmap);
        DeleteDC(Dc);
        DeleteObject(Bitmap);
    }
    TDcFixture(const TDcFixture&) = delete;
    TDcFixture& operator=(const TDcFixture&) = delete;

    COLORREF Px(int x, int y) const { return GetPixel(Dc, x, y); }
    void Fill(COLORREF c) {
        HBRUSH b = CreateSolidBrush(c);
        TRect r{0, 0, 10000, 10000};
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
    // One string per row: '#' for colour c, '.' otherwise.
    std::string Picture(COLORREF c, TRect area) const {
        std::string s;
        for (int y = area.Top; y < area.Bottom; ++y) {
            for (int x = area.Left; x < area.Right; ++x) s += Px(x, y) == c ? '#' : '.';
            s += '\n';
        }
        return s;
    }

    HDC Dc = nullptr;
    HBITMAP Bitmap = nullptr;
    HGDIOBJ OldBitmap = nullptr;
};

}  // namespace tamarin::test

namespace tamarin {
inline std::ostream& operator<<(std::ostream& os, const TPoint& p) { return os << "(" << p.x << "," << p.y << ")"; }
}  // namespace tamarin

// Lines and shapes are cut to the clip box before they are walked: what
// shows must be exactly what the whole drawing would leave there, and a
// drawing far larger than the surface costs only what shows.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/MemoryDC.h"

using namespace tamarin;
using namespace tamarin::testing;

namespace {

// Each part of a drawing has its own colour: white is untouched surface, black the pen, blue the
// fill and red the gaps of a broken pen.
const COLORREF kWhite = 0xFFFFFF, kRed = 0x0000FF, kBlack = 0, kBlue = 0xFF0000;

// Selects a pen and a solid brush into a DC for the fixture's lifetime.
class TSelectedTools {
public:
    TSelectedTools(HDC dc, int penStyle, int penWidth, COLORREF penColour)
        : FDc(dc), FPen(CreatePen(penStyle, penWidth, penColour)), FBrush(CreateSolidBrush(kBlue)) {
        // The previous objects are kept so that the destructor can put them back.
        FOldPen = SelectObject(dc, FPen);
        FOldBrush = SelectObject(dc, FBrush);
        // The background colour fills the gaps of a broken pen unless the mode is TRANSPARENT. The
        // destructor does not restore it.
        SetBkColor(dc, kRed);
    }
    // The old tools go back first, as GDI does not delete a pen or brush that is still selected.
    ~TSelectedTools() {
        SelectObject(FDc, FOldPen);
        SelectObject(FDc, FOldBrush);
        DeleteObject(FPen);
        DeleteObject(FBrush);
    }
    // A copy would delete the same pen and brush a second time.
    TSelectedTools(const TSelectedTools&) = delete;
    TSelectedTools& operator=(const TSelectedTools&) = delete;

private:
    HDC FDc;
    HPEN FPen;
    HBRUSH FBrush;
    HGDIOBJ FOldPen, FOldBrush;
};

struct TDrawing {
    const char* Name;
    int PenStyle, PenWidth;
    std::function<void(HDC)> Draw;
};

// The 40 x 40 pixels at (280, 280) of what the drawing leaves on a whole
// 600 x 600 surface, and on a 40 x 40 surface that shows only that window
// of the logical plane; each as one letter a pixel.
std::pair<std::string, std::string> WholeAndWindow(const TDrawing& d) {
    constexpr int kAt = 280, kSide = 40;
    // New DCs for every drawing, so a mode that Draw sets, such as TRANSPARENT or R2_NOT, does not
    // reach the next one.
    TMemoryDC whole(600, 600), window(kSide, kSide);
    // Logical (280, 280) lands on device (0, 0), so the same coordinates can be drawn and read on
    // both surfaces.
    SetViewportOrgEx(window.Dc, -kAt, -kAt, nullptr);
    std::string pictures[2];
    int i = 0;
    for (TMemoryDC* f : {&whole, &window}) {
        f->Fill(kWhite);
        {
            TSelectedTools tools(f->Dc, d.PenStyle, d.PenWidth, kBlack);
            d.Draw(f->Dc);
        }
        for (int y = kAt; y < kAt + kSide; ++y) {
            for (int x = kAt; x < kAt + kSide; ++x) {
                const COLORREF c = f->Px(x, y);
                // Any colour beyond the four shows as a question mark.
                pictures[i] += c == kWhite ? '.' : c == kBlack ? '#' : c == kBlue ? 'b' : c == kRed ? 'r' : '?';
            }
            pictures[i] += '\n';
        }
        ++i;
    }
    return {pictures[0], pictures[1]};
}

void Line(HDC dc, std::initializer_list<TPoint> path) {
    // The path needs at least one point, since the first is read unconditionally. LineTo leaves
    // out its end pixel, so a corner is drawn by the segment that starts there and the last point
    // of the path stays unpainted.
    const TPoint* p = path.begin();
    MoveToEx(dc, p->x, p->y, nullptr);
    for (++p; p != path.end(); ++p) LineTo(dc, p->x, p->y);
}

}  // namespace

TEST(ClippedDrawing, AWindowShowsWhatTheWholeDrawingLeavesThere) {
    // All five corners lie outside the window, so only edges and filling pass through it.
    const TPoint star[] = {{300, 0}, {330, 599}, {0, 290}, {599, 310}, {290, 599}};
    const TDrawing drawings[] = {
        {"shallow line across", PS_SOLID, 1, [](HDC dc) { Line(dc, {{0, 250}, {599, 341}}); }},
        {"steep line leaving", PS_SOLID, 1, [](HDC dc) { Line(dc, {{300, 300}, {321, 0}}); }},
        {"diagonal backwards", PS_SOLID, 1, [](HDC dc) { Line(dc, {{599, 590}, {0, 0}}); }},
        {"line ending on the edge", PS_SOLID, 1, [](HDC dc) { Line(dc, {{0, 300}, {280, 300}, {280, 0}}); }},
        // The pattern runs on from the steps walked outside the window.
        {"dashed path, opaque gaps", PS_DASH, 1,
         [](HDC dc) { Line(dc, {{0, 290}, {290, 297}, {311, 599}, {286, 0}, {599, 315}}); }},
        {"dash-dot-dot polyline, transparent gaps", PS_DASHDOTDOT, 1,
         [](HDC dc) {
             // Gaps now leave the surface white instead of red.
             SetBkMode(dc, TRANSPARENT);
             const TPoint path[] = {{5, 305}, {317, 283}, {290, 599}, {599, 0}};
             Polyline(dc, path, 4);
         }},
        {"wide pen grazing the window", PS_SOLID, 9, [](HDC dc) { Line(dc, {{0, 276}, {599, 275}}); }},
        {"wide pen ending inside", PS_SOLID, 6, [](HDC dc) { Line(dc, {{599, 100}, {300, 300}}); }},
        {"wide pen tip outside reaching in", PS_SOLID, 12, [](HDC dc) { Line(dc, {{100, 100}, {277, 277}}); }},
        {"wide inverting path crossing itself", PS_SOLID, 5,
         [](HDC dc) {
             // Inverting a pixel twice restores it, so cutting the path must neither repeat nor
             // drop a pixel.
             SetROP2(dc, R2_NOT);
             Line(dc, {{250, 250}, {350, 350}, {350, 290}, {200, 320}});
         }},
        {"ellipse", PS_SOLID, 1, [](HDC dc) { Ellipse(dc, -100, 150, 305, 421); }},
        {"ellipse with a wide pen", PS_SOLID, 7, [](HDC dc) { Ellipse(dc, 290, 100, 700, 501); }},
        {"round rectangle", PS_SOLID, 1, [](HDC dc) { RoundRect(dc, 285, 282, 590, 590, 60, 50); }},
        {"inside-frame rectangle", PS_INSIDEFRAME, 8, [](HDC dc) { Rectangle(dc, 100, 100, 300, 300); }},
        {"chord", PS_SOLID, 3, [](HDC dc) { Chord(dc, 150, 150, 450, 450, 0, 300, 600, 330); }},
        {"pie", PS_SOLID, 1, [](HDC dc) { Pie(dc, 0, 0, 600, 600, 600, 290, 290, 600); }},
        {"arc with a wide pen", PS_SOLID, 5, [](HDC dc) { Arc(dc, 300, 100, 900, 700, 0, 0, 0, 800); }},
        {"winding star", PS_SOLID, 2,
         [&](HDC dc) {
             // WINDING also fills areas that the edges go round twice, which ALTERNATE, the
             // default of a new DC, leaves empty.
             SetPolyFillMode(dc, WINDING);
             Polygon(dc, star, 5);
         }},
        {"alternate star", PS_DOT, 1, [&](HDC dc) { Polygon(dc, star, 5); }},
        {"focus rectangle", PS_SOLID, 1,
         [](HDC dc) {
             const TRect r{270, 275, 500, 311};
             DrawFocusRect(dc, &r);
         }},
    };
    for (const TDrawing& d : drawings) {
        auto [whole, window] = WholeAndWindow(d);
        // Two blank pictures would be equal as well, so the comparison counts only if something
        // shows.
        EXPECT_NE(whole.find_first_not_of(".\n"), std::string::npos) << d.Name << ": nothing shows";
        EXPECT_EQ(window, whole) << d.Name;
    }
}

TEST(ClippedDrawing, LinesFarBeyondTheSurfaceDrawWhatShows) {
    TMemoryDC f(40, 40);
    f.Fill(kWhite);
    {
        TSelectedTools tools(f.Dc, PS_SOLID, 1, kBlack);
        // The ends are 4000000000 apart, more than int holds, so even their difference needs a
        // wider type.
        Line(f.Dc, {{-2000000000, 5}, {2000000000, 5}});
        Line(f.Dc, {{-1000000000, -1000000000}, {1000000000, 1000000000}});
        Line(f.Dc, {{-2000000000, -3}, {2000000000, -3}});  // wholly above: nothing
    }
    {
        // Step k of the dash lies 2e9 + x along; 2e9 is 8 modulo the 24 of the pattern.
        TSelectedTools tools(f.Dc, PS_DASH, 1, kBlack);
        Line(f.Dc, {{-2000000000, 12}, {2000000000, 12}});
    }
    {
        TSelectedTools tools(f.Dc, PS_SOLID, 5, kBlack);
        Line(f.Dc, {{2000000000, 30}, {-2000000000, 30}});
    }
    for (int x = 0; x < 40; ++x) {
        EXPECT_EQ(f.Px(x, 5), kBlack) << x;
        // Dashes are 18 pixels and gaps 6. Columns 0 to 9 are black, 10 to 15 red, 16 to 33 black
        // and 34 to 39 red. The gap at column 12 also covers the diagonal drawn before.
        EXPECT_EQ(f.Px(x, 12), (x + 8) % 24 < 18 ? kBlack : kRed) << x;
        for (int y : {28, 29, 30, 31, 32}) EXPECT_EQ(f.Px(x, y), kBlack) << x << "," << y;
        // Rows 27 and 33 lie just outside the pen of width 5 centred on 30, so only the diagonal
        // may mark them.
        for (int y : {0, 27, 33}) EXPECT_EQ(f.Px(x, y), y == x ? kBlack : kWhite) << x << "," << y;
    }
    EXPECT_EQ(f.Px(20, 20), kBlack);  // the diagonal
    EXPECT_EQ(f.Px(21, 20), kWhite);

    // Logical points plus the origin leave the range of int on the surface.
    f.Fill(kWhite);
    SetViewportOrgEx(f.Dc, -1500000000, 0, nullptr);
    TSelectedTools tools(f.Dc, PS_SOLID, 1, kBlack);
    // The start lands at -3000000000 on the surface, outside int, and the end at 10. The end pixel
    // is left out, so columns 0 to 9 remain.
    Line(f.Dc, {{-1500000000, 7}, {1500000010, 7}});
    // Put back so that logical and surface coordinates agree again for the reading below.
    SetViewportOrgEx(f.Dc, 0, 0, nullptr);
    EXPECT_EQ(f.PointsOf(kBlack, {0, 0, 40, 40}),
              (std::vector<TPoint>{{0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}, {8, 7}, {9, 7}}));
}

TEST(ClippedDrawing, ShapesFarLargerThanTheSurfaceFillWhatShows) {
    TMemoryDC f(40, 40);
    const TPoint triangle[] = {{-2000000000, -2000000000}, {2000000000, -2000000000}, {0, 2000000000}};
    // The surface lies well inside every shape. The pie runs counterclockwise about (0, 0), from
    // just below the leftward axis to just above it, and so leaves out only a thin wedge to the
    // left of the surface.
    const TDrawing drawings[] = {
        {"ellipse", PS_SOLID, 1, [](HDC dc) { Ellipse(dc, -1000000000, -1000000000, 1000000000, 1000000000); }},
        {"round rectangle", PS_SOLID, 3,
         [](HDC dc) { RoundRect(dc, -1000000000, -1000000000, 1000000000, 1000000000, 2000000000, 1000000000); }},
        {"pie", PS_SOLID, 1, [](HDC dc) { Pie(dc, -1000000000, -1000000000, 1000000000, 1000000000, -100, 1, -100, -1); }},
        {"polygon", PS_SOLID, 1, [&](HDC dc) { Polygon(dc, triangle, 3); }},
        {"rectangle over all of int, null pen", PS_NULL, 1, [](HDC dc) { Rectangle(dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX); }},
    };
    for (const TDrawing& d : drawings) {
        f.Fill(kWhite);
        TSelectedTools tools(f.Dc, d.PenStyle, d.PenWidth, kBlack);
        d.Draw(f.Dc);
        // All 40 * 40 pixels must be fill; an outline cut wrongly to the surface's edge would
        // lower the count.
        EXPECT_EQ(f.PointsOf(kBlue, {0, 0, 40, 40}).size(), 1600u) << d.Name;
    }
    f.Fill(kWhite);
    const TRect focus{-2000000000, 3, 2000000000, 2000000000};
    DrawFocusRect(f.Dc, &focus);
    // Only the top edge of the rectangle crosses the surface. Its dots fall where x + y is even,
    // which in row 3 means the odd columns, 20 of the 40.
    for (int x = 0; x < 40; ++x) EXPECT_EQ(f.Px(x, 3), (x + 3) % 2 == 0 ? kBlack : kWhite) << x;
    EXPECT_EQ(f.PointsOf(kBlack, {0, 0, 40, 40}).size(), 20u);
}

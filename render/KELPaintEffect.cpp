#include "render/KELPaintEffect.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "host/gdi/Bitmap.h"
#include "host/gdi/Canvas.h"
#include "host/vcl/Application.h"

namespace tamarin {

TKELEffectRandom::TKELEffectRandom(std::uint32_t seed) : FState(seed) {}

int TKELEffectRandom::Next(int below) {
    if (below <= 0) return 0;
    // splitmix64: small, well mixed, and the same sequence on every machine.
    FState += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = FState;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Multiply-shift maps the top 32 bits onto 0..below-1 with a bias far
    // below anything a choice among 54 effects could show.
    return int(((z >> 32) * std::uint64_t(below)) >> 32);
}

const std::array<std::string_view, 55>& KELEffectNames() {
    static constexpr std::array<std::string_view, 55> names = {
        "00 - Random",
        "01 - None",
        "02 - Wipe Top To Bottom",
        "03 - Wipe Bottom To Top",
        "04 - Wipe Left To Right",
        "05 - Wipe Right To Left",
        "06 - Stretch Up",
        "07 - Stretch Down",
        "08 - Stretch Left",
        "09 - Stretch Right",
        "10 - Close Horizontal Curtain",
        "11 - Open Horizontal Curtain",
        "12 - Close Vertical Curtain",
        "13 - Open Vertical Curtain",
        "14 - Vertical Interlace",
        "15 - Horizontal Interlace",
        "16 - Left-Right Doppel",
        "17 - Top-Bottom Doppel",
        "18 - Right-Left Doppel",
        "19 - Bottom-Top Doppel",
        "20 - Left-Right Doppel In Out",
        "21 - Top-Bottom Doppel In Out",
        "22 - Right-Left Doppel In Out",
        "23 - Bottom-Top Doppel In Out",
        "24 - Left-Top To Right-Bottom Wipe",
        "25 - Left-Bottom To Right-Top Wipe",
        "26 - Right-Top To Left-Bottom Wipe",
        "27 - Right-Bottom To Left-Top Wipe",
        "28 - LTRB Closing Curtain",
        "29 - RTLB Closing Curtain",
        "30 - Quad Vertical Interlace",
        "31 - Quad Horizontal Interlace",
        "32 - Doppel Vertical Interlace",
        "33 - Doppel Horizontal Interlace",
        "34 - Vertical Quad Up",
        "35 - Vertical Doppel Down",
        "36 - Vetical Quad Down",
        "37 - Vertical Doppel Up",
        "38 - Wipe Effect 1",
        "39 - Wipe Effect 2",
        "40 - Wipe Effect 3",
        "41 - BitBlt",
        "42 - Drip Vertical",
        "43 - Drip Horizontal",
        "44 - Step Wipe Vertical",
        "45 - Step Wipe Horizontal",
        "46 - Screen Off",
        "47 - Fade Down",
        "48 - Wipe Effect 4",
        "49 - Wipe Effect 5",
        "50 - Wipe Effect 6",
        "51 - Horizontal Quad Left",
        "52 - Horizontal Doppel Right",
        "53 - Horizontal Quad Right",
        "54 - Horizontal Doppel Left",
    };
    return names;
}

namespace {

// Thrown out of a pump whose Proceed answered false; caught where the
// transition started, so no canvas is touched after it.
struct TTransitionStopped {};

// v / d rounded to the nearest integer, halves to the even neighbour
// (v >= 0, d > 0).
int RoundHalfEven(std::int64_t v, std::int64_t d) {
    std::int64_t q = v / d, twice = 2 * (v % d);
    if (twice > d || (twice == d && q % 2 != 0)) ++q;
    return int(q);
}

// The four steps every effect is built from, on W x H (both >= 0).
class TEffectSteps {
public:
    TEffectSteps(TCanvas* source, TCanvas* dest, int w, int h, const TKELEffectRun& run)
        : W(w), H(h), FSource(source), FDest(dest), FRun(run) {}

    const int W, H;
    int HW() const { return RoundHalfEven(std::int64_t(W) + 1, 2); }
    int HH() const { return RoundHalfEven(std::int64_t(H) + 1, 2); }
    int QW() const { return RoundHalfEven(std::int64_t(W) + 1, 4); }
    int QH() const { return RoundHalfEven(std::int64_t(H) + 1, 4); }
    int TW() const { return RoundHalfEven(std::int64_t(W) + 1, 3); }
    int TH() const { return RoundHalfEven(std::int64_t(H) + 1, 3); }

    void Pump() {
        if (FRun.Pump) FRun.Pump();
        else Application->ProcessMessages();
        if (FRun.Proceed && !FRun.Proceed()) throw TTransitionStopped{};
    }

    void CopyPixel(int x, int y) {
        x = std::min(x, W);
        y = std::min(y, H);
        const TRect r{x, y, x + 1, y + 1};
        FDest->CopyRect(r, FSource, r);
        Pump();
    }

    // The whole image squeezed into (l, t)-(r, b).
    void StretchStep(int l, int t, int r, int b) {
        l = std::clamp(l, 0, W);
        t = std::clamp(t, 0, H);
        // One working bitmap serves every step of the transition; each step
        // still takes the source as it is at that moment.
        if (W > 0 && H > 0) {
            if (!FWork) FWork = std::make_unique<TBitmap>(W, H);
            const TRect image{0, 0, W, H};
            FWork->Canvas()->CopyRect(image, FSource, image);
            FDest->StretchDraw(TRect{l, t, r, b}, FWork.get());
        }
        Pump();
    }

    // One full-width row. The bands are kept upright: the canvas reads a
    // band stored upside down (top y, bottom y - 1) as row y - 1.
    TRect RowBand(int y) const {
        y = std::min(y, H);
        return TRect{0, y, W, y + 1};
    }
    TRect ColumnBand(int x) {
        x = std::min(x, W);
        Pump();
        return TRect{x, 0, x + 1, H};
    }
    void CopyBand(const TRect& to, const TRect& from) { FDest->CopyRect(to, FSource, from); }

private:
    TCanvas* FSource;
    TCanvas* FDest;
    const TKELEffectRun& FRun;
    std::unique_ptr<TBitmap> FWork;
};

// The pixel steps seen in (u, v) coordinates: flipped and then, for the
// column form of a row effect, transposed. U and V are the bounds of u and v.
struct TPlane {
    TEffectSteps& Steps;
    bool Swap = false, FlipU = false, FlipV = false;
    int U = Swap ? Steps.H : Steps.W;
    int V = Swap ? Steps.W : Steps.H;
    void P(int u, int v) {
        if (FlipU) u = U - u;
        if (FlipV) v = V - v;
        if (Swap) Steps.CopyPixel(v, u);
        else Steps.CopyPixel(u, v);
    }
};

// Calls f(i) for i = first, first + step, ... while i does not pass last
// (step > 0: i <= last; step < 0: i >= last). Runs the wrong way: none.
template <class F>
void Each(int first, int last, int step, F&& f) {
    if (step > 0)
        for (std::int64_t i = first; i <= last; i += step) f(int(i));
    else
        for (std::int64_t i = first; i >= last; i += step) f(int(i));
}
template <class F>
void Up(int first, int last, F&& f) { Each(first, last, 1, f); }
template <class F>
void Down(int first, int last, F&& f) { Each(first, last, -1, f); }

// Families A, E and F: v = 0..V (or V..0) outside, u = start, start + step,
// ... <= U inside.
void Scan(TPlane plane, bool down, int start, int step) {
    auto line = [&](int v) { Each(start, plane.U, step, [&](int u) { plane.P(u, v); }); };
    if (down) Down(plane.V, 0, line);
    else Up(0, plane.V, line);
}

// Family C: lines v of the first half with their mirror V - v.
void Curtain(TPlane plane, bool down, bool farFirst) {
    const int half = plane.Swap ? plane.Steps.HW() : plane.Steps.HH();
    auto pair = [&](int v) {
        Up(0, plane.U, [&](int u) {
            if (farFirst) plane.P(u, plane.V - v);
            plane.P(u, v);
            if (!farFirst) plane.P(u, plane.V - v);
        });
    };
    if (down) Down(half, 0, pair);
    else Up(0, half, pair);
}

// Family D: odd u lines forward, even u lines backward, together.
void Interlace(TPlane plane) {
    Up(0, plane.V, [&](int v) {
        Each(0, plane.U, 2, [&](int u) {
            plane.P(u - 1, v);
            if (u < plane.U) plane.P(u, plane.V - v);
        });
    });
}

// Family G: the head walks along row 0 to column W, then down column W;
// from each head a diagonal toward the lower left.
void Diagonal(TPlane plane, int x, int y) {
    for (; x >= 0 && y <= plane.V; --x, ++y) plane.P(x, y);
}
void DiagonalWipe(TPlane plane) {
    Up(0, plane.U, [&](int c) { Diagonal(plane, c, 0); });
    Up(1, plane.V, [&](int r) { Diagonal(plane, plane.U, r); });
}

// Family H: two heads from opposite corners, each step moving both and then
// drawing their diagonals.
void TwoFrontCurtain(TPlane plane, int steps) {
    TPoint a{0, 0}, b{plane.U, plane.V};
    for (int i = 0; i < steps; ++i) {
        if (a.x < plane.U) ++a.x;
        else ++a.y;
        if (b.y > 0) --b.y;
        else --b.x;
        Diagonal(plane, a.x, a.y);
        Diagonal(plane, b.x, b.y);
    }
}

// Family I: bands of q + 1 lines; the bands at odd places run mirrored.
void BandedInterlaceColumns(TEffectSteps& s, int q, int bands) {
    Up(0, s.H, [&](int y) {
        Up(0, q, [&](int x) {
            for (int k = 0; k < bands; ++k) {
                // The last of four bands runs one row above the mirror line.
                const int mirrored = k == 3 ? s.H - 1 - y : s.H - y;
                s.CopyPixel(k * q + x, k % 2 ? mirrored : y);
            }
        });
    });
}
void BandedInterlaceRows(TEffectSteps& s, int q, int bands) {
    Up(0, s.W, [&](int x) {
        Up(0, q, [&](int y) {
            for (int k = 0; k < bands; ++k) s.CopyPixel(k % 2 ? s.W - x : x, k * q + y);
        });
    });
}

// Family J: four quarters split at HW and HH.
void Quadrants(TEffectSteps& s, bool splitRows, bool outerColumns, bool down) {
    const int hw = s.HW(), hh = s.HH();
    auto four = [&](int a, int b) {
        if (splitRows) {
            s.CopyPixel(a, b);
            s.CopyPixel(hw + a, b);
            s.CopyPixel(s.W - a - hw, hh + b);
            s.CopyPixel(s.W - a, hh + b);
        } else {
            s.CopyPixel(a, b);
            s.CopyPixel(a, hh + b);
            s.CopyPixel(hw + a, s.H - b - hh);
            s.CopyPixel(hw + a, s.H - b);
        }
    };
    auto walk = [&](int hiOuter, int hiInner, auto&& at) {
        auto inner = [&](int o) {
            auto cell = [&](int i) { at(o, i); };
            if (down) Down(hiInner, 0, cell);
            else Up(0, hiInner, cell);
        };
        if (down) Down(hiOuter, 0, inner);
        else Up(0, hiOuter, inner);
    };
    if (outerColumns) walk(hw, hh, [&](int a, int b) { four(a, b); });
    else walk(hh, hw, [&](int b, int a) { four(a, b); });
}

// Family K: the middle third of the v lines from its centre line (u = the
// half of U), then the outer thirds.
void Thirds(TPlane plane, bool middleCloses, bool outerClose) {
    TEffectSteps& s = plane.Steps;
    const int half = plane.Swap ? s.HH() : s.HW();
    const int t = plane.Swap ? s.TW() : s.TH(), t2 = 2 * t;
    auto middle = [&](int i) {
        Up(t, t2, [&](int v) {
            plane.P(half - i, v);
            plane.P(half + i, v);
        });
    };
    if (middleCloses) Down(half, 0, middle);
    else Up(0, half, middle);
    auto outer = [&](int i) {
        Up(0, plane.U, [&](int u) {
            plane.P(u, t - 1 - i);
            plane.P(u, t2 - 1 + i);
        });
    };
    if (outerClose) Down(t, 0, outer);
    else Up(0, t, outer);
}

// Family L: nine lattices of every third pixel, block centres first.
void Dither(TEffectSteps& s) {
    static constexpr std::uint8_t order[9][2] = {{1, 1}, {1, 0}, {2, 0}, {2, 1}, {2, 2},
                                                 {1, 2}, {0, 2}, {0, 1}, {0, 0}};
    for (const auto& cell : order) {
        const int x0 = cell[0], y0 = cell[1];
        Each(x0, s.W, 3, [&](int x) { Each(y0, s.H, 3, [&](int y) { s.CopyPixel(x, y); }); });
    }
}

// Family M: each line falls from the top (left) edge to its place, smearing
// itself over every line above it.
void Drip(TEffectSteps& s, bool columns) {
    Down(columns ? s.W : s.H, 0, [&](int from) {
        const TRect source = columns ? s.ColumnBand(from) : s.RowBand(from);
        s.Pump();
        Up(0, from, [&](int k) { s.CopyBand(columns ? s.ColumnBand(k) : s.RowBand(k), source); });
    });
}

// Family N: even lines first (backward), then odd lines (forward).
void StepWipe(TPlane plane) {
    for (int p = 0; p < 2; ++p)
        Each(p, plane.V, 2, [&](int v) {
            auto at = [&](int u) { plane.P(u, v); };
            if (v % 2) Up(0, plane.U, at);
            else Down(plane.U, 0, at);
        });
}

// Family O: rings from the outside in, until the columns cross.
void Spiral(TEffectSteps& s) {
    for (int l = 0, t = 0, r = s.W, b = s.H; l <= r; ++l, ++t, --r, --b) {
        Up(l, r, [&](int x) { s.CopyPixel(x, t); });
        Up(t, b, [&](int y) { s.CopyPixel(r, y); });
        Down(r, l, [&](int x) { s.CopyPixel(x, b); });
        Down(b, t, [&](int y) { s.CopyPixel(l, y); });
    }
}

// Family P: the pixels with x + y even, then those with x + y odd.
void Checkerboard(TEffectSteps& s) {
    for (int p = 0; p < 2; ++p)
        Up(0, s.H, [&](int y) { Each((y + p) % 2, s.W, 2, [&](int x) { s.CopyPixel(x, y); }); });
}

void RunEffect(int no, TEffectSteps& s) {
    const TPlane rows{s}, columns{s, true};
    switch (no) {
        case 2: Scan(rows, false, 0, 1); break;
        case 3: Scan(rows, true, 0, 1); break;
        case 4: Scan(columns, false, 0, 1); break;
        case 5: Scan(columns, true, 0, 1); break;
        case 6: Up(0, s.H, [&](int i) { s.StretchStep(0, s.H - i, s.W, s.H); }); break;
        case 7: Up(0, s.H, [&](int i) { s.StretchStep(0, 0, s.W, i); }); break;
        case 8: Up(0, s.W, [&](int i) { s.StretchStep(s.W - i, 0, s.W, s.H); }); break;
        case 9: Up(0, s.W, [&](int i) { s.StretchStep(0, 0, i, s.H); }); break;
        case 10: Curtain(columns, false, true); break;
        case 11: Curtain(columns, true, false); break;
        case 12: Curtain(rows, false, false); break;
        case 13: Curtain(rows, true, false); break;
        case 14: Interlace(columns); break;
        case 15: Interlace(rows); break;
        case 16: case 17: case 18: case 19: {
            const TPlane plane = no % 2 ? rows : columns;
            for (int p = 0; p < 2; ++p) Scan(plane, no >= 18, p, 2);
            break;
        }
        case 20: case 21: case 22: case 23: {
            const TPlane plane = no % 2 ? rows : columns;
            Scan(plane, no >= 22, 1, 2);
            Scan(plane, no < 22, 0, 2);
            break;
        }
        case 24: DiagonalWipe(rows); break;
        case 25: DiagonalWipe({s, false, false, true}); break;
        case 26: DiagonalWipe({s, false, true, false}); break;
        case 27: DiagonalWipe({s, false, true, true}); break;
        // Both fronts arrive after W + H steps; the second runs while its head
        // B has not reached column W, which it never leaves when W is 0.
        case 28: TwoFrontCurtain(rows, s.W + s.H); break;
        case 29: TwoFrontCurtain({s, false, true, false}, s.W == 0 ? 0 : s.W + s.H); break;
        case 30: BandedInterlaceColumns(s, s.QW(), 4); break;
        case 31: BandedInterlaceRows(s, s.QH(), 4); break;
        case 32: BandedInterlaceColumns(s, s.HW(), 2); break;
        case 33: BandedInterlaceRows(s, s.HH(), 2); break;
        case 34: Quadrants(s, false, false, false); break;
        case 35: Quadrants(s, true, false, false); break;
        case 36: Quadrants(s, false, false, true); break;
        case 37: Quadrants(s, true, false, true); break;
        case 51: Quadrants(s, true, true, false); break;
        case 52: Quadrants(s, false, true, false); break;
        case 53: Quadrants(s, true, true, true); break;
        case 54: Quadrants(s, false, true, true); break;
        case 38: Thirds(rows, false, false); break;
        case 39: Thirds(rows, true, false); break;
        case 40: Thirds(rows, true, true); break;
        case 48: Thirds(columns, false, false); break;
        case 49: Thirds(columns, true, false); break;
        case 50: Thirds(columns, true, true); break;
        case 41: Dither(s); break;
        case 42: Drip(s, false); break;
        case 43: Drip(s, true); break;
        case 44: StepWipe(columns); break;
        case 45: StepWipe(rows); break;
        case 46: Spiral(s); break;
        case 47: Checkerboard(s); break;
        default: break;
    }
}

}  // namespace

void KELPaintEffect(int EffectNo, TCanvas* Source, TCanvas* Dest, int AWidth, int AHeight,
                    const TKELEffectRun& run) {
    if (!Source || !Dest) return;
    if (EffectNo == 0) {
        if (run.Random) {
            EffectNo = run.Random->Next(54) + 1;
        } else {
            const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
            TKELEffectRandom own{static_cast<std::uint32_t>(now)};
            EffectNo = own.Next(54) + 1;
        }
    }
    if (EffectNo < 1 || EffectNo > 54) return;
    if (EffectNo == 1) {
        const TRect clip = Source->ClipRect();
        Dest->CopyRect(clip, Source, clip);
        return;
    }
    // Every loop of a negative size is empty; the two-front curtains, whose
    // heads walk until they reach a corner, would never end.
    if (AWidth < 0 || AHeight < 0) return;
    TEffectSteps steps(Source, Dest, AWidth, AHeight, run);
    try {
        RunEffect(EffectNo, steps);
    } catch (const TTransitionStopped&) {
    }
}

}  // namespace tamarin

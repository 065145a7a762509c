/*
 * Draws numbers and an LED from fixed tables of pixel offsets. Both digit entry points end in
 * DrawDigit, which takes a bit mask from kDigits and strokes the kLines entries whose bit is set.
 * DrawDigit indexes kDigits unchecked, so its callers settle the range first, by StrToInt on a
 * single character or by an explicit test. The LED shares nothing with the digits.
 */
#include "render/KELIndicators.h"

#include "host/core/Exceptions.h"
#include "host/core/StrUtils.h"

namespace tamarin {

namespace {

// Each value is a bit position in a digit mask, sgTop at bit 0 to sgBottom at bit 6, so 0x7F in
// kDigits lights all seven.
enum TSegment { sgTop, sgUpperLeft, sgUpperRight, sgMiddle, sgLowerLeft, sgLowerRight, sgBottom };

constexpr unsigned Bit(TSegment s) { return 1u << s; }

// The lit segments of each digit.
constexpr unsigned kDigits[10] = {
    Bit(sgTop) | Bit(sgUpperLeft) | Bit(sgUpperRight) | Bit(sgLowerLeft) | Bit(sgLowerRight) | Bit(sgBottom),
    Bit(sgUpperRight) | Bit(sgLowerRight),
    Bit(sgTop) | Bit(sgUpperRight) | Bit(sgMiddle) | Bit(sgLowerLeft) | Bit(sgBottom),
    Bit(sgTop) | Bit(sgUpperRight) | Bit(sgMiddle) | Bit(sgLowerRight) | Bit(sgBottom),
    Bit(sgUpperLeft) | Bit(sgUpperRight) | Bit(sgMiddle) | Bit(sgLowerRight),
    Bit(sgTop) | Bit(sgUpperLeft) | Bit(sgMiddle) | Bit(sgLowerRight) | Bit(sgBottom),
    Bit(sgTop) | Bit(sgUpperLeft) | Bit(sgMiddle) | Bit(sgLowerLeft) | Bit(sgLowerRight) | Bit(sgBottom),
    Bit(sgTop) | Bit(sgUpperRight) | Bit(sgLowerRight),
    0x7F,
    Bit(sgTop) | Bit(sgUpperLeft) | Bit(sgUpperRight) | Bit(sgMiddle) | Bit(sgLowerRight) | Bit(sgBottom),
};

struct TSegmentLine {
    TSegment Segment;
    int X0, Y0, X1, Y1;  // base position, relative to the reference point
};

// In drawing order. The offset copy lies one pixel left and one below.
constexpr TSegmentLine kLines[] = {
    {sgUpperLeft, 0, 0, 0, 2},  {sgLowerLeft, 0, 4, 0, 6},  {sgTop, 2, -1, 4, -1},   {sgBottom, 2, 7, 4, 7},
    {sgUpperRight, 6, 0, 6, 2}, {sgLowerRight, 6, 4, 6, 6}, {sgMiddle, 2, 3, 4, 3},
};

void DrawDigit(TCanvas* canvas, int x, int y, int digit, TColor first, TColor second) {
    const unsigned lit = kDigits[digit];
    auto pass = [&](TColor color, int dx, int dy) {
        canvas->Pen()->SetColor(color);
        for (const TSegmentLine& l : kLines) {
            if (!(lit & Bit(l.Segment))) continue;
            canvas->MoveTo(x + l.X0 + dx, y + l.Y0 + dy);
            canvas->LineTo(x + l.X1 + dx, y + l.Y1 + dy);
        }
    };
    // The offset pass has to finish before the other starts, so that the second colour wins
    // wherever strokes of the two meet.
    pass(first, -1, 1);
    pass(second, 0, 0);
}

// Counts one digit plus one for each threshold passed: 10 passes only 9 and gives 2, 2147483647
// passes all nine and gives 10. A negative value passes none and gives 1, so KELDrawDigital then
// reads just the minus sign.
int DigitCount(int value) {
    static constexpr int kThresholds[] = {9, 99, 999, 9999, 99999, 999999, 9999999, 99999999, 999999999};
    int count = 1;
    for (int t : kThresholds)
        if (value > t) ++count;
    return count;
}

}  // namespace

void KELDrawDigital(TCanvas* Canvas, int X, int Y, int Value, TColor FirstColor, TColor SecondColor) {
    const int count = DigitCount(Value);
    const std::string text = IntToStr(Value);
    for (int i = 1; i <= count; ++i) {
        const int digit = StrToInt(text.substr(std::size_t(i - 1), 1));  // '-' raises EConvertError
        if (Value < 10 && Y == 20) {
            DrawDigit(Canvas, X - 9 + 9 * i, Y, 0, FirstColor, SecondColor);
            DrawDigit(Canvas, X - 1 + 9 * i, Y, digit, FirstColor, SecondColor);
        } else {
            // i starts at 1, so the first digit lands on X itself: 42 at X = 5 puts its 4 at 5 and
            // its 2 at 14.
            DrawDigit(Canvas, X - 9 + 9 * i, Y, digit, FirstColor, SecondColor);
        }
    }
}

void KELDrawDigit(TCanvas* Canvas, int X, int Y, int Digit, TColor FirstColor, TColor SecondColor) {
    if (Digit < 0 || Digit > 9) throw ERangeError("Range check error: digit " + IntToStr(Digit));
    DrawDigit(Canvas, X, Y, Digit, FirstColor, SecondColor);
}

void KELDrawLed(TCanvas* Canvas, int X, int Y, TColor Color) {
    Canvas->Brush()->SetColor(Color);
    Canvas->Pen()->SetColor(Color);
    Canvas->Ellipse(X + 1, Y + 1, X + 11, Y + 11);
    struct TDot {
        int X, Y;
    };
    // The dots overwrite the ellipse's edge, so the body is drawn first. Each kLowerRim dot is a
    // kUpperRim dot turned about the cell's centre, (x, y) to (11 - x, 11 - y): (8, 2) gives (3,
    // 9).
    static constexpr TDot kUpperRim[] = {{8, 2}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {3, 2},
                                         {2, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {2, 8}};
    static constexpr TDot kLowerRim[] = {{3, 9},  {4, 10}, {5, 10}, {6, 10}, {7, 10}, {8, 9},
                                         {9, 8},  {10, 4}, {10, 5}, {10, 6}, {10, 7}, {9, 3}};
    static constexpr TDot kHighlight[] = {{4, 3}, {3, 4}, {4, 4}, {5, 4}, {4, 5}};
    for (const TDot& d : kUpperRim) Canvas->SetPixels(X + d.X, Y + d.Y, clSilver);
    for (const TDot& d : kLowerRim) Canvas->SetPixels(X + d.X, Y + d.Y, clGray);
    for (const TDot& d : kHighlight) Canvas->SetPixels(X + d.X, Y + d.Y, clSilver);
}

}  // namespace tamarin

#pragma once
// The seven segments the digital display and the clock draw their digits
// with: which are lit for each digit (top, upper left, upper right, middle,
// lower left, lower right, bottom) and the first pixel of each segment at the
// digit's base place.
#include "host/gdi/Rects.h"

namespace tamarin::testing {

inline constexpr const char* kLit[10] = {"1110111", "0010010", "1011101", "1011011", "0111010",
                                         "1101011", "1101111", "1010010", "1111111", "1111011"};
inline constexpr TPoint kBase[7] = {{2, -1}, {0, 0}, {6, 0}, {2, 3}, {0, 4}, {6, 4}, {2, 7}};

}  // namespace tamarin::testing

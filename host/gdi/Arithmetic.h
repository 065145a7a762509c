#pragma once
// The two roundings of pixel arithmetic: MulDiv (Win32: 64-bit product,
// halves away from zero) and Round (halves to the even neighbour).
#include <cstdint>

namespace tamarin {

// a * b / c rounded to the nearest integer, halves away from zero; -1 when
// c is 0 or the result does not fit 32 bits.
std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c);

// x rounded to the nearest integer, halves to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
std::int64_t Round(double x);

}  // namespace tamarin

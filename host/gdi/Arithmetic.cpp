/*
 * Rounds scaled integers and floating-point values to whole numbers under two different tie rules,
 * so the functions are not interchangeable: five halves become 3 in MulDiv but 2 in Round.
 */
#include "host/gdi/Arithmetic.h"

#include <cmath>
#include <limits>

namespace tamarin {

std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
    if (c == 0) return -1;
    std::int64_t n = std::int64_t(a) * std::int64_t(b);
    std::int64_t q = n / c;
    std::int64_t r = n % c;
    // |r| * 2 >= |c|: the exact value is at least half-way to the next integer.
    std::int64_t ar = r < 0 ? -r : r;
    // Widened before negating, since the lowest 32-bit value has no positive counterpart in 32
    // bits.
    std::int64_t ac = c < 0 ? -std::int64_t(c) : std::int64_t(c);
    // Division cut towards zero, so the step goes away from it: -5 * 1 / 2 gives q = -2 and r =
    // -1, then -3.
    if (2 * ar >= ac) q += ((n < 0) != (c < 0)) ? -1 : 1;
    if (q > std::numeric_limits<std::int32_t>::max() || q < std::numeric_limits<std::int32_t>::min()) return -1;
    return std::int32_t(q);
}

std::int64_t Round(double x) {
    double f = std::floor(x);
    double diff = x - f;
    // floor makes diff non-negative for negative x too: -2.5 has f = -3 and diff 0.5, and the odd
    // f moves up to -2.
    if (diff > 0.5) f += 1.0;
    else if (diff == 0.5 && std::fmod(f, 2.0) != 0.0) f += 1.0;
    return std::int64_t(f);
}

}  // namespace tamarin

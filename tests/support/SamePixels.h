#pragma once
// Compares two surfaces pixel by pixel; a failure names the size or the
// first pixel that differs, for a readable message.
#include <gtest/gtest.h>

#include "host/gdi/Surface.h"

namespace tamarin::testing {

inline ::testing::AssertionResult SamePixels(const TSurface& actual, const TSurface& expected) {
    if (actual.Width != expected.Width || actual.Height != expected.Height)
        return ::testing::AssertionFailure() << "size " << actual.Width << "x" << actual.Height << ", expected "
                                             << expected.Width << "x" << expected.Height;
    for (int y = 0; y < actual.Height; ++y)
        for (int x = 0; x < actual.Width; ++x)
            if (actual.At(x, y) != expected.At(x, y))
                return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is " << std::hex
                                                     << actual.At(x, y) << ", expected " << expected.At(x, y);
    return ::testing::AssertionSuccess();
}

}  // namespace tamarin::testing

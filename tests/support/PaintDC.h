/*
 * Creates a DC and a bitmap, keeps the bitmap selected in the DC for the object's lifetime, and
 * reads pixels straight from the bitmap's surface, not through the DC.
 */
#pragma once
// A memory DC over a white bitmap of a given size, for pixel tests.
#include <cstdint>
#include <memory>

#include "host/gdi/Gdi.h"

struct TPaintDC {
    TPaintDC(int width, int height, bool monochrome = false) {
        Dc = tamarin::CreateCompatibleDC(nullptr);
        Bitmap = monochrome ? tamarin::CreateBitmap(width, height, 1, 1, nullptr)
                            : tamarin::CreateBitmap(width, height, 1, 32, nullptr);
        Old = tamarin::SelectObject(Dc, Bitmap);
    }
    ~TPaintDC() {
        // The old object goes back first, so that the bitmap is no longer selected in a DC when it
        // is deleted.
        tamarin::SelectObject(Dc, Old);
        tamarin::DeleteDC(Dc);
        tamarin::DeleteObject(Bitmap);
    }
    TPaintDC(const TPaintDC&) = delete;
    TPaintDC& operator=(const TPaintDC&) = delete;

    tamarin::TSurface& Surface() const { return *tamarin::GetBitmapSurface(Bitmap); }
    std::uint32_t At(int x, int y) const { return Surface().At(x, y); }

    tamarin::HDC Dc = nullptr;
    tamarin::HBITMAP Bitmap = nullptr;
    tamarin::HGDIOBJ Old = nullptr;
};

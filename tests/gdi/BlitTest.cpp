/*
 * Checks copying, filling, stretching and keyed copying between memory DCs by reading pixels back
 * afterwards. Raster operations are compared with Expected, which works the result out one bit at
 * a time; clipping, overlap, mirroring and monochrome conversion have their results written out.
 * Each brush is selected out of its DC before it is deleted, because GDI does not delete an object
 * that is still selected.
 */
#include <gtest/gtest.h>

#include "tests/support/MemoryDC.h"

using namespace tamarin;
using namespace tamarin::testing;

namespace {

// The ROP formula bit by bit: result bit = bit (P*4 + S*2 + D) of the index.
COLORREF Expected(unsigned index, COLORREF p, COLORREF s, COLORREF d) {
    COLORREF out = 0;
    for (int bit = 0; bit < 24; ++bit) {
        // For SRCCOPY the index is 0xCC, binary 11001100. With P = 1, S = 1, D = 0, i is 6 and bit
        // 6 is 1; with P = 1, S = 0, D = 1, i is 5 and bit 5 is 0. The result follows S.
        unsigned i = (((p >> bit) & 1) << 2) | (((s >> bit) & 1) << 1) | ((d >> bit) & 1);
        out |= COLORREF((index >> i) & 1) << bit;
    }
    return out;
}

// Rows of pattern, source and destination values covering every bit
// combination in every channel, plus some mixed colours.
const COLORREF kP[] = {0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0x0F0F0F, 0x00FF00, 0x123456, 0xF0F0F0};
// The fifth column, 0F, 3C and 55, already holds all eight combinations: from the top bit down, P
// S D read 000, 001, 010, 011, 110, 111, 100, 101.
const COLORREF kS[] = {0x000000, 0x000000, 0xFFFFFF, 0xFFFFFF, 0x3C3C3C, 0x0000FF, 0xFEDCBA, 0x0FF00F};
const COLORREF kD[] = {0xFFFFFF, 0x000000, 0x000000, 0xFFFFFF, 0x555555, 0xFF0000, 0x13579B, 0xAAAAAA};

}  // namespace

TEST(Blit, EveryRopCodeFollowsTheFormula) {
    TMemoryDC dst(8, 1), src(8, 1), pat(8, 1);
    for (int i = 0; i < 8; ++i) {
        SetPixel(src.Dc, i, 0, kS[i]);
        SetPixel(pat.Dc, i, 0, kP[i]);
    }
    // The pattern is as wide as the transfer and both start at 0, so pixel i is combined with
    // kP[i].
    HBRUSH brush = CreatePatternBrush(pat.Bitmap);
    HGDIOBJ old = SelectObject(dst.Dc, brush);
    std::vector<DWORD> codes = {SRCCOPY, SRCPAINT, SRCAND, SRCINVERT, SRCERASE, NOTSRCCOPY, NOTSRCERASE, MERGECOPY,
                                MERGEPAINT, PATCOPY, PATPAINT, PATINVERT, DSTINVERT, BLACKNESS, WHITENESS, 0x00E20746};
    // Bits 16 to 23 alone choose the operation, so these codes work with an empty low word, unlike
    // the named ones above.
    for (DWORD index = 0; index < 256; ++index) codes.push_back(index << 16);
    for (DWORD rop : codes) {
        // The destination is an input of the formula and the last code overwrote it, so it is set
        // again for each one.
        for (int i = 0; i < 8; ++i) SetPixel(dst.Dc, i, 0, kD[i]);
        ASSERT_TRUE(BitBlt(dst.Dc, 0, 0, 8, 1, src.Dc, 0, 0, rop));
        for (int i = 0; i < 8; ++i)
            ASSERT_EQ(dst.Px(i, 0), Expected((rop >> 16) & 0xFF, kP[i], kS[i], kD[i])) << std::hex << rop << " pixel " << i;
    }
    SelectObject(dst.Dc, old);
    DeleteObject(brush);
}

TEST(Blit, SolidBrushFastPathsMatchTheFormula) {
    TMemoryDC dst(8, 1), src(8, 1);
    for (int i = 0; i < 8; ++i) SetPixel(src.Dc, i, 0, kS[i]);
    for (COLORREF p : {COLORREF(0x000000), COLORREF(0xFFFFFF), COLORREF(0x2468AC)}) {
        HBRUSH brush = CreateSolidBrush(p);
        HGDIOBJ old = SelectObject(dst.Dc, brush);
        // The two numeric codes use the source as a mask, in opposite ways: 0xE2 takes the brush
        // where a source bit is 1 and keeps the destination where it is 0, and 0xB8 does the
        // reverse.
        for (DWORD rop : {DWORD(PATCOPY), DWORD(PATINVERT), DWORD(0x00E20746), DWORD(MERGECOPY), DWORD(0x00B8074A)}) {
            for (int i = 0; i < 8; ++i) SetPixel(dst.Dc, i, 0, kD[i]);
            BitBlt(dst.Dc, 0, 0, 8, 1, src.Dc, 0, 0, rop);
            for (int i = 0; i < 8; ++i) EXPECT_EQ(dst.Px(i, 0), Expected((rop >> 16) & 0xFF, p, kS[i], kD[i]));
        }
        SelectObject(dst.Dc, old);
        DeleteObject(brush);
    }
}

TEST(Blit, ClippedToSourceAndDestination) {
    TMemoryDC dst(10, 10), src(4, 4);
    dst.Fill(0xFFFFFF);
    src.Fill(0x0000FF);
    // Asks for 10 x 10 pixels from a 4 x 4 source. Only columns and rows 2 to 5 have a source
    // pixel; the rest stay white, and the call still succeeds.
    EXPECT_TRUE(BitBlt(dst.Dc, 2, 2, 10, 10, src.Dc, 0, 0, SRCCOPY));
    EXPECT_EQ(dst.PointsOf(0x0000FF, {0, 0, 10, 10}).size(), 16u);
    EXPECT_EQ(dst.Px(5, 5), 0x0000FFu);
    EXPECT_EQ(dst.Px(6, 6), 0xFFFFFFu);
    dst.Fill(0xFFFFFF);
    BitBlt(dst.Dc, 0, 0, 4, 4, src.Dc, -2, -1, SRCCOPY);  // source starts outside
    // Two columns and one row have no source, so columns 2 and 3 of rows 1 to 3 remain.
    EXPECT_EQ(dst.PointsOf(0x0000FF, {0, 0, 10, 10}).size(), 2u * 3u);
    EXPECT_EQ(dst.Px(2, 1), 0x0000FFu);
    EXPECT_EQ(dst.Px(1, 1), 0xFFFFFFu);
    // A clip region limits the destination.
    dst.Fill(0xFFFFFF);
    HRGN clip = CreateRectRgn(0, 0, 3, 10);
    SelectClipRgn(dst.Dc, clip);
    BitBlt(dst.Dc, 0, 0, 4, 4, src.Dc, 0, 0, SRCCOPY);
    EXPECT_EQ(dst.Px(3, 0), CLR_INVALID);  // outside the clip
    // A pixel outside the clip reads as CLR_INVALID, so the clip must go before the white beside
    // it can be checked.
    SelectClipRgn(dst.Dc, nullptr);
    EXPECT_EQ(dst.Px(2, 0), 0x0000FFu);
    EXPECT_EQ(dst.Px(3, 0), 0xFFFFFFu);
    DeleteObject(clip);
}

TEST(Blit, OverlappingCopyWithinOneBitmap) {
    TMemoryDC f(8, 1);
    for (int i = 0; i < 8; ++i) SetPixel(f.Dc, i, 0, COLORREF(i));
    // Copying pixel by pixel from the left would read pixels it had already written and give 0 1 0
    // 1 0 1 0 1.
    BitBlt(f.Dc, 2, 0, 6, 1, f.Dc, 0, 0, SRCCOPY);
    const COLORREF want[] = {0, 1, 0, 1, 2, 3, 4, 5};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(f.Px(i, 0), want[i]);
}

TEST(Blit, PatBltNegativeExtentsCoverXPlusWUpToX) {
    TMemoryDC f(12, 12);
    f.Fill(0xFFFFFF);
    HBRUSH brush = CreateSolidBrush(0x00FF00);
    HGDIOBJ old = SelectObject(f.Dc, brush);
    // Covers columns 6 to 9 and rows 7 to 9, 4 * 3 = 12 pixels; column 10 and row 10 stay out.
    EXPECT_TRUE(PatBlt(f.Dc, 10, 10, -4, -3, PATCOPY));
    EXPECT_EQ(f.PointsOf(0x00FF00, {0, 0, 12, 12}).size(), 12u);
    EXPECT_EQ(f.Px(6, 7), 0x00FF00u);
    EXPECT_EQ(f.Px(9, 9), 0x00FF00u);
    EXPECT_EQ(f.Px(10, 9), 0xFFFFFFu);
    EXPECT_EQ(f.Px(9, 10), 0xFFFFFFu);
    EXPECT_EQ(f.Px(5, 7), 0xFFFFFFu);
    EXPECT_FALSE(PatBlt(f.Dc, 0, 0, 2, 2, SRCCOPY));  // needs a source
    PatBlt(f.Dc, 0, 0, 12, 12, DSTINVERT);
    EXPECT_EQ(f.Px(0, 0), 0u);
    EXPECT_EQ(f.Px(6, 7), 0xFF00FFu);
    SelectObject(f.Dc, old);
    DeleteObject(brush);
}

TEST(Blit, StretchBltScalesAndMirrors) {
    TMemoryDC src(4, 1), dst(8, 2);
    const COLORREF c[] = {0x000001, 0x000002, 0x000003, 0x000004};
    for (int i = 0; i < 4; ++i) SetPixel(src.Dc, i, 0, c[i]);
    dst.Fill(0xFFFFFF);
    StretchBlt(dst.Dc, 0, 0, 8, 1, src.Dc, 0, 0, 4, 1, SRCCOPY);
    const COLORREF doubled[] = {1, 1, 2, 2, 3, 3, 4, 4};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(dst.Px(i, 0), doubled[i]);
    // A negative destination width mirrors: the picture covers x - 4 .. x - 1.
    StretchBlt(dst.Dc, 4, 1, -4, 1, src.Dc, 0, 0, 4, 1, SRCCOPY);
    const COLORREF mirrored[] = {4, 3, 2, 1};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(dst.Px(i, 1), mirrored[i]);
    EXPECT_EQ(dst.Px(4, 1), 0xFFFFFFu);
    // Mirrored source extents mirror too; both negative do not.
    StretchBlt(dst.Dc, 0, 1, 4, 1, src.Dc, 4, 0, -4, 1, SRCCOPY);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(dst.Px(i, 1), mirrored[i]);
    StretchBlt(dst.Dc, 4, 1, -4, 1, src.Dc, 4, 0, -4, 1, SRCCOPY);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(dst.Px(i, 1), c[i]);
    // Shrinking picks the pixel under each destination centre.
    StretchBlt(dst.Dc, 0, 0, 2, 1, src.Dc, 0, 0, 4, 1, SRCCOPY);
    // Each destination pixel spans two source pixels. The centres fall at 0.5 * 2 = 1 and 1.5 * 2
    // = 3, which pick the values 2 and 4.
    EXPECT_EQ(dst.Px(0, 0), 2u);
    EXPECT_EQ(dst.Px(1, 0), 4u);
}

TEST(Blit, MonochromeConversions) {
    TMemoryDC colour(4, 1), mono(4, 1, true);
    const COLORREF c[] = {0x0000FF, 0x00FF00, 0x0000FF, 0xFFFFFF};
    for (int i = 0; i < 4; ++i) SetPixel(colour.Dc, i, 0, c[i]);
    // Colour to mono: the source background colour becomes 1 (white).
    SetBkColor(colour.Dc, 0x0000FF);
    BitBlt(mono.Dc, 0, 0, 4, 1, colour.Dc, 0, 0, SRCCOPY);
    // Only an exact match with the background becomes 1, so even the white pixel turns black.
    const COLORREF m[] = {0xFFFFFF, 0, 0xFFFFFF, 0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(mono.Px(i, 0), m[i]);
    // Mono to colour: 1 takes the destination's background, 0 its text colour.
    TMemoryDC out(4, 1);
    SetBkColor(out.Dc, 0x00FFFF);
    SetTextColor(out.Dc, 0xFF0000);
    BitBlt(out.Dc, 0, 0, 4, 1, mono.Dc, 0, 0, SRCCOPY);
    const COLORREF o[] = {0x00FFFF, 0xFF0000, 0x00FFFF, 0xFF0000};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(out.Px(i, 0), o[i]);
    // The embossing code: where the expanded mask is white the brush is
    // painted, where black the destination stays.
    out.Fill(0x123456);
    // With white and black as the two colours the mask expands to all ones or all zeros, so every
    // bit of a pixel makes the same choice between brush and destination.
    SetBkColor(out.Dc, 0xFFFFFF);
    SetTextColor(out.Dc, 0);
    HBRUSH brush = CreateSolidBrush(0x808080);
    HGDIOBJ old = SelectObject(out.Dc, brush);
    BitBlt(out.Dc, 0, 0, 4, 1, mono.Dc, 0, 0, 0x00E20746);
    const COLORREF e[] = {0x808080, 0x123456, 0x808080, 0x123456};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(out.Px(i, 0), e[i]);
    SelectObject(out.Dc, old);
    DeleteObject(brush);
    // Drawing on a monochrome bitmap keeps it black and white.
    SetPixel(mono.Dc, 0, 0, 0x0000FF);
    EXPECT_EQ(mono.Px(0, 0), 0u);
    SetPixel(mono.Dc, 0, 0, 0xC0C0C0);
    EXPECT_EQ(mono.Px(0, 0), 0xFFFFFFu);
}

TEST(Blit, TransparentBltSkipsTheKeyColour) {
    TMemoryDC src(3, 1), dst(3, 1);
    SetPixel(src.Dc, 0, 0, 0x0000FF);
    SetPixel(src.Dc, 1, 0, 0x00FF00);
    SetPixel(src.Dc, 2, 0, 0x0000FF);
    // This grey does not occur in the source, so finding it afterwards shows that the pixel was
    // left alone.
    dst.Fill(0x111111);
    TransparentBlt(dst.Dc, 0, 0, 3, 1, src.Dc, 0, 0, 3, 1, 0x0000FF);
    EXPECT_EQ(dst.Px(0, 0), 0x111111u);
    EXPECT_EQ(dst.Px(1, 0), 0x00FF00u);
    EXPECT_EQ(dst.Px(2, 0), 0x111111u);
}

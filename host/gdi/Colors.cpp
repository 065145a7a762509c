/*
 * Resolves TColor values to plain RGB, converts them to and from text, and maps RGB to and from
 * hue, luminance and saturation. Two constant tables feed the first half: one indexed by system
 * colour number, one pairing values with names and searched from the front in both directions, by
 * the string functions as well as the type information. The second half is integer arithmetic with
 * rounding; 256 channel levels share 241 steps, so a round trip can shift a colour slightly.
 */
#include "host/gdi/Colors.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "host/core/StrUtils.h"

namespace tamarin {

namespace {

// Indexed by the COLOR_ constants, so the order of the rows must follow that enum; a row left out
// would shift the later ones and leave a black entry at the end.
constexpr std::array<COLORREF, SystemColorCount> kSystemColors = {
    0xC0C0C0,  // ScrollBar
    0x808000,  // Background
    0x800000,  // ActiveCaption
    0x808080,  // InactiveCaption
    0xC0C0C0,  // Menu
    0xFFFFFF,  // Window
    0x000000,  // WindowFrame
    0x000000,  // MenuText
    0x000000,  // WindowText
    0xFFFFFF,  // CaptionText
    0xC0C0C0,  // ActiveBorder
    0xC0C0C0,  // InactiveBorder
    0x808080,  // AppWorkSpace
    0x800000,  // Highlight
    0xFFFFFF,  // HighlightText
    0xC0C0C0,  // BtnFace
    0x808080,  // BtnShadow
    0x808080,  // GrayText
    0x000000,  // BtnText
    0xC0C0C0,  // InactiveCaptionText
    0xFFFFFF,  // BtnHighlight
    0x000000,  // 3DDkShadow
    0xC0C0C0,  // 3DLight
    0x000000,  // InfoText
    0xE1FFFF,  // InfoBk
};

struct TColorName {
    TColor Value;
    const char* Name;
};

// Each value appears once, so a colour has one name: clLtGray and clDkGray, being equal to
// clSilver and clGray, are written under those names. The order here is also the order
// GetColorValues reports.
constexpr TColorName kColorNames[] = {
    {clBlack, "clBlack"}, {clMaroon, "clMaroon"}, {clGreen, "clGreen"}, {clOlive, "clOlive"},
    {clNavy, "clNavy"}, {clPurple, "clPurple"}, {clTeal, "clTeal"}, {clGray, "clGray"},
    {clSilver, "clSilver"}, {clRed, "clRed"}, {clLime, "clLime"}, {clYellow, "clYellow"},
    {clBlue, "clBlue"}, {clFuchsia, "clFuchsia"}, {clAqua, "clAqua"}, {clWhite, "clWhite"},
    {clBackground, "clBackground"}, {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"}, {clMenu, "clMenu"}, {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"}, {clMenuText, "clMenuText"}, {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"}, {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"}, {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"}, {clHighlightText, "clHighlightText"}, {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"}, {clGrayText, "clGrayText"}, {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"}, {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"}, {cl3DLight, "cl3DLight"}, {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"}, {clScrollBar, "clScrollBar"}, {clNone, "clNone"},
    {clDefault, "clDefault"},
};

}  // namespace

COLORREF GetSysColor(int index) {
    if (index < 0 || index >= SystemColorCount) return 0;
    return kSystemColors[std::size_t(index)];
}

COLORREF ColorToRGB(TColor color) {
    std::int32_t v = color;
    // The sign bit marks a system colour and the low byte is its index: clBtnFace is 0x8000000F,
    // so entry 15 gives 0xC0C0C0.
    if (v < 0) return GetSysColor(v & 0xFF);
    std::uint32_t top = std::uint32_t(v) >> 24;
    // Only the marker byte is dropped: 0x02123456 becomes 0x123456.
    if (top == 0x01 || top == 0x02) return std::uint32_t(v) & 0xFFFFFF;
    return std::uint32_t(v);
}

bool ColorToIdent(TColor color, std::string& ident) {
    for (const auto& entry : kColorNames)
        if (entry.Value == color) {
            ident = entry.Name;
            return true;
        }
    return false;
}

// On failure color is left as it was, so callers must test the result before reading it.
bool IdentToColor(std::string_view ident, TColor& color) {
    for (const auto& entry : kColorNames)
        if (SameText(ident, entry.Name)) {
            color = entry.Value;
            return true;
        }
    return false;
}

std::string ColorToString(TColor color) {
    std::string ident;
    if (ColorToIdent(color, ident)) return ident;
    char buf[16];
    // The cast makes a negative value print as its bit pattern; nine characters and the terminator
    // fit the buffer.
    std::snprintf(buf, sizeof buf, "$%08X", std::uint32_t(color));
    return buf;
}

TColor StringToColor(std::string_view text) {
    TColor color;
    if (IdentToColor(Trim(text), color)) return color;
    return TColor(StrToInt(text));
}

void GetColorValues(const std::function<void(const std::string&)>& proc) {
    for (const auto& entry : kColorNames) proc(entry.Name);
}

// The pointer argument is never read; its type alone selects this overload. The description is
// built once, on the first call.
const TTypeInfo& TamarinTypeInfo(TColor*) {
    static const TTypeInfo info = [] {
        TTypeInfo t = TTypeInfo::Integer("TColor", std::numeric_limits<std::int32_t>::min(),
                                          std::numeric_limits<std::int32_t>::max());
        t.IdentToInt = [](std::string_view s) -> std::optional<std::int64_t> {
            TColor c;
            if (IdentToColor(s, c)) return std::int64_t(c);
            return std::nullopt;
        };
        t.IntToIdent = [](std::int64_t v) -> std::optional<std::string> {
            std::string s;
            // The range is tested before narrowing, since 0x1000000FF would otherwise lose its
            // upper bits and be named clRed.
            if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max() &&
                ColorToIdent(TColor(std::int32_t(v)), s))
                return s;
            return std::nullopt;
        };
        t.HexDigits = 8;
        return t;
    }();
    return info;
}

// ---- hue, luminance, saturation ------------------------------------------------

namespace {

constexpr int kHlsMax = 240;
constexpr int kRgbMax = 255;
constexpr int kUndefinedHue = kHlsMax * 2 / 3;

// One channel as a function of hue: it climbs from n1 to n2 over the first sixth (40 steps), stays
// at n2 up to 120, falls back by 160 and rests at n1. Adding half a sixth rounds the division:
// with n1 0, n2 240 and hue 20, 4820 / 40 gives 120.
int HueToChannel(int n1, int n2, int hue) {
    if (hue < 0) hue += kHlsMax;
    if (hue > kHlsMax) hue -= kHlsMax;
    if (hue < kHlsMax / 6) return n1 + ((n2 - n1) * hue + kHlsMax / 12) / (kHlsMax / 6);
    if (hue < kHlsMax / 2) return n2;
    if (hue < kHlsMax * 2 / 3) return n1 + ((n2 - n1) * (kHlsMax * 2 / 3 - hue) + kHlsMax / 12) / (kHlsMax / 6);
    return n1;
}

}  // namespace

void ColorRGBToHLS(COLORREF rgb, int& hue, int& luminance, int& saturation) {
    const int r = GetRValue(rgb), g = GetGValue(rgb), b = GetBValue(rgb);
    const int cMax = std::max({r, g, b}), cMin = std::min({r, g, b});
    luminance = ((cMax + cMin) * kHlsMax + kRgbMax) / (2 * kRgbMax);
    // Greys leave here, which also keeps span and both saturation divisors below from being zero.
    if (cMax == cMin) {
        saturation = 0;
        hue = kUndefinedHue;
        return;
    }
    const int span = cMax - cMin, sum = cMax + cMin;
    saturation = luminance <= kHlsMax / 2 ? (span * kHlsMax + sum / 2) / sum
                                          : (span * kHlsMax + (2 * kRgbMax - sum) / 2) / (2 * kRgbMax - sum);
    // Each delta is the channel's distance from the maximum, scaled to 0..40.
    const int rDelta = ((cMax - r) * (kHlsMax / 6) + span / 2) / span;
    const int gDelta = ((cMax - g) * (kHlsMax / 6) + span / 2) / span;
    const int bDelta = ((cMax - b) * (kHlsMax / 6) + span / 2) / span;
    // The largest channel picks the base hue (red 0, green 80, blue 160) and the other two move it
    // by up to 40. Magenta ties red with blue, red is tested first, and 0 - 40 wraps to 200.
    if (r == cMax) hue = bDelta - gDelta;
    else if (g == cMax) hue = kHlsMax / 3 + rDelta - bDelta;
    else hue = kHlsMax * 2 / 3 + gDelta - rDelta;
    if (hue < 0) hue += kHlsMax;
    if (hue >= kHlsMax) hue -= kHlsMax;
}

COLORREF ColorHLSToRGB(int hue, int luminance, int saturation) {
    hue = std::clamp(hue, 0, kHlsMax - 1);
    luminance = std::clamp(luminance, 0, kHlsMax);
    saturation = std::clamp(saturation, 0, kHlsMax);
    if (saturation == 0) {
        const int v = luminance * kRgbMax / kHlsMax;
        return RGB(std::uint8_t(v), std::uint8_t(v), std::uint8_t(v));
    }
    // m2 and m1 are the highest and lowest channel levels on the 240 scale. Hue 0, luminance 120,
    // saturation 240 gives 240 and 0, which the three channels below turn into pure red.
    const int m2 = luminance <= kHlsMax / 2 ? (luminance * (kHlsMax + saturation) + kHlsMax / 2) / kHlsMax
                                            : luminance + saturation - (luminance * saturation + kHlsMax / 2) / kHlsMax;
    const int m1 = 2 * luminance - m2;
    auto channel = [&](int h) {
        // The clamp comes before the cast, which would otherwise wrap an out-of-range result.
        return std::uint8_t(std::clamp((HueToChannel(m1, m2, h) * kRgbMax + kHlsMax / 2) / kHlsMax, 0, kRgbMax));
    };
    return RGB(channel(hue + kHlsMax / 3), channel(hue), channel(hue - kHlsMax / 3));
}

}  // namespace tamarin

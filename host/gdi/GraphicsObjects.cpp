/*
 * Implements the pens, brushes and fonts that hold drawing attributes and turn them into GDI
 * handles on demand. A setter that alters something the handle depends on goes through the class's
 * Change, which deletes the cached handle, clears FHandle and then fires OnChange; the next Handle
 * call builds a new one from the current fields. Attributes that belong to the device context,
 * such as pen mode and font colour, only fire OnChange. Each object owns its handle, so callers
 * must not delete it or keep it across a change. The class registrations publish the properties
 * through the same setters.
 */
#include "host/gdi/GraphicsObjects.h"

#include <cstring>

#include "host/core/StrUtils.h"
#include "host/gdi/Arithmetic.h"
#include "host/gdi/Bitmap.h"

namespace tamarin {

namespace {

struct TCharsetName {
    int Value;
    const char* Name;
};
// One table serves both directions of the conversion, so a charset added here can be both read and
// written by name.
constexpr TCharsetName kCharsets[] = {
    {ANSI_CHARSET, "ANSI_CHARSET"}, {DEFAULT_CHARSET, "DEFAULT_CHARSET"}, {SYMBOL_CHARSET, "SYMBOL_CHARSET"},
    {MAC_CHARSET, "MAC_CHARSET"}, {SHIFTJIS_CHARSET, "SHIFTJIS_CHARSET"}, {HANGEUL_CHARSET, "HANGEUL_CHARSET"},
    {JOHAB_CHARSET, "JOHAB_CHARSET"}, {GB2312_CHARSET, "GB2312_CHARSET"},
    {CHINESEBIG5_CHARSET, "CHINESEBIG5_CHARSET"}, {GREEK_CHARSET, "GREEK_CHARSET"},
    {TURKISH_CHARSET, "TURKISH_CHARSET"}, {VIETNAMESE_CHARSET, "VIETNAMESE_CHARSET"},
    {HEBREW_CHARSET, "HEBREW_CHARSET"}, {ARABIC_CHARSET, "ARABIC_CHARSET"}, {BALTIC_CHARSET, "BALTIC_CHARSET"},
    {RUSSIAN_CHARSET, "RUSSIAN_CHARSET"}, {THAI_CHARSET, "THAI_CHARSET"},
    {EASTEUROPE_CHARSET, "EASTEUROPE_CHARSET"}, {OEM_CHARSET, "OEM_CHARSET"},
};

// Takes a generic handle by reference. A typed field such as an HPEN cannot bind to it, so callers
// pass a local copy and must clear their own field themselves.
void DropHandle(HGDIOBJ& handle) {
    if (handle) DeleteObject(handle);
    handle = nullptr;
}

}  // namespace

// The pointer argument is never read; its type alone selects this overload. The record is built on
// the first call and shared afterwards.
const TTypeInfo& TamarinTypeInfo(TFontCharset*) {
    static const TTypeInfo info = [] {
        TTypeInfo t = TTypeInfo::Integer("TFontCharset", 0, 255);
        t.IdentToInt = [](std::string_view s) -> std::optional<std::int64_t> {
            for (const auto& c : kCharsets)
                if (SameText(s, c.Name)) return c.Value;
            // A value or name outside the table gives no result rather than an error: 2 becomes
            // SYMBOL_CHARSET, while 3 has no name.
            return std::nullopt;
        };
        t.IntToIdent = [](std::int64_t v) -> std::optional<std::string> {
            for (const auto& c : kCharsets)
                if (c.Value == v) return std::string(c.Name);
            return std::nullopt;
        };
        return t;
    }();
    return info;
}

int PenModeToRop2(TPenMode mode) {
    // Indexed by TPenMode, so the order must follow that enum and not the numeric order of the R2
    // codes. For example pmXor, at index 14, gives R2_XORPEN, which is 7.
    static constexpr int kRop2[] = {R2_BLACK,       R2_WHITE,       R2_NOP,         R2_NOT,
                                    R2_COPYPEN,     R2_NOTCOPYPEN,  R2_MERGEPENNOT, R2_MASKPENNOT,
                                    R2_MERGENOTPEN, R2_MASKNOTPEN,  R2_MERGEPEN,    R2_NOTMERGEPEN,
                                    R2_MASKPEN,     R2_NOTMASKPEN,  R2_XORPEN,      R2_NOTXORPEN};
    int i = int(mode);
    // A mode outside the 16 known ones draws as a plain copy.
    return i >= 0 && i < 16 ? kRop2[i] : R2_COPYPEN;
}

void TGraphicsObject::Changed() {
    if (OnChange) OnChange(this);
}

// ---- TPen ------------------------------------------------------------------

TPen::~TPen() {
    // Destruction releases the handle directly instead of calling Change, so no OnChange fires for
    // a dying object.
    HGDIOBJ h = FHandle;
    DropHandle(h);
}

void TPen::Change() {
    HGDIOBJ h = FHandle;
    DropHandle(h);
    FHandle = nullptr;
    // Fired last, so a listener that asks for Handle gets one built from the new values and not
    // the deleted one.
    Changed();
}

void TPen::SetColor(TColor value) {
    if (value == FColor) return;
    FColor = value;
    Change();
}
void TPen::SetWidth(int value) {
    // A negative width is ignored, not clamped. Zero is accepted, and TPenObject later treats it
    // as 1.
    if (value == FWidth || value < 0) return;
    FWidth = value;
    Change();
}
void TPen::SetStyle(TPenStyle value) {
    if (value == FStyle) return;
    FStyle = value;
    Change();
}
void TPen::SetMode(TPenMode value) {
    if (value == FMode) return;
    FMode = value;
    Changed();  // the mode is a DC setting, not part of the handle
}

HPEN TPen::Handle() {
    if (!FHandle) {
        // Indexed by TPenStyle, so both lists must keep the same order; psClear maps to PS_NULL.
        static constexpr int kStyles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL,
                                          PS_INSIDEFRAME};
        // If creation yields null, nothing is cached and the next call tries again.
        FHandle = CreatePen(kStyles[int(FStyle)], FWidth, ColorToRGB(FColor));
    }
    return FHandle;
}

void TPen::Assign(TPersistent* Source) {
    if (auto* p = dynamic_cast<TPen*>(Source)) {
        // The fields are copied directly instead of through the setters, so the handle is dropped
        // and OnChange fires once, not once per property.
        FColor = p->FColor;
        FWidth = p->FWidth;
        FStyle = p->FStyle;
        FMode = p->FMode;
        Change();
        return;
    }
    TGraphicsObject::Assign(Source);
}

TAMARIN_REGISTER_CLASS(TGraphicsObject) {}

TAMARIN_REGISTER_CLASS(TPen) {
    // The defaults here match the initial field values in the class, so change the two together.
    published.add("Color", &TPen::Color, &TPen::SetColor).Default(clBlack);
    published.add("Mode", &TPen::Mode, &TPen::SetMode).Default(pmCopy);
    published.add("Style", &TPen::Style, &TPen::SetStyle).Default(psSolid);
    published.add("Width", &TPen::Width, &TPen::SetWidth).Default(1);
}

// ---- TBrush ----------------------------------------------------------------

TBrush::TBrush() = default;

TBrush::~TBrush() {
    HGDIOBJ h = FHandle;
    DropHandle(h);
}

void TBrush::Change() {
    HGDIOBJ h = FHandle;
    DropHandle(h);
    FHandle = nullptr;
    Changed();
}

void TBrush::SetColor(TColor value) {
    // A clear brush goes on even when the colour is unchanged, because setting a colour also makes
    // it solid again.
    if (value == FColor && FStyle != bsClear) return;
    FColor = value;
    if (FStyle == bsClear) FStyle = bsSolid;
    Change();
}

void TBrush::SetStyle(TBrushStyle value) {
    // Setting the current style still has an effect while a pattern bitmap is present: it removes
    // the bitmap, which would otherwise override the style in Handle.
    if (value == FStyle && !FBitmap) return;
    FStyle = value;
    FBitmap.reset();
    Change();
}

void TBrush::SetBitmap(TBitmap* value) {
    if (value && !value->Empty()) {
        // The copy is complete before the old bitmap is released, so passing the brush's own
        // Bitmap() works. An empty bitmap counts as null and clears the pattern.
        auto copy = std::make_unique<TBitmap>();
        copy->Assign(value);
        FBitmap = std::move(copy);
    } else {
        FBitmap.reset();
    }
    Change();
}

HBRUSH TBrush::Handle() {
    if (!FHandle) {
        // The pattern wins over style and colour; these matter only when there is no bitmap.
        if (FBitmap) FHandle = CreatePatternBrush(FBitmap->Handle());
        else if (FStyle == bsSolid) FHandle = CreateSolidBrush(ColorToRGB(FColor));
        else if (FStyle == bsClear) FHandle = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
        else FHandle = CreateHatchBrush(int(FStyle) - int(bsHorizontal), ColorToRGB(FColor));
    }
    return FHandle;
}

void TBrush::Assign(TPersistent* Source) {
    if (auto* b = dynamic_cast<TBrush*>(Source)) {
        FColor = b->FColor;
        FStyle = b->FStyle;
        if (b->FBitmap) {
            FBitmap = std::make_unique<TBitmap>();
            FBitmap->Assign(b->FBitmap.get());
        } else {
            FBitmap.reset();
        }
        Change();
        return;
    }
    TGraphicsObject::Assign(Source);
}

TAMARIN_REGISTER_CLASS(TBrush) {
    published.add("Color", &TBrush::Color, &TBrush::SetColor).Default(clWhite);
    published.add("Style", &TBrush::Style, &TBrush::SetStyle).Default(bsSolid);
}

// ---- TFont -----------------------------------------------------------------

TFont::~TFont() {
    HGDIOBJ h = FHandle;
    DropHandle(h);
}

void TFont::Change() {
    HGDIOBJ h = FHandle;
    DropHandle(h);
    FHandle = nullptr;
    Changed();
}

void TFont::SetName(const std::string& value) {
    // An empty name is ignored, so the font keeps its previous face.
    if (value.empty() || value == FName) return;
    FName = value;
    Change();
}

// The sign flips because a negative height means character height: -16 pixels at 96 per inch gives
// 12 points. A positive cell height therefore reads as a negative size.
int TFont::Size() const { return -MulDiv(FHeight, 72, FPixelsPerInch); }
void TFont::SetSize(int value) { SetHeight(-MulDiv(value, FPixelsPerInch, 72)); }

void TFont::SetHeight(int value) {
    if (value == FHeight) return;
    FHeight = value;
    Change();
}
void TFont::SetStyle(TFontStyles value) {
    if (value == FStyle) return;
    FStyle = value;
    Change();
}
void TFont::SetColor(TColor value) {
    if (value == FColor) return;
    FColor = value;
    Changed();  // the colour is the DC's text colour, not part of the handle
}
void TFont::SetCharset(TFontCharset value) {
    if (value == FCharset) return;
    FCharset = value;
    Change();
}
void TFont::SetPitch(TFontPitch value) {
    if (value == FPitch) return;
    FPitch = value;
    Change();
}
void TFont::SetQuality(TFontQuality value) {
    if (value == FQuality) return;
    FQuality = value;
    Change();
}

LOGFONT TFont::LogFont() const {
    LOGFONT log;
    log.lfHeight = FHeight;
    log.lfWeight = FStyle.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
    log.lfItalic = FStyle.Contains(fsItalic);
    log.lfUnderline = FStyle.Contains(fsUnderline);
    log.lfStrikeOut = FStyle.Contains(fsStrikeOut);
    log.lfCharSet = BYTE(FCharset);
    log.lfQuality = BYTE(FQuality);
    // Mapped by name because the orders differ: fpVariable comes before fpFixed, but FIXED_PITCH
    // is 1 and VARIABLE_PITCH is 2.
    log.lfPitchAndFamily = FPitch == fpFixed ? FIXED_PITCH : FPitch == fpVariable ? VARIABLE_PITCH : DEFAULT_PITCH;
    // Copies at most 31 characters; the array starts zeroed, so its last byte remains the
    // terminator and longer names are cut.
    std::strncpy(log.lfFaceName, FName.c_str(), LF_FACESIZE - 1);
    return log;
}

HFONT TFont::Handle() {
    if (!FHandle) {
        LOGFONT log = LogFont();
        FHandle = CreateFontIndirect(&log);
    }
    return FHandle;
}

void TFont::Assign(TPersistent* Source) {
    if (auto* f = dynamic_cast<TFont*>(Source)) {
        FName = f->FName;
        // Rescales the height so the point size survives a change of resolution, while this font
        // keeps its own PixelsPerInch. A height of -11 at 96 becomes -14 at 120.
        FHeight = MulDiv(f->FHeight, FPixelsPerInch, f->FPixelsPerInch);
        FStyle = f->FStyle;
        FColor = f->FColor;
        FCharset = f->FCharset;
        FPitch = f->FPitch;
        FQuality = f->FQuality;
        Change();
        return;
    }
    TGraphicsObject::Assign(Source);
}

TAMARIN_REGISTER_CLASS(TFont) {
    published.add("Charset", &TFont::Charset, &TFont::SetCharset).NoDefault();
    published.add("Color", &TFont::Color, &TFont::SetColor).NoDefault();
    published.add("Height", &TFont::Height, &TFont::SetHeight).NoDefault();
    published.add("Name", &TFont::Name, &TFont::SetName).NoDefault();
    published.add("Pitch", &TFont::Pitch, &TFont::SetPitch).Default(fpDefault);
    // Size is computed from Height, so it is not stored; Height carries the value.
    published.add("Size", &TFont::Size, &TFont::SetSize).Stored(false);
    published.add("Style", &TFont::Style, &TFont::SetStyle).NoDefault();
    published.add("Quality", &TFont::Quality, &TFont::SetQuality).Default(fqDefault);
}

}  // namespace tamarin

/*
 * Shows a modal form for choosing a colour and carries the result to and from the dialog's
 * properties. Swatch clicks, arrow keys, picture drags and typed numbers end in
 * TColorDialogForm::SetCurrent, which stores FColor and refreshes the preview, edits and pictures.
 * The grids and pictures report user choices through OnChange and OnPick, while SetItemIndex and
 * SetHLS stay silent, so handlers can call them without loops. Setup has to run before the form is
 * used, since it creates the controls.
 */
#include "host/dialogs/ColorDialog.h"

#include <algorithm>
#include <cstdio>

#include "host/core/StrUtils.h"
#include "host/vcl/Application.h"
#include "host/vcl/ControlMessages.h"
#include "host/stdctrls/ExtPanel.h"
#include "host/stdctrls/StdButtons.h"
#include "host/stdctrls/StdEdit.h"
#include "host/stdctrls/StdLabel.h"

namespace tamarin {

namespace {

constexpr int CustomCount = 16;

TColor Rgb(int r, int g, int b) { return TColor(RGB(r, g, b)); }

std::string CustomName(int i) { return std::string("Color") + char('A' + i); }

// A custom colour as its colour value in hexadecimal: blue, green, red.
std::string HexRgb(TColor c) {
    // The mask keeps the text to six digits plus terminator. Rgb(255, 128, 0) has red in the low
    // byte and gives 0080FF.
    char text[8];
    std::snprintf(text, sizeof text, "%06X", unsigned(ColorToRGB(c) & 0xFFFFFF));
    return text;
}

bool ParseHexRgb(const std::string& s, TColor& out) {
    const std::string t = Trim(s);
    // Tested before stoul, which would throw on text without digits and accept a sign or 0x
    // prefix. On false, out stays untouched, so ReadCustomColors keeps its white.
    if (t.size() != 6 || t.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
    out = TColor(std::stoul(t, nullptr, 16));
    return true;
}

}  // namespace

const std::array<TColor, 48>& BasicColors() {
    // Built on the first call, then shared. The table is written red first but a TColor has red in
    // its low byte, so 0xFF8040 becomes Rgb(255, 128, 64), which is 0x4080FF.
    static const std::array<TColor, 48> colors = [] {
        const unsigned rgb[48] = {
            0xFF8080, 0xFFFF80, 0x80FF80, 0x00FF80, 0x80FFFF, 0x0080FF, 0xFF80C0, 0xFF80FF,
            0xFF0000, 0xFFFF00, 0x80FF00, 0x00FF40, 0x00FFFF, 0x0080C0, 0x8080C0, 0xFF00FF,
            0x804040, 0xFF8040, 0x00FF00, 0x008080, 0x004080, 0x8080FF, 0x800040, 0xFF0080,
            0x800000, 0xFF8000, 0x008000, 0x008040, 0x0000FF, 0x0000A0, 0x800080, 0x8000FF,
            0x400000, 0x804000, 0x004000, 0x004040, 0x000080, 0x000040, 0x400040, 0x400080,
            0x000000, 0x808000, 0x808040, 0x808080, 0x408080, 0xC0C0C0, 0x400040, 0xFFFFFF,
        };
        std::array<TColor, 48> out{};
        for (int i = 0; i < 48; ++i) out[std::size_t(i)] = Rgb(int(rgb[i] >> 16), int(rgb[i] >> 8) & 0xFF, int(rgb[i]) & 0xFF);
        return out;
    }();
    return colors;
}

// ---- TColorSwatchGrid ------------------------------------------------------------

TColorSwatchGrid::TColorSwatchGrid(TComponent* AOwner) : TCustomControl(AOwner) {
    SetTabStop(true);
    SetColor(clBtnFace);
}

// Replaces the colours and resizes the control to fit. The layout divides by FColumns, hence at
// least one column; the choice is dropped because its index belonged to the old list.
void TColorSwatchGrid::SetGrid(int columns, std::vector<TColor> colors) {
    FColumns = std::max(1, columns);
    FColors = std::move(colors);
    FItemIndex = -1;
    // Rounds up to count a part-filled last row: 48 colours in 8 columns give 55 / 8 = 6 rows, so
    // 204 by 130 pixels including two-pixel margins.
    const int rows = (Count() + FColumns - 1) / FColumns;
    SetBounds(Left(), Top(), FColumns * CellWidth + 4, rows * CellHeight + 4);
    Invalidate();
}

void TColorSwatchGrid::SetColorAt(int index, TColor color) {
    if (index < 0 || index >= Count()) return;
    FColors[std::size_t(index)] = color;
    Invalidate();
}

// An index outside the list means no choice. OnChange is not called, so the form can clear one
// grid from the other's handler without a second change.
void TColorSwatchGrid::SetItemIndex(int value) {
    if (value < -1 || value >= Count()) value = -1;
    if (value == FItemIndex) return;
    FItemIndex = value;
    Invalidate();
}

// Compares resolved RGB values, so a system colour can match a plain one. The first duplicate
// wins: 0x400040 is at 38 and 46 of the basic colours and gives 38.
int TColorSwatchGrid::IndexOf(TColor color) const {
    const COLORREF wanted = ColorToRGB(color);
    for (int i = 0; i < Count(); ++i)
        if (ColorToRGB(FColors[std::size_t(i)]) == wanted) return i;
    return -1;
}

// With eight columns, swatch 9 is in column 1, row 1: its cell starts at 27, 23 and the swatch
// covers 30, 26 to 49, 41.
TRect TColorSwatchGrid::SwatchRect(int index) const {
    const int x = 2 + (index % FColumns) * CellWidth, y = 2 + (index / FColumns) * CellHeight;
    return {x + 3, y + 3, x + CellWidth - 3, y + CellHeight - 3};
}

void TColorSwatchGrid::Paint() {
    TCanvas* c = Canvas();
    c->Brush()->SetColor(Color());
    c->FillRect(ClientRect());
    for (int i = 0; i < Count(); ++i) {
        TRect r = SwatchRect(i);
        TRect frame{r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1};
        Frame3D(c, frame, clBtnShadow, clBtnHighlight, 1);
        c->Brush()->SetColor(FColors[std::size_t(i)]);
        c->FillRect(r);
    }
    // The outer margin leaves room for the focus rectangle: swatch 0 starts at x = 5, its mark at
    // 2 and its focus rectangle at 0.
    if (FItemIndex >= 0) {
        const TRect r = SwatchRect(FItemIndex);
        TRect mark{r.Left - 3, r.Top - 3, r.Right + 3, r.Bottom + 3};
        Frame3D(c, mark, clBlack, clBlack, 2);
        if (Focused()) {
            c->Brush()->SetColor(Color());
            c->DrawFocusRect({r.Left - 5, r.Top - 5, r.Right + 5, r.Bottom + 5});
        }
    }
}

void TColorSwatchGrid::ChooseByUser(int index) {
    if (index < 0 || index >= Count()) return;
    SetItemIndex(index);
    if (OnChange) OnChange(this);
}

void TColorSwatchGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (CanFocus()) SetFocus();
    if (Button == mbLeft) {
        const int col = (X - 2) / CellWidth, row = (Y - 2) / CellHeight;
        // X and Y are tested too because division rounds towards zero, so X = 0 would count as
        // column 0. The column test stops the right margin from choosing in the next row: with
        // eight columns, X = 203 gives column 8.
        if (X >= 2 && Y >= 2 && col < FColumns) ChooseByUser(row * FColumns + col);
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TColorSwatchGrid::KeyDown(WORD& Key, TShiftState Shift) {
    const int at = FItemIndex < 0 ? 0 : FItemIndex;
    // Stays -1 for other keys, which reach the base class unchanged. An arrow at the grid's edge
    // keeps the present index, but is still used up and reported.
    int to = -1;
    switch (Key) {
        case VK_LEFT: to = at % FColumns ? at - 1 : at; break;
        case VK_RIGHT: to = at % FColumns < FColumns - 1 && at + 1 < Count() ? at + 1 : at; break;
        case VK_UP: to = at >= FColumns ? at - FColumns : at; break;
        case VK_DOWN: to = at + FColumns < Count() ? at + FColumns : at; break;
        default: break;
    }
    if (to >= 0) {
        if (FItemIndex < 0) to = 0;  // the first arrow picks the first swatch
        ChooseByUser(to);
        Key = 0;
    }
    TCustomControl::KeyDown(Key, Shift);
}

void TColorSwatchGrid::DoEnter() {
    Invalidate();
    TCustomControl::DoEnter();
}

void TColorSwatchGrid::DoExit() {
    Invalidate();
    TCustomControl::DoExit();
}

void TColorSwatchGrid::Dispatch(TMessage& Message) {
    // Without this answer, dialog keyboard handling would use the arrows to move between controls
    // and KeyDown would not get them.
    if (Message.Msg == WM_GETDLGCODE) {
        Message.Result = DLGC_WANTARROWS;
        return;
    }
    TCustomControl::Dispatch(Message);
}

// ---- TColorDialogForm ------------------------------------------------------------

// ---- TColorSpacePicture -----------------------------------------------------------

TColorSpacePicture::TColorSpacePicture(TComponent* AOwner) : TGraphicControl(AOwner) {
    // Paint covers the whole client area, so no background is needed behind it. Mouse capture lets
    // a drag continue outside the picture.
    FControlStyle.Include(csOpaque);
    FControlStyle.Include(csCaptureMouse);
}

void TColorSpacePicture::SetKind(TKind value) {
    FKind = value;
    Invalidate();
}

void TColorSpacePicture::SetHLS(int hue, int luminance, int saturation) {
    if (hue == FHue && luminance == FLum && saturation == FSat) return;
    FHue = hue;
    FLum = luminance;
    FSat = saturation;
    Invalidate();
}

namespace {

// The inner area of a picture (inside its one-pixel sunken edge).
TRect PictureArea(const TControl& c) { return {1, 1, std::max(1, c.Width() - 1), std::max(1, c.Height() - 1)}; }

// Pixel 0 .. pixels - 1 against value 0 .. top, both ways rounded, so that a
// pixel's value leads back to that pixel.
int ValueAt(int pixel, int pixels, int top) {
    // The last pixel stands for top itself. In an area 178 pixels wide, pixel 100 gives (23900 +
    // 88) / 177 = 135, and PixelOf turns 135 into (23895 + 119) / 239 = 100 again. The minimum of
    // 1 avoids division by zero.
    const int span = std::max(1, pixels - 1);
    return (pixel * top + span / 2) / span;
}
int PixelOf(int value, int pixels, int top) {
    const int span = std::max(1, pixels - 1);
    return (value * span + top / 2) / top;
}

}  // namespace

TPoint TColorSpacePicture::SpectrumPoint(int hue, int saturation) const {
    const TRect a = PictureArea(*this);
    const int w = a.Right - a.Left, h = a.Bottom - a.Top;
    return {a.Left + PixelOf(hue, w, 239), a.Top + PixelOf(240 - saturation, h, 240)};
}

int TColorSpacePicture::LuminanceY(int luminance) const {
    const TRect a = PictureArea(*this);
    return a.Top + PixelOf(240 - luminance, a.Bottom - a.Top, 240);
}

void TColorSpacePicture::Paint() {
    TCanvas* c = Canvas();
    const TRect a = PictureArea(*this);
    const int w = a.Right - a.Left, h = a.Bottom - a.Top;
    TRect edge = ClientRect();
    DrawEdge(c->Handle(), &edge, BDR_SUNKENOUTER, BF_RECT);
    if (FKind == TKind::Spectrum) {
        // The pixels depend only on the area's size, as luminance is fixed at 120. A new hue or
        // saturation just moves the cross, so the bitmap can be kept.
        if (!FSpectrum || FSpectrum->Width() != w || FSpectrum->Height() != h) {
            FSpectrum = std::make_unique<TBitmap>(w, h);
            TSurface& px = FSpectrum->MutableSurface();
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    px.At(x, y) = ColorHLSToRGB(ValueAt(x, w, 239), 120, 240 - ValueAt(y, h, 240));
        }
        c->Draw(a.Left, a.Top, FSpectrum.get());
        // A cross of four short arms round the point, in black.
        const TPoint p = SpectrumPoint(FHue, FSat);
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(clBlack);
        for (int d = 3; d <= 7; ++d) {
            c->FillRect({p.x - d, p.y, p.x - d + 1, p.y + 1});
            c->FillRect({p.x + d, p.y, p.x + d + 1, p.y + 1});
            c->FillRect({p.x, p.y - d, p.x + 1, p.y - d + 1});
            c->FillRect({p.x, p.y + d, p.x + 1, p.y + d + 1});
        }
        return;
    }
    c->Brush()->SetStyle(bsSolid);
    // Redrawn at each paint because the colours follow hue and saturation. Six columns at the
    // right are left for the mark.
    for (int y = 0; y < h; ++y) {
        c->Brush()->SetColor(TColor(ColorHLSToRGB(FHue, 240 - ValueAt(y, h, 240), FSat)));
        c->FillRect({a.Left, a.Top + y, a.Right - 6, a.Top + y + 1});
    }
    // The mark: a small black triangle at the right edge, pointing left.
    c->Brush()->SetColor(clBtnFace);
    c->FillRect({a.Right - 6, a.Top, a.Right, a.Bottom});
    c->Brush()->SetColor(clBlack);
    const int y = LuminanceY(FLum);
    // Column i is 2 * i + 1 pixels high, so 1, 3, 5 and 7 from the tip, which sits on the current
    // luminance's row.
    for (int i = 0; i < 4; ++i) c->FillRect({a.Right - 5 + i, y - i, a.Right - 4 + i, y + i + 1});
}

// A point outside the area, as in a drag, counts as the nearest edge. The new values are stored
// before OnPick because its handler reads them from the picture.
void TColorSpacePicture::PickAt(int X, int Y) {
    const TRect a = PictureArea(*this);
    const int w = a.Right - a.Left, h = a.Bottom - a.Top;
    const int x = std::clamp(X - a.Left, 0, w - 1), y = std::clamp(Y - a.Top, 0, h - 1);
    if (FKind == TKind::Spectrum)
        SetHLS(ValueAt(x, w, 239), FLum, 240 - ValueAt(y, h, 240));
    else
        SetHLS(FHue, 240 - ValueAt(y, h, 240), FSat);
    if (OnPick) OnPick(this);
}

void TColorSpacePicture::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    inherited::MouseDown(Button, Shift, X, Y);
    if (Button == mbLeft) PickAt(X, Y);
}

void TColorSpacePicture::MouseMove(TShiftState Shift, int X, int Y) {
    inherited::MouseMove(Shift, X, Y);
    // The capture test ignores drags that began on another control and only pass over this one.
    if (Shift.Contains(ssLeft) && MouseCapture()) PickAt(X, Y);
}

TColorDialogForm::TColorDialogForm(TComponent* AOwner) : TForm(AOwner) {
    SetDialogFrame(*this);
}

TEdit* TColorDialogForm::AddChannel(const std::string& name, const std::string& caption, int left, int top,
                                    TSource group) {
    TLabel* label = AddDialogLabel(this, this, name + "Label", caption, left, top + 4);
    auto* edit = new TEdit(this);
    edit->SetName(name + "Edit");
    edit->SetBounds(left + 50, top, 44, 21);
    edit->SetMaxLength(3);
    edit->SetParent(this);
    edit->OnChange = [this, group](TObject*) { EditChanged(group); };
    label->SetFocusControl(edit);
    FFullPart.push_back(label);
    FFullPart.push_back(edit);
    return edit;
}

// The order matters: controls are created, those in FFullPart hidden, and only then the colour
// set, because SetCurrent writes to the preview, edits and pictures. Call it once per form, as
// each call adds controls.
void TColorDialogForm::Setup(const std::string& caption, TColor color, const std::vector<TColor>& custom,
                             TColorDialogOptions options, int helpContext) {
    SetName("ColorDialogForm");
    SetCaption(caption);
    SetClientWidthValue(CollapsedWidth);
    SetClientHeightValue(292);

    AddDialogLabel(this, this, "BasicLabel", "&Basic colors:", 6, 6)->SetFocusControl(FBasic = new TColorSwatchGrid(this));
    FBasic->SetName("BasicColorsGrid");
    FBasic->SetLeft(6);
    FBasic->SetTop(22);
    FBasic->SetParent(this);
    FBasic->SetGrid(8, {BasicColors().begin(), BasicColors().end()});
    AddDialogLabel(this, this, "CustomLabel", "&Custom colors:", 6, 158)->SetFocusControl(FCustom = new TColorSwatchGrid(this));
    FCustom->SetName("CustomColorsGrid");
    FCustom->SetLeft(6);
    FCustom->SetTop(174);
    FCustom->SetParent(this);
    std::vector<TColor> customs(custom);
    // A short list is filled up with white and a long one cut, because TakeResult reads exactly
    // sixteen back.
    customs.resize(CustomCount, clWhite);
    FCustom->SetGrid(8, customs);
    FBasic->OnChange = [this](TObject*) {
        FCustom->SetItemIndex(-1);
        SetCurrent(FBasic->ColorAt(FBasic->ItemIndex()), TSource::Choice);
    };
    FCustom->OnChange = [this](TObject*) {
        FBasic->SetItemIndex(-1);
        SetCurrent(FCustom->ColorAt(FCustom->ItemIndex()), TSource::Choice);
    };
    auto confirmOnDoubleClick = [this](TObject*) { SetModalResult(mrOk); };
    FBasic->OnDblClick = confirmOnDoubleClick;
    FCustom->OnDblClick = confirmOnDoubleClick;

    FDefine = AddDialogButton(this, this, "DefineButton", "&Define Custom Colors >>", {6, 226, 216, 249});
    FDefine->SetEnabled(!options.Contains(cdPreventFullOpen));
    FDefine->OnClick = [this](TObject*) { OpenFully(); };
    TButton* ok = AddDialogButton(this, this, "OKButton", "OK", {6, 262, 72, 285}, mrOk);
    ok->SetDefault(true);
    AddDialogButton(this, this, "CancelButton", "Cancel", {78, 262, 144, 285}, mrCancel)->SetCancel(true);
    if (options.Contains(cdShowHelp))
        AddDialogButton(this, this, "HelpButton", "&Help", {150, 262, 216, 285})->OnClick = [helpContext](TObject*) {
            ShowDialogHelp(helpContext);
        };

    FPreview = new TPanel(this);
    FPreview->SetName("ColorPreview");
    FPreview->SetCaption("");
    FPreview->SetBevelOuter(bvLowered);
    FPreview->SetBounds(232, 94, 100, 30);
    FPreview->SetParent(this);
    FFullPart.push_back(FPreview);
    FFullPart.push_back(AddDialogLabel(this, this, "PreviewLabel", "Color", 340, 102));
    FSpectrum = new TColorSpacePicture(this);
    FSpectrum->SetName("SpectrumPicture");
    FSpectrum->SetBounds(232, 6, 180, 84);
    FSpectrum->SetParent(this);
    FLumBar = new TColorSpacePicture(this);
    FLumBar->SetName("LuminancePicture");
    FLumBar->SetKind(TColorSpacePicture::TKind::Luminance);
    FLumBar->SetBounds(418, 6, 22, 84);
    FLumBar->SetParent(this);
    FFullPart.push_back(FSpectrum);
    FFullPart.push_back(FLumBar);
    // The picked point goes along with the colour. At luminance 0, for instance, every hue gives
    // black, and converting black back would lose the hue and saturation.
    auto picked = [this](TColorSpacePicture* p) {
        FBasic->SetItemIndex(-1);
        FCustom->SetItemIndex(-1);
        const THls hls{p->Hue(), p->Luminance(), p->Saturation()};
        SetCurrent(TColor(ColorHLSToRGB(hls.Hue, hls.Lum, hls.Sat)), TSource::Picture, &hls);
    };
    FSpectrum->OnPick = picked;
    FLumBar->OnPick = picked;
    FHue = AddChannel("Hue", "Hu&e:", 232, 130, TSource::HlsEdits);
    FSat = AddChannel("Sat", "&Sat:", 232, 158, TSource::HlsEdits);
    FLum = AddChannel("Lum", "&Lum:", 232, 186, TSource::HlsEdits);
    FRed = AddChannel("Red", "&Red:", 330, 130, TSource::RgbEdits);
    FGreen = AddChannel("Green", "&Green:", 330, 158, TSource::RgbEdits);
    FBlue = AddChannel("Blue", "Bl&ue:", 330, 186, TSource::RgbEdits);
    FAddCustom = AddDialogButton(this, this, "AddCustomButton", "&Add to Custom Colors", {232, 226, 440, 249});
    FAddCustom->OnClick = [this](TObject*) {
        // With no custom swatch chosen, the first is overwritten. The index then wraps, (15 + 1) %
        // 16 = 0, and FColor is unchanged because SetItemIndex is silent.
        const int slot = FCustom->ItemIndex() >= 0 ? FCustom->ItemIndex() : 0;
        FCustom->SetColorAt(slot, FColor);
        FCustom->SetItemIndex((slot + 1) % CustomCount);  // the next one to fill
    };
    FFullPart.push_back(FAddCustom);

    for (TControl* c : FFullPart) c->SetVisible(false);

    // A system colour is resolved first, so OK without a change returns its plain RGB value. The
    // custom grid is searched only if the basic one has no match, so at most one swatch starts
    // marked.
    const TColor rgb = TColor(ColorToRGB(color));
    FBasic->SetItemIndex(FBasic->IndexOf(rgb));
    if (FBasic->ItemIndex() < 0) FCustom->SetItemIndex(FCustom->IndexOf(rgb));
    SetCurrent(rgb, TSource::Choice);
    if (options.Contains(cdFullOpen) && !options.Contains(cdPreventFullOpen)) OpenFully();
    SetActiveControl(FCustom->ItemIndex() >= 0 ? FCustom : FBasic);
}

void TColorDialogForm::OpenFully() {
    if (FFullOpen) return;
    FFullOpen = true;
    SetClientWidthValue(FullWidth);
    for (TControl* c : FFullPart) c->SetVisible(true);
    // The focus moves before the button is disabled, and after the loop above, since a hidden edit
    // could not take it.
    if (FDefine->Focused()) FRed->SetFocus();
    FDefine->SetEnabled(false);
}

std::vector<TColor> TColorDialogForm::CustomColors() const {
    std::vector<TColor> out;
    for (int i = 0; i < FCustom->Count(); ++i) out.push_back(FCustom->ColorAt(i));
    return out;
}

// The group being typed in is skipped, so its text is not rewritten under the user: 999 typed for
// red stays there while the colour uses 255.
void TColorDialogForm::SetCurrent(TColor color, TSource source, const THls* hls) {
    FColor = color;
    FPreview->SetColor(color);
    // Setting an edit's text calls its OnChange. Without this flag, EditChanged would run after
    // the first new number and mix it with the old values of the other two.
    FUpdating = true;
    const COLORREF v = ColorToRGB(color);
    if (source != TSource::RgbEdits) {
        FRed->SetText(IntToStr(GetRValue(v)));
        FGreen->SetText(IntToStr(GetGValue(v)));
        FBlue->SetText(IntToStr(GetBValue(v)));
    }
    THls shown{};
    if (hls) shown = *hls;
    else ColorRGBToHLS(v, shown.Hue, shown.Lum, shown.Sat);
    if (source != TSource::HlsEdits) {
        FHue->SetText(IntToStr(shown.Hue));
        FSat->SetText(IntToStr(shown.Sat));
        FLum->SetText(IntToStr(shown.Lum));
    }
    FSpectrum->SetHLS(shown.Hue, shown.Lum, shown.Sat);
    FLumBar->SetHLS(shown.Hue, shown.Lum, shown.Sat);
    FUpdating = false;
}

void TColorDialogForm::EditChanged(TSource group) {
    if (FUpdating) return;
    const bool hls = group == TSource::HlsEdits;
    // Read as hue, saturation, luminance, but THls has luminance second, hence value[2] before
    // value[1] below: 300, 200, 120 becomes hue 239, luminance 120, saturation 200.
    TEdit* edits[3] = {hls ? FHue : FRed, hls ? FSat : FGreen, hls ? FLum : FBlue};
    int value[3];
    for (int i = 0; i < 3; ++i) {
        const std::string t = Trim(edits[i]->Text());
        // One empty edit leaves the colour as it was. A minus sign is refused too, so only upper
        // limits are needed below.
        if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos) return;  // not a number yet
        value[i] = StrToIntDef(t, 0);
    }
    FBasic->SetItemIndex(-1);
    FCustom->SetItemIndex(-1);
    if (hls) {
        const THls typed{std::min(239, value[0]), std::min(240, value[2]), std::min(240, value[1])};
        SetCurrent(TColor(ColorHLSToRGB(typed.Hue, typed.Lum, typed.Sat)), group, &typed);
    } else {
        SetCurrent(Rgb(std::min(255, value[0]), std::min(255, value[1]), std::min(255, value[2])), group);
    }
}

// ---- TColorDialog ---------------------------------------------------------------

TColorDialog::TColorDialog(TComponent* AOwner) : TCommonDialog(AOwner), FCustomColors(std::make_unique<TStringList>()) {}

TColorDialog::~TColorDialog() = default;

std::vector<TColor> TColorDialog::ReadCustomColors() const {
    std::vector<TColor> colors(CustomCount, clWhite);
    for (int i = 0; i < CustomCount; ++i) {
        // Set by ParseHexRgb only on success, and read only then.
        TColor c;
        if (ParseHexRgb(FCustomColors->Values(CustomName(i)), c)) colors[std::size_t(i)] = c;
    }
    return colors;
}

TForm* TColorDialog::CreateDialogForm() {
    // Held here so that an exception in Setup frees the form; release then hands it to the caller.
    auto form = std::make_unique<TColorDialogForm>(Application);
    form->Setup(EffectiveTitle(), FColor, ReadCustomColors(), FOptions, HelpContext());
    return form.release();
}

// Reached only after OK, so Cancel leaves both properties alone. BeginUpdate and EndUpdate group
// the sixteen line changes into one notification.
bool TColorDialog::TakeResult(TForm* form) {
    auto* f = As<TColorDialogForm>(form);
    FColor = f->CurrentColor();
    const std::vector<TColor> custom = f->CustomColors();
    FCustomColors->BeginUpdate();
    for (int i = 0; i < CustomCount; ++i) FCustomColors->SetValues(CustomName(i), HexRgb(custom[std::size_t(i)]));
    FCustomColors->EndUpdate();
    return true;
}

TAMARIN_REGISTER_CLASS(TColorSwatchGrid) {}
TAMARIN_REGISTER_CLASS(TColorSpacePicture) {}
TAMARIN_REGISTER_CLASS(TColorDialogForm) {}

TAMARIN_REGISTER_CLASS(TColorDialog) {
    // The defaults equal a new dialog's starting values. Title is registered here because the base
    // class's registration does not include it.
    published.add("Color", &TColorDialog::Color, &TColorDialog::SetColor).Default(clBlack);
    published.add("CustomColors", &TColorDialog::CustomColors, &TColorDialog::SetCustomColors);
    published.add("Options", &TColorDialog::Options, &TColorDialog::SetOptions).Default(TColorDialogOptions{});
    published.add("Title", &TColorDialog::Title, &TColorDialog::SetTitle);
}

}  // namespace tamarin

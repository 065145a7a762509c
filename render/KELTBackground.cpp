#include "render/KELTBackground.h"

#include <algorithm>

#include "foundation/KELOwner.h"
#include "host/gdi/Text.h"
#include "render/KELPrimitives.h"

namespace tamarin {

namespace {

constexpr DWORD DSPDxax = 0x00E20746;  // where the source is white the brush, else the destination
constexpr COLORREF LetterMark = 0x008000;  // clGreen: the letters of the fill mask

}  // namespace

TAMARIN_REGISTER_CLASS(TKELBackground) {
    published.add("Texture", &TKELBackground::Texture, &TKELBackground::SetTexture);
    published.add("Gradient", &TKELBackground::Gradient, &TKELBackground::SetGradient);
    published.add("BrushFill", &TKELBackground::BrushFill, &TKELBackground::SetBrushFill);
    published.event("OnChanged", &TKELBackground::OnChanged);
    published.add("SolidColor", &TKELBackground::SolidColor, &TKELBackground::SetSolidColor).Default(clBtnFace);
    published.add("BackgroundStyle", &TKELBackground::BackgroundStyle, &TKELBackground::SetBackgroundStyle)
        .Default(bGradient);
}

TKELBackground::TKELBackground(TComponent* AOwner)
    : TKELComponent(AOwner),
      FTexture(std::make_unique<TKELTexture>()),
      FBrushFill(std::make_unique<TKELBrushFill>()),
      FGradient(std::make_unique<TKELGradient>()) {
    auto notify = [this](TObject*) { NotifyClients(); };
    FTexture->OnChange = notify;
    FGradient->OnChange = notify;
    FBrushFill->OnChange = notify;
}

TKELBackground::~TKELBackground() {
    FTexture->OnChange = nullptr;
    FGradient->OnChange = nullptr;
    FBrushFill->OnChange = nullptr;
    // Emptied before the removal notices go out: a client that leaves the
    // list on its notice finds nothing to remove.
    FClients.clear();
    BeginDestroy();
}

template <class F>
void TKELBackground::ChangeOnce(F action) {
    ++FHeldNotices;
    try {
        action();
    } catch (...) {
        --FHeldNotices;
        throw;
    }
    --FHeldNotices;
    NotifyClients();
}

// Copying a whole painter would notify through the painter's OnChange and
// again here; the clients hear of it once.
void TKELBackground::SetTexture(TKELTexture* Value) {
    ChangeOnce([&] { FTexture->Assign(Value); });
}

void TKELBackground::SetGradient(TKELGradient* Value) {
    ChangeOnce([&] { FGradient->Assign(Value); });
}

void TKELBackground::SetBrushFill(TKELBrushFill* Value) {
    ChangeOnce([&] { FBrushFill->Assign(Value); });
}

void TKELBackground::SetSolidColor(TColor Value) {
    FSolidColor = Value;
    NotifyClients();
}

void TKELBackground::SetBackgroundStyle(TKELBackStyle Value) {
    FBackgroundStyle = Value;
    NotifyClients();
}

// ---- clients ---------------------------------------------------------------------

void TKELBackground::AddItem(TComponent* client) {
    if (!client) return;
    FClients.push_back(client);
    if (client != this) FreeNotification(client);
}

void TKELBackground::RemoveItem(TComponent* client) {
    auto it = std::find(FClients.begin(), FClients.end(), client);
    if (it != FClients.end()) FClients.erase(it);
}

void TKELBackground::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent)
        FClients.erase(std::remove(FClients.begin(), FClients.end(), AComponent), FClients.end());
}

void TKELBackground::NotifyClients() {
    if (FHeldNotices > 0) return;
    // By index: a client's repaint may not add or remove clients safely
    // through an iterator.
    for (std::size_t i = 0; i < FClients.size(); ++i) KELInvalidateOwner(FClients[i]);
    if (OnChanged) OnChanged(this);
}

// ---- painting ----------------------------------------------------------------------

void TKELBackground::Draw(HDC DC, int W, int H, bool Forward) {
    switch (FBackgroundStyle) {
        case bGradient:
            FGradient->MultiDraw(DC, W, H, FGradient->ColorsInbetween(), FSolidColor, Forward);
            break;
        case bTexture: FTexture->Draw(DC, W, H, FSolidColor); break;
        case bBrushFillUseCurrent:
        case bBrushFillSolidColor: DrawBrushFill(DC, W, H); break;
        case bSolidcolor: {
            if (W <= 0 || H <= 0) return;
            HBRUSH brush = CreateSolidBrush(ColorToRGB(FSolidColor));
            const TRect all = Rect(0, 0, W, H);
            FillRect(DC, &all, brush);
            DeleteObject(brush);
            break;
        }
    }
}

// The pattern of the brush fill in BrushColor on white (bBrushFillUseCurrent)
// or on SolidColor (bBrushFillSolidColor). The pattern's place comes from a
// black-on-white mask, never from the colours, so a pattern in a colour
// equal to the ground's (a white BrushColor on SolidColor) still shows.
void TKELBackground::DrawBrushFill(HDC DC, int W, int H) {
    if (W <= 0 || H <= 0) return;
    const TRect all = Rect(0, 0, W, H);
    TBitmap mask(W, H);
    TCanvas* m = mask.Canvas();
    m->Brush()->SetStyle(FBrushFill->BrushStyle());
    m->Brush()->SetColor(clBlack);
    m->FillRect(all);

    TBitmap picture(W, H);
    TCanvas* p = picture.Canvas();
    p->Brush()->SetStyle(bsSolid);
    p->Brush()->SetColor(FBrushFill->BrushColor());
    p->FillRect(all);
    p->Brush()->SetColor(FBackgroundStyle == bBrushFillSolidColor ? FSolidColor : clWhite);
    BitBlt(p->Handle(), 0, 0, W, H, m->Handle(), 0, 0, DSPDxax);

    BitBlt(DC, 0, 0, W, H, p->Handle(), 0, 0, SRCCOPY);
}

void TKELBackground::DrawTrans(TCanvas* Canvas, int W, int H, bool Forward, TColor TransparentColor) {
    if (!Canvas || W <= 0 || H <= 0) return;
    TBitmap back(W, H);
    Draw(back.Canvas()->Handle(), W, H, Forward);
    TBitmap picture(W, H);
    BitBlt(picture.Canvas()->Handle(), 0, 0, W, H, Canvas->Handle(), 0, 0, SRCCOPY);
    KELDrawTransparentBitmap(back.Canvas(), &picture, 0, 0, TColor(ColorToRGB(TransparentColor)));
    BitBlt(Canvas->Handle(), 0, 0, W, H, back.Canvas()->Handle(), 0, 0, SRCCOPY);
}

void TKELBackground::Write(TKELFont3D* Font3D, TFont* Font, TCanvas* Canvas, const TRect& Rect,
                           const std::string& Text, unsigned Format) {
    if (!Canvas || !Font) return;
    // The working picture stands for the canvas from its origin to the
    // rectangle's far corner, so that text anywhere in the rectangle is
    // kept; for a rectangle at the origin that is exactly the rectangle.
    const int W = Rect.Right, H = Rect.Bottom;
    if (W <= 0 || H <= 0) return;
    TBitmap P(W, H);
    P.SetPixelFormat(pf24bit);
    TCanvas* pc = P.Canvas();
    BitBlt(pc->Handle(), 0, 0, W, H, Canvas->Handle(), 0, 0, SRCCOPY);
    pc->Font()->Assign(Font);
    pc->Brush()->SetStyle(bsClear);
    if (Font3D && Font3D->ThreeDimensional()) Font3D->WriteCopies(Font, pc->Handle(), Rect, Text, Format);
    FillText(P, Font, Rect, Text, Format);
    BitBlt(Canvas->Handle(), 0, 0, W, H, pc->Handle(), 0, 0, SRCCOPY);
}

void TKELBackground::FillText(TBitmap& P, TFont* Font, const TRect& Rect, const std::string& Text,
                              unsigned Format) {
    const int W = P.Width(), H = P.Height();
    TBitmap back(W, H);
    back.SetPixelFormat(pf24bit);
    Draw(back.Canvas()->Handle(), W, H, true);
    TBitmap letters(W, H);
    letters.SetPixelFormat(pf24bit);
    TCanvas* lc = letters.Canvas();
    lc->Font()->Assign(Font);
    lc->Font()->SetColor(TColor(LetterMark));
    TRect r = Rect;
    DrawTextExA(lc->Handle(), Text.c_str(), -1, &r, Format, nullptr);

    const TSurface& mark = letters.Surface();
    const TSurface& fill = back.Surface();
    TSurface& target = P.MutableSurface();
    for (int x = 0; x < W; ++x)
        for (int y = 0; y < H; ++y)
            if ((mark.At(x, y) & 0xFFFFFF) == LetterMark) target.At(x, y) = fill.At(x, y);
}

}  // namespace tamarin

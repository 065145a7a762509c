/*
 * Shapes a form's size by editing, in place, the structures that two window messages point to.
 * Hooked handles the sizing and the maximised-size message, and passes everything else to the
 * inherited hook. Both paths take the frame's share from Allowances and let OnBeforeResizing
 * change the rectangle last.
 */
#include "system/KELTFormAspect.h"

#include <algorithm>
#include <cstdint>

#include "host/user/Frame.h"
#include "host/user/Geometry.h"
#include "host/user/UserTypes.h"
#include "host/vcl/Forms.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELFormAspect) {
    published.add("Enabled", &TKELFormAspect::Enabled, &TKELFormAspect::SetEnabled).Default(true);
    published.add("RatioWidth", &TKELFormAspect::RatioWidth, &TKELFormAspect::SetRatioWidth).Default(1);
    published.add("RatioHeight", &TKELFormAspect::RatioHeight, &TKELFormAspect::SetRatioHeight).Default(1);
    published.add("Client", &TKELFormAspect::Client, &TKELFormAspect::SetClient).Default(true);
    published.event("OnModifyClient", &TKELFormAspect::OnModifyClient).Type("TModClientEvent");
    published.event("OnBeforeResizing", &TKELFormAspect::OnBeforeResizing).Type("TBeforeResizingEvent");
}

namespace {

// Sizes worked out from a message's rectangle stay within what a window
// can be.
int InRange(std::int64_t v) { return int(std::clamp<std::int64_t>(v, -kMaxScreenCoord, kMaxScreenCoord)); }

}  // namespace

TKELFormAspect::TKELFormAspect(TComponent* AOwner) : TKELHookComponent(AOwner) {}

// A form 816 wide with a client width of 800 gives dw = 16. OnModifyClient is called without
// Client too, starting from 0, 0.
void TKELFormAspect::Allowances(int& dw, int& dh) {
    dw = FClient ? FForm->Width() - FForm->ClientWidth() : 0;
    dh = FClient ? FForm->Height() - FForm->ClientHeight() : 0;
    if (OnModifyClient) OnModifyClient(this, dw, dh);
}

void TKELFormAspect::Hooked(TMessage& Msg) {
    if (!FEnabled) return inherited::Hooked(Msg);
    if (Msg.Msg == WM_SIZING && Msg.LParam) {
        TRect& r = *reinterpret_cast<TRect*>(Msg.LParam);
        EstablishAspectRatio(std::uint16_t(Msg.WParam), r);
        if (OnBeforeResizing) OnBeforeResizing(this, r);
        Msg.Result = 0;
        return;
    }
    // Both ratio parts are divisors below, so zero must not get past this test.
    if (Msg.Msg == WM_GETMINMAXINFO && Msg.LParam && FRatioWidth > 0 && FRatioHeight > 0) {
        auto& info = *reinterpret_cast<MINMAXINFO*>(Msg.LParam);
        int dw = 0, dh = 0;
        Allowances(dw, dh);
        std::int64_t w = info.ptMaxSize.x;
        std::int64_t h = w * FRatioHeight / FRatioWidth;
        // At 1 : 1 and a maximum of 1920 x 1080 on a screen 1080 high, h starts as 1920, which is
        // too tall; the height then leads and gives 1080 x 1080.
        if (h > GetSystemMetrics(SM_CYSCREEN)) {
            h = info.ptMaxSize.y;
            w = h * FRatioWidth / FRatioHeight;
        }
        TRect r{0, 0, InRange(w + dw), InRange(h + dh)};
        if (OnBeforeResizing) OnBeforeResizing(this, r);
        // Only the size is taken from the rectangle; moving it in the handler has no effect.
        info.ptMaxSize = {r.Width(), r.Height()};
        Msg.Result = 0;
        return;
    }
    inherited::Hooked(Msg);
}

void TKELFormAspect::EstablishAspectRatio(std::uint16_t Edge, TRect& R) {
    int dw = 0, dh = 0;
    Allowances(dw, dh);
    const std::int64_t wc = std::int64_t(R.Right) - R.Left - dw;
    const std::int64_t hc = std::int64_t(R.Bottom) - R.Top - dh;
    // The side opposite the adjusted one stays fixed. Dragging the right border to a client width
    // of 400 gives a client height of 400 * 42 / 40 = 420, so Bottom becomes Top + 420 + dh. A
    // corner adjusts just one of its two sides.
    switch (Edge) {
        case WMSZ_LEFT:
        case WMSZ_TOPRIGHT: R.Top = InRange(R.Bottom - wc * 42 / 40 - dh); break;
        case WMSZ_RIGHT:
        case WMSZ_BOTTOMLEFT: R.Bottom = InRange(R.Top + wc * 42 / 40 + dh); break;
        case WMSZ_TOP:
        case WMSZ_TOPLEFT: R.Left = InRange(R.Right - hc * 40 / 42 - dw); break;
        case WMSZ_BOTTOM:
        case WMSZ_BOTTOMRIGHT: R.Right = InRange(R.Left + hc * 40 / 42 + dw); break;
        default: break;
    }
}

}  // namespace tamarin

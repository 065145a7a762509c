#include "system/KELTFormExplode.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "host/gdi/Arithmetic.h"
#include "host/gdi/DeviceContext.h"
#include "host/gdi/GdiObjects.h"
#include "host/gdi/Shapes.h"
#include "host/vcl/Application.h"
#include "host/vcl/Forms.h"
#include "host/vcl/Screen.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELFormExplode) {
    published.add("NoOfSteps", &TKELFormExplode::NoOfSteps, &TKELFormExplode::SetNoOfSteps).Default(std::uint16_t(40));
    published.add("ShowType", &TKELFormExplode::ShowType, &TKELFormExplode::SetShow).Default(onAlways);
    published.add("OnShowType", &TKELFormExplode::OnShowType, &TKELFormExplode::SetOnShowType).Default(wsFormMiddle);
    published.add("OnCloseType", &TKELFormExplode::OnCloseType, &TKELFormExplode::SetOnCloseType).Default(wsFormMiddle);
    published.add("CustomLeft", &TKELFormExplode::CustomLeft, &TKELFormExplode::SetCustomLeft);
    published.add("CustomTop", &TKELFormExplode::CustomTop, &TKELFormExplode::SetCustomTop);
    published.add("CustomBottom", &TKELFormExplode::CustomBottom, &TKELFormExplode::SetCustomBottom);
    published.add("CustomRight", &TKELFormExplode::CustomRight, &TKELFormExplode::SetCustomRight);
    published.event("OnGetPoints", &TKELFormExplode::OnGetPoints).Type("TOnGetPoints");
}

namespace {

TForm* OwnerForm(TComponent* owner) {
    auto* form = dynamic_cast<TForm*>(owner);
    if (!form) throw EInvalidCast("Invalid class typecast");
    return form;
}

// The screen's DC for one effect: the stock black pen, the hollow brush and
// the inverting mix mode, all put back and the DC released at the end.
class TInvertingScreenDC {
public:
    TInvertingScreenDC() : FDC(GetDC(nullptr)) {
        FOldPen = SelectObject(FDC, GetStockObject(BLACK_PEN));
        FOldBrush = SelectObject(FDC, GetStockObject(NULL_BRUSH));
        FOldMix = SetROP2(FDC, R2_NOTXORPEN);
    }
    ~TInvertingScreenDC() {
        SetROP2(FDC, FOldMix);
        SelectObject(FDC, FOldBrush);
        SelectObject(FDC, FOldPen);
        ReleaseDC(nullptr, FDC);
    }
    TInvertingScreenDC(const TInvertingScreenDC&) = delete;
    TInvertingScreenDC& operator=(const TInvertingScreenDC&) = delete;
    HDC DC() const { return FDC; }

private:
    HDC FDC;
    HGDIOBJ FOldPen = nullptr, FOldBrush = nullptr;
    int FOldMix = 0;
};

// The outlines one effect drew, so that an effect cut short can take back
// what is still on the screen: in the inverting mode every outline drawn
// an even number of times leaves its pixels as they were.
class TOutlines {
public:
    explicit TOutlines(HDC dc) : FDC(dc) {}
    void Draw(const TRect& r) {
        Rectangle(FDC, r.Left, r.Top, r.Right, r.Bottom);
        FDrawn.push_back(r);
    }
    void EraseAll() {
        for (const TRect& r : FDrawn) Rectangle(FDC, r.Left, r.Top, r.Right, r.Bottom);
        FDrawn.clear();
    }

private:
    HDC FDC;
    std::vector<TRect> FDrawn;
};

TRect FormRect(const TForm& f) { return {f.Left(), f.Top(), f.Left() + f.Width(), f.Top() + f.Height()}; }

}  // namespace

struct TKELFormExplode::THandler {
    TKELFormExplode* Owner;
    TKind Kind;
    void operator()(TObject* Sender) const {
        TKELFormExplode* owner = Owner;
        switch (Kind) {
            case TKind::Show: owner->MyOnShow(Sender); break;
            case TKind::Paint: owner->MyOnPaint(Sender); break;
            case TKind::Hide: owner->MyOnHide(Sender); break;
        }
    }
};

TKELFormExplode::TKELFormExplode(TComponent* AOwner) : TKELComponent((OwnerForm(AOwner), AOwner)) {
    FForm = static_cast<TForm*>(AOwner);
    FForm->FreeNotification(this);
    if (FForm->Designing()) {
        FForm = nullptr;  // the designer's form keeps its own handlers
        return;
    }
    for (TKind kind : {TKind::Show, TKind::Paint, TKind::Hide}) TakeOver(kind);
    FArmed = true;
}

TKELFormExplode::~TKELFormExplode() {
    *FAlive = false;
    if (FForm)
        for (TKind kind : {TKind::Show, TKind::Paint, TKind::Hide})
            if (HoldsEvent(FormEvent(kind))) HandBack(kind);
}

void TKELFormExplode::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FForm) FForm = nullptr;
}

void TKELFormExplode::SetShow(TKELShowType Value) {
    if (Value != FShowType) FShowType = Value;
}

TNotifyEvent TKELFormExplode::Handler(TKind kind) { return THandler{this, kind}; }

TNotifyEvent& TKELFormExplode::FormEvent(TKind kind) {
    switch (kind) {
        case TKind::Show: return FForm->OnShow;
        case TKind::Paint: return FForm->OnPaint;
        case TKind::Hide: break;
    }
    return FForm->OnHide;
}

const char* TKELFormExplode::EventName(TKind kind) {
    switch (kind) {
        case TKind::Show: return "OnShow";
        case TKind::Paint: return "OnPaint";
        case TKind::Hide: break;
    }
    return "OnHide";
}

TNotifyEvent& TKELFormExplode::OwnHandler(TKind kind) {
    switch (kind) {
        case TKind::Show: return FOwnShow;
        case TKind::Paint: return FOwnPaint;
        case TKind::Hide: break;
    }
    return FOwnHide;
}

bool TKELFormExplode::HoldsEvent(const TNotifyEvent& Event) const {
    const THandler* h = Event.target<THandler>();
    return h && h->Owner == this;
}

// In place of no handler of the form's own, the component's handler is
// lent: form files leave the event out, as before.
void TKELFormExplode::TakeOver(TKind kind) {
    if (!FForm || HoldsEvent(FormEvent(kind))) return;
    OwnHandler(kind) = FormEvent(kind);
    FormEvent(kind) = Handler(kind);
    FForm->SetEventLent(EventName(kind), !OwnHandler(kind));
}

void TKELFormExplode::HandBack(TKind kind) {
    if (!FForm) return;
    FormEvent(kind) = OwnHandler(kind);
    FForm->SetEventLent(EventName(kind), false);
}

// The form's own handler, called through a copy: it may assign the form's
// event anew or free the form.
void TKELFormExplode::RunOwnHandler(TKind kind, TObject* Sender) {
    if (TNotifyEvent own = OwnHandler(kind)) own(Sender);
}

// ---- the rectangles ------------------------------------------------------------

TRect TKELFormExplode::WipeRect(const TRect& form, TKELWipeType Wipe) {
    const int FL = form.Left, FT = form.Top, FW = form.Width(), FH = form.Height();
    const int SW = Screen->Width(), SH = Screen->Height();
    const int mx = int(Round(FW * 0.5)) + FL, my = int(Round(FH * 0.5)) + FT;
    const int sx = int(Round(SW * 0.5)), sy = int(Round(SH * 0.5));
    TRect r;
    switch (Wipe) {
        case wsFormTopBorder: r = {FL, FT, FL + FW, FT}; break;
        case wsFormBottomBorder: r = {FL, FT + FH, FL + FW, FT + FH}; break;
        case wsFormLeftBorder: r = {FL, FT, FL, FT + FH}; break;
        case wsFormRightBorder: r = {FL + FW, FT, FL + FW, FT + FH}; break;
        case wsScreenTopBorder: r = {0, 0, SW, 0}; break;
        case wsScreenBottomBorder: r = {0, SH, SW, SH}; break;
        case wsScreenLeftBorder: r = {0, 0, 0, SH}; break;
        case wsScreenRightBorder: r = {SW, 0, SW, SH}; break;
        case wsFormTopLeft: r = {FL, FT, FL + 5, FT + 5}; break;
        case wsFormBottomLeft: r = {FL, FT + FH - 5, FL + 5, FT + FH}; break;
        case wsFormTopRight: r = {FL + FW, FT, FL + FW - 5, FT + 5}; break;
        case wsFormBottomRight: r = {FL + FW, FT + FH, FL + FW - 5, FT + FH - 5}; break;
        case wsScreenTopLeft: r = {0, 0, 5, 5}; break;
        case wsScreenBottomLeft: r = {0, SH - 5, 5, SH}; break;
        case wsScreenTopRight: r = {SW, 0, SW - 5, 5}; break;
        case wsScreenBottomRight: r = {SW, SH, SW - 5, SH - 5}; break;
        case wsFormMiddle: r = {mx - 2, my - 2, mx + 2, my + 2}; break;
        case wsScreenMiddle: r = {sx - 2, sy - 2, sx + 2, sy + 2}; break;
        case wsCustompoint: r = {FCustomLeft, FCustomTop, FCustomRight, FCustomBottom}; break;
    }
    if (OnGetPoints) OnGetPoints(this, r.Left, r.Top, r.Right, r.Bottom);
    return r;
}

void TKELFormExplode::GetSrect(int& Left, int& Top, int& Right, int& Bottom, TKELWipeType Wipe) {
    const TRect r = WipeRect(FForm ? FormRect(*FForm) : FormRect(*OwnerForm(Owner())), Wipe);
    Left = r.Left, Top = r.Top, Right = r.Right, Bottom = r.Bottom;
}

// ---- the effects ---------------------------------------------------------------

void TKELFormExplode::ShowForm(HDC DC, TForm* Form, int Steps) { Effect(DC, Form, Steps, true); }

void TKELFormExplode::HideForm(HDC DC, TForm* Form, int Steps) { Effect(DC, Form, Steps, false); }

// An explode walks from the start rectangle towards the form's, an implode
// from the form's towards the end rectangle, each step the distance divided
// by Steps (truncated); the second pass draws the first pass's outlines
// again, which erases them. Between outlines other messages run: once this
// component is gone (its form freed) nothing of it is touched again, and
// the outlines still shown are erased before returning.
void TKELFormExplode::Effect(HDC DC, TForm* Form, int Steps, bool explode) {
    if (!Form) return;
    const std::shared_ptr<bool> alive = FAlive;
    const std::int64_t steps = std::max(1, Steps);
    const TRect form = FormRect(*Form);
    const TRect wipe = WipeRect(form, explode ? FOnShowType : FOnCloseType);
    if (!*alive) return;
    const TRect from = explode ? wipe : form;
    const int sign = explode ? 1 : -1;
    const std::int64_t dL = (std::int64_t(form.Left) - wipe.Left) / steps * sign;
    const std::int64_t dT = (std::int64_t(form.Top) - wipe.Top) / steps * sign;
    const std::int64_t dR = (std::int64_t(form.Right) - wipe.Right) / steps * sign;
    const std::int64_t dB = (std::int64_t(form.Bottom) - wipe.Bottom) / steps * sign;
    TOutlines outlines(DC);
    // Every outline lies between from and the target, so each fits an int.
    auto pass = [&] {
        for (std::int64_t k = 0; k <= steps; ++k) {
            outlines.Draw({int(from.Left + k * dL), int(from.Top + k * dT), int(from.Right + k * dR),
                           int(from.Bottom + k * dB)});
            Application->ProcessMessages();
            if (!*alive) return false;
        }
        return true;
    };
    const TRect last = explode ? form : wipe;
    if (!pass()) return outlines.EraseAll();
    // The handler hears of the second pass as well; the pass itself redraws
    // the first pass's outlines, so that it takes all of them back.
    if (explode) WipeRect(form, FOnShowType);
    if (!*alive) return outlines.EraseAll();
    outlines.Draw(last);
    if (!pass()) return outlines.EraseAll();
    outlines.Draw(last);
}

// ---- the form's notifications ----------------------------------------------------

void TKELFormExplode::MyOnShow(TObject* Sender) {
    const std::shared_ptr<bool> alive = FAlive;
    if ((FShowType == onAlways || FShowType == onShow) && FArmed && FForm) {
        {
            TInvertingScreenDC screen;
            ShowForm(screen.DC(), FForm, FNoOfSteps);
        }
        if (!*alive) return;
        FArmed = false;
    }
    HandBack(TKind::Show);
    RunOwnHandler(TKind::Show, Sender);
    if (!*alive) return;
    Application->ProcessMessages();
}

void TKELFormExplode::MyOnPaint(TObject* Sender) {
    const std::shared_ptr<bool> alive = FAlive;
    FArmed = true;
    HandBack(TKind::Paint);
    RunOwnHandler(TKind::Paint, Sender);
    if (!*alive) return;
    Application->ProcessMessages();
    if (!*alive) return;
    TakeOver(TKind::Paint);
    TakeOver(TKind::Show);
    TakeOver(TKind::Hide);
}

void TKELFormExplode::MyOnHide(TObject* Sender) {
    const std::shared_ptr<bool> alive = FAlive;
    if ((FShowType == onAlways || FShowType == onHide) && FArmed && FForm) {
        {
            TInvertingScreenDC screen;
            HideForm(screen.DC(), FForm, FNoOfSteps);
        }
        if (!*alive) return;
        FArmed = false;
        Application->ProcessMessages();
        if (!*alive) return;
    }
    HandBack(TKind::Hide);
    RunOwnHandler(TKind::Hide, Sender);
    if (!*alive) return;
    Application->ProcessMessages();
    if (!*alive) return;
    FArmed = true;
}

}  // namespace tamarin

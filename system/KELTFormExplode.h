#pragma once
// TKELFormExplode: outlines that grow on the screen from a small start
// rectangle to the form's rectangle when the form is shown, and shrink from
// it to an end rectangle when it is hidden. It takes over the form's
// OnShow, OnPaint and OnHide and still runs the form's own handlers.
//
// The outlines are drawn inverted on the screen's DC, each twice, so the
// screen is as before once an effect ends. An effect takes the form's
// rectangle once, keeps its drawing state to itself and records what it
// drew: a form moved meanwhile changes nothing, and a form (and with it
// this component) freed while the effect pumps messages has every outline
// still shown erased before the effect returns, touching nothing freed.
#include <functional>
#include <memory>

#include "foundation/KELClasses.h"
#include "host/gdi/GdiTypes.h"

namespace tamarin {

class TForm;

using TOnGetPoints =
    std::function<void(TObject* Sender, int& CustomLeft, int& CustomTop, int& CustomRight, int& CustomBottom)>;

class TKELFormExplode : public TKELComponent {
    TAMARIN_CLASS(TKELFormExplode, TKELComponent)
public:
    // Raises EInvalidCast when the owner is not a form. A form being
    // designed is left alone: its notifications are not taken over.
    explicit TKELFormExplode(TComponent* AOwner);
    ~TKELFormExplode() override;

    TKELWipeType OnShowType() const { return FOnShowType; }
    void SetOnShowType(TKELWipeType Value) { FOnShowType = Value; }
    TKELWipeType OnCloseType() const { return FOnCloseType; }
    void SetOnCloseType(TKELWipeType Value) { FOnCloseType = Value; }
    std::uint16_t NoOfSteps() const { return FNoOfSteps; }
    void SetNoOfSteps(std::uint16_t Value) { FNoOfSteps = Value; }
    TKELShowType ShowType() const { return FShowType; }
    void SetShow(TKELShowType Value);
    std::uint16_t CustomLeft() const { return FCustomLeft; }
    void SetCustomLeft(std::uint16_t Value) { FCustomLeft = Value; }
    std::uint16_t CustomTop() const { return FCustomTop; }
    void SetCustomTop(std::uint16_t Value) { FCustomTop = Value; }
    std::uint16_t CustomRight() const { return FCustomRight; }
    void SetCustomRight(std::uint16_t Value) { FCustomRight = Value; }
    std::uint16_t CustomBottom() const { return FCustomBottom; }
    void SetCustomBottom(std::uint16_t Value) { FCustomBottom = Value; }

    TOnGetPoints OnGetPoints;

    // The start (or end) rectangle of a wipe in screen coordinates, for the
    // form where it stands now; OnGetPoints may change it.
    void GetSrect(int& Left, int& Top, int& Right, int& Bottom, TKELWipeType Wipe);
    // The explode and the implode on DC, for Form's rectangle as it is when
    // the call begins.
    void ShowForm(HDC DC, TForm* Form, int Steps);
    void HideForm(HDC DC, TForm* Form, int Steps);

    // The handlers put on the form's OnShow, OnPaint and OnHide.
    void MyOnShow(TObject* Sender);
    void MyOnPaint(TObject* Sender);
    void MyOnHide(TObject* Sender);

    // Whether the form's event (OnShow, OnPaint, OnHide) holds this
    // component's handler.
    bool HoldsEvent(const TNotifyEvent& Event) const;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    struct THandler;
    enum class TKind { Show, Paint, Hide };
    TNotifyEvent Handler(TKind kind);
    TNotifyEvent& FormEvent(TKind kind);
    TNotifyEvent& OwnHandler(TKind kind);
    static const char* EventName(TKind kind);
    void TakeOver(TKind kind);
    void HandBack(TKind kind);
    void RunOwnHandler(TKind kind, TObject* Sender);
    TRect WipeRect(const TRect& form, TKELWipeType Wipe);
    void Effect(HDC DC, TForm* Form, int Steps, bool explode);

    TKELWipeType FOnShowType = wsFormMiddle;
    TKELWipeType FOnCloseType = wsFormMiddle;
    std::uint16_t FNoOfSteps = 40;
    TKELShowType FShowType = onAlways;
    std::uint16_t FCustomLeft = 0, FCustomTop = 0, FCustomRight = 0, FCustomBottom = 0;
    TForm* FForm = nullptr;  // nullptr once the form goes, or while it is designed
    TNotifyEvent FOwnShow, FOwnPaint, FOwnHide;
    bool FArmed = true;
    // False once this component is destroyed; handlers and effects that
    // pump messages hold a copy and look at it before touching anything.
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

}  // namespace tamarin

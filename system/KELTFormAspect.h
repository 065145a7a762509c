#pragma once
// TKELFormAspect: keeps its form's height to width at 42 : 40 while the user
// drags a border (WM_SIZING), and gives the maximised form RatioWidth :
// RatioHeight (WM_GETMINMAXINFO). With Client the ratio is the client
// area's: the frame's share is taken out before and added back after. A
// ratio part of 0 (or less) leaves the maximised size as the system gives it.
#include <functional>

#include "foundation/KELHookComponent.h"
#include "host/gdi/Rects.h"

namespace tamarin {

using TModClientEvent = std::function<void(TObject* Sender, int& X, int& Y)>;
using TBeforeResizingEvent = std::function<void(TObject* Sender, TRect& R)>;

class TKELFormAspect : public TKELHookComponent {
    TAMARIN_CLASS(TKELFormAspect, TKELHookComponent)
public:
    explicit TKELFormAspect(TComponent* AOwner);

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    int RatioWidth() const { return FRatioWidth; }
    void SetRatioWidth(int Value) { FRatioWidth = Value; }
    int RatioHeight() const { return FRatioHeight; }
    void SetRatioHeight(int Value) { FRatioHeight = Value; }
    bool Client() const { return FClient; }
    void SetClient(bool Value) { FClient = Value; }

    TModClientEvent OnModifyClient;
    TBeforeResizingEvent OnBeforeResizing;

    void Hooked(TMessage& Msg) override;
    // Adjusts the side of R across from the dragged edge (a WMSZ_ code).
    virtual void EstablishAspectRatio(std::uint16_t Edge, TRect& R);

private:
    // The frame's share of the form's width and height (0, 0 without
    // Client), as OnModifyClient leaves it.
    void Allowances(int& dw, int& dh);

    bool FEnabled = true;
    int FRatioWidth = 1;
    int FRatioHeight = 1;
    bool FClient = true;
};

}  // namespace tamarin

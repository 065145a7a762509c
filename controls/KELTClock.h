#pragma once
// TKELClock: a windowed panel showing the current time (hours, minutes,
// seconds) or date (day, month, two-digit year) in seven-segment digits with
// separators. Its own thread timer looks at the clock ten times a second and
// redraws only the digit pairs that changed; a click switches between time
// and date.
#include <array>
#include <memory>
#include <string>

#include "foundation/KELControls.h"
#include "render/KELFrame.h"
#include "routines/KELTimer32.h"

namespace tamarin {

TAMARIN_ENUM(TKELDateTime, dtTime, dtDate)

class TKELClock : public TKELCustomControl {
    TAMARIN_CLASS(TKELClock, TKELCustomControl)
public:
    explicit TKELClock(TComponent* AOwner);
    ~TKELClock() override;

    TKELDateTime DisplayType() const { return FDisplayType; }
    void SetDisplayType(TKELDateTime Value);
    TColor BackColor() const { return FBackColor; }
    void SetBackColor(TColor Value);
    TColor DigitColor() const { return FDigitColor; }
    void SetDigitColor(TColor Value);
    TColor DigitShadowColor() const { return FDigitShadowColor; }
    void SetDigitShadowColor(TColor Value);
    // A dialog border around the window; the display inside keeps 4 pixels
    // free of it on the right and at the bottom.
    bool DialogFrame() const { return FDialogFrame; }
    void SetDialogFrame(bool Value);
    // Painted in the ring around the display.
    TKELBackground* FrameBackground() const { return FFrameBackground.Get(); }
    void SetFrameBackground(TKELBackground* Value);
    TKELFrame* BevelInner() const { return FBevelInner.get(); }
    void SetBevelInner(TKELFrame* Value);
    TKELFrame* BevelOuter() const { return FBevelOuter.get(); }
    void SetBevelOuter(TKELFrame* Value);
    // The ring between the outer bevel and the display; it also keeps
    // aligned child controls off the edge, as a panel's border does.
    int Borderwidth() const { return FBorderwidth; }
    void SetBorderwidth(int Value);

    // Switches between time and date, after OnClick.
    void Click() override;
    // Looks at the clock and redraws the pairs that changed (the timer's handler).
    void Tick(TObject* Sender);

    // The three pairs as shown ("09", "05", "07"); empty after a repaint
    // until the next tick.
    const std::array<std::string, 3>& ShownPairs() const { return FShown; }
    const TKELTimer32& Timer() const { return *FTimer; }

    void AlignControls(TControl* AControl, TRect& rect) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void Paint() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    std::array<std::string, 3> CurrentPairs() const;
    void DrawPair(int index, const std::string& text, TColor First, TColor Second);
    // The face, bevel and caption a plain panel shows.
    void PaintPanel();
    void Recreate();

    TKELDateTime FDisplayType = dtTime;
    TColor FBackColor = clTeal;
    TColor FDigitColor = clYellow;
    TColor FDigitShadowColor = clBlack;
    bool FDialogFrame = false;
    TKELBackgroundLink FFrameBackground{this};
    std::unique_ptr<TKELFrame> FBevelInner;
    std::unique_ptr<TKELFrame> FBevelOuter;
    int FBorderwidth = 4;
    std::array<std::string, 3> FShown;
    std::unique_ptr<TKELTimer32> FTimer;
};

}  // namespace tamarin

#pragma once
// Balloon hints for a whole application. A TKELHint on the main form makes
// TKELNewHint the application's hint window class: a window that captures
// the screen under itself and paints a framed balloon over it (a rectangle
// or a rounded speech bubble with a pointer towards the mouse), a dithered
// drop shadow, letters drawn by a 3D font painter and a body filled by a
// background component. The balloon opens on the chosen side of the mouse
// and goes to another side when it does not fit on the screen.
#include <functional>
#include <memory>
#include <string>

#include "foundation/KELClasses.h"
#include "host/vcl/HintWindow.h"
#include "render/KELFont3D.h"
#include "render/KELTBackground.h"

namespace tamarin {

// Where a balloon opens: above or below the mouse, extending to its right
// or to its left.
TAMARIN_ENUM(TKELDirectionB, dUpRight, dUpLeft, dDownRight, dDownLeft)

// HintControl is the control under the mouse; the handler may change the
// direction for this one balloon.
using TOnSelectHintDirection = std::function<void(TControl* HintControl, TKELDirectionB& HintDirection)>;

inline bool KELIsDownward(TKELDirectionB Direction) { return Direction == dDownRight || Direction == dDownLeft; }

struct TKELHintPlacement {
    TKELDirectionB Direction = dUpRight;
    TPoint TopLeft;
    bool Fits = true;  // false: no side fitted, TopLeft was moved onto the screen
};

// The side and top-left corner of the balloon for a text rectangle
// TextRect, the mouse at Mouse on a screen of ScreenWidth x ScreenHeight,
// starting from Start. A side that does not fit hands over to its
// neighbour (the horizontal condition first); every side is tried at most
// once. When none fits, the last side tried is kept and the balloon is
// moved onto the screen as far as it goes.
TKELHintPlacement KELPlaceHint(TKELDirectionB Start, TPoint Mouse, const TRect& TextRect, int ScreenWidth,
                               int ScreenHeight);

class TKELHint : public TKELComponent {
    TAMARIN_CLASS(TKELHint, TKELComponent)
public:
    // At run time the component belongs to the application's main form when
    // there is one (the hint window looks for its settings there), and it
    // installs TKELNewHint and its pause in the application; destroying it
    // gives the application back the hint window class and pause it had.
    explicit TKELHint(TComponent* AOwner);
    ~TKELHint() override;
    void Loaded() override;

    bool Shadow() const { return FShadow; }
    void SetShadow(bool Value) { FShadow = Value; }
    bool Speechbubble() const { return FSpeechbubble; }
    void SetSpeechbubble(bool Value) { FSpeechbubble = Value; }
    TKELFont3D* Font3D() const { return FFont3D.get(); }
    // Copies the given painter's settings.
    void SetFont3D(TKELFont3D* Value);
    TKELDirectionB HintDirection() const { return FHintDirection; }
    void SetHintDirection(TKELDirectionB Value) { FHintDirection = Value; }
    // The key colour the balloon's inside is painted in before the
    // background picture replaces it; it only has to occur nowhere else.
    TColor UnUsedHintColor() const { return FUnUsedHintColor; }
    void SetUnUsedHintColor(TColor Value) { FUnUsedHintColor = Value; }
    TColor HintShadowColor() const { return FHintShadowColor; }
    void SetHintShadowColor(TColor Value) { FHintShadowColor = Value; }
    TFont* HintFont() const { return FHintFont.get(); }
    // Copies the font; at run time the hint window takes it at once.
    void SetHintFont(TFont* Value);
    // Milliseconds; at run time also the application's HintPause.
    int HintPauseTime() const { return FHintPauseTime; }
    void SetHintPauseTime(int Value);
    TKELBackground* Background() const { return FBackground; }
    void SetBackground(TKELBackground* Value);

    TOnSelectHintDirection OnSelectHintDirection;

    // Gives the application's hint window (a TKELNewHint) the hint font.
    void SetNewHintFont();

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void Install();
    void Uninstall();

    bool FShadow = true;
    bool FSpeechbubble = false;
    std::unique_ptr<TKELFont3D> FFont3D;
    TKELDirectionB FHintDirection = dUpRight;
    TColor FUnUsedHintColor = clLime;
    TColor FHintShadowColor = clBlack;
    std::unique_ptr<TFont> FHintFont;
    int FHintPauseTime = 600;
    TKELBackground* FBackground = nullptr;

    // What the application had before this component installed its own.
    bool FInstalled = false;
    const TClassInfo* FPreviousClass = nullptr;
    int FPreviousPause = 0;
};

// The hint window TKELHint installs. It takes its settings from the first
// TKELHint owned by the application's main form, anew at each activation;
// without one it shows the hint as the standard hint window does.
class TKELNewHint : public THintWindow {
    TAMARIN_CLASS(TKELNewHint, THintWindow)
public:
    explicit TKELNewHint(TComponent* AOwner);
    ~TKELNewHint() override;
    // Both look the settings up anew: the window's style and font follow them.
    TRect CalcHintRect(int maxWidth, const std::string& text) override;
    void ActivateHint(TRect rect, const std::string& text) override;

    // The settings of the balloon shown, nullptr when none.
    TKELHint* Settings() const { return FSettings; }
    // The side the shown balloon opened on.
    TKELDirectionB Direction() const { return FDirection; }
    // What was on the screen under the window when it opened.
    TBitmap* Capture() const { return FCapture.get(); }

    // The first TKELHint owned by the application's main form, nullptr when none.
    static TKELHint* FindSettings();

protected:
    void CreateParams(TCreateParams& Params) override;
    void Paint() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void UseSettings(TKELHint* Settings);
    void PaintBalloon(const TKELHint& S);

    TKELHint* FSettings = nullptr;
    TKELDirectionB FDirection = dUpRight;
    std::unique_ptr<TBitmap> FCapture;
};

}  // namespace tamarin

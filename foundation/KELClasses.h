#pragma once
// The non-visual base classes of the component library, the About object
// every component publishes, and the enumerations shared by several units.
#include <string>

#include "host/core/Classes.h"
#include "host/settings/Registry.h"

namespace tamarin {

TAMARIN_ENUM(TKELBeeptype, bNone, bDefault, bAsterix, bExclamation, bQuestion, bCriticalStop)
TAMARIN_ENUM(TKELKind, kVertical, kHorizontal)
TAMARIN_ENUM(TKELPosition, pLeft, pRight, pTop, pBottom)
TAMARIN_ENUM(TKELFade, FadeIn, FadeOut)
// What TKELExitWindows asks for (system/KELTExitWindows.h).
TAMARIN_ENUM(TKELExitType, xLogoff, xReboot, xShutDown, xPowerOff, xForce)
// What the caption of a hyperlink label names.
TAMARIN_ENUM(TKELCommand, runNothing, runMAIL, runURL, runFTP, runFILE, runEVENT)
// The looks of the check box and radio button; the shaped buttons' bevel
// and arrow direction.
TAMARIN_ENUM(TKELButtonTypeB, bCorvo, bNormal, bButton)
TAMARIN_ENUM(TKELButtonType, btNormal, btInset)
TAMARIN_ENUM(TKELDirection, dUp, dRight, dLeft, dDown)
// The form explode's notifications and its start and end rectangles
// (system/KELTFormExplode.h).
TAMARIN_ENUM(TKELShowType, onAlways, onShow, onHide)
TAMARIN_ENUM(TKELWipeType, wsFormTopBorder, wsFormBottomBorder, wsFormLeftBorder, wsFormRightBorder,
             wsScreenTopBorder, wsScreenBottomBorder, wsScreenLeftBorder, wsScreenRightBorder, wsFormTopLeft,
             wsFormBottomLeft, wsFormTopRight, wsFormBottomRight, wsScreenTopLeft, wsScreenBottomLeft,
             wsScreenTopRight, wsScreenBottomRight, wsFormMiddle, wsScreenMiddle, wsCustompoint)
// The limits a form-size component records (system/KELTFormSizeOptions.h)
// and what the single-instance component does (system/KELTOnlyOne.h).
TAMARIN_ENUM(TKELFormSizeOption, mMinimumWidth, mMaximumWidth, mMinimumHeight, mMaximumHeight)
TAMARIN_SET(TKELFormSizeOptions, TKELFormSizeOption)
TAMARIN_ENUM(TKELAction, appRestoreAndExit, appRestore, appExit, appNone)
// No published property uses it, and its value names are those of the
// speed button's TButtonState, so it is scoped: TKELButtonState::bsTopDown.
enum class TKELButtonState { bsUp, bsTopDown, bsBottomDown, bsDisabled };
// What the clipboard viewer shows (controls/KELTClipboard.h).
TAMARIN_ENUM(TKELClipFormat, fDefault, fEmpty, fUnknown, fText, fBitmap, fMetafile, fOemText, fPicture, fComponent,
             fIcon)

// The object behind every component's published About property; the
// designer shows it with a button that opens the information form.
class TKELAbout : public TPersistent {
    TAMARIN_CLASS(TKELAbout, TPersistent)
public:
    explicit TKELAbout(TComponent* AComponent) : FComponent(AComponent) {}
    ~TKELAbout() override { FComponent = nullptr; }
    TComponent* Component() const { return FComponent; }
    // About objects carry nothing; copying one is allowed and changes nothing.
    void Assign(TPersistent* Source) override;

private:
    TComponent* FComponent;
};

class TKELComponent : public TComponent {
    TAMARIN_CLASS(TKELComponent, TComponent)
public:
    explicit TKELComponent(TComponent* AOwner);
    ~TKELComponent() override;
    TKELAbout* About() const { return FAbout; }
    void Loaded() override;

private:
    TKELAbout* FAbout;
};

// An action component: Execute runs it, and the designer runs it through
// DesignExecute.
class TKELExecComponent : public TKELComponent {
    TAMARIN_CLASS(TKELExecComponent, TKELComponent)
public:
    static constexpr const char* ExecuteText = "(Execute)";
    static constexpr const char* BusyText = "(Busy...)";

    explicit TKELExecComponent(TComponent* AOwner);
    virtual bool Execute();

    const std::string& DesignExecute() const { return FDesignExecute; }
    // "(Busy...)" runs Execute once; the value always returns to "(Execute)".
    void SetDesignExecute(const std::string& Value);

private:
    std::string FDesignExecute;
};

// A dialog component: sounds its Sound before its dialog opens.
class TKELCustomDialog : public TKELExecComponent {
    TAMARIN_CLASS(TKELCustomDialog, TKELExecComponent)
public:
    explicit TKELCustomDialog(TComponent* AOwner);
    bool Execute() override;

    TKELBeeptype Sound() const { return FSound; }
    void SetSound(TKELBeeptype Value) { FSound = Value; }

private:
    TKELBeeptype FSound = bNone;
};

// A registry-backed settings file opened at a chosen root key: sets RootKey,
// LazyWrite and opens (creating) Key, and nothing else first.
class TKELRegIniFile : public TRegIniFile {
    TAMARIN_CLASS(TKELRegIniFile, TRegIniFile)
public:
    TKELRegIniFile(const std::string& Key, HKEY Root) : TRegIniFile(Key, Root) {}
};

// The MessageBeep code of a beep type; bNone has none.
std::uint32_t KELBeepCode(TKELBeeptype Sound);

}  // namespace tamarin

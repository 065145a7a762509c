#pragma once
// TKELApplication: the application's title, icon, hint settings and events
// as properties of a component on a form. It starts from the running
// application's values; Loaded copies them, and every event that is
// assigned, into the application. Changes made later stay with the
// component.
#include <memory>
#include <string>

#include "foundation/KELClasses.h"
#include "host/vcl/Application.h"

namespace tamarin {

class TIcon;

class TKELApplication : public TKELComponent {
    TAMARIN_CLASS(TKELApplication, TKELComponent)
public:
    explicit TKELApplication(TComponent* AOwner);
    ~TKELApplication() override;
    void Loaded() override;

    TColor HintColor() const { return FHintColor; }
    void SetHintColor(TColor Value) { FHintColor = Value; }
    int HintPause() const { return FHintPause; }
    void SetHintPause(int Value) { FHintPause = Value; }
    TIcon* ApplicationIcon() const { return FApplicationIcon.get(); }
    void SetApplicationIcon(TIcon* Value);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value) { FShowHint = Value; }
    const std::string& ApplicationTitle() const { return FApplicationTitle; }
    void SetApplicationTitle(const std::string& Value) { FApplicationTitle = Value; }

    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TExceptionEvent OnException;
    THelpEvent OnHelp;
    TIdleEvent OnIdle;
    TMessageEvent OnMessage;
    TNotifyEvent OnMinimize;
    TNotifyEvent OnHint;
    TNotifyEvent OnRestore;
    TShowHintEvent OnShowHint;

private:
    std::string FApplicationTitle;
    TColor FHintColor;
    int FHintPause;
    bool FShowHint;
    std::unique_ptr<TIcon> FApplicationIcon;
};

}  // namespace tamarin

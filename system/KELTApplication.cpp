/*
 * Collects application-wide settings in a component and applies them to the global Application in
 * one go. The constructor takes over the current values, so a property that is never set writes
 * back what was found at that time; the setters change only the component's copy, which Loaded
 * then pushes out. With several such components, the title and hint values of the one loaded last
 * stand.
 */
#include "system/KELTApplication.h"

#include "host/gdi/Icon.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELApplication) {
    published.add("HintColor", &TKELApplication::HintColor, &TKELApplication::SetHintColor).Default(TColor(0x80FFFF));
    published.add("HintPause", &TKELApplication::HintPause, &TKELApplication::SetHintPause).Default(800);
    published.add("ApplicationIcon", &TKELApplication::ApplicationIcon, &TKELApplication::SetApplicationIcon);
    published.add("ShowHint", &TKELApplication::ShowHint, &TKELApplication::SetShowHint).Default(true);
    published.add("ApplicationTitle", &TKELApplication::ApplicationTitle, &TKELApplication::SetApplicationTitle);
    published.event("OnActivate", &TKELApplication::OnActivate);
    published.event("OnDeactivate", &TKELApplication::OnDeactivate);
    published.event("OnException", &TKELApplication::OnException).Type("TExceptionEvent");
    published.event("OnHelp", &TKELApplication::OnHelp).Type("THelpEvent");
    published.event("OnIdle", &TKELApplication::OnIdle).Type("TIdleEvent");
    published.event("OnMessage", &TKELApplication::OnMessage).Type("TMessageEvent");
    published.event("OnMinimize", &TKELApplication::OnMinimize);
    published.event("OnHint", &TKELApplication::OnHint);
    published.event("OnRestore", &TKELApplication::OnRestore);
    published.event("OnShowHint", &TKELApplication::OnShowHint).Type("TShowHintEvent");
}

TKELApplication::TKELApplication(TComponent* AOwner)
    : TKELComponent(AOwner),
      FApplicationTitle(Application->Title()),
      FHintColor(Application->HintColor()),
      FHintPause(Application->HintPause()),
      FShowHint(Application->ShowHint()),
      FApplicationIcon(std::make_unique<TIcon>()) {
    // Without an application icon the component's own stays empty, and Loaded then leaves the
    // application's icon alone.
    if (!Application->Icon()->Empty()) FApplicationIcon->Assign(Application->Icon());
}

// Defined here, where TIcon is a complete type: the header only declares it, and unique_ptr needs
// the full type to delete it.
TKELApplication::~TKELApplication() = default;

// Copies the picture into the component's own icon; the caller keeps Value.
void TKELApplication::SetApplicationIcon(TIcon* Value) { FApplicationIcon->Assign(Value); }

void TKELApplication::Loaded() {
    inherited::Loaded();
    TApplication* app = Application;
    if (!FApplicationIcon->Empty()) app->SetIcon(FApplicationIcon.get());
    app->SetShowHint(FShowHint);
    app->SetTitle(FApplicationTitle);
    app->SetHintPause(FHintPause);
    app->SetHintColor(FHintColor);
    // Generic, since the event types differ. An unassigned event leaves the application's handler
    // in place; an assigned one replaces it, without chaining.
    auto install = [](auto& target, const auto& handler) {
        if (handler) target = handler;
    };
    install(app->OnActivate, OnActivate);
    install(app->OnDeactivate, OnDeactivate);
    install(app->OnException, OnException);
    install(app->OnHelp, OnHelp);
    install(app->OnIdle, OnIdle);
    install(app->OnMessage, OnMessage);
    install(app->OnMinimize, OnMinimize);
    install(app->OnHint, OnHint);
    install(app->OnRestore, OnRestore);
    install(app->OnShowHint, OnShowHint);
}

}  // namespace tamarin

/*
 * Makes a label behave as a link. Dispatch turns mouse messages into MouseMoved, which captures
 * the mouse and tracks entering and leaving, and LeftDown, after which Run opens the target or
 * fires RunEvent. Colour changes go through ShowColor, which remembers the colour it set so that
 * NormalColor can tell it from one set elsewhere.
 */
#include "controls/KELTCommandLabel.h"

#include <array>

#include "host/system/ShellOpen.h"
#include "host/vcl/ControlMessages.h"
#include "host/vcl/Forms.h"
#include "host/vcl/Screen.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELCommandLabel) {
    using L = TKELCommandLabel;
    published.add("About", &L::About);
    published.add("Command", &L::Command, &L::SetCommand).Default(runURL);
    published.add("FollowedColor", &L::FollowedColor, &L::SetFollowedColor).Default(clPurple);
    published.add("MoveOverColor", &L::MoveOverColor, &L::SetMoveOverColor).Default(clRed);
    published.event("RunEvent", &L::RunEvent);
    // The label starts with its own blue underlined font.
    published.redeclare("ParentFont").Default(false);
    published.redeclare("Cursor").Default(crHandPoint);
}

const std::string& KELCommandPrefix(TKELCommand command) {
    // The command's value is the index, so these must stay in the order of the enumeration.
    static const std::array<std::string, 6> prefixes{"", "mailto:", "http://", "ftp://", "file:", "event"};
    return prefixes[std::size_t(command)];
}

// Adds the prefix only if the caption lacks it: with "mailto:", both "abc" and "mailto:abc" give
// "mailto:abc". An empty result means there is nothing to open.
std::string KELCommandTarget(TKELCommand command, const std::string& caption) {
    if (command == runNothing) return {};
    std::string prefix = KELCommandPrefix(command);
    if (caption.starts_with(prefix)) prefix.clear();
    if (prefix == "event") return {};
    return prefix + caption;
}

TKELCommandLabel::TKELCommandLabel(TComponent* AOwner)
    : TLabel(AOwner), FAbout(std::make_unique<TKELAbout>(this)) {
    SetCursor(crHandPoint);
    SetCaption("http://www.example.org");
    Font()->SetSize(12);
    Font()->SetColor(clBlue);
    Font()->SetStyle({fsUnderline});
    FNormalColor = Font()->Color();
}

// Loading may have changed the font, so its colour becomes the normal one and the record of a
// shown colour is dropped.
void TKELCommandLabel::Loaded() {
    inherited::Loaded();
    FNormalColor = Font()->Color();
    FShownColor.reset();
}

// A font colour other than the last one shown was set from outside and becomes the new normal: if
// red was shown and the font is now green, green is returned.
TColor TKELCommandLabel::NormalColor() {
    if (!FShownColor || Font()->Color() != *FShownColor) FNormalColor = Font()->Color();
    return FNormalColor;
}

void TKELCommandLabel::ShowColor(TColor colour) {
    // Called for its side effect: it saves a colour set from outside before the next line
    // overwrites it.
    NormalColor();
    Font()->SetColor(colour);
    FShownColor = colour;
}

void TKELCommandLabel::Click() {
    if (Enabled()) inherited::Click();
}

void TKELCommandLabel::MouseMoved(int x, int y) {
    if (GetCaptureControl() != this) {
        // Without the capture, no move outside the label would arrive and leaving could not be
        // noticed.
        SetCaptureControl(this);
        TCustomForm* form = GetParentForm(this);
        if (Visible() && Enabled() && form && Screen->ActiveForm() == form) ShowColor(FMoveOverColor);
    }
    if (GetCaptureControl() != this) return;
    const bool outside = x < 0 || y < 0 || x > Width() || y > Height();
    if (outside && FInside) {
        FInside = false;
        ShowColor(FFollowed ? FFollowedColor : NormalColor());
        SetCaptureControl(nullptr);
    } else if (!outside && !FInside) {
        FInside = true;
    }
}

void TKELCommandLabel::LeftDown() {
    FPressed = true;
    FInside = true;
    ShowColor(NormalColor());
    // Set after the normal colour is shown, so the followed colour appears on release or on
    // leaving.
    FFollowed = true;
}

void TKELCommandLabel::Run() {
    if (FCommand == runEVENT && !Caption().starts_with(KELCommandPrefix(runEVENT))) {
        if (RunEvent) RunEvent(this);
        return;
    }
    // What could not be opened fails quietly, as a link the desktop cannot follow.
    const std::string target = KELCommandTarget(FCommand, Caption());
    if (!target.empty()) ShellOpen(target);
}

void TKELCommandLabel::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_MOUSEMOVE:
            MouseMoved(MsgX(Message), MsgY(Message));
            inherited::Dispatch(Message);
            return;
        case WM_LBUTTONDOWN:
            if (!Visible() || !Enabled()) break;
            LeftDown();
            // The inherited handling of the press finishes before the command runs.
            inherited::Dispatch(Message);
            Run();
            return;
        case WM_LBUTTONUP:
            // A release without a press recorded here gets only the inherited handling.
            if (!Visible() || !Enabled() || !FPressed) break;
            FPressed = false;
            FInside = false;
            ShowColor(FFollowedColor);
            inherited::Dispatch(Message);
            return;
        default: break;
    }
    inherited::Dispatch(Message);
}

}  // namespace tamarin

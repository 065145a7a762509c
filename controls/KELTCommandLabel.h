#pragma once
// TKELCommandLabel: a hyperlink label. A left press opens its caption,
// prefixed by what Command names (mailto:, http://, ftp://, file:), through
// the shell-open service, or fires RunEvent for runEVENT; the font shows
// MoveOverColor while the pointer is over it and FollowedColor once the
// link has been used.
#include <memory>
#include <optional>
#include <string>

#include "foundation/KELClasses.h"
#include "host/stdctrls/StdLabel.h"

namespace tamarin {

// The prefix Command puts before the caption ("" for runNothing).
const std::string& KELCommandPrefix(TKELCommand command);
// What a press on a label with caption and command opens: the caption with
// its prefix unless it already starts with it; empty for runNothing, and
// for runEVENT unless the caption itself starts with "event".
std::string KELCommandTarget(TKELCommand command, const std::string& caption);

class TKELCommandLabel : public TLabel {
    TAMARIN_CLASS(TKELCommandLabel, TLabel)
public:
    explicit TKELCommandLabel(TComponent* AOwner);

    TKELAbout* About() const { return FAbout.get(); }
    TKELCommand Command() const { return FCommand; }
    void SetCommand(TKELCommand Value) { FCommand = Value; }
    TColor FollowedColor() const { return FFollowedColor; }
    void SetFollowedColor(TColor Value) { FFollowedColor = Value; }
    TColor MoveOverColor() const { return FMoveOverColor; }
    void SetMoveOverColor(TColor Value) { FMoveOverColor = Value; }
    TNotifyEvent RunEvent;

    // True once the link has been used.
    bool Followed() const { return FFollowed; }

    void Loaded() override;
    void Click() override;
    void Dispatch(TMessage& Message) override;

private:
    // The font colour the application gave the label; a colour set from
    // outside since the label last recoloured itself becomes the new one.
    TColor NormalColor();
    void ShowColor(TColor colour);
    void MouseMoved(int x, int y);
    void LeftDown();
    void Run();

    TKELCommand FCommand = runURL;
    TColor FFollowedColor = clPurple;
    TColor FNormalColor = clBlue;
    std::optional<TColor> FShownColor;  // the colour the label last set itself
    TColor FMoveOverColor = clRed;
    std::unique_ptr<TKELAbout> FAbout;
    bool FFollowed = false;
    bool FPressed = false;
    bool FInside = false;
};

}  // namespace tamarin

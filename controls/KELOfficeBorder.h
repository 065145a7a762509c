#pragma once
// The office edits' look, shared by the plain and the data-aware edit: a
// three-pixel non-client border, flat in the button face while idle and with
// a sunken outer edge while hot (focused, or under the mouse while the active
// control is not an edit of the same kind), a height of the font's tmHeight
// + 6, and the button face as background while disabled.
#include <functional>

#include "host/stdctrls/StdEdit.h"

namespace tamarin {

class TKELOfficeBorder {
public:
    // sameKind tells whether a control is an edit of the owner's class.
    TKELOfficeBorder(TCustomEdit& edit, std::function<bool(TWinControl*)> sameKind)
        : FEdit(edit), FSameKind(std::move(sameKind)) {}

    // The constructor's settings (the control style's csFramed is left to the
    // edit, which owns it).
    void Setup();
    // Handles what the look needs, running inheritedDispatch where the edit's
    // own handling belongs; false for messages it leaves alone.
    bool Dispatch(TMessage& Message, const std::function<void(TMessage&)>& inheritedDispatch);
    // After the inherited Loaded.
    void Loaded();

    bool MouseInside() const { return FMouseInside; }
    bool Hot() const { return HotWhen(FEdit.Focused()); }
    // Paints the border now, clipped to clip (window coordinates are made of
    // its screen coordinates) when one is given.
    void PaintBorder(HRGN clip = nullptr) { PaintBorderWhen(FEdit.Focused(), clip); }
    void AdjustHeight();

private:
    // The window layer still names the edit as the focus while it is told
    // that it loses it, so the focus is given.
    bool HotWhen(bool focused) const;
    void PaintBorderWhen(bool focused, HRGN clip);

    TCustomEdit& FEdit;
    std::function<bool(TWinControl*)> FSameKind;
    bool FMouseInside = false;
};

}  // namespace tamarin

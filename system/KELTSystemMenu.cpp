/*
 * Adds one entry to a window's system menu and turns clicks on it into events. Loaded picks the
 * window, inserts the item and then sets FLoaded; from there on SetChecked and SetEnabled reach
 * the real menu, while before they just store. Hooked picks the item's WM_SYSCOMMAND out of the
 * messages and fires the events. After insertion the item is found by UniqueMenuID, so the id must
 * be unique in that menu and stay unchanged once loaded.
 */
#include "system/KELTSystemMenu.h"

#include "host/user/Menus.h"
#include "host/vcl/Application.h"

namespace tamarin {

namespace {

// An empty glyph has no handle, which leaves the standard mark in place.
HBITMAP GlyphHandle(TBitmap* glyph) { return glyph->Empty() ? nullptr : glyph->Handle(); }

}  // namespace

TKELSystemMenu::TKELSystemMenu(TComponent* AOwner) : TKELHookComponent(AOwner) {}

void TKELSystemMenu::Loaded() {
    inherited::Loaded();
    // Comes first because the insertion below and later state changes all reach the menu through
    // FTarget.
    FTarget = FAttachTo == onForm ? FHandle : GetApplication()->Handle();
    if (!Designing()) {
        // FALSE asks for the window's own copy of the system menu, which may be changed; TRUE
        // would put the standard menu back.
        HMENU menu = GetSystemMenu(FTarget, FALSE);
        // Position 0 is the top. A PositionOnMenu of -1 turns into 0xFFFFFFFF, which InsertMenuA
        // takes as the end of the menu.
        const UINT position = UINT(FPositionOnMenu);
        const UINT_PTR id = UINT_PTR(UINT(FUniqueMenuID));
        switch (FMenuItemType) {
            case asItem: InsertMenuA(menu, position, MF_BYPOSITION | MF_STRING, id, FMenuName.c_str()); break;
            case asSeparator: InsertMenuA(menu, position, MF_BYPOSITION | MF_SEPARATOR, id, FMenuName.c_str()); break;
            case asBitmap:
                // With MF_BITMAP the text argument carries the bitmap handle, hence the cast.
                InsertMenuA(menu, position, MF_BYPOSITION | MF_BITMAP, id,
                            reinterpret_cast<const char*>(GlyphHandle(FBitmap.get())));
                break;
        }
        HBITMAP unchecked = GlyphHandle(FUnCheckedGlyph.get());
        SetMenuItemBitmaps(menu, UINT(FUniqueMenuID), MF_BYCOMMAND, unchecked,
                           FChecked ? GlyphHandle(FCheckedGlyph.get()) : unchecked);
    }
    FLoaded = true;
    // Sends the stored states to the menu now that FLoaded lets them through. Enabled starts as
    // false, so the item is grey unless the form file or the program sets it.
    SetChecked(FChecked);
    SetEnabled(FEnabled);
}

void TKELSystemMenu::SetChecked(bool Value) {
    FChecked = Value;
    if (FLoaded) resetall(Value);
}

// Changes the mark in the menu but not FChecked, so a direct call can make the two differ;
// SetChecked keeps them together.
void TKELSystemMenu::resetall(bool Value) {
    CheckMenuItem(GetSystemMenu(FTarget, FALSE), UINT(FUniqueMenuID), MF_BYCOMMAND | (Value ? MF_CHECKED : MF_UNCHECKED));
    DrawMenuBar(FTarget);
}

void TKELSystemMenu::SetEnabled(bool Value) {
    FEnabled = Value;
    if (!FLoaded) return;
    EnableMenuItem(GetSystemMenu(FTarget, FALSE), UINT(FUniqueMenuID), MF_BYCOMMAND | (Value ? MF_ENABLED : MF_GRAYED));
    DrawMenuBar(FTarget);
}

void TKELSystemMenu::Hooked(TMessage& Msg) {
    if (!Designing() && Msg.Msg == WM_SYSCOMMAND && Msg.WParam == WPARAM(UINT(FUniqueMenuID)) &&
        (FMenuItemType == asItem || FMenuItemType == asBitmap)) {
        if (FRadioItem) {
            // The event sees the old state; the mark changes after it.
            if (FChecked) {
                if (OnClickToFalse) OnClickToFalse(this);
            } else if (OnClickToTrue) {
                OnClickToTrue(this);
            }
            // Runs even when no handler is assigned. It flips the state as the handler leaves it,
            // so a handler that sets Checked itself has its change reversed.
            SetChecked(!FChecked);
        } else if (OnClickNormal) {
            OnClickNormal(this);
        }
    }
    // The base class gets the message in every case, also after a click was handled here.
    inherited::Hooked(Msg);
}

TAMARIN_REGISTER_CLASS(TKELSystemMenu) {
    using M = TKELSystemMenu;
    published.add("AttachTo", &M::AttachTo, &M::SetAttachTo);
    published.add("PositionOnMenu", &M::PositionOnMenu, &M::SetPositionOnMenu);
    published.add("UniqueMenuID", &M::UniqueMenuID, &M::SetUniqueMenuID);
    published.add("UnCheckedGlyph", &M::UnCheckedGlyph, &M::SetUnCheckedGlyph);
    published.add("CheckedGlyph", &M::CheckedGlyph, &M::SetCheckedGlyph);
    published.add("Bitmap", &M::Bitmap, &M::SetBitmap);
    published.add("MenuName", &M::MenuName, &M::SetMenuName);
    published.add("Checked", &M::Checked, &M::SetChecked);
    published.add("Enabled", &M::Enabled, &M::SetEnabled);
    published.add("RadioItem", &M::RadioItem, &M::SetRadioItem);
    published.add("MenuItemType", &M::MenuItemType, &M::SetMenuItemType);
    published.event("OnClickToTrue", &M::OnClickToTrue);
    published.event("OnClickToFalse", &M::OnClickToFalse);
    published.event("OnClickNormal", &M::OnClickNormal);
}

}  // namespace tamarin

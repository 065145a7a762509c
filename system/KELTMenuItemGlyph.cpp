/*
 * Hands two owned bitmaps to the Windows menu that contains the linked item, and withdraws them
 * again. Refresh applies them and sets FApplied, which tells TakeBack whether there is anything to
 * undo. Changing a glyph or the linked item does not touch the menu by itself; Refresh has to be
 * called afterwards.
 */
#include "system/KELTMenuItemGlyph.h"

#include "host/user/Menus.h"
#include "host/vcl/Menus.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELMenuItemGlyph) {
    using G = TKELMenuItemGlyph;
    published.add("ItemGlyph", &G::ItemGlyph, &G::SetItemGlyph);
    published.add("CheckGlyph", &G::CheckGlyph, &G::SetCheckGlyph);
    published.add("MenuItem", &G::MenuItem, &G::SetMenuItem);
}

TKELMenuItemGlyph::TKELMenuItemGlyph(TComponent* AOwner)
    : TKELComponent(AOwner), FItemGlyph(std::make_unique<TBitmap>()), FCheckGlyph(std::make_unique<TBitmap>()) {}

TKELMenuItemGlyph::~TKELMenuItemGlyph() {
    // The menu must let go of the bitmap handles before the members that own the bitmaps are
    // destroyed.
    TakeBack();
    if (FMenuItem) FMenuItem->RemoveFreeNotification(this);
}

void TKELMenuItemGlyph::Loaded() {
    inherited::Loaded();
    Refresh();
}

void TKELMenuItemGlyph::SetItemGlyph(TBitmap* Value) {
    if (Value) FItemGlyph->Assign(Value);
    else FItemGlyph = std::make_unique<TBitmap>();
}

void TKELMenuItemGlyph::SetCheckGlyph(TBitmap* Value) {
    if (Value) FCheckGlyph->Assign(Value);
    else FCheckGlyph = std::make_unique<TBitmap>();
}

void TKELMenuItemGlyph::SetMenuItem(TMenuItem* Value) {
    if (Value == FMenuItem) return;
    // TakeBack works on FMenuItem, so it has to run while that still names the old item.
    TakeBack();
    if (FMenuItem) FMenuItem->RemoveFreeNotification(this);
    FMenuItem = Value;
    if (FMenuItem) FMenuItem->FreeNotification(this);
}

void TKELMenuItemGlyph::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FMenuItem) {
        // The item is going away, so its menu is left alone and just the link and the flag are
        // cleared.
        FMenuItem = nullptr;
        FApplied = false;
    }
}

void TKELMenuItemGlyph::Refresh() {
    if (!FMenuItem || !FMenuItem->Parent()) return;
    TBitmap* unchecked = FItemGlyph.get();
    TBitmap* checked = FItemGlyph.get();
    // A checked item with only a CheckGlyph passes null for the unchecked state; an unchecked one
    // with no ItemGlyph changes nothing.
    if (FMenuItem->Checked() && !FCheckGlyph->Empty()) checked = FCheckGlyph.get();
    else if (FItemGlyph->Empty()) return;
    SetMenuItemBitmaps(FMenuItem->Parent()->Handle(), FMenuItem->Command(), MF_BYCOMMAND,
                       unchecked->Empty() ? nullptr : unchecked->Handle(), checked->Handle());
    FApplied = true;
}

void TKELMenuItemGlyph::TakeBack() {
    if (!FApplied || !FMenuItem || !FMenuItem->Parent()) return;
    SetMenuItemBitmaps(FMenuItem->Parent()->Handle(), FMenuItem->Command(), MF_BYCOMMAND, nullptr, nullptr);
    FApplied = false;
}

}  // namespace tamarin

#pragma once
// TKELSystemMenu: one item (text, separator or bitmap) of the system menu of
// its form or of the application window. The item goes in when the
// component is loaded from a form file and stays for the window's life; its
// check mark and grey state follow Checked and Enabled, and a click on it
// becomes OnClickNormal, or with RadioItem OnClickToTrue / OnClickToFalse
// and a toggled check mark.
#include <memory>
#include <string>

#include "foundation/KELHookComponent.h"
#include "host/gdi/Bitmap.h"

namespace tamarin {

TAMARIN_ENUM(TKELMenuType, asItem, asSeparator, asBitmap)
TAMARIN_ENUM(TKELTypeCast, onForm, onApplication)

class TKELSystemMenu : public TKELHookComponent {
    TAMARIN_CLASS(TKELSystemMenu, TKELHookComponent)
public:
    explicit TKELSystemMenu(TComponent* AOwner);
    void Loaded() override;
    void Hooked(TMessage& Msg) override;

    TKELTypeCast AttachTo() const { return FAttachTo; }
    void SetAttachTo(TKELTypeCast Value) { FAttachTo = Value; }
    int PositionOnMenu() const { return FPositionOnMenu; }
    void SetPositionOnMenu(int Value) { FPositionOnMenu = Value; }
    int UniqueMenuID() const { return FUniqueMenuID; }
    void SetUniqueMenuID(int Value) { FUniqueMenuID = Value; }
    TBitmap* UnCheckedGlyph() const { return FUnCheckedGlyph.get(); }
    void SetUnCheckedGlyph(TBitmap* Value) { FUnCheckedGlyph->Assign(Value); }
    TBitmap* CheckedGlyph() const { return FCheckedGlyph.get(); }
    void SetCheckedGlyph(TBitmap* Value) { FCheckedGlyph->Assign(Value); }
    TBitmap* Bitmap() const { return FBitmap.get(); }
    void SetBitmap(TBitmap* Value) { FBitmap->Assign(Value); }
    const std::string& MenuName() const { return FMenuName; }
    void SetMenuName(const std::string& Value) { FMenuName = Value; }
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    bool RadioItem() const { return FRadioItem; }
    void SetRadioItem(bool Value) { FRadioItem = Value; }
    TKELMenuType MenuItemType() const { return FMenuItemType; }
    void SetMenuItemType(TKELMenuType Value) { FMenuItemType = Value; }

    // Puts the item's check mark to Value.
    void resetall(bool Value);
    // The window whose system menu holds the item (set by Loaded).
    HWND TargetWindow() const { return FTarget; }

    TNotifyEvent OnClickToTrue;
    TNotifyEvent OnClickToFalse;
    TNotifyEvent OnClickNormal;

private:
    HWND FTarget = nullptr;
    TKELTypeCast FAttachTo = onForm;
    int FPositionOnMenu = 0;
    int FUniqueMenuID = 0;
    std::unique_ptr<TBitmap> FUnCheckedGlyph = std::make_unique<TBitmap>();
    std::unique_ptr<TBitmap> FCheckedGlyph = std::make_unique<TBitmap>();
    std::unique_ptr<TBitmap> FBitmap = std::make_unique<TBitmap>();
    std::string FMenuName;
    bool FChecked = false;
    bool FEnabled = false;
    bool FRadioItem = false;
    TKELMenuType FMenuItemType = asItem;
    // Until the component is loaded the state setters only store.
    bool FLoaded = false;
};

}  // namespace tamarin

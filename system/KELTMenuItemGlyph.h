#pragma once
// TKELMenuItemGlyph puts its bitmaps into the check column of a menu item:
// CheckGlyph while the item is checked (when there is one), ItemGlyph
// otherwise. It applies them once the form is loaded and on each Refresh.
// It follows the item with a free notification, so an item freed first is
// forgotten, and when it goes itself it takes its bitmaps back out of the
// menu.
#include <memory>

#include "foundation/KELClasses.h"
#include "host/gdi/Bitmap.h"

namespace tamarin {

class TMenuItem;

class TKELMenuItemGlyph : public TKELComponent {
    TAMARIN_CLASS(TKELMenuItemGlyph, TKELComponent)
public:
    explicit TKELMenuItemGlyph(TComponent* AOwner);
    ~TKELMenuItemGlyph() override;

    void Loaded() override;
    void Refresh();

    TBitmap* ItemGlyph() const { return FItemGlyph.get(); }
    void SetItemGlyph(TBitmap* Value);
    TBitmap* CheckGlyph() const { return FCheckGlyph.get(); }
    void SetCheckGlyph(TBitmap* Value);
    TMenuItem* MenuItem() const { return FMenuItem; }
    void SetMenuItem(TMenuItem* Value);

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    // Puts the standard marks back where this component's bitmaps are.
    void TakeBack();

    std::unique_ptr<TBitmap> FItemGlyph;
    std::unique_ptr<TBitmap> FCheckGlyph;
    TMenuItem* FMenuItem = nullptr;
    bool FApplied = false;
};

}  // namespace tamarin

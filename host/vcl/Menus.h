#pragma once
// Menu components over the window layer's menus: TMenuItem (items nest as
// children of their parent item), TMenu with its root item, the form's
// menu bar TMainMenu and the pop-up TPopupMenu; shortcuts (TShortCut) and
// their classic text forms.
//
// Every item owns an HMENU for its children, made on first use and kept in
// step with the item tree: a change of an item rewrites its parent's menu
// (check and enable states are set in place, so bitmaps given to
// SetMenuItemBitmaps by others survive them). A command item is named in its
// parent's HMENU by its Command, a number unique in the process; an item
// with children is a submenu entry holding its own Handle.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Exceptions.h"
#include "host/gdi/Bitmap.h"
#include "host/user/Menus.h"
#include "host/vcl/Controls.h"

namespace tamarin {

TAMARIN_EXCEPTION(EMenuError, Exception)

// A key with its shift keys: the virtual key in the low byte, scShift,
// scCtrl and scAlt above it. Form files write it as an integer.
using TShortCut = std::uint16_t;
inline constexpr TShortCut scNone = 0, scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;

TShortCut ShortCut(WORD key, TShiftState shift);
void ShortCutToKey(TShortCut shortCut, WORD& key, TShiftState& shift);
// "Ctrl+S", "Shift+F10", "Alt+X", "Shift+Ctrl+Del": the shift names in that
// order, then the key's name; "" for none or a key without a name.
std::string ShortCutToText(TShortCut shortCut);
// The reverse, ignoring case and the order of the shift names; 0 when the
// text names no key.
TShortCut TextToShortCut(std::string_view text);
// The caption without its '&' access-key marks ("&&" stays one '&').
std::string StripHotkey(std::string_view caption);

TAMARIN_ENUM(TPopupAlignment, paLeft, paRight, paCenter)
TAMARIN_ENUM(TFindItemKind, fkCommand, fkHandle, fkShortCut)

class TMenu;

class TMenuItem : public TComponent {
    TAMARIN_CLASS(TMenuItem, TComponent)
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    // ---- the tree ----
    int Count() const { return int(FItems.size()); }
    TMenuItem* Items(int index) const;  // EMenuError outside the range
    TMenuItem* Parent() const { return FParent; }
    int MenuIndex() const { return FParent ? FParent->IndexOf(this) : -1; }
    void SetMenuIndex(int value);
    // Raises EMenuError for an item that already has a parent, or the item
    // itself or one of its ancestors.
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    // Take the item out of this one without freeing it.
    void Delete(int index);
    void Remove(TMenuItem* item);
    // Frees every child.
    void Clear();
    int IndexOf(const TMenuItem* item) const;
    // The child whose caption, access-key marks aside, equals caption
    // ignoring case; nullptr when none does.
    TMenuItem* Find(std::string_view caption) const;
    // The menu whose root item this item is, or under which it stands.
    TMenu* GetParentMenu() const;

    // ---- what it shows ----
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& value);
    bool IsLine() const { return FCaption == "-"; }
    bool Checked() const { return FChecked; }
    // Checking a radio item unchecks the other radio items of its group
    // among its siblings.
    void SetChecked(bool value);
    bool RadioItem() const { return FRadioItem; }
    void SetRadioItem(bool value);
    std::uint8_t GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(std::uint8_t value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    bool Default() const { return FDefault; }
    void SetDefault(bool value);
    TShortCut ShortCut() const { return FShortCut; }
    void SetShortCut(TShortCut value);
    // Drawn in the check column while the item is not checked (made on
    // first use).
    TBitmap* Bitmap() const;
    void SetBitmap(TBitmap* value) { Bitmap()->Assign(value); }
    bool HasBitmap() const { return FBitmap && !FBitmap->Empty(); }
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& value) { FHint = value; }
    // The WM_COMMAND identifier, unique in the process while the item lives.
    UINT Command() const { return FCommand; }
    // The HMENU holding this item's children (the bar of a main menu's root).
    HMENU Handle();
    bool HandleAllocated() const;

    // Runs OnClick when the item is enabled.
    virtual void Click();
    TNotifyEvent OnClick;

    // ---- streaming ----
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* Value) override;
    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const override;
    bool AcceptsChildComponent(const TComponent& child) const override;

    // The item with this command, submenu handle or shortcut, here or below;
    // shortcuts only among enabled, visible items under enabled, visible
    // parents.
    TMenuItem* FindItem(UINT_PTR value, TFindItemKind kind);

protected:
    // Rewrites this item's menu from its children.
    void RebuildHandle();
    // Tells the parent that this item's entry changed.
    void Changed();

private:
    friend class TMenu;
    friend class TMainMenu;
    // The items shown in this item's menu, in order (a main menu's root
    // also takes the items merged into it).
    std::vector<TMenuItem*> Entries() const;
    int EntryPosition() const;
    // Where the entry can be changed in its parent's HMENU directly; -1 when
    // the parent must be rebuilt.
    int InPlacePosition() const;
    UINT EntryFlags() const;
    std::string EntryText() const;
    void FillHandle();
    void ApplyBitmap(HMENU menu, int position);
    void UncheckGroupSiblings();
    void DestroyOwnHandle();

    TMenuItem* FParent = nullptr;
    TMenu* FMenu = nullptr;  // set on a menu's root item
    std::vector<TMenuItem*> FItems;
    HMENU FHandle = nullptr;
    UINT FCommand = 0;
    std::string FCaption;
    bool FChecked = false;
    bool FRadioItem = false;
    std::uint8_t FGroupIndex = 0;
    bool FEnabled = true;
    bool FVisible = true;
    bool FDefault = false;
    TShortCut FShortCut = 0;
    mutable std::unique_ptr<TBitmap> FBitmap;
    std::string FHint;
};

class TMenu : public TComponent {
    TAMARIN_CLASS(TMenu, TComponent)
public:
    explicit TMenu(TComponent* AOwner);
    ~TMenu() override;

    // The root item; its children are the menu's items.
    TMenuItem* Items() const { return FItems.get(); }
    HMENU Handle() { return FItems->Handle(); }
    // The window showing this menu as its bar (main menus), or nullptr.
    HWND WindowHandle() const { return FWindowHandle; }
    void SetWindowHandle(HWND value);

    // Runs the item chosen by a WM_COMMAND, or the OnClick of the item whose
    // submenu is opening (WM_INITMENUPOPUP); false when no item is this
    // menu's.
    bool DispatchCommand(UINT command);
    bool DispatchPopup(HMENU submenu);
    // Runs the item with this shortcut; false when none answers.
    virtual bool IsShortCut(TShortCut shortCut);
    virtual TMenuItem* FindItem(UINT_PTR value, TFindItemKind kind);

    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const override;
    bool AcceptsChildComponent(const TComponent& child) const override;
    TNotifyEvent OnChange;

protected:
    friend class TMenuItem;
    virtual bool IsBar() const { return false; }
    // The bar is drawn again after its items changed.
    virtual void MenuChanged();

private:
    std::unique_ptr<TMenuItem> FItems;
    HWND FWindowHandle = nullptr;
};

class TMainMenu : public TMenu {
    TAMARIN_CLASS(TMainMenu, TMenu)
public:
    explicit TMainMenu(TComponent* AOwner) : TMenu(AOwner) {}
    ~TMainMenu() override;

    // Shows the top-level items of menu in this bar: each group index that
    // menu has replaces this menu's items of that group, and the bar is
    // ordered by group index. nullptr or Unmerge of the merged menu undoes it.
    void Merge(TMainMenu* menu);
    void Unmerge(TMainMenu* menu);
    TMainMenu* Merged() const { return FMerged; }
    bool AutoMerge() const { return FAutoMerge; }
    void SetAutoMerge(bool value) { FAutoMerge = value; }

    // Items of the merged menu are found too (commands, shortcuts).
    TMenuItem* FindItem(UINT_PTR value, TFindItemKind kind) override;

protected:
    bool IsBar() const override { return true; }
    void MenuChanged() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    friend class TMenuItem;
    TMainMenu* FMerged = nullptr;
    TMainMenu* FMergedInto = nullptr;
    bool FAutoMerge = false;
};

class TPopupMenu : public TMenu {
    TAMARIN_CLASS(TPopupMenu, TMenu)
public:
    explicit TPopupMenu(TComponent* AOwner);
    ~TPopupMenu() override;

    // Runs OnPopup, shows the menu at the screen point and waits until it
    // closes; then runs the chosen item's OnClick.
    virtual void Popup(int X, int Y);
    TPopupAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TPopupAlignment value) { FAlignment = value; }
    // Whether a right click on a control with this menu opens it.
    bool AutoPopup() const { return FAutoPopup; }
    void SetAutoPopup(bool value) { FAutoPopup = value; }
    // The control the menu was last opened for.
    TComponent* PopupComponent() const { return FPopupComponent; }
    void SetPopupComponent(TComponent* value);
    TPoint PopupPoint() const { return FPopupPoint; }

    TNotifyEvent OnPopup;

protected:
    virtual void DoPopup();
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TPopupAlignment FAlignment = paLeft;
    bool FAutoPopup = true;
    TComponent* FPopupComponent = nullptr;
    TPoint FPopupPoint{-1, -1};
};

}  // namespace tamarin

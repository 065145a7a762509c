/*
 * Builds Windows menus from trees of items and brings commands, opened submenus and shortcuts back
 * to the items' OnClick. An item is an entry in its parent's HMENU and, when it has children, has
 * an HMENU of its own that lists them. A TMenu holds a root item that is not shown itself; its
 * children are the top entries. A changed property makes the parent refill its HMENU, and at the
 * top level also calls MenuChanged, which redraws the bar and passes the change to a bar this menu
 * is merged into.
 */
#include "host/vcl/Menus.h"

#include <algorithm>

#include "host/core/StrUtils.h"
#include "host/user/Input.h"
#include "host/user/SessionState.h"
#include "host/user/Windows.h"
#include "host/vcl/UtilWindow.h"

namespace tamarin {

// ---- shortcuts ---------------------------------------------------------------

namespace {

struct TKeyName {
    WORD Key;
    const char* Name;
};

// Keys outside the ranges KeyName works out. A shortcut on a key that has no name still runs its
// item, but the menu shows no text for it.
constexpr TKeyName kKeyNames[] = {
    {VK_BACK, "BkSp"},  {VK_TAB, "Tab"},   {VK_RETURN, "Enter"}, {VK_ESCAPE, "Esc"},   {VK_SPACE, "Space"},
    {VK_PRIOR, "PgUp"}, {VK_NEXT, "PgDn"}, {VK_END, "End"},      {VK_HOME, "Home"},    {VK_LEFT, "Left"},
    {VK_UP, "Up"},      {VK_RIGHT, "Right"}, {VK_DOWN, "Down"},  {VK_INSERT, "Ins"},   {VK_DELETE, "Del"},
};

// Virtual key codes of digits and capital letters equal their characters, so 0x41 gives "A"; VK_F1
// + 11 gives "F12". The result is empty for a key without a name, which both conversions below
// take as no shortcut.
std::string KeyName(WORD key) {
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return std::string(1, char(key));
    if (key >= VK_F1 && key < VK_F1 + 24) return "F" + std::to_string(key - VK_F1 + 1);
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) return "Num " + std::to_string(key - VK_NUMPAD0);
    for (const TKeyName& k : kKeyNames)
        if (k.Key == key) return k.Name;
    return {};
}

// The order here is the order in the text: Ctrl and Shift with A read "Shift+Ctrl+A".
constexpr struct {
    TShortCut Bit;
    std::string_view Name;
} kShiftNames[] = {{scShift, "Shift+"}, {scCtrl, "Ctrl+"}, {scAlt, "Alt+"}};

}  // namespace

TShortCut ShortCut(WORD key, TShiftState shift) {
    // The key has the low byte to itself, the part ShortCutToKey masks out again, so a larger code
    // is refused rather than cut.
    if (key > 0xFF) return scNone;
    TShortCut s = TShortCut(key);
    if (shift.Contains(ssShift)) s |= scShift;
    if (shift.Contains(ssCtrl)) s |= scCtrl;
    if (shift.Contains(ssAlt)) s |= scAlt;
    return s;
}

void ShortCutToKey(TShortCut shortCut, WORD& key, TShiftState& shift) {
    key = WORD(shortCut & 0xFF);
    shift = {};
    if (shortCut & scShift) shift.Include(ssShift);
    if (shortCut & scCtrl) shift.Include(ssCtrl);
    if (shortCut & scAlt) shift.Include(ssAlt);
}

std::string ShortCutToText(TShortCut shortCut) {
    const std::string key = KeyName(WORD(shortCut & 0xFF));
    if (key.empty()) return {};
    std::string text;
    for (const auto& s : kShiftNames)
        if (shortCut & s.Bit) text += s.Name;
    return text + key;
}

// Takes the modifiers off the front in whatever order they come, then compares the rest with the
// name of each key code, so it reads back what ShortCutToText writes. For "Ctrl+Shift+F5" the
// first round removes "Ctrl+", the second "Shift+", and "F5" matches VK_F1 + 4.
TShortCut TextToShortCut(std::string_view text) {
    TShortCut shift = 0;
    for (bool found = true; found;) {
        found = false;
        // A prefix must have something after it: "Ctrl+" alone is kept as a key name, matches none
        // and gives scNone.
        for (const auto& s : kShiftNames)
            if (text.size() > s.Name.size() && SameText(text.substr(0, s.Name.size()), s.Name)) {
                shift |= s.Bit;
                text.remove_prefix(s.Name.size());
                found = true;
            }
    }
    if (text.empty()) return scNone;
    for (WORD key = 1; key <= 0xFF; ++key)
        if (const std::string name = KeyName(key); !name.empty() && SameText(name, text)) return TShortCut(key | shift);
    return scNone;
}

// A single ampersand marks the hotkey and is dropped, a double one stands for the character:
// "&File" gives "File" and "A && B" gives "A & B". One at the very end is dropped too.
std::string StripHotkey(std::string_view caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') out += '&';
            else continue;
            ++i;
            continue;
        }
        out += caption[i];
    }
    return out;
}

// ---- commands ------------------------------------------------------------------

namespace {

// WM_COMMAND carries 16 bits; the system commands start at 0xF000.
constexpr UINT kLastCommand = 0xEFFF;

// Shared by the items of all menus, so entries of a merged menu cannot have the same number as
// those of the bar showing them. Number 0 is not given out, since TrackPopupMenuEx returns 0 when
// nothing was chosen.
std::vector<bool>& CommandsInUse() {
    static std::vector<bool> used(kLastCommand + 1, false);
    return used;
}

// Continues after the last number given instead of taking the lowest free one, so the number of a
// deleted item is not soon given to another, which a late WM_COMMAND would then run. After 0xEFFF
// it starts again at 1, and throws once each number has been tried.
UINT AllocateCommand() {
    auto& used = CommandsInUse();
    static UINT next = 1;
    for (UINT tried = 0; tried < kLastCommand; ++tried) {
        const UINT id = next;
        next = next == kLastCommand ? 1 : next + 1;
        if (!used[id]) {
            used[id] = true;
            return id;
        }
    }
    throw EMenuError("Too many menu items");
}

void ReleaseCommand(UINT id) {
    if (id > 0 && id <= kLastCommand) CommandsInUse()[id] = false;
}

}  // namespace

// ---- TMenuItem -------------------------------------------------------------------

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner), FCommand(AllocateCommand()) {}

TMenuItem::~TMenuItem() {
    // Comes first because RebuildHandle does nothing for an item being destroyed: the children can
    // leave one by one without refilling a menu that is about to go.
    BeginDestroy();
    // Leaving the parent refills its HMENU, which so lets go of this item's submenu before the
    // handle is destroyed.
    if (FParent) FParent->Remove(this);
    while (!FItems.empty()) delete FItems.back();  // each takes itself out
    DestroyOwnHandle();
    ReleaseCommand(FCommand);
}

void TMenuItem::DestroyOwnHandle() {
    // The handle may be gone already: DestroyMenu also destroys submenus, and Windows destroys a
    // window's bar with the window.
    if (FHandle && IsMenu(FHandle)) DestroyMenu(FHandle);
    FHandle = nullptr;
}

TMenuItem* TMenuItem::Items(int index) const {
    if (index < 0 || index >= Count()) throw EMenuError("Menu index out of range");
    return FItems[std::size_t(index)];
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
    auto it = std::find(FItems.begin(), FItems.end(), item);
    return it == FItems.end() ? -1 : int(it - FItems.begin());
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

// All checks come before the first change, so a throw leaves both items as they were. The walk up
// the parents catches an item put under itself or under one of its own descendants, which would
// make the tree a ring. An index equal to Count() appends.
void TMenuItem::Insert(int index, TMenuItem* item) {
    if (!item) return;
    if (item->FParent) throw EMenuError("Menu inserted twice");
    for (const TMenuItem* p = this; p; p = p->FParent)
        if (p == item) throw EMenuError("A menu item cannot hold itself");
    if (item->FMenu) throw EMenuError("A menu's root item cannot be inserted");
    if (index < 0 || index > Count()) throw EMenuError("Menu index out of range");
    FItems.insert(FItems.begin() + index, item);
    item->FParent = this;
    RebuildHandle();
    if (FItems.size() == 1) Changed();  // this item's entry now opens a submenu
}

// Takes the item out without freeing it; it is left without a parent and may be inserted
// elsewhere. When the last child goes, this item's own entry turns from a submenu back into a
// plain command, hence Changed.
void TMenuItem::Delete(int index) {
    TMenuItem* item = Items(index);
    FItems.erase(FItems.begin() + index);
    item->FParent = nullptr;
    RebuildHandle();
    if (FItems.empty()) Changed();
}

void TMenuItem::Remove(TMenuItem* item) {
    const int i = IndexOf(item);
    if (i < 0) throw EMenuError("Menu item not found");
    Delete(i);
}

void TMenuItem::Clear() {
    while (!FItems.empty()) delete FItems.back();
}

// The index counts after the item has been taken out: in A, B, C, D, giving A the index 2 leaves
// B, C, A, D. Values out of range go to the nearest end.
void TMenuItem::SetMenuIndex(int value) {
    if (!FParent) return;
    TMenuItem* parent = FParent;
    value = std::clamp(value, 0, parent->Count() - 1);
    const int now = parent->IndexOf(this);
    if (value == now) return;
    parent->FItems.erase(parent->FItems.begin() + now);
    parent->FItems.insert(parent->FItems.begin() + value, this);
    parent->RebuildHandle();
}

TMenuItem* TMenuItem::Find(std::string_view caption) const {
    const std::string wanted = StripHotkey(caption);
    for (TMenuItem* c : FItems)
        if (SameText(StripHotkey(c->FCaption), wanted)) return c;
    return nullptr;
}

// FMenu is set on root items alone, so the search must climb to the top; a tree that belongs to no
// menu gives nullptr.
TMenu* TMenuItem::GetParentMenu() const {
    const TMenuItem* root = this;
    while (root->FParent) root = root->FParent;
    return root->FMenu;
}

// ---- properties ----

void TMenuItem::SetCaption(const std::string& value) {
    if (value == FCaption) return;
    FCaption = value;
    Changed();
}

void TMenuItem::UncheckGroupSiblings() {
    if (!FParent) return;
    // Unchecking cannot come back here, because SetChecked calls this method for true only.
    for (TMenuItem* c : FParent->FItems)
        if (c != this && c->FRadioItem && c->FGroupIndex == FGroupIndex) c->SetChecked(false);
}

void TMenuItem::SetChecked(bool value) {
    if (value == FChecked) return;
    FChecked = value;
    if (value && FRadioItem) UncheckGroupSiblings();
    // In place, so that bitmaps others gave the entry stay.
    if (const int pos = InPlacePosition(); pos >= 0) {
        CheckMenuItem(FParent->FHandle, UINT(pos), MF_BYPOSITION | (value ? MF_CHECKED : MF_UNCHECKED));
        // Set only when the parent is the root. A bar on screen does not repaint itself when its
        // HMENU changes, so MenuChanged has to redraw it.
        if (FParent->FMenu) FParent->FMenu->MenuChanged();
    } else {
        Changed();
    }
}

void TMenuItem::SetEnabled(bool value) {
    if (value == FEnabled) return;
    FEnabled = value;
    if (const int pos = InPlacePosition(); pos >= 0) {
        EnableMenuItem(FParent->FHandle, UINT(pos), MF_BYPOSITION | (value ? MF_ENABLED : MF_GRAYED));
        if (FParent->FMenu) FParent->FMenu->MenuChanged();
    } else {
        Changed();
    }
}

void TMenuItem::SetRadioItem(bool value) {
    if (value == FRadioItem) return;
    FRadioItem = value;
    // An item that was checked before it became a radio item may meet a checked one in its group;
    // the newcomer wins. SetGroupIndex does the same on a change of group.
    if (value && FChecked) UncheckGroupSiblings();
    Changed();
}

void TMenuItem::SetGroupIndex(std::uint8_t value) {
    if (value == FGroupIndex) return;
    FGroupIndex = value;
    if (FRadioItem && FChecked) UncheckGroupSiblings();
    Changed();
}

void TMenuItem::SetVisible(bool value) {
    if (value == FVisible) return;
    FVisible = value;
    Changed();
}

void TMenuItem::SetDefault(bool value) {
    if (value == FDefault) return;
    // The siblings' fields are set directly, without a rebuild for each: the Changed below refills
    // the whole parent menu once.
    if (value && FParent)
        for (TMenuItem* c : FParent->FItems)
            if (c != this) c->FDefault = false;  // one default item per menu
    FDefault = value;
    Changed();
}

void TMenuItem::SetShortCut(TShortCut value) {
    if (value == FShortCut) return;
    FShortCut = value;
    Changed();
}

// Made when first asked for, reading included. The hook makes later changes to the picture refill
// the parent's menu, which holds the handle of the old one.
TBitmap* TMenuItem::Bitmap() const {
    if (!FBitmap) {
        FBitmap = std::make_unique<TBitmap>();
        auto* self = const_cast<TMenuItem*>(this);
        FBitmap->OnChange = [self](TObject*) { self->Changed(); };
    }
    return FBitmap.get();
}

void TMenuItem::Click() {
    // Commands, opened submenus and shortcuts all end here, so a disabled item stays silent
    // whichever way it is reached.
    if (FEnabled && OnClick) OnClick(this);
}

// ---- the HMENU ----

bool TMenuItem::HandleAllocated() const { return FHandle && IsMenu(FHandle); }

// Makes the HMENU at first use, and again when Windows has destroyed the earlier one. Only the
// root of a bar needs CreateMenu. Filling asks child items with submenus for their handles, so the
// visible tree below is made along with it.
HMENU TMenuItem::Handle() {
    if (HandleAllocated()) return FHandle;
    FHandle = FMenu && FMenu->IsBar() ? CreateMenu() : CreatePopupMenu();
    FillHandle();
    return FHandle;
}

// The entries as shown: the visible children and, for the root of a bar, those of a merged menu.
// With own groups 0, 1, 5 and merged groups 1, 3, the own 1 is dropped, the merged 1 and 3 go in
// before 5, and the bar reads 0, 1, 3, 5. Inserting before the first greater group keeps merged
// entries of equal group in their order.
std::vector<TMenuItem*> TMenuItem::Entries() const {
    std::vector<TMenuItem*> out;
    for (TMenuItem* c : FItems)
        if (c->FVisible) out.push_back(c);
    auto* main = dynamic_cast<TMainMenu*>(FMenu);
    if (!main || !main->FMerged) return out;
    // Groups of the merged menu replace ours; the bar stays in group order.
    const std::vector<TMenuItem*> merged = main->FMerged->Items()->Entries();
    std::erase_if(out, [&](TMenuItem* own) {
        return std::any_of(merged.begin(), merged.end(), [&](TMenuItem* m) { return m->FGroupIndex == own->FGroupIndex; });
    });
    for (TMenuItem* m : merged) {
        auto at = std::find_if(out.begin(), out.end(), [&](TMenuItem* o) { return o->FGroupIndex > m->FGroupIndex; });
        out.insert(at, m);
    }
    return out;
}

// Counts shown entries, not children, as Windows does: with the first of three items hidden, the
// third is at position 1. The result is -1 for an item that is hidden or replaced by a merged
// group.
int TMenuItem::EntryPosition() const {
    if (!FParent) return -1;
    const std::vector<TMenuItem*> entries = FParent->Entries();
    auto it = std::find(entries.begin(), entries.end(), this);
    return it == entries.end() ? -1 : int(it - entries.begin());
}

// Where this item can be altered by position in its parent's HMENU; -1 sends SetChecked and
// SetEnabled to Changed instead.
int TMenuItem::InPlacePosition() const {
    if (!FParent || !FParent->HandleAllocated() || Loading()) return -1;
    // A bar merged into another shows its entries there too: rebuild that.
    if (auto* main = dynamic_cast<TMainMenu*>(FParent->FMenu); main && main->FMergedInto) return -1;
    return EntryPosition();
}

UINT TMenuItem::EntryFlags() const {
    if (IsLine()) return MF_SEPARATOR;
    UINT flags = MF_STRING;
    if (!FItems.empty()) flags |= MF_POPUP;
    if (FChecked) flags |= MF_CHECKED;
    if (FRadioItem) flags |= MFT_RADIOCHECK;
    if (!FEnabled) flags |= MF_GRAYED;
    if (FDefault) flags |= MF_DEFAULT;
    return flags;
}

// Windows sets what follows the tab in a column of its own, as in "&Open\tCtrl+O". An item with
// children shows no shortcut, and FindItem does not match one there either.
std::string TMenuItem::EntryText() const {
    std::string text = FCaption;
    if (FShortCut && FItems.empty())
        if (const std::string keys = ShortCutToText(FShortCut); !keys.empty()) text += "\t" + keys;
    return text;
}

void TMenuItem::ApplyBitmap(HMENU menu, int position) {
    if (!HasBitmap()) return;
    // Drawn by the menu from its own device context: the bitmap's canvas lets go of it.
    FBitmap->Dormant();
    // Windows keeps the handle and makes no copy, so FBitmap has to live as long as the entry.
    SetMenuItemBitmaps(menu, UINT(position), MF_BYPOSITION, FBitmap->Handle(), nullptr);
}

// Refills the same HMENU rather than making a new one, so the window or parent menu that holds the
// handle stays right.
void TMenuItem::RebuildHandle() {
    if (Destroying()) return;
    // A menu merged into a bar is shown there even without a handle of its own.
    if (HandleAllocated()) FillHandle();
    if (FMenu && !FMenu->Destroying()) FMenu->MenuChanged();
}

// Empties with RemoveMenu because DeleteMenu would also destroy the submenus, whose handles belong
// to the child items. The count is -1 for an invalid menu, which ends the loop as well.
void TMenuItem::FillHandle() {
    while (GetMenuItemCount(FHandle) > 0) RemoveMenu(FHandle, 0, MF_BYPOSITION);
    int position = 0;
    for (TMenuItem* c : Entries()) {
        const UINT flags = c->EntryFlags();
        const std::string text = c->EntryText();
        // For an entry that opens a submenu Windows expects the submenu's handle in place of a
        // command number.
        const UINT_PTR id = (flags & MF_POPUP) ? reinterpret_cast<UINT_PTR>(c->Handle()) : c->FCommand;
        AppendMenuA(FHandle, flags, id, (flags & MF_SEPARATOR) ? nullptr : text.c_str());
        c->ApplyBitmap(FHandle, position++);
    }
}

// An item's text and state are kept in its parent's HMENU, so it is the parent that rebuilds.
// While loading this is left out, or each property read would refill the menu.
void TMenuItem::Changed() {
    if (FParent && !Loading()) FParent->RebuildHandle();
}

// Searches depth first, children before the next sibling, and not this item itself. Commands and
// handles are found on disabled items too; it is Click that then does nothing.
TMenuItem* TMenuItem::FindItem(UINT_PTR value, TFindItemKind kind) {
    for (TMenuItem* c : FItems) {
        switch (kind) {
            case fkCommand:
                if (c->FCommand == value) return c;
                break;
            case fkHandle:
                // Items without a handle are passed over, so a value of 0 does not match them.
                if (c->FHandle && reinterpret_cast<UINT_PTR>(c->FHandle) == value) return c;
                break;
            case fkShortCut:
                if (!c->FEnabled || !c->FVisible) continue;  // nothing under it can be reached either
                if (c->FShortCut == value && c->FItems.empty()) return c;
                break;
        }
        if (TMenuItem* found = c->FindItem(value, kind)) return found;
    }
    return nullptr;
}

// ---- streaming ----

TComponent* TMenuItem::GetParentComponent() const {
    // Names the menu instead of its root item, so the root does not appear as a parent in form
    // files; SetParentComponent goes the other way and adds to the menu's Items().
    if (FParent && FParent->FMenu) return FParent->FMenu;
    return FParent;
}

void TMenuItem::SetParentComponent(TComponent* Value) {
    if (FParent) FParent->Remove(this);
    if (auto* menu = dynamic_cast<TMenu*>(Value)) menu->Items()->Add(this);
    else if (auto* item = dynamic_cast<TMenuItem*>(Value)) item->Add(this);
}

void TMenuItem::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const {
    // Items with another owner, such as ones made at run time without the form, are left out.
    for (TMenuItem* c : FItems)
        if (c->Owner() == root) proc(c);
}

bool TMenuItem::AcceptsChildComponent(const TComponent& child) const {
    return dynamic_cast<const TMenuItem*>(&child) != nullptr;
}

TAMARIN_REGISTER_CLASS(TMenuItem) {
    published.add("Bitmap", &TMenuItem::Bitmap);
    published.add("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption).Type("TCaption");
    published.add("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked).Default(false);
    published.add("Default", &TMenuItem::Default, &TMenuItem::SetDefault).Default(false);
    published.add("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled).Default(true);
    published.add("GroupIndex", &TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex).Default(std::uint8_t(0));
    published.add("Hint", &TMenuItem::Hint, &TMenuItem::SetHint);
    published.add("RadioItem", &TMenuItem::RadioItem, &TMenuItem::SetRadioItem).Default(false);
    published.add("ShortCut", &TMenuItem::ShortCut, &TMenuItem::SetShortCut).Default(TShortCut(0));
    published.add("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible).Default(true);
    published.event("OnClick", &TMenuItem::OnClick);
}

// ---- TMenu -------------------------------------------------------------------------

TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), FItems(std::make_unique<TMenuItem>(nullptr)) {
    // Marks the root: GetParentMenu ends at this pointer, and Insert refuses an item that has it.
    FItems->FMenu = this;
}

TMenu::~TMenu() {
    BeginDestroy();
    FItems.reset();  // its HMENU goes off the window it was the bar of
}

// Moves the bar to another window, or takes it off with nullptr. The old window loses its bar only
// if it still has this one, as another may have been set there since.
void TMenu::SetWindowHandle(HWND value) {
    if (FWindowHandle && FWindowHandle != value && IsWindow(FWindowHandle) && FItems->HandleAllocated() &&
        GetMenu(FWindowHandle) == FItems->FHandle)
        ::tamarin::SetMenu(FWindowHandle, nullptr);
    FWindowHandle = value;
    if (value) {
        ::tamarin::SetMenu(value, Handle());
        DrawMenuBar(value);
    }
}

void TMenu::MenuChanged() {
    // A window that has been given a different bar is left alone; OnChange is called in either
    // case.
    if (FWindowHandle && IsWindow(FWindowHandle) && GetMenu(FWindowHandle) == FItems->FHandle) DrawMenuBar(FWindowHandle);
    if (OnChange) OnChange(this);
}

TMenuItem* TMenu::FindItem(UINT_PTR value, TFindItemKind kind) { return FItems->FindItem(value, kind); }

bool TMenu::DispatchCommand(UINT command) {
    TMenuItem* item = FindItem(command, fkCommand);
    if (!item) return false;
    item->Click();
    return true;
}

// Called as a submenu is about to open, so its item's OnClick can still alter the entries. The
// root's own handle is not found, since the search starts at its children; opening the top level
// of a pop-up therefore clicks nothing.
bool TMenu::DispatchPopup(HMENU submenu) {
    TMenuItem* item = FindItem(reinterpret_cast<UINT_PTR>(submenu), fkHandle);
    if (!item) return false;
    item->Click();
    return true;
}

// Returns true as soon as an item has the shortcut, even if it does not run in the end, so the key
// counts as used.
bool TMenu::IsShortCut(TShortCut shortCut) {
    if (shortCut == scNone) return false;
    TMenuItem* item = FindItem(shortCut, fkShortCut);
    if (!item) return false;
    // The parents hear OnClick first, as when their submenus open, and may
    // disable the item.
    std::vector<TMenuItem*> chain;
    // Collected from the item upwards, without the root, and then clicked from the top: for File,
    // Export, PDF, first File, then Export, then PDF.
    for (TMenuItem* p = item->Parent(); p && p->Parent(); p = p->Parent()) chain.push_back(p);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Click();
    // The handlers may have disabled, hidden or freed the item. The fresh search compares the old
    // pointer without reading through it.
    if (FindItem(shortCut, fkShortCut) != item) return true;
    item->Click();
    return true;
}

void TMenu::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const {
    FItems->GetChildren(proc, root);
}

bool TMenu::AcceptsChildComponent(const TComponent& child) const {
    return dynamic_cast<const TMenuItem*>(&child) != nullptr;
}

TAMARIN_REGISTER_CLASS(TMenu) {}

// ---- TMainMenu -------------------------------------------------------------------

TMainMenu::~TMainMenu() {
    BeginDestroy();
    // Both links are undone here while the root item still exists; ~TMenu frees it afterwards, and
    // the other bar would go on listing its entries.
    if (FMergedInto) FMergedInto->Unmerge(this);
    if (FMerged) Unmerge(FMerged);
}

// A bar shows one merged menu and a menu is merged into one bar, so links on either side are
// undone first. With nullptr only the present merge ends. Both pointers are set before the
// rebuild, because Entries reads them.
void TMainMenu::Merge(TMainMenu* menu) {
    if (menu == this) throw EMenuError("A menu cannot be merged into itself");
    if (menu == FMerged) return;
    if (FMerged) Unmerge(FMerged);
    if (!menu) return;
    if (menu->FMergedInto) menu->FMergedInto->Unmerge(menu);
    FMerged = menu;
    menu->FMergedInto = this;
    menu->FreeNotification(this);
    Items()->RebuildHandle();
}

void TMainMenu::Unmerge(TMainMenu* menu) {
    if (!menu || menu != FMerged) return;
    FMerged->FMergedInto = nullptr;
    FMerged->RemoveFreeNotification(this);
    FMerged = nullptr;
    Items()->RebuildHandle();
}

void TMainMenu::Notification(TComponent* AComponent, TOperation Operation) {
    TMenu::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FMerged) Unmerge(FMerged);
}

// The bar this menu is merged into has copies of its entries and must refill. That rebuild calls
// MenuChanged there, so a change climbs through a chain of merged bars.
void TMainMenu::MenuChanged() {
    TMenu::MenuChanged();
    if (FMergedInto && !FMergedInto->Destroying()) FMergedInto->Items()->RebuildHandle();
}

// Looks through the item trees, not Entries(): own items replaced in the bar are still found, and
// come before merged ones with the same shortcut.
TMenuItem* TMainMenu::FindItem(UINT_PTR value, TFindItemKind kind) {
    if (TMenuItem* found = TMenu::FindItem(value, kind)) return found;
    return FMerged ? FMerged->FindItem(value, kind) : nullptr;
}

TAMARIN_REGISTER_CLASS(TMainMenu) {
    published.add("AutoMerge", &TMainMenu::AutoMerge, &TMainMenu::SetAutoMerge).Default(false);
    published.event("OnChange", &TMenu::OnChange);
}

// ---- TPopupMenu ------------------------------------------------------------------

namespace {

// The pop-up being tracked (one at a time) and the hidden window that owns
// it and hears its WM_INITMENUPOPUP.
struct TPopupTracking : TSessionEntry {
    // Besides marking that a pop-up is open, it tells Popup, once tracking ends, whether its own
    // object still exists.
    TPopupMenu* Tracked = nullptr;
    HWND Window = nullptr;
};

TPopupTracking& Popups() { return SessionEntry<TPopupTracking>(); }

HWND PopupWindow() {
    TPopupTracking& popups = Popups();
    if (popups.Window && IsWindow(popups.Window)) return popups.Window;
    popups.Window = AllocateHWnd([](TMessage& m) {
        // Fetched anew for each message, as the menu being tracked changes while the window stays.
        TPopupTracking& now = Popups();
        if (m.Msg == WM_INITMENUPOPUP && now.Tracked) now.Tracked->DispatchPopup(reinterpret_cast<HMENU>(m.WParam));
        m.Result = DefWindowProcA(Popups().Window, m.Msg, m.WParam, m.LParam);
    });
    return popups.Window;
}

bool OpenContextPopup(TControl* control, TComponent* menu, TPoint screen) {
    auto* popup = dynamic_cast<TPopupMenu*>(menu);
    if (!popup || !popup->AutoPopup()) return false;
    // Makes a window that holds the mouse, as during a drag, give it up before the menu takes it.
    if (HWND cap = GetCapture()) SendMessageA(cap, WM_CANCELMODE, 0, 0);
    // Set before Popup, so that OnPopup can see which control the menu was opened for.
    popup->SetPopupComponent(control);
    popup->Popup(screen.x, screen.y);
    return true;
}

}  // namespace

TPopupMenu::TPopupMenu(TComponent* AOwner) : TMenu(AOwner) { SetContextPopupHook(OpenContextPopup); }

TPopupMenu::~TPopupMenu() {
    BeginDestroy();
    if (Popups().Tracked == this) {
        // Cleared before EndMenu: the Popup call still waiting for the menu then returns without
        // touching the freed object.
        Popups().Tracked = nullptr;
        EndMenu();
    }
}

// Asks to be told when the component is freed, upon which Notification clears the pointer; the
// request to the previous component is withdrawn.
void TPopupMenu::SetPopupComponent(TComponent* value) {
    if (value == FPopupComponent) return;
    if (FPopupComponent) FPopupComponent->RemoveFreeNotification(this);
    FPopupComponent = value;
    if (value) value->FreeNotification(this);
}

void TPopupMenu::Notification(TComponent* AComponent, TOperation Operation) {
    TMenu::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FPopupComponent) FPopupComponent = nullptr;
}

void TPopupMenu::DoPopup() {
    if (OnPopup) OnPopup(this);
}

void TPopupMenu::Popup(int X, int Y) {
    if (Popups().Tracked) return;  // the window layer tracks one menu at a time
    FPopupPoint = {X, Y};
    // Runs before the handle is filled and counted, so OnPopup can add or hide entries, and a menu
    // left empty is not shown.
    DoPopup();
    HMENU menu = Handle();
    if (GetMenuItemCount(menu) <= 0) return;
    // Indexed by the alignment's value, so the order must follow that of the enumeration.
    static constexpr UINT kAlign[] = {TPM_LEFTALIGN, TPM_RIGHTALIGN, TPM_CENTERALIGN};
    // TPM_RETURNCMD gives the choice back as the result instead of posting WM_COMMAND; the item
    // can thus be run after tracking has ended.
    const UINT flags = TPM_RIGHTBUTTON | TPM_RETURNCMD | kAlign[FAlignment];
    Popups().Tracked = this;
    UINT command = 0;
    try {
        command = UINT(TrackPopupMenuEx(menu, flags, X, Y, PopupWindow(), nullptr));
    } catch (...) {
        if (Popups().Tracked == this) Popups().Tracked = nullptr;
        throw;
    }
    if (Popups().Tracked != this) return;  // freed while it was open, or the session ended
    Popups().Tracked = nullptr;
    // Must stay last: Tracked is clear, so OnClick may open another pop-up, and nothing of this
    // object is read afterwards should the handler free it.
    if (command) DispatchCommand(command);
}

TAMARIN_REGISTER_CLASS(TPopupMenu) {
    published.add("Alignment", &TPopupMenu::Alignment, &TPopupMenu::SetAlignment).Default(paLeft);
    published.add("AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup).Default(true);
    published.event("OnPopup", &TPopupMenu::OnPopup);
}

}  // namespace tamarin

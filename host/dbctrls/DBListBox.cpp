/*
 * Ties the selected item of a list to the text of one field. A data change selects the matching
 * item, and UpdateData puts the selected item's text back into the field. Keys and clicks that
 * could move the selection are stopped before the inherited list sees them unless the link grants
 * an edit state; a selection that does go through marks the link modified.
 */
#include "host/dbctrls/DBListBox.h"

#include "host/data/DataSource.h"
#include "host/dbctrls/DataLinkAnswer.h"
#include "host/data/Fields.h"
#include "host/user/Input.h"

namespace tamarin {

TDBListBox::TDBListBox(TComponent* AOwner) : TCustomListBox(AOwner) {
    FDataLink.SetControl(this);
    FDataLink.OnDataChange = [this](TObject*) { DataChange(); };
    FDataLink.OnUpdateData = [this](TObject*) { UpdateData(); };
}

TDBListBox::~TDBListBox() { BeginDestroy(); }

void TDBListBox::DataChange() {
    TField* field = FDataLink.Field();
    SetItemIndex(field ? Items()->IndexOf(field->Text()) : -1);
}

void TDBListBox::UpdateData() {
    TField* field = FDataLink.Field();
    if (!field) return;
    const int index = ItemIndex();
    // With no item selected, the field is given an empty text.
    field->SetText(index >= 0 ? Items()->Strings(index) : std::string());
}

// The edit state was already requested in KeyDown, KeyPress or Dispatch; this only records that
// there is something to write, before the inherited handling runs.
void TDBListBox::SelectionChangedByUser() {
    FDataLink.Modified();
    TCustomListBox::SelectionChangedByUser();
}

void TDBListBox::KeyDown(WORD& Key, TShiftState Shift) {
    switch (Key) {
        case VK_UP:
        case VK_DOWN:
        case VK_HOME:
        case VK_END:
        case VK_PRIOR:
        case VK_NEXT:
            // The inherited handler still runs, but with Key at 0 it has no navigation key to act
            // on.
            if (!FDataLink.Edit()) Key = 0;
            break;
        case VK_ESCAPE:
            // Escape is consumed only when it undoes something; otherwise it goes on unchanged.
            if (FDataLink.IsModified()) {
                FDataLink.Reset();
                Key = 0;
            }
            break;
        default: break;
    }
    TCustomListBox::KeyDown(Key, Shift);
}

void TDBListBox::KeyPress(char32_t& Key) {
    // Only printable characters need an edit state: 'a' (0x61) asks for one, while Tab (0x09) and
    // 0x7F pass straight through.
    if (Key >= 0x20 && Key != 0x7F && !FDataLink.Edit()) Key = 0;
    TCustomListBox::KeyPress(Key);
}

void TDBListBox::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case CM_GETDATALINK:
            Message.Result = DataLinkAnswer(FDataLink);
            return;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            if (!FDataLink.Edit()) {
                // The list takes the focus but keeps its selection.
                if (CanFocus() && !Focused()) SetFocus();
                // Returning here keeps the click from the inherited list, which would otherwise
                // handle it.
                return;
            }
            break;
        case CM_EXIT:
            // The inherited exit handling runs first, then the write. If the write throws, the
            // focus comes back to the list and the exception goes on to the caller.
            TCustomListBox::Dispatch(Message);
            try {
                FDataLink.UpdateRecord();
            } catch (...) {
                if (CanFocus()) SetFocus();
                throw;
            }
            return;
        default: break;
    }
    TCustomListBox::Dispatch(Message);
}

// Entries taken through L use the list's own accessors; DataField, DataSource and ReadOnly act on
// the link.
TAMARIN_REGISTER_CLASS(TDBListBox) {
    using L = TCustomListBox;
    published.promote("Align");
    published.add("BorderStyle", &L::BorderStyle, &L::SetBorderStyle).Default(bsSingle);
    published.promote("Color");
    published.add("DataField", &TDBListBox::DataField, &TDBListBox::SetDataField);
    published.add("DataSource", &TDBListBox::DataSource, &TDBListBox::SetDataSource);
    published.promote({"DragCursor", "DragMode", "Enabled", "Font"});
    published.add("ItemHeight", &L::FixedItemHeight, &L::SetItemHeight).Default(16);
    published.add("Items", &L::Items, &L::SetItems);
    published.promote("ParentColor").Default(false);
    published.promote({"ParentFont", "ParentShowHint", "PopupMenu"});
    published.add("ReadOnly", &TDBListBox::ReadOnly, &TDBListBox::SetReadOnly).Default(false);
    published.promote("ShowHint");
    published.add("Style", &L::Style, &L::SetStyle).Default(lbStandard);
    published.promote("TabOrder");
    published.promote("TabStop").Default(true);
    published.promote({"Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver"});
    published.event("OnDrawItem", &L::OnDrawItem).Type("TDrawItemEvent");
    published.promote({"OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp"});
    published.event("OnMeasureItem", &L::OnMeasureItem).Type("TMeasureItemEvent");
    published.promote({"OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDrag"});
}

}  // namespace tamarin

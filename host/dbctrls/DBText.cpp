/*
 * Shows a field's display text through a label, one way only: no update handler is attached to the
 * link. The text is not stored here; GetLabelText fetches it from the field on each call, so a
 * data change only has to adjust the bounds and repaint.
 */
#include "host/dbctrls/DBText.h"

#include "host/data/DataSource.h"
#include "host/dbctrls/DataLinkAnswer.h"
#include "host/data/Fields.h"

namespace tamarin {

TDBText::TDBText(TComponent* AOwner) : TCustomLabel(AOwner) {
    SetAutoSize(false);
    // Field data may contain an ampersand, which should appear as itself and not underline the
    // next letter.
    SetShowAccelChar(false);
    FDataLink.SetControl(this);
    FDataLink.OnDataChange = [this](TObject*) { DataChange(); };
}

TDBText::~TDBText() { BeginDestroy(); }

std::string TDBText::GetLabelText() const {
    if (TField* field = FDataLink.Field()) return field->DisplayText();
    return Designing() ? Name() : std::string();
}

void TDBText::DataChange() {
    AdjustBounds();
    Invalidate();
}

void TDBText::Dispatch(TMessage& Message) {
    if (Message.Msg == CM_GETDATALINK) {
        Message.Result = DataLinkAnswer(FDataLink);
        return;
    }
    TCustomLabel::Dispatch(Message);
}

TAMARIN_REGISTER_CLASS(TDBText) {
    published.promote({"Align", "Alignment"});
    published.promote("AutoSize").Default(false);
    published.promote("Color");
    published.add("DataField", &TDBText::DataField, &TDBText::SetDataField);
    published.add("DataSource", &TDBText::DataSource, &TDBText::SetDataSource);
    published.promote({"DragCursor", "DragMode", "Enabled", "Font", "Layout", "ParentColor", "ParentFont",
                       "ParentShowHint", "PopupMenu", "ShowHint", "Transparent", "Visible", "WordWrap", "OnClick",
                       "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown", "OnMouseMove",
                       "OnMouseUp", "OnStartDrag"});
}

}  // namespace tamarin

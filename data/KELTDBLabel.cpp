/*
 * Keeps a label's caption equal to a field's display text and paints it with the 3D-text, frame
 * and background helpers. The link's OnDataChange sets the caption through GetFieldText, and Paint
 * compares the two once more before it draws. Font3D and Frame are owned and take over settings by
 * copying, while the two backgrounds are components owned elsewhere and merely referred to.
 */
#include "data/KELTDBLabel.h"

#include "host/data/DataSource.h"
#include "host/data/Fields.h"
#include "host/dbctrls/DataLinkAnswer.h"
#include "host/gdi/Text.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELDBLabel) {
    using L = TKELDBLabel;
    published.add("About", &L::About);
    published.promote({"Align", "Alignment"});
    published.add("Frame", &L::Frame, &L::SetFrame);
    published.add("FontBackground", &L::FontBackground, &L::SetFontBackground);
    published.add("Background", &L::Background, &L::SetBackground);
    // The caption is the current record's text while a field is bound: a
    // form file keeps it only for a label without one.
    published.promote("Caption").Stored(&L::CaptionStored);
    published.promote({"Color", "Enabled", "FocusControl", "Font"});
    published.add("Font3D", &L::Font3D, &L::SetFont3D);
    published.add("DataField", &L::DataField, &L::SetDataField);
    published.add("DataSource", &L::DataSource, &L::SetDataSource);
    // Matches the constructor's SetShowAccelChar(false); the two must change together, or a
    // label's setting is lost between saving and loading.
    published.promote("ShowAccelChar").Default(false);
    published.promote({"Transparent", "ShowHint", "Visible", "WordWrap", "OnClick", "OnDblClick", "OnMouseDown",
                       "OnMouseMove", "OnMouseUp"});
}

TKELDBLabel::TKELDBLabel(TComponent* AOwner)
    : TCustomLabel(AOwner),
      FAbout(std::make_unique<TKELAbout>(this)),
      FDataLink(std::make_unique<TFieldDataLink>()),
      FFont3D(std::make_unique<TKELFont3D>(this)),
      FFrame(std::make_unique<TKELNoFrame>(this)) {
    Font()->SetStyle({fsBold});
    Font()->SetSize(12);
    // Lets a data-aware grid paint this one control as a copy for its other records.
    FControlStyle.Include(csReplicatable);
    TCustomLabel::SetAutoSize(false);
    SetShowAccelChar(false);
    FDataLink->SetControl(this);
    FDataLink->OnDataChange = [this](TObject*) { DataChange(); };
}

TKELDBLabel::~TKELDBLabel() {
    // The background references are dropped while the label is still intact. The data link goes
    // last; from then on FDataLink is null, which DataSource and GetFieldText allow for, but Field
    // and DataField do not.
    FFontBackground.Set(nullptr);
    FBackground.Set(nullptr);
    BeginDestroy();
    FDataLink.reset();
}

void TKELDBLabel::SetDataSource(TDataSource* Value) {
    FDataLink->SetDataSource(Value);
}

void TKELDBLabel::SetFont3D(TKELFont3D* Value) {
    // Null or the label's own object copies nothing, so the owned painter is never replaced or
    // lost.
    if (Value && Value != FFont3D.get()) FFont3D->Assign(Value);
    Invalidate();
}

void TKELDBLabel::SetFrame(TKELFrame* Value) {
    if (Value && Value != FFrame.get()) FFrame->Assign(Value);
    Invalidate();
}

void TKELDBLabel::SetFontBackground(TKELBackground* Value) {
    // Holds a reference rather than a copy: one background can serve several labels, and
    // Notification has to let go of it when it is removed.
    FFontBackground.Set(Value);
    Invalidate();
}

void TKELDBLabel::SetBackground(TKELBackground* Value) {
    FBackground.Set(Value);
    Invalidate();
}

void TKELDBLabel::SetAutoSize(bool Value) {
    if (Value != AutoSize()) TCustomLabel::SetAutoSize(Value);
}

void TKELDBLabel::Loaded() { inherited::Loaded(); }

std::string TKELDBLabel::GetFieldText() const {
    if (TField* field = FDataLink ? FDataLink->Field() : nullptr) return field->DisplayText();
    return Designing() ? Name() : std::string();
}

void TKELDBLabel::DataChange() { SetCaption(GetFieldText()); }

std::string TKELDBLabel::GetLabelText() const {
    // The caption belongs to the current record, so a copy painted for another record has to ask
    // the field directly.
    return FControlState.Contains(csPaintCopy) ? GetFieldText() : Caption();
}

void TKELDBLabel::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (FBackground.Removed(AComponent, Operation)) SetBackground(nullptr);
    if (FFontBackground.Removed(AComponent, Operation)) SetFontBackground(nullptr);
}

void TKELDBLabel::Dispatch(TMessage& Message) {
    if (Message.Msg == CM_GETDATALINK) {
        // Answers a request for the control's data link itself; the inherited handling is not run
        // for it.
        Message.Result = DataLinkAnswer(*FDataLink);
        return;
    }
    TCustomLabel::Dispatch(Message);
}

void TKELDBLabel::Paint() {
    PaintBackground();
    // Repaints once more only when the text is new.
    if (const std::string text = GetFieldText(); text != Caption()) SetCaption(text);
    // Left alignment needs no flag, since DT_LEFT is 0. A centred label with ShowAccelChar off
    // ends up with DT_EXPANDTABS, DT_WORDBREAK, DT_CENTER and DT_NOPREFIX; without the last, "R&D"
    // would be drawn as "RD" with the D underlined.
    unsigned format = DT_EXPANDTABS | DT_WORDBREAK;
    if (Alignment() == taRightJustify) format |= DT_RIGHT;
    else if (Alignment() == taCenter) format |= DT_CENTER;
    // Field text is data: an ampersand in it is a letter unless asked otherwise.
    if (!ShowAccelChar()) format |= DT_NOPREFIX;
    KELPaintLabel(*this, Canvas(), {FFont3D.get(), FFrame.get(), FontBackground(), Background()}, Caption(),
                  format);
}

}  // namespace tamarin

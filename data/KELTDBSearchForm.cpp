/*
 * Builds a search dialog in code and runs it modally over a table. TKELDBSearchForm holds the
 * settings: Execute creates the dialog, lets Prepare apply them, opens the table if needed,
 * connects the data source and waits for a pick. Inside the dialog, the index list, the value
 * field and the grid all work on the same table, so a search moves the record that the grid shows
 * and Pick accepts. Return wraps Execute and uses FReturnField and FReturned to carry one field's
 * value out before the table may be closed.
 */
#include "data/KELTDBSearchForm.h"

#include "host/core/Exceptions.h"
#include "host/data/Table.h"
#include "host/dbctrls/DBGrid.h"
#include "host/dialogs/MessageDialogs.h"
#include "host/stdctrls/Buttons.h"
#include "host/stdctrls/ExtImage.h"
#include "host/stdctrls/ExtPanel.h"
#include "host/stdctrls/StatusBar.h"
#include "host/stdctrls/StdEdit.h"
#include "host/stdctrls/StdLabel.h"
#include "host/vcl/Application.h"

namespace tamarin {

namespace {

// Makes a full-width strip docked to the top. The form owns it and frees it, so the returned
// pointer must not be deleted.
TPanel* BandPanel(TSearchform* form, int height) {
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetAlign(alTop);
    panel->SetHeight(height);
    panel->SetBevelOuter(bvNone);
    panel->SetCaption("");
    return panel;
}

// The form owns the new control whatever its parent is; the parent only decides where it shows,
// and x and y are relative to that parent.
template <class T>
T* Child(TSearchform* form, TWinControl* parent, int x, int y, int w, int h) {
    auto* c = new T(form);
    c->SetParent(parent);
    c->SetBounds(x, y, w, h);
    return c;
}

}  // namespace

// ---- the dialog ------------------------------------------------------------------

TSearchform::TSearchform(TComponent* AOwner) : TForm(AOwner) {
    SetCaption("Lookup");
    SetBorderIcons({biSystemMenu, biMaximize});
    Font()->SetName("Arial");
    Font()->SetStyle({fsBold});
    SetClientWidthValue(413);
    SetClientHeightValue(264);

    // Created bottom first so that each band stacks below the one before.
    StatusBar = new TStatusBar(this);
    StatusBar->SetParent(this);
    StatusBar->SetSimplePanel(true);

    ButtonPanel = BandPanel(this, 33);
    BtnSelect = Child<TBitBtn>(this, ButtonPanel, 4, 4, 90, 25);
    BtnSelect->SetCaption("Se&lect");
    BtnSelect->OnClick = [this](TObject*) { Pick(); };
    Picture = Child<TImage>(this, ButtonPanel, 413 - 36, 1, 32, 32);
    Picture->SetAlign(alRight);

    IndexPanel = BandPanel(this, 46);
    // Controls aligned to the top are ordered by their Top, so each band is placed at the lower
    // edge of the one before. With the button band at 0, this one lands at 33 and the value band
    // at 33 + 46 = 79.
    IndexPanel->SetTop(ButtonPanel->Top() + ButtonPanel->Height());
    IndexLabel = Child<TLabel>(this, IndexPanel, 6, 3, 400, 16);
    IndexLabel->SetCaption("What are you searching for ?");
    IndexLookup = Child<TKELDBIndexLookup>(this, IndexPanel, 6, 20, 300, 22);
    IndexLookup->SetName("IndexLookup");
    IndexLookup->SetSorted(true);
    IndexLookup->SetColor(clRed);
    IndexLookup->Font()->SetColor(clYellow);
    IndexLookup->Font()->SetStyle({fsBold});

    ValuePanel = BandPanel(this, 46);
    ValuePanel->SetTop(IndexPanel->Top() + IndexPanel->Height());
    ValueLabel = Child<TLabel>(this, ValuePanel, 6, 3, 400, 16);
    ValueLabel->SetCaption("Please insert the value which you searching for !");
    ValueEdit = Child<TEdit>(this, ValuePanel, 6, 20, 300, 22);
    ValueEdit->SetName("ValueEdit");
    ValueEdit->SetColor(clAqua);
    ValueEdit->SetText("");
    ValueEdit->OnChange = [this](TObject*) { ValueChanged(); };
    ValueEdit->OnKeyPress = [this](TObject*, char32_t& Key) {
        // Key 13 is Enter. Setting it to 0 keeps the edit from handling the key itself.
        if (Key != 13) return;
        Key = 0;
        Search();
    };
    BtnSearch = Child<TBitBtn>(this, ValuePanel, 312, 19, 90, 25);
    BtnSearch->SetCaption("&Search");
    // Disabled until ValueChanged sees some text in the field.
    BtnSearch->SetEnabled(false);
    BtnSearch->OnClick = [this](TObject*) { Search(); };

    Grid = new TDBGrid(this);
    Grid->SetName("Grid");
    Grid->SetParent(this);
    // Takes the space that the bands and the status bar leave, so it grows when Prepare hides a
    // band.
    Grid->SetAlign(alClient);
    ShapeGrid(*Grid);
    Grid->OnDblClick = [this](TObject*) { Pick(); };
}

void TSearchform::ShapeGrid(TDBGrid& grid) {
    grid.SetReadOnly(true);
    grid.SetOptions({dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgRowSelect,
                     dgAlwaysShowSelection});
}

// Execute also passes nullptr here to disconnect the controls; Search then does nothing.
void TSearchform::SetDataSource(TDataSource* source) {
    FDataSource = source;
    Grid->SetDataSource(source);
    IndexLookup->SetDataSource(source);
}

void TSearchform::ValueChanged() { BtnSearch->SetEnabled(!ValueEdit->Text().empty()); }

// A nonzero modal result is what ends ShowModal, and Execute treats only mrOk as a pick.
void TSearchform::Pick() { SetModalResult(mrOk); }

void TSearchform::Search() {
    auto* table = FDataSource ? dynamic_cast<TTable*>(FDataSource->DataSet()) : nullptr;
    if (!table) return;
    try {
        // Moves to the first record whose key is equal to or greater than the text: with keys
        // Adams, Baker and Clark, "B" lands on Baker. One value is given, so in an order of
        // several fields only the first is matched.
        table->FindNearest({TFieldValue(ValueEdit->Text())});
    } catch (const Exception&) {
        MessageDlg("Invalid Search Value", mtError, {mbOK}, 0);
        // Selecting the text lets the next keystroke replace it, and that change enables the
        // button again through ValueChanged.
        ValueEdit->SelectAll();
        BtnSearch->SetEnabled(false);
    }
}

TAMARIN_REGISTER_CLASS(TSearchform) {
    // Matches the icons set in the constructor, so an unchanged set is not stored.
    published.redeclare("BorderIcons").Default(TBorderIcons{biSystemMenu, biMaximize});
}

// ---- the component ---------------------------------------------------------------

TKELDBSearchForm::TKELDBSearchForm(TComponent* AOwner)
    : TKELExecComponent(AOwner), FDataLink(std::make_unique<TFieldDataLink>()),
      FBtnSelectGlyph(std::make_unique<TBitmap>()), FBtnSearchGlyph(std::make_unique<TBitmap>()) {}

TKELDBSearchForm::~TKELDBSearchForm() {
    FDataLink.reset();
    BeginDestroy();
}

void TKELDBSearchForm::SetDataSource(TDataSource* Value) {
    FDataLink->SetDataSource(Value);
}

// Runs before the dialog is connected to data. The bounds and captions replace the ones from the
// dialog's constructor, while an empty glyph or font name leaves the dialog's own in place. With
// the button band hidden, a double click in the grid still picks.
void TKELDBSearchForm::Prepare(TSearchform& form) const {
    form.SetBounds(FFormLeft, FFormTop, FFormWidth, FFormHeight);
    form.BtnSelect->SetCaption(FBtnSelectName);
    form.BtnSearch->SetCaption(FBtnSearchName);
    if (!FBtnSelectGlyph->Empty()) form.BtnSelect->SetGlyph(FBtnSelectGlyph.get());
    if (!FBtnSearchGlyph->Empty()) form.BtnSearch->SetGlyph(FBtnSearchGlyph.get());
    form.IndexPanel->SetVisible(FIndexEditVisible);
    form.ButtonPanel->SetVisible(FButtonPanelVisible);
    form.ValuePanel->SetVisible(FSearchEditVisible);
    form.IndexLabel->SetCaption(FIndexEditLabel);
    form.ValueLabel->SetCaption(FSearchEditLabel);
    if (!FFormFonts.empty()) {
        for (TControl* c : {static_cast<TControl*>(form.BtnSelect), static_cast<TControl*>(form.BtnSearch),
                            static_cast<TControl*>(form.IndexLabel), static_cast<TControl*>(form.ValueLabel),
                            static_cast<TControl*>(form.ValueEdit), static_cast<TControl*>(form.Grid)})
            c->Font()->SetName(FFormFonts);
    }
    form.SetPosition(FFormPosition);
    form.SetCaption(FFormCaption);
}

bool TKELDBSearchForm::Execute() {
    // Cleared first, so a run that is cancelled or fails cannot hand back the value of an earlier
    // pick.
    FReturned = TFieldValue();
    std::unique_ptr<TSearchform> form(new TSearchform(Application));
    Prepare(*form);
    TDataSource* source = DataSource();
    if (!source) return false;
    auto* table = dynamic_cast<TTable*>(source->DataSet());
    // A source with no dataset ends here too, since casting a null pointer gives null.
    if (!table) throw EInvalidCast("Invalid class typecast");
    // Remembered so that only a table opened here is closed again. One that was already open stays
    // open, and no step here returns it to its earlier record.
    const bool wasActive = table->Active();
    if (!wasActive) table->Open();
    bool picked = false;
    FDialog = form.get();
    try {
        form->SetDataSource(source);
        // The list is sorted, so entry 0 is the first by name. With no entries the table keeps the
        // order it has.
        if (form->IndexLookup->Items()->Count() > 0) {
            form->IndexLookup->SetItemIndex(0);
            // The list shows the first entry, so the table takes its order.
            form->IndexLookup->ApplySelectedIndex();
        }
        picked = form->ShowModal() == mrOk;
        // Must be read while the table is open and on the picked record, before the controls are
        // disconnected and the table is closed.
        if (picked && !FReturnField.empty()) FReturned = table->FieldByName(FReturnField)->Value();
        form->SetDataSource(nullptr);
    } catch (...) {
        FDialog = nullptr;
        if (!wasActive) table->Close();
        throw;
    }
    FDialog = nullptr;
    // Fires before the table is closed, so the handler can read the picked record, though Dialog()
    // is already nullptr.
    if (picked && OnSelect) OnSelect(this);
    if (!wasActive) table->Close();
    return picked;
}

TFieldValue TKELDBSearchForm::Return(const std::string& FieldName) {
    // Set only for this run and cleared on both ways out, so a plain Execute reads no field. An
    // empty name gives NULL even after a pick.
    FReturnField = FieldName;
    try {
        Execute();
    } catch (...) {
        FReturnField.clear();
        throw;
    }
    FReturnField.clear();
    return FReturned;
}

// The glyphs have no default value to compare with, so a function decides whether they are stored:
// only when not empty. The other defaults must equal the initial values of their fields.
TAMARIN_REGISTER_CLASS(TKELDBSearchForm) {
    using S = TKELDBSearchForm;
    published.add("DataSource", &S::DataSource, &S::SetDataSource);
    published.add("FormCaption", &S::FormCaption, &S::SetFormCaption);
    published.add("FormPosition", &S::FormPosition, &S::SetFormPosition).Default(poDesigned);
    published.add("FormFonts", &S::FormFonts, &S::SetFormFonts);
    published.add("BtnSelectGlyph", &S::BtnSelectGlyph, &S::SetBtnSelectGlyph).Stored(&S::IsBtnSelectGlyphStored);
    published.add("BtnSearchGlyph", &S::BtnSearchGlyph, &S::SetBtnSearchGlyph).Stored(&S::IsBtnSearchGlyphStored);
    published.add("BtnSelectName", &S::BtnSelectName, &S::SetBtnSelectName);
    published.add("BtnSearchName", &S::BtnSearchName, &S::SetBtnSearchName);
    published.add("SearchEditVisible", &S::SearchEditVisible, &S::SetSearchEditVisible).Default(true);
    published.add("IndexEditVisible", &S::IndexEditVisible, &S::SetIndexEditVisible).Default(true);
    published.add("ButtonPanelVisible", &S::ButtonPanelVisible, &S::SetButtonPanelVisible).Default(true);
    published.add("IndexEditLabel", &S::IndexEditLabel, &S::SetIndexEditLabel);
    published.add("SearchEditLabel", &S::SearchEditLabel, &S::SetSearchEditLabel);
    published.event("OnSelect", &S::OnSelect);
    published.add("FormTop", &S::FormTop, &S::SetFormTop).Default(1);
    published.add("FormLeft", &S::FormLeft, &S::SetFormLeft).Default(1);
    published.add("FormWidth", &S::FormWidth, &S::SetFormWidth).Default(450);
    published.add("FormHeight", &S::FormHeight, &S::SetFormHeight).Default(350);
    published.add("IndexDisplayType", &S::IndexDisplayType, &S::SetIndexDisplayType).Default(dtDisplayLabel);
}

}  // namespace tamarin

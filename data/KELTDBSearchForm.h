#pragma once
// TKELDBSearchForm: an action component whose Execute opens the search
// dialog TSearchform over a table: an index list that orders the table, a
// value field whose text FindNearest looks up in that order, and a grid of
// the table. The select button, or a double click in the grid, picks the
// current record; closing the dialog any other way picks nothing.
//
// Execute returns whether a record was picked; OnSelect fires only then.
// Return(FieldName) runs Execute and gives that field's value on the picked
// record (NULL when nothing was picked), read while the table is still
// open: Execute closes a table it had to open.
#include <memory>
#include <string>

#include "data/KELTDBIndexLookup.h"
#include "host/data/FieldDataLink.h"
#include "host/gdi/Graphics.h"
#include "host/vcl/Forms.h"

namespace tamarin {

class TBitBtn;
class TDBGrid;
class TEdit;
class TImage;
class TLabel;
class TPanel;
class TStatusBar;

// The dialog, built in code at its design size of 413 x 264 client pixels.
class TSearchform : public TForm {
    TAMARIN_CLASS(TSearchform, TForm)
public:
    explicit TSearchform(TComponent* AOwner);

    TPanel* ButtonPanel = nullptr;
    TBitBtn* BtnSelect = nullptr;
    TImage* Picture = nullptr;
    TPanel* IndexPanel = nullptr;
    TLabel* IndexLabel = nullptr;
    TKELDBIndexLookup* IndexLookup = nullptr;
    TPanel* ValuePanel = nullptr;
    TLabel* ValueLabel = nullptr;
    TEdit* ValueEdit = nullptr;
    TBitBtn* BtnSearch = nullptr;
    TDBGrid* Grid = nullptr;
    TStatusBar* StatusBar = nullptr;

    // The dialog's grid: read-only rows to pick from, the current one
    // highlighted even while the value field has the focus.
    static void ShapeGrid(TDBGrid& grid);
    // Connects the grid and the index list to source.
    void SetDataSource(TDataSource* source);
    // FindNearest on the table with the value field's text; a value the
    // order cannot take is reported and leaves the dialog open.
    void Search();

private:
    void ValueChanged();
    void Pick();
    TDataSource* FDataSource = nullptr;
};

class TKELDBSearchForm : public TKELExecComponent {
    TAMARIN_CLASS(TKELDBSearchForm, TKELExecComponent)
public:
    explicit TKELDBSearchForm(TComponent* AOwner);
    ~TKELDBSearchForm() override;

    bool Execute() override;
    TFieldValue Return(const std::string& FieldName);

    TDataSource* DataSource() const { return FDataLink->DataSource(); }
    void SetDataSource(TDataSource* Value);
    const std::string& FormCaption() const { return FFormCaption; }
    void SetFormCaption(const std::string& Value) { FFormCaption = Value; }
    TPosition FormPosition() const { return FFormPosition; }
    void SetFormPosition(TPosition Value) { FFormPosition = Value; }
    TBitmap* BtnSelectGlyph() const { return FBtnSelectGlyph.get(); }
    void SetBtnSelectGlyph(TBitmap* Value) { FBtnSelectGlyph->Assign(Value); }
    TBitmap* BtnSearchGlyph() const { return FBtnSearchGlyph.get(); }
    void SetBtnSearchGlyph(TBitmap* Value) { FBtnSearchGlyph->Assign(Value); }
    bool IsBtnSelectGlyphStored() const { return !FBtnSelectGlyph->Empty(); }
    bool IsBtnSearchGlyphStored() const { return !FBtnSearchGlyph->Empty(); }
    const std::string& FormFonts() const { return FFormFonts; }
    void SetFormFonts(const std::string& Value) { FFormFonts = Value; }
    TKELDBDisplayType IndexDisplayType() const { return FIndexDisplayType; }
    void SetIndexDisplayType(TKELDBDisplayType Value) { FIndexDisplayType = Value; }
    bool IndexEditVisible() const { return FIndexEditVisible; }
    void SetIndexEditVisible(bool Value) { FIndexEditVisible = Value; }
    bool ButtonPanelVisible() const { return FButtonPanelVisible; }
    void SetButtonPanelVisible(bool Value) { FButtonPanelVisible = Value; }
    bool SearchEditVisible() const { return FSearchEditVisible; }
    void SetSearchEditVisible(bool Value) { FSearchEditVisible = Value; }
    const std::string& IndexEditLabel() const { return FIndexEditLabel; }
    void SetIndexEditLabel(const std::string& Value) { FIndexEditLabel = Value; }
    const std::string& SearchEditLabel() const { return FSearchEditLabel; }
    void SetSearchEditLabel(const std::string& Value) { FSearchEditLabel = Value; }
    const std::string& BtnSelectName() const { return FBtnSelectName; }
    void SetBtnSelectName(const std::string& Value) { FBtnSelectName = Value; }
    const std::string& BtnSearchName() const { return FBtnSearchName; }
    void SetBtnSearchName(const std::string& Value) { FBtnSearchName = Value; }
    int FormHeight() const { return FFormHeight; }
    void SetFormHeight(int Value) { FFormHeight = Value; }
    int FormWidth() const { return FFormWidth; }
    void SetFormWidth(int Value) { FFormWidth = Value; }
    int FormTop() const { return FFormTop; }
    void SetFormTop(int Value) { FFormTop = Value; }
    int FormLeft() const { return FFormLeft; }
    void SetFormLeft(int Value) { FFormLeft = Value; }

    TNotifyEvent OnSelect;

    // The dialog while Execute shows it (nullptr otherwise).
    TSearchform* Dialog() const { return FDialog; }

private:
    // Sets up the dialog from the properties.
    void Prepare(TSearchform& form) const;

    std::unique_ptr<TFieldDataLink> FDataLink;
    std::string FFormCaption;
    TPosition FFormPosition = poDesigned;
    std::unique_ptr<TBitmap> FBtnSelectGlyph;
    std::unique_ptr<TBitmap> FBtnSearchGlyph;
    std::string FFormFonts;
    TKELDBDisplayType FIndexDisplayType = dtDisplayLabel;
    bool FIndexEditVisible = true;
    bool FButtonPanelVisible = true;
    bool FSearchEditVisible = true;
    std::string FIndexEditLabel = "What Index are your looking for ?";
    std::string FSearchEditLabel = "Please insert the value which you Searching for !";
    std::string FBtnSelectName = "Select";
    std::string FBtnSearchName = "Search";
    int FFormHeight = 350;
    int FFormWidth = 450;
    // Stored with the default 1, so they start there: a 1 read from a form
    // file comes back as it was stored.
    int FFormTop = 1;
    int FFormLeft = 1;
    std::string FReturnField;
    TFieldValue FReturned;
    TSearchform* FDialog = nullptr;
};

}  // namespace tamarin

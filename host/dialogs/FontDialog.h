#pragma once
// TFontDialog: the classic font chooser. The installed families (an edit
// over a list), the styles "Regular", "Italic", "Bold", "Bold Italic", the
// sizes 8 to 72 (an edit over a list; any size may be typed), with
// fdEffects the Strikeout and Underline boxes and a colour combo, and a
// sample "AaBbYyZz" drawn in the chosen font.
//
// Font is copied into the form and, when the user confirms, the choice is
// copied back (name, size, style and, with fdEffects, colour); what the user
// left empty (fdNoFaceSel, fdNoStyleSel, fdNoSizeSel start empty) keeps the
// font's value. OK checks a typed size (a whole number of points, within
// MinFontSize..MaxFontSize with fdLimitSize) and, with fdForceFontExist,
// that the typed family is installed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/gdi/GraphicsObjects.h"
#include "host/dialogs/CommonDialog.h"
#include "host/vcl/GraphicControl.h"

namespace tamarin {

class TCheckBox;
class TComboBox;
class TEdit;
class TListBox;

TAMARIN_ENUM(TFontDialogOption, fdAnsiOnly, fdTrueTypeOnly, fdEffects, fdFixedPitchOnly, fdForceFontExist,
             fdNoFaceSel, fdNoOEMFonts, fdNoSimulations, fdNoSizeSel, fdNoStyleSel, fdNoVectorFonts, fdShowHelp,
             fdWysiwyg, fdLimitSize, fdScalableOnly, fdApplyButton)
TAMARIN_SET(TFontDialogOptions, TFontDialogOption)

// The style names of the dialog, in list order, and the styles they stand for.
const std::vector<std::string>& FontStyleNames();
// The sizes offered in the list.
const std::vector<int>& FontDialogSizes();

// Text drawn centred in a font, on the button face inside a sunken edge.
class TFontSample : public TGraphicControl {
    TAMARIN_CLASS(TFontSample, TGraphicControl)
public:
    explicit TFontSample(TComponent* AOwner);
    TFont* SampleFont() const { return FSampleFont.get(); }
    std::string SampleText() const { return FText; }
    void SetSampleText(const std::string& value);

protected:
    void Paint() override;

private:
    std::unique_ptr<TFont> FSampleFont;
    std::string FText = "AaBbYyZz";
};

struct TFontDialogSetup {
    std::string Title;
    const TFont* Font = nullptr;
    TFontDialogOptions Options;
    int MinFontSize = 0;
    int MaxFontSize = 0;
    int HelpContext = 0;
    // With fdApplyButton: the "&Apply" button calls this once the typed
    // values are valid, and the dialog stays open.
    std::function<void()> OnApply;
};

class TFontDialogForm : public TForm {
    TAMARIN_CLASS(TFontDialogForm, TForm)
public:
    explicit TFontDialogForm(TComponent* AOwner);
    ~TFontDialogForm() override;
    void Setup(const TFontDialogSetup& setup);

    // The font as chosen so far (name, size, style, colour).
    const TFont* Chosen() const { return FChosen.get(); }
    // Checks the typed values; false after telling the user.
    bool Validate();

    TEdit* FontNameEdit() const { return FNameEdit; }
    TListBox* FontList() const { return FNames; }
    TEdit* StyleEdit() const { return FStyleEdit; }
    TListBox* StyleList() const { return FStyles; }
    TEdit* SizeEdit() const { return FSizeEdit; }
    TListBox* SizeList() const { return FSizes; }
    TCheckBox* StrikeoutCheck() const { return FStrikeout; }
    TCheckBox* UnderlineCheck() const { return FUnderline; }
    TComboBox* ColorCombo() const { return FColors; }
    TFontSample* Sample() const { return FSample; }

private:
    void BuildControls();
    void FillFamilies();
    void FillSizes();
    void SelectInitial();
    // Selects the item of list the text names (or begins, with prefix), without touching the edit.
    static int MatchItem(TListBox* list, const std::string& text, bool prefix);
    void UpdateChoice();  // follows the edits: selection, sample, OK

    TFontDialogSetup FSetup;
    std::unique_ptr<TFont> FChosen;
    bool FUpdating = false;
    bool FColorChosen = false;
    TEdit* FNameEdit = nullptr;
    TListBox* FNames = nullptr;
    TEdit* FStyleEdit = nullptr;
    TListBox* FStyles = nullptr;
    TEdit* FSizeEdit = nullptr;
    TListBox* FSizes = nullptr;
    TCheckBox* FStrikeout = nullptr;
    TCheckBox* FUnderline = nullptr;
    TComboBox* FColors = nullptr;
    std::vector<TColor> FColorValues;
    TFontSample* FSample = nullptr;
};

// The font dialog's Apply button was pressed; Wnd is the dialog's window.
using TFDApplyEvent = std::function<void(TObject* Sender, HWND Wnd)>;

class TFontDialog : public TCommonDialog {
    TAMARIN_CLASS(TFontDialog, TCommonDialog)
public:
    explicit TFontDialog(TComponent* AOwner);
    ~TFontDialog() override;

    TForm* CreateDialogForm() override;

    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* value) { FFont->Assign(value); }
    int MinFontSize() const { return FMinFontSize; }
    void SetMinFontSize(int value) { FMinFontSize = value; }
    int MaxFontSize() const { return FMaxFontSize; }
    void SetMaxFontSize(int value) { FMaxFontSize = value; }
    TFontDialogOptions Options() const { return FOptions; }
    void SetOptions(TFontDialogOptions value) { FOptions = value; }

    // With fdApplyButton: Font already holds the chosen font.
    TFDApplyEvent OnApply;

protected:
    std::string DefaultTitle() const override { return "Font"; }
    bool TakeResult(TForm* form) override;

private:
    std::unique_ptr<TFont> FFont;
    int FMinFontSize = 0;
    int FMaxFontSize = 0;
    TFontDialogOptions FOptions{fdEffects};
};

}  // namespace tamarin

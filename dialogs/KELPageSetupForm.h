#pragma once
// The page-setup dialog's form, built in code: the sample page
// ("SamplePage"), the paper ("PaperCombo"), the orientation
// ("PortraitRadio", "LandscapeRadio"), the margins in the record's unit
// ("LeftEdit", "RightEdit", "TopEdit", "BottomEdit"), OK, Cancel,
// "&Printer..." ("PrinterButton") and, with PSD_SHOWHELP, "&Help".
//
// The record's flags say what it does: the DISABLE flags disable their
// controls; with PSD_ENABLEPAGESETUPHOOK the printer button asks the hook
// first (a true answer keeps the printer dialog shut) and the form opens at
// a third of the screen's free height; with PSD_ENABLEPAGEPAINTHOOK the
// sample asks the hook before it paints (WM_PSD_PAGESETUPDLG, true: no
// sample) and before each part (0x401 to 0x406, true: the hook painted it).
#include <optional>

#include "dialogs/KELTPSDialog.h"
#include "host/vcl/GraphicControl.h"

namespace tamarin {

class TComboBox;
class TEdit;
class TRadioButton;
class TKELPageSetupForm;

// The sample page: the chosen paper, oriented, with its margins.
class TKELPageSample : public TGraphicControl {
    TAMARIN_CLASS(TKELPageSample, TGraphicControl)
public:
    explicit TKELPageSample(TComponent* AOwner) : TGraphicControl(AOwner) {}
    TKELPageSetupForm* PageForm = nullptr;

protected:
    void Paint() override;
};

class TKELPageSetupForm : public TForm {
    TAMARIN_CLASS(TKELPageSetupForm, TForm)
public:
    explicit TKELPageSetupForm(TComponent* AOwner);
    void Setup(const std::string& title, const TPageSetupRecord& record, TKELMeasurements measurements,
               TPageSetupHook hook, int helpContext);

    // The choice so far, in the record's unit; Validate checks the typed
    // margins and tells the user what is wrong.
    int PaperIndex() const;
    TKELPaperOrientation Orientation() const;
    TPoint PaperSize() const;
    TRect MinMargin() const { return FRecord.MinMargin; }
    TRect Margin() const;
    bool Validate();

    // The sample page's parts in the sample's client coordinates, in paint
    // order; the envelope parts are empty for paper.
    TRect PartRect(TKELPaintWhat part) const;
    // Paints the sample as the flags and the hook say.
    void PaintSample(TCanvas* canvas);

    TKELPageSample* SamplePage() const { return FSample; }
    TComboBox* PaperCombo() const { return FPaper; }
    TRadioButton* PortraitRadio() const { return FPortrait; }
    TRadioButton* LandscapeRadio() const { return FLandscape; }
    TEdit* MarginEdit(int side) const { return FMarginEdits[side]; }  // left, top, right, bottom

private:
    void PrinterClicked();
    void ShowPrinterChoice();
    void PaintDefaultPart(TCanvas* canvas, TKELPaintWhat part, const TRect& r);
    std::string MeasureText(int value) const;
    std::optional<int> ReadMeasure(const TEdit* edit) const;

    TPageSetupRecord FRecord;
    TKELMeasurements FMeasurements = pmInches;
    TPageSetupHook FHook;
    TKELPageSample* FSample = nullptr;
    TComboBox* FPaper = nullptr;
    TRadioButton* FPortrait = nullptr;
    TRadioButton* FLandscape = nullptr;
    TEdit* FMarginEdits[4] = {};
};

}  // namespace tamarin

#pragma once
// TColorDialog: the classic colour chooser. The 48 basic colours and 16
// custom colours as swatch grids (click or arrow keys choose, the chosen
// swatch framed, a double click confirms), and, fully open ("Define Custom
// Colors >>", or cdFullOpen), a preview with hue, saturation and luminance
// edits (0..240, hue 0..239) beside red, green and blue edits (0..255),
// each group following the other, and "Add to Custom Colors".
//
// CustomColors holds the custom swatches as the lines "ColorA=BBGGRR" to
// "ColorP=BBGGRR" (the colour value in hexadecimal, as classic settings keep
// it: blue, green, red); a missing or unreadable
// line is white. OK writes all sixteen back and sets Color.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "host/core/Strings.h"
#include "host/dialogs/CommonDialog.h"
#include "host/vcl/CustomControl.h"
#include "host/gdi/Bitmap.h"
#include "host/vcl/GraphicControl.h"

namespace tamarin {

class TEdit;
class TPanel;

TAMARIN_ENUM(TColorDialogOption, cdFullOpen, cdPreventFullOpen, cdShowHelp, cdSolidColor, cdAnyColor)
TAMARIN_SET(TColorDialogOptions, TColorDialogOption)

// The classic basic colours, row by row (eight to a row).
const std::array<TColor, 48>& BasicColors();

// A grid of colour swatches, one of which may be chosen.
class TColorSwatchGrid : public TCustomControl {
    TAMARIN_CLASS(TColorSwatchGrid, TCustomControl)
public:
    static constexpr int CellWidth = 25, CellHeight = 21;
    explicit TColorSwatchGrid(TComponent* AOwner);

    void SetGrid(int columns, std::vector<TColor> colors);
    int Columns() const { return FColumns; }
    int Count() const { return int(FColors.size()); }
    TColor ColorAt(int index) const { return FColors[std::size_t(index)]; }
    void SetColorAt(int index, TColor color);
    // -1: none chosen.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int value);
    int IndexOf(TColor color) const;
    // The swatch's rectangle (inside its cell) in client coordinates.
    TRect SwatchRect(int index) const;

    // The user chose a swatch (click or arrow key).
    TNotifyEvent OnChange;

    void Dispatch(TMessage& Message) override;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void DoEnter() override;
    void DoExit() override;

private:
    void ChooseByUser(int index);
    int FColumns = 8;
    std::vector<TColor> FColors;
    int FItemIndex = -1;
};

// The colour dialog's pictures of the hue/luminance/saturation space: the
// spectrum (hue across, 0 to 239 from the left; saturation down, 240 at the
// top to 0) at the middle luminance with a cross at the current hue and
// saturation, and the luminance bar (240 at the top to 0) of the current hue
// and saturation with a mark at the current luminance. A press or drag
// picks a point; OnPick tells the dialog.
class TColorSpacePicture : public TGraphicControl {
    TAMARIN_CLASS(TColorSpacePicture, TGraphicControl)
public:
    enum class TKind { Spectrum, Luminance };
    explicit TColorSpacePicture(TComponent* AOwner);
    TKind Kind() const { return FKind; }
    void SetKind(TKind value);
    void SetHLS(int hue, int luminance, int saturation);
    int Hue() const { return FHue; }
    int Luminance() const { return FLum; }
    int Saturation() const { return FSat; }
    // Where a value lies and the value at a point, in client coordinates.
    TPoint SpectrumPoint(int hue, int saturation) const;
    int LuminanceY(int luminance) const;
    std::function<void(TColorSpacePicture*)> OnPick;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;

private:
    void PickAt(int X, int Y);
    TKind FKind = TKind::Spectrum;
    int FHue = 0, FLum = 120, FSat = 0;
    std::unique_ptr<TBitmap> FSpectrum;  // drawn once for its size
};

class TColorDialogForm : public TForm {
    TAMARIN_CLASS(TColorDialogForm, TForm)
public:
    static constexpr int CollapsedWidth = 222, FullWidth = 448;
    explicit TColorDialogForm(TComponent* AOwner);
    void Setup(const std::string& caption, TColor color, const std::vector<TColor>& custom,
               TColorDialogOptions options, int helpContext);

    TColor CurrentColor() const { return FColor; }
    std::vector<TColor> CustomColors() const;
    bool FullOpen() const { return FFullOpen; }
    void OpenFully();

    TColorSwatchGrid* BasicGrid() const { return FBasic; }
    TColorSwatchGrid* CustomGrid() const { return FCustom; }
    TButton* DefineButton() const { return FDefine; }
    TPanel* Preview() const { return FPreview; }
    TEdit* RedEdit() const { return FRed; }
    TEdit* GreenEdit() const { return FGreen; }
    TEdit* BlueEdit() const { return FBlue; }
    TEdit* HueEdit() const { return FHue; }
    TEdit* SatEdit() const { return FSat; }
    TEdit* LumEdit() const { return FLum; }
    TColorSpacePicture* Spectrum() const { return FSpectrum; }
    TColorSpacePicture* LuminanceBar() const { return FLumBar; }

private:
    // Where the colour came from: the edits of that group are left as typed.
    enum class TSource { Choice, RgbEdits, HlsEdits, Picture };
    struct THls {
        int Hue, Lum, Sat;
    };
    // hls: the point the colour was made from (edits or pictures), kept
    // instead of the rounding of the colour back to hue, lum and sat.
    void SetCurrent(TColor color, TSource source, const THls* hls = nullptr);
    void EditChanged(TSource group);
    TEdit* AddChannel(const std::string& name, const std::string& caption, int left, int top, TSource group);

    TColor FColor = clBlack;
    bool FFullOpen = false;
    bool FUpdating = false;
    TColorSwatchGrid* FBasic = nullptr;
    TColorSwatchGrid* FCustom = nullptr;
    TButton* FDefine = nullptr;
    TPanel* FPreview = nullptr;
    TEdit* FRed = nullptr;
    TEdit* FGreen = nullptr;
    TEdit* FBlue = nullptr;
    TEdit* FHue = nullptr;
    TEdit* FSat = nullptr;
    TEdit* FLum = nullptr;
    TColorSpacePicture* FSpectrum = nullptr;
    TColorSpacePicture* FLumBar = nullptr;
    TButton* FAddCustom = nullptr;
    std::vector<TControl*> FFullPart;  // shown once fully open
};

class TColorDialog : public TCommonDialog {
    TAMARIN_CLASS(TColorDialog, TCommonDialog)
public:
    explicit TColorDialog(TComponent* AOwner);
    ~TColorDialog() override;

    TForm* CreateDialogForm() override;

    TColor Color() const { return FColor; }
    void SetColor(TColor value) { FColor = value; }
    TStrings* CustomColors() const { return FCustomColors.get(); }
    void SetCustomColors(TStrings* value) { FCustomColors->Assign(value); }
    TColorDialogOptions Options() const { return FOptions; }
    void SetOptions(TColorDialogOptions value) { FOptions = value; }

protected:
    std::string DefaultTitle() const override { return "Color"; }
    bool TakeResult(TForm* form) override;

private:
    std::vector<TColor> ReadCustomColors() const;
    TColor FColor = clBlack;
    std::unique_ptr<TStringList> FCustomColors;
    TColorDialogOptions FOptions;
};

}  // namespace tamarin

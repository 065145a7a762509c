#pragma once
// TMultiptf: the slide editor of a presentation, "Slide Configuration". It
// edits the live slide list (there is no cancel): add, delete and reorder
// slides, choose each one's style and effect, type its text and load its
// bitmap, and preview an effect between two sample pictures.
//
// Every handler acts on the slide selected in the list; with none selected
// the slide buttons do nothing.
#include <memory>

#include "controls/KELTPresentation.h"
#include "host/vcl/Forms.h"

namespace tamarin {

class TBitBtn;
class TButton;
class TComboBox;
class TImage;
class TLabel;
class TListBox;
class TMemo;
class TOpenPictureDialog;
class TPageControl;
class TPanel;
class TRadioGroup;
class TSpeedButton;
class TTabSheet;

// The editor's preview area: shows the last previewed picture, and the
// effect bringing in the next one.
class TKELSlidePreview : public TGraphicControl {
    TAMARIN_CLASS(TKELSlidePreview, TGraphicControl)
public:
    explicit TKELSlidePreview(TComponent* AOwner);
    ~TKELSlidePreview() override;
    // Brings source onto the area with effect; false when the run stopped
    // because alive turned false (nothing here is touched then).
    bool Bring(int effect, TBitmap* source, const TKELEffectRun& run);
    TBitmap* Shown() const { return FShown.get(); }

protected:
    void Paint() override;

private:
    std::unique_ptr<TBitmap> FShown;
};

class TMultiptf : public TForm {
    TAMARIN_CLASS(TMultiptf, TForm)
public:
    explicit TMultiptf(TComponent* AOwner);
    ~TMultiptf() override;

    // The list edited, changed directly by the handlers; the list box shows
    // its identifiers.
    TKELSlides* Slides() const { return FSlides; }
    void SetSlides(TKELSlides* Value);

    // The handlers, as the controls run them.
    void Buildform();
    void Button8Click();   // "Add Slide"
    void Button9Click();   // "Delete Slide"
    void ArrowBtn1Click(); // up
    void ArrowBtn2Click(); // down
    void RadioGroup1Click();
    void Memo1Exit();
    void ComboBox1Change();
    void SpeedButton4Click();  // preview
    void Office97Btn3Click();  // "Insert Bitmap"
    void Button1Click();       // close

    // The picture file types "Insert Bitmap" offers: those a bitmap loads.
    static const char* PictureFilter();

    TPageControl* PageControl1 = nullptr;
    TTabSheet* TabSheet1 = nullptr;  // "Main"
    TTabSheet* TabSheet2 = nullptr;  // "Text"
    TTabSheet* TabSheet3 = nullptr;  // "Bitmap"
    TButton* Button8 = nullptr;
    TButton* Button9 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    TListBox* ListBox1 = nullptr;
    TSpeedButton* ArrowBtn1 = nullptr;
    TSpeedButton* ArrowBtn2 = nullptr;
    TLabel* Label1 = nullptr;
    TComboBox* ComboBox1 = nullptr;
    TKELSlidePreview* PaintBox1 = nullptr;
    TSpeedButton* SpeedButton4 = nullptr;
    TBitBtn* Button1 = nullptr;
    TLabel* Label2 = nullptr;
    TMemo* Memo1 = nullptr;
    TPanel* Panel1 = nullptr;
    TImage* Image3 = nullptr;  // the selected slide's bitmap
    TButton* Office97Btn3 = nullptr;
    TImage* Image1 = nullptr;  // the preview samples, hidden; Image1's Tag
    TImage* Image2 = nullptr;  // says which one the next preview brings
    TOpenPictureDialog* OpenPictureDialog1 = nullptr;

private:
    // The selected line, or -1; also made the list's current index.
    int Selected();
    void FillList();
    void Preview();

    TKELSlides* FSlides = nullptr;
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

// The editor form while it is open, else nullptr.
extern TMultiptf* Multiptf;

// Opens the slide editor modally on presentation's slides and returns when
// it is closed.
void KELEditSlides(TKELPresentation* Presentation);

}  // namespace tamarin

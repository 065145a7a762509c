/*
 * Builds the slide editor window in code and writes changes straight into the presentation's slide
 * list. Handlers ask Selected for the slide behind the chosen line, change it, and mostly finish
 * with Buildform, which loads the controls back from that slide. This relies on line i of the list
 * box standing for slide i. Effect previews alternate two hidden sample images through
 * TKELSlidePreview. Transitions and dialogs can let other handlers run, so a shared flag, cleared
 * in the destructor, tells code still on the stack whether the form exists.
 */
#include "controls/KELTPresentationEditor.h"

#include <exception>
#include <string>
#include <vector>

#include "host/dialogs/FileDialogs.h"
#include "host/dialogs/MessageDialogs.h"
#include "host/gdi/Blit.h"
#include "host/stdctrls/Buttons.h"
#include "host/stdctrls/ComboBox.h"
#include "host/stdctrls/ExtImage.h"
#include "host/stdctrls/ExtPanel.h"
#include "host/stdctrls/ListBox.h"
#include "host/stdctrls/Memo.h"
#include "host/stdctrls/PageControl.h"
#include "host/stdctrls/StdButtons.h"
#include "host/stdctrls/StdLabel.h"
#include "host/vcl/Application.h"

namespace tamarin {

TMultiptf* Multiptf = nullptr;

namespace {

constexpr int kGlyphSize = 12;

// A glyph of the small buttons: polygon in black on the button face, whose
// bottom-left pixel marks the transparent colour.
std::unique_ptr<TBitmap> Glyph(const std::vector<std::vector<TPoint>>& polygons) {
    auto glyph = std::make_unique<TBitmap>(kGlyphSize, kGlyphSize);
    TCanvas* c = glyph->Canvas();
    // Fuchsia acts as the transparent key. The polygons below keep their points between 1 and 11,
    // so column 0, and with it the bottom-left pixel, stays fuchsia.
    c->Brush()->SetColor(clFuchsia);
    c->FillRect(TRect{0, 0, kGlyphSize, kGlyphSize});
    c->Brush()->SetColor(clBlack);
    c->Pen()->SetColor(clBlack);
    for (const auto& points : polygons) c->Polygon(points);
    return glyph;
}

std::unique_ptr<TBitmap> UpGlyph() { return Glyph({{{6, 2}, {10, 8}, {2, 8}}}); }
std::unique_ptr<TBitmap> DownGlyph() { return Glyph({{{2, 3}, {10, 3}, {6, 9}}}); }
std::unique_ptr<TBitmap> PlayGlyph() { return Glyph({{{3, 1}, {10, 6}, {3, 11}}}); }
std::unique_ptr<TBitmap> CloseGlyph() {
    return Glyph({{{2, 1}, {11, 10}, {10, 11}, {1, 2}}, {{10, 1}, {11, 2}, {2, 11}, {1, 10}}});
}

// One of the two preview samples: a coloured card with a mark in the middle.
void PaintSample(TImage* image, TColor card, TColor mark, bool round) {
    TCanvas* c = image->Canvas();
    const int w = image->Width();
    const int h = image->Height();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(card);
    c->FillRect(TRect{0, 0, w, h});
    c->Brush()->SetColor(mark);
    c->Pen()->SetColor(mark);
    // On a 109 by 41 image the centre is x = 54: the ellipse spans x 40 to 68 and y 6 to 35, the
    // rectangle x 30 to 78 and y 10 to 31.
    if (round) c->Ellipse(w / 2 - 14, 6, w / 2 + 14, h - 6);
    else c->Rectangle(w / 2 - 24, 10, w / 2 + 24, h - 10);
}

// Creates a control owned by the form, which frees it, so the form's raw member pointers are never
// deleted by hand. The parent only decides where the control appears.
template <class T>
T* Place(TForm* form, TWinControl* parent, const char* name, int x, int y, int w, int h) {
    auto* control = new T(form);
    control->SetName(name);
    control->SetParent(parent);
    control->SetBounds(x, y, w, h);
    return control;
}

TSpeedButton* SmallButton(TForm* form, TWinControl* parent, const char* name, const char* hint, int x, int y,
                          std::unique_ptr<TBitmap> glyph) {
    auto* button = Place<TSpeedButton>(form, parent, name, x, y, 22, 22);
    button->SetGlyph(glyph.get());
    button->SetHint(hint);
    button->SetShowHint(true);
    return button;
}

}  // namespace

// ---- TKELSlidePreview ----------------------------------------------------------

TAMARIN_REGISTER_CLASS(TKELSlidePreview) {}

TKELSlidePreview::TKELSlidePreview(TComponent* AOwner)
    : TGraphicControl(AOwner), FShown(std::make_unique<TBitmap>()) {}

TKELSlidePreview::~TKELSlidePreview() { BeginDestroy(); }

// Runs the transition directly on the control's canvas, outside Paint. When the control cannot
// paint at once, the effect is skipped and the picture is only recorded.
bool TKELSlidePreview::Bring(int effect, TBitmap* source, const TKELEffectRun& run) {
    auto* canvas = static_cast<TControlCanvas*>(Canvas());
    if (KELCanPaintAtOnce(this)) {
        KELPaintEffect(effect, source->Canvas(), canvas, Width(), Height(), run);
        // A false answer means the form, and this control with it, may be gone. Return before
        // touching the canvas or any member.
        if (run.Proceed && !run.Proceed()) return false;
        // Drawing outside a paint message took a device context for this canvas; give it back once
        // the transition ends.
        canvas->FreeHandle();
    }
    // Keep the finished picture, so that a later Paint shows what the transition left on the
    // screen.
    FShown->Assign(source);
    return true;
}

void TKELSlidePreview::Paint() {
    TCanvas* canvas = Canvas();
    // Nothing has been previewed yet, so the area blends in with the button face.
    if (FShown->Empty()) {
        canvas->Brush()->SetStyle(bsSolid);
        canvas->Brush()->SetColor(clBtnFace);
        canvas->FillRect(ClientRect());
        return;
    }
    BitBlt(canvas->Handle(), 0, 0, Width(), Height(), FShown->Canvas()->Handle(), 0, 0, SRCCOPY);
}

// ---- TMultiptf -----------------------------------------------------------------

TAMARIN_REGISTER_CLASS(TMultiptf) {}

const char* TMultiptf::PictureFilter() {
    return "All (*.bmp;*.png)|*.bmp;*.png|Bitmaps (*.bmp)|*.bmp|PNG Images (*.png)|*.png";
}

TMultiptf::TMultiptf(TComponent* AOwner) : TForm(AOwner) {
    SetName("Multiptf");
    SetCaption("Slide Configuration");
    SetBorderStyle(bsToolWindow);
    SetFormStyle(fsStayOnTop);
    SetPosition(poScreenCenter);
    SetClientWidthValue(356);
    SetClientHeightValue(157);

    PageControl1 = Place<TPageControl>(this, this, "PageControl1", 0, 0, 356, 157);
    PageControl1->SetAlign(alClient);
    auto page = [this](const char* name, const char* caption) {
        auto* sheet = new TTabSheet(this);
        sheet->SetName(name);
        sheet->SetPageControl(PageControl1);
        sheet->SetCaption(caption);
        return sheet;
    };
    // The pages must exist before the controls below, which take them as parents.
    TabSheet1 = page("TabSheet1", "Main");
    TabSheet2 = page("TabSheet2", "Text");
    TabSheet3 = page("TabSheet3", "Bitmap");

    Button8 = Place<TButton>(this, TabSheet1, "Button8", 4, 4, 84, 24);
    Button8->SetCaption("Add Slide");
    Button8->OnClick = [this](TObject*) { Button8Click(); };
    Button9 = Place<TButton>(this, TabSheet1, "Button9", 4, 30, 84, 24);
    Button9->SetCaption("Delete Slide");
    Button9->OnClick = [this](TObject*) { Button9Click(); };
    RadioGroup1 = Place<TRadioGroup>(this, TabSheet1, "RadioGroup1", 4, 56, 84, 70);
    RadioGroup1->SetCaption("Selected Slide Style");
    // The item order is the style number: RadioGroup1Click stores the index as it is, so "Empty",
    // "Text" and "Bitmap" must stay at 0, 1 and 2.
    for (const char* item : {"Empty", "Text", "Bitmap"}) RadioGroup1->Items()->Add(item);
    RadioGroup1->OnClick = [this](TObject*) { RadioGroup1Click(); };

    ListBox1 = Place<TListBox>(this, TabSheet1, "ListBox1", 94, 4, 96, 122);
    ListBox1->OnClick = [this](TObject*) { Buildform(); };
    ArrowBtn1 = SmallButton(this, TabSheet1, "ArrowBtn1", "Move up", 194, 4, UpGlyph());
    ArrowBtn1->OnClick = [this](TObject*) { ArrowBtn1Click(); };
    ArrowBtn2 = SmallButton(this, TabSheet1, "ArrowBtn2", "Move down", 194, 28, DownGlyph());
    ArrowBtn2->OnClick = [this](TObject*) { ArrowBtn2Click(); };

    Label1 = Place<TLabel>(this, TabSheet1, "Label1", 222, 4, 124, 14);
    Label1->SetCaption("Effect for selected Slide");
    ComboBox1 = Place<TComboBox>(this, TabSheet1, "ComboBox1", 222, 20, 124, 21);
    ComboBox1->SetStyle(csDropDownList);
    // The position in this list is the effect number stored in the slide. Sorting or filtering the
    // names would give existing slides other effects.
    for (std::string_view name : KELEffectNames()) ComboBox1->Items()->Add(std::string(name));
    ComboBox1->OnChange = [this](TObject*) { ComboBox1Change(); };
    PaintBox1 = Place<TKELSlidePreview>(this, TabSheet1, "PaintBox1", 222, 48, 105, 37);
    SpeedButton4 = SmallButton(this, TabSheet1, "SpeedButton4", "Preview", 330, 55, PlayGlyph());
    SpeedButton4->OnClick = [this](TObject*) { SpeedButton4Click(); };
    Button1 = Place<TBitBtn>(this, TabSheet1, "Button1", 322, 100, 24, 24);
    {
        std::unique_ptr<TBitmap> glyph = CloseGlyph();
        Button1->SetGlyph(glyph.get());
    }
    Button1->SetHint("Close");
    Button1->SetShowHint(true);
    Button1->OnClick = [this](TObject*) { Button1Click(); };

    Label2 = Place<TLabel>(this, TabSheet2, "Label2", 4, 4, 200, 14);
    Label2->SetCaption("Insert the Text to be shown :");
    Memo1 = Place<TMemo>(this, TabSheet2, "Memo1", 4, 20, 340, 104);
    Memo1->OnExit = [this](TObject*) { Memo1Exit(); };

    Panel1 = Place<TPanel>(this, TabSheet3, "Panel1", 4, 4, 240, 120);
    Panel1->SetBevelOuter(bvLowered);
    Image3 = Place<TImage>(this, Panel1, "Image3", 2, 2, 236, 116);
    Image3->SetCenter(true);
    Office97Btn3 = Place<TButton>(this, TabSheet3, "Office97Btn3", 252, 4, 92, 25);
    Office97Btn3->SetCaption("Insert Bitmap");
    Office97Btn3->OnClick = [this](TObject*) { Office97Btn3Click(); };

    Image1 = Place<TImage>(this, TabSheet1, "Image1", 0, 0, 109, 41);
    Image2 = Place<TImage>(this, TabSheet1, "Image2", 0, 0, 109, 41);
    // The samples are larger than the preview area, 109 by 41 against 105 by 37, so a preview cuts
    // 4 pixels off at the right and bottom.
    PaintSample(Image1, clNavy, clYellow, true);
    PaintSample(Image2, clMaroon, clAqua, false);
    Image1->SetVisible(false);
    Image2->SetVisible(false);

    OpenPictureDialog1 = new TOpenPictureDialog(this);
    OpenPictureDialog1->SetName("OpenPictureDialog1");
    OpenPictureDialog1->SetFilter(PictureFilter());

    PageControl1->SetActivePage(TabSheet1);
    // SetSlides must have run before the form is shown, because this first Buildform selects and
    // loads the first slide.
    OnShow = [this](TObject*) { Buildform(); };
}

// Clears the flag first, so a preview or dialog handler still on the stack sees that the form is
// going. The global pointer is reset only if it still names this form.
TMultiptf::~TMultiptf() {
    *FAlive = false;
    if (Multiptf == this) Multiptf = nullptr;
    BeginDestroy();
}

// The list is borrowed, not owned, and must outlive its use here. No line is selected yet;
// Buildform does that.
void TMultiptf::SetSlides(TKELSlides* Value) {
    FSlides = Value;
    FillList();
}

// Clearing the box also drops its selection, so a caller that needs one has to set it again
// afterwards.
void TMultiptf::FillList() {
    ListBox1->Items()->Clear();
    if (!FSlides) return;
    for (int i = 0; i < FSlides->Count(); ++i) ListBox1->Items()->Add(FSlides->Items(i)->ID());
}

// Checks the line against the live list as well as the box, since the two could differ in length.
// A valid line also becomes the list's current index; on -1 that index is left as it was.
int TMultiptf::Selected() {
    const int line = ListBox1->ItemIndex();
    if (!FSlides || line < 0 || line >= FSlides->Count()) return -1;
    FSlides->SetCurrentIndex(line);
    return line;
}

void TMultiptf::Buildform() {
    // With slides present but none chosen, fall back to the first, so the controls show a slide
    // whenever there is one.
    if (ListBox1->ItemIndex() < 0 && ListBox1->Items()->Count() > 0) ListBox1->SetItemIndex(0);
    const int line = Selected();
    if (line >= 0) {
        TKELSlide* slide = FSlides->Items(line);
        Image3->Picture()->SetBitmap(slide->Bitmap());
        Memo1->SetText(slide->Text());
        ComboBox1->SetItemIndex(slide->Effect());
        RadioGroup1->SetItemIndex(slide->Style());
    } else {
        // No slide: nothing of a deleted one may stay behind to be written
        // into the next.
        Image3->Picture()->SetGraphic(nullptr);
        Memo1->SetText("");
        ComboBox1->SetItemIndex(-1);
        RadioGroup1->SetItemIndex(-1);
    }
}

void TMultiptf::Button8Click() {
    if (!FSlides) return;
    TKELSlide* slide = FSlides->Add();
    // Add appends, so the new slide has the last index: with two slides already there it gets 2
    // and the name "Slide - 2". The box line is appended likewise and keeps the same number.
    const int index = FSlides->Count() - 1;
    FSlides->SetCurrentIndex(index);
    slide->SetID(TKELSlides::SlideID(index));
    ListBox1->Items()->Add(slide->ID());
    ListBox1->SetItemIndex(index);
    slide->SetText("");
    ComboBox1->SetItemIndex(0);
    RadioGroup1->SetItemIndex(0);
    Image3->Picture()->SetGraphic(nullptr);
    Memo1->SetText("");
    Buildform();
}

void TMultiptf::Button9Click() {
    const int line = Selected();
    if (line < 0) return;
    FSlides->Delete(line);
    // Delete renames the slides that remain, so the whole box is refilled. Removing slide 1 of
    // three leaves "Slide - 0" and "Slide - 1".
    FillList();
    if (ListBox1->Items()->Count() > 0) {
        ListBox1->SetItemIndex(0);
        FSlides->SetCurrentIndex(0);
    } else {
        FSlides->SetCurrentIndex(-1);
    }
    Buildform();
}

// Move swaps contents while identifiers stay with their positions, so the box's lines remain right
// and only the selection follows the slide. The test covers both no selection (-1) and the top
// line (0).
void TMultiptf::ArrowBtn1Click() {
    const int line = Selected();
    if (line <= 0) return;
    FSlides->Move(line, line - 1);
    ListBox1->SetItemIndex(line - 1);
    Buildform();
}

void TMultiptf::ArrowBtn2Click() {
    const int line = Selected();
    if (line < 0 || line >= FSlides->Count() - 1) return;
    FSlides->Move(line, line + 1);
    ListBox1->SetItemIndex(line + 1);
    Buildform();
}

void TMultiptf::RadioGroup1Click() {
    const int line = Selected();
    if (line < 0) return;
    FSlides->Items(line)->SetStyle(RadioGroup1->ItemIndex());
    Buildform();
}

// The text reaches the slide when the memo loses the focus, not at each keystroke.
void TMultiptf::Memo1Exit() {
    const int line = Selected();
    if (line < 0) return;
    FSlides->Items(line)->SetText(Memo1->Text());
    Buildform();
}

void TMultiptf::ComboBox1Change() {
    const int line = Selected();
    if (line < 0) return;
    FSlides->Items(line)->SetEffect(ComboBox1->ItemIndex());
    // Keep this last: the preview can pump messages, and the form may no longer exist when it
    // returns.
    Preview();
}

void TMultiptf::SpeedButton4Click() { Preview(); }

// Image1's Tag picks the sample: 0 brings Image1 and sets 1, 1 brings Image2 and sets 0. The Tag
// flips before the transition, so a preview started while this one pumps already takes the other
// sample.
void TMultiptf::Preview() {
    TImage* next = Image1->Tag() == 0 ? Image1 : Image2;
    Image1->SetTag(Image1->Tag() == 0 ? 1 : 0);
    TKELEffectRandom* random = FSlides && FSlides->Presentation() ? FSlides->Presentation()->Random() : nullptr;
    PaintBox1->Bring(ComboBox1->ItemIndex(), next->Picture()->Bitmap(), KELGuardedEffectRun(FAlive, random));
}

void TMultiptf::Office97Btn3Click() {
    if (Selected() < 0) return;
    // A local copy of the flag's pointer, readable even after the form and its member are gone.
    const std::shared_ptr<bool> alive = FAlive;
    TBitmap picture;
    {
        // The dialogs open above the application, not above this form: it
        // would hide them while it stays on top.
        SetFormStyle(fsNormal);
        // Restores the stay-on-top style on every way out of the block, including cancel and a
        // failed load, provided the form still exists.
        struct TBackOnTop {
            TMultiptf* Form;
            std::shared_ptr<bool> Alive;
            ~TBackOnTop() {
                if (*Alive) Form->SetFormStyle(fsStayOnTop);
            }
        } backOnTop{this, alive};
        if (!OpenPictureDialog1->Execute()) return;
        try {
            // Loading into a local bitmap means that a file which cannot be read leaves the
            // slide's picture unchanged.
            picture.LoadFromFile(OpenPictureDialog1->FileName());
        } catch (const std::exception& e) {
            MessageDlg(e.what(), mtError, {mbOK}, 0);
            return;
        }
    }
    if (!*alive) return;
    // The dialog may have let other handlers run: ask for the slide again.
    const int line = Selected();
    if (line < 0) return;
    FSlides->Items(line)->SetBitmap(&picture);
    Buildform();
}

void TMultiptf::Button1Click() { Close(); }

// ---- opening -------------------------------------------------------------------

void KELEditSlides(TKELPresentation* Presentation) {
    if (!Presentation) return;
    // The unique_ptr frees the form on return, also when ShowModal throws, and the form's
    // destructor then resets Multiptf.
    std::unique_ptr<TMultiptf> form = std::make_unique<TMultiptf>(Application);
    Multiptf = form.get();
    form->SetSlides(Presentation->Slides());
    form->ShowModal();
}

}  // namespace tamarin

/*
 * Builds an application's information box control by control in code and runs it modally. Each
 * Execute makes a fresh form, Dress hands it the font, both sets of lines and the version text,
 * and the form fills its list only when it shows. The form borrows the lines as plain pointers, so
 * the dialog's lists must outlive it. From then on the second button's caption is the only record
 * of which set is on view.
 */
#include "dialogs/KELTAboutDialog.h"

#include "dialogs/KELModalSlot.h"
#include "host/vcl/Application.h"

namespace tamarin {

namespace {

// The form owns every part, so nothing here deletes one; parent only decides where it sits, and x
// and y count from the parent's corner.
template <class T>
T* Part(TForm* form, TWinControl* parent, const char* name, int x, int y, int w, int h) {
    auto* part = new T(form);
    part->SetName(name);
    part->SetParent(parent);
    part->SetBounds(x, y, w, h);
    return part;
}

TPanel* LoweredPanel(TForm* form, TWinControl* parent, const char* name, int x, int y, int w, int h) {
    auto* panel = Part<TPanel>(form, parent, name, x, y, w, h);
    panel->SetBevelOuter(bvLowered);
    panel->SetCaption("");
    return panel;
}

TLabel* CentredLabel(TForm* form, TWinControl* parent, const char* name, int x, int y, int w, int h) {
    auto* label = Part<TLabel>(form, parent, name, x, y, w, h);
    label->SetAutoSize(false);
    // Part set the bounds while the label could still fit itself to its text, so they are set
    // again once auto-sizing is off. Centring needs the full width.
    label->SetBounds(x, y, w, h);
    label->SetAlignment(taCenter);
    label->SetCaption("");
    return label;
}

}  // namespace

void KELDrawApplicationPicture(TBitmap* bmp) {
    bmp->SetSize(32, 32);
    TCanvas* c = bmp->Canvas();
    c->Brush()->SetColor(clBtnFace);
    // The whole square is painted first, so nothing the bitmap held before shows around the
    // drawing.
    c->FillRect({0, 0, 32, 32});
    // A window with a title bar and a small picture in it.
    c->Pen()->SetColor(clBlack);
    c->Brush()->SetColor(clWhite);
    c->Rectangle(2, 4, 30, 28);
    c->Brush()->SetColor(clNavy);
    // The bar starts one pixel inside the frame drawn from (2, 4) to (30, 28), which keeps the
    // black outline whole.
    c->FillRect({3, 5, 29, 10});
    c->Brush()->SetColor(clTeal);
    c->Ellipse(7, 13, 17, 23);
    c->Brush()->SetColor(clYellow);
    c->Polygon({{18, 24}, {23, 14}, {28, 24}});
}

// ---- TKELAboutInfoForm --------------------------------------------------------------

TAMARIN_REGISTER_CLASS(TKELAboutInfoForm) {
    // These defaults repeat what the constructor sets. Change both together, since a value equal
    // to its default is left out when the form is written.
    published.redeclare("BorderIcons").Default(TBorderIcons{});
    published.redeclare("BorderStyle").Default(bsDialog);
    published.redeclare("FormStyle").Default(fsStayOnTop);
    published.redeclare("Position").Default(poScreenCenter);
}

TKELAboutInfoForm::TKELAboutInfoForm(TComponent* AOwner) : TForm(AOwner) {
    SetName("AboutInfoForm");
    SetCaption("About");
    SetBorderStyle(bsDialog);
    SetBorderIcons(TBorderIcons{});
    SetFormStyle(fsStayOnTop);
    SetPosition(poScreenCenter);
    Font()->SetName("System");
    SetClientWidthValue(314);
    SetClientHeightValue(247);
    // Positions below count inside the enclosing panel. The rows line up by hand: the title panel
    // ends at 56 + 253 = 309, as the list panel does at 5 + 304.
    Panel1 = LoweredPanel(this, this, "Panel1", 0, 0, 314, 247);
    Panel1->SetBorderWidth(3);
    Panel2 = LoweredPanel(this, Panel1, "Panel2", 5, 5, 49, 52);
    Image1 = Part<TImage>(this, Panel2, "Image1", 1, 2, 47, 48);
    Image1->SetCenter(true);
    Panel3 = LoweredPanel(this, Panel1, "Panel3", 56, 5, 253, 52);
    Label1 = CentredLabel(this, Panel3, "Label1", 2, 16, 249, 16);
    Label2 = CentredLabel(this, Panel3, "Label2", 2, 33, 249, 16);
    Panel4 = LoweredPanel(this, Panel1, "Panel4", 5, 59, 304, 155);
    ListBox1 = Part<TListBox>(this, Panel4, "ListBox1", 1, 1, 302, 153);
    ListBox1->SetStyle(lbOwnerDrawFixed);
    ListBox1->SetItemHeight(16);
    Panel5 = LoweredPanel(this, Panel1, "Panel5", 5, 216, 304, 30);
    BitBtn1 = Part<TBitBtn>(this, Panel5, "BitBtn1", 3, 3, 89, 24);
    BitBtn1->SetCaption("Ok");
    BitBtn1->SetModalResult(mrOk);
    BitBtn1->SetDefault(true);
    BitBtn2 = Part<TBitBtn>(this, Panel5, "BitBtn2", 94, 3, 208, 24);
    BitBtn2->SetCaption(SystemCaption);
    // This button gets no modal result, so a click switches the list and leaves the box open.
    BitBtn2->OnClick = [this](TObject* Sender) { BitBtn2Click(Sender); };
    OnShow = [this](TObject*) { Shown(); };
}

void TKELAboutInfoForm::SetLines(const TStrings* actual, const TStrings* system) {
    FActual = actual;
    FSystem = system;
}

void TKELAboutInfoForm::ShowLines(const TStrings* lines) {
    ListBox1->Items()->Clear();
    // Null lines leave the list empty.
    if (lines) ListBox1->Items()->AddStrings(*lines);
}

// List and caption are reset together: the first set is on view and the button offers the second.
void TKELAboutInfoForm::Shown() {
    ShowLines(FActual);
    KELDrawApplicationPicture(Image1->Picture()->Bitmap());
    Label1->SetCaption(Application ? Application->Title() : "");
    BitBtn2->SetCaption(SystemCaption);
}

void TKELAboutInfoForm::BitBtn2Click(TObject*) {
    // The caption names the set to show next, so it is read before it changes. On the first click
    // it is SystemCaption: toAbout is false, the system lines appear and the button turns to
    // AboutCaption.
    const bool toAbout = BitBtn2->Caption() == AboutCaption;
    BitBtn2->SetCaption(toAbout ? SystemCaption : AboutCaption);
    ShowLines(toAbout ? FActual : FSystem);
}

// ---- TKELAboutDialog -------------------------------------------------------------------

TAMARIN_REGISTER_CLASS(TKELAboutDialog) {
    using D = TKELAboutDialog;
    published.add("ActualInformation", &D::ActualInformation, &D::SetActualInformation);
    published.add("SystemInformation", &D::SystemInformation, &D::SetSystemInformation);
    published.add("VersionDescription", &D::VersionDescription, &D::SetVersionDescription).Default("Version 1.0");
    published.add("Fonts", &D::Fonts, &D::SetFonts);
}

// The lists and the font exist from the start because the setters assign into them and never
// replace them.
TKELAboutDialog::TKELAboutDialog(TComponent* AOwner)
    : TKELCustomDialog(AOwner),
      FActualInformation(std::make_unique<TStringList>()),
      FSystemInformation(std::make_unique<TStringList>()),
      FFonts(std::make_unique<TFont>()) {}

TKELAboutDialog::~TKELAboutDialog() = default;

void TKELAboutDialog::Dress(TKELAboutInfoForm& form) const {
    // Replaces the "System" font the form's constructor chose.
    form.Font()->Assign(FFonts.get());
    form.SetLines(FActualInformation.get(), FSystemInformation.get());
    form.Label2->SetCaption(FVersionDescription);
}

bool TKELAboutDialog::Execute() {
    inherited::Execute();
    // The application is the owner, but the unique_ptr frees the form as soon as Execute returns.
    auto form = std::make_unique<TKELAboutInfoForm>(Application);
    Dress(*form);
    ShowModalInSlot(*form, FAboutInfoForm);
    return true;
}

}  // namespace tamarin

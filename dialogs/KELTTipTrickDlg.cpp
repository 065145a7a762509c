/*
 * Builds a tip box from a fixed layout and dresses it from a component's properties. Execute
 * creates a TTipDialog, whose constructor calls LayOutTipParts and makes an empty tip list;
 * DressTipDialog then hands over font, captions, handlers and tips, seeds the form's generator and
 * picks the first tip, all before the form is shown modally. From then on the form works with its
 * own tip list and handlers, so clicks need nothing more from the component.
 */
#include "dialogs/KELTTipTrickDlg.h"

#include "host/vcl/Application.h"

namespace tamarin {

// ---- the tips form -----------------------------------------------------------

namespace {

template <class T>
T* Part(TComponent* owner, TWinControl* parent, const char* name, int x, int y, int w, int h) {
    auto* part = new T(owner);
    if (owner == parent) part->SetName(name);
    part->SetBounds(x, y, w, h);
    // The parent comes last, so the control joins it with its bounds already set.
    part->SetParent(parent);
    return part;
}

TLabel* CentredLabel(TComponent* owner, TWinControl* parent, const char* name, int x, int y, int w, int h) {
    auto* label = Part<TLabel>(owner, parent, name, x, y, w, h);
    // Automatic sizing may already have changed the bounds that Part set, so it is turned off
    // first and the bounds are given again.
    label->SetAutoSize(false);
    label->SetBounds(x, y, w, h);
    label->SetAlignment(taCenter);
    label->SetTransparent(true);
    // Tips are free text: an ampersand is drawn as it stands instead of underlining the next
    // letter.
    label->SetShowAccelChar(false);
    return label;
}

// The picture strip: a light bulb beside a band that fades to white.
void DrawTipStrip(TBitmap* bmp, int w, int h) {
    bmp->SetSize(w, h);
    TCanvas* c = bmp->Canvas();
    for (int x = 0; x < w; ++x) {
        // Red and green climb while blue stays at 255. With w = 296, x = 0 gives 255 - 90 = 165, x
        // = 148 gives 255 - 45 = 210, and x = 295 gives 255, since 90 / 296 truncates to zero.
        const int fade = 255 - (w - x) * 90 / w;
        c->Pen()->SetColor(TColor(RGB(fade, fade, 255)));
        c->MoveTo(x, 0);
        c->LineTo(x, h);
    }
    c->Pen()->SetColor(clGray);
    c->Brush()->SetColor(clYellow);
    c->Ellipse(10, 4, 30, 24);
    c->Brush()->SetColor(clSilver);
    c->Rectangle(15, 23, 25, 31);
    c->Pen()->SetColor(clOlive);
    c->MoveTo(20, 10);
    c->LineTo(20, 22);
}

}  // namespace

TTipParts LayOutTipParts(TComponent* owner, TWinControl* parent) {
    TTipParts p;
    // The bottom 19 pixels belong to the status bar, which starts at 236 - 19 = 217; Panel1 gets
    // the 217 pixels above it.
    p.StatusBar1 = Part<TStatusBar>(owner, parent, "StatusBar1", 0, kTipFormHeight - 19, kTipFormWidth, 19);
    p.StatusBar1->SetAlign(alBottom);
    p.StatusBar1->SetSimplePanel(true);
    p.StatusBar1->SetSizeGrip(false);
    p.Panel1 = Part<TPanel>(owner, parent, "Panel1", 0, 0, kTipFormWidth, kTipFormHeight - 19);
    p.Panel1->SetAlign(alClient);
    p.Panel1->SetBevelOuter(bvLowered);
    p.Panel1->SetCaption("");

    p.Bevel1 = Part<TBevel>(owner, p.Panel1, "Bevel1", 8, 8, 300, 176);
    p.Bevel1->SetShape(bsFrame);
    // Two pixels inside the bevel on each side, so that the white leaves the frame visible: 8 + 2
    // = 10 and 300 - 4 = 296.
    p.Panel2 = Part<TPanel>(owner, p.Panel1, "Panel2", 10, 10, 296, 172);
    p.Panel2->SetBevelOuter(bvNone);
    p.Panel2->SetColor(clWhite);
    p.Panel2->SetCaption("");
    p.Image1 = Part<TImage>(owner, p.Panel2, "Image1", 0, 0, 296, 34);
    DrawTipStrip(p.Image1->Picture()->Bitmap(), 296, 34);
    p.Label1 = CentredLabel(owner, p.Panel2, "Label1", 8, 40, 280, 18);
    p.Label1->Font()->SetStyle({fsBold});
    p.TipLabel = CentredLabel(owner, p.Panel2, "TipLabel", 8, 62, 280, 104);
    p.TipLabel->SetWordWrap(true);

    const char* captions[] = {"OK", "Next Tip", "Other 1", "Other 2"};
    const char* names[] = {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4"};
    TBitBtn** buttons[] = {&p.BitBtn1, &p.BitBtn2, &p.BitBtn3, &p.BitBtn4};
    // The three arrays run in step, so a further button needs an entry in each and a higher bound.
    // The tops come out at 8, 38, 68 and 98, which leaves 5 pixels between buttons 25 high.
    for (int i = 0; i < 4; ++i) {
        *buttons[i] = Part<TBitBtn>(owner, p.Panel1, names[i], 316, 8 + 30 * i, 98, 25);
        (*buttons[i])->SetCaption(captions[i]);
    }
    p.CheckBox1 = Part<TCheckBox>(owner, p.Panel1, "CheckBox1", 8, 192, 250, 17);
    p.CheckBox1->SetCaption("Show Tips at Startup");
    return p;
}

TAMARIN_REGISTER_CLASS(TTipDialog) {
    // These defaults repeat what the constructor sets. Change both together, since streaming
    // leaves out a property that equals its declared default.
    published.redeclare("BorderStyle").Default(bsDialog);
    published.redeclare("BorderIcons").Default(TBorderIcons{biSystemMenu});
    published.redeclare("Position").Default(poScreenCenter);
}

TTipDialog::TTipDialog(TComponent* AOwner) : TForm(AOwner) {
    SetName("TipDialog");
    SetBorderStyle(bsDialog);
    SetBorderIcons(TBorderIcons{biSystemMenu});
    SetPosition(poScreenCenter);
    SetClientWidthValue(kTipFormWidth);
    SetClientHeightValue(kTipFormHeight);
    // Fills all the inherited TTipParts pointers at once. It must come before the OnClick lines
    // below, which go through them.
    static_cast<TTipParts&>(*this) = LayOutTipParts(this, this);
    BitBtn1->OnClick = [this](TObject* Sender) { BitBtn1Click(Sender); };
    BitBtn2->OnClick = [this](TObject* Sender) { BitBtn2Click(Sender); };
    BitBtn3->OnClick = [this](TObject* Sender) { BitBtn3Click(Sender); };
    BitBtn4->OnClick = [this](TObject* Sender) { BitBtn4Click(Sender); };
    // Called directly, so that the tip list exists as soon as construction ends; DressTipDialog
    // relies on it.
    FormCreate(this);
}

TTipDialog::~TTipDialog() { FormDestroy(this); }

void TTipDialog::FormCreate(TObject*) { FTipList = std::make_unique<TStringList>(); }

void TTipDialog::FormDestroy(TObject*) { FTipList.reset(); }

void TTipDialog::ShowRandomTip() {
    const int count = FTipList->Count();
    // An empty list has to leave here, because the distribution below would otherwise run from 0
    // to -1, which it does not allow. Both its bounds are included, so three tips give the indexes
    // 0 to 2.
    if (count == 0) {
        TipLabel->SetCaption(kNoMoreTips);
        return;
    }
    TipLabel->SetCaption(FTipList->Get(std::uniform_int_distribution<int>(0, count - 1)(FRandom)));
}

void TTipDialog::BitBtn1Click(TObject*) {
    // The handler runs before the form closes, so it can still read the controls.
    Fire(FOnOk);
    Close();
}

void TTipDialog::BitBtn2Click(TObject*) {
    // The handler runs first, so a change it makes to the form's TipList counts in the pick that
    // follows.
    Fire(FOnNext);
    ShowRandomTip();
}

void TTipDialog::BitBtn3Click(TObject*) { Fire(FOnCustom1); }

void TTipDialog::BitBtn4Click(TObject*) { Fire(FOnCustom2); }

void TTipDialog::CheckBox1Click(TObject*) { Fire(FOnCheckClick); }

// ---- TKELTipTricks -----------------------------------------------------------

TAMARIN_REGISTER_CLASS(TKELTipTricks) {
    using T = TKELTipTricks;
    published.add("SetupCheckbox", &T::SetupCheckbox, &T::SetSetupCheckbox);
    published.add("Custom1BitBtn", &T::Custom1BitBtn, &T::SetCustom1BitBtn);
    published.add("Custom2BitBtn", &T::Custom2BitBtn, &T::SetCustom2BitBtn);
    published.add("OkBitBtn", &T::OkBitBtn, &T::SetOkBitBtn);
    published.add("NextTipBitBtn", &T::NextTipBitBtn, &T::SetNextTipBitBtn);
    published.add("Tips", &T::Tips, &T::setitm);
    published.event("OnCustom1", &T::OnCustom1);
    published.event("OnCustom2", &T::OnCustom2);
    published.event("OnOk", &T::OnOk);
    published.event("OnNext", &T::OnNext);
    published.event("OnCheckClick", &T::OnCheckClick);
    published.add("TipDlgCaption", &T::TipDlgCaption, &T::SetTipDlgCaption);
    // Keep this default equal to the initial value of FDidYouKnow, so that an untouched heading is
    // recognised as such when streaming.
    published.add("DidYouKnow", &T::DidYouKnow, &T::SetDidYouKnow).Default("Did You Know ... ?");
    published.add("Fonts", &T::Fonts, &T::SetFonts);
}

TKELTipTricks::TKELTipTricks(TComponent* AOwner)
    : TKELCustomDialog(AOwner),
      FSetupCheckbox(std::make_unique<TKELCheckBoxInfo>()),
      FCustom1BitBtn(std::make_unique<TKELButtonDetails>(this)),
      FCustom2BitBtn(std::make_unique<TKELButtonDetails>(this)),
      FOkBitBtn(std::make_unique<TKELButtonDetails>(this)),
      FNextTipBitBtn(std::make_unique<TKELButtonDetails>(this)),
      FTips(std::make_unique<TStringList>()),
      FFonts(std::make_unique<TFont>()),
      FRandom(std::random_device{}()) {
    // Dressing replaces the captions from LayOutTipParts with these, so by default the first
    // button reads "Ok" and not "OK".
    FOkBitBtn->SetCaption("Ok");
    FNextTipBitBtn->SetCaption("Next Tip");
    FFonts->SetSize(8);
}

TKELTipTricks::~TKELTipTricks() = default;

// Like the button and font setters below, this copies into the object already held and keeps its
// address, so Value stays with the caller. Null and the object itself are ignored.
void TKELTipTricks::SetSetupCheckbox(TKELCheckBoxInfo* Value) {
    if (Value && Value != FSetupCheckbox.get()) FSetupCheckbox->Assign(Value);
}

void TKELTipTricks::SetCustom1BitBtn(TKELButtonDetails* Value) {
    if (Value && Value != FCustom1BitBtn.get()) FCustom1BitBtn->Assign(Value);
}

void TKELTipTricks::SetCustom2BitBtn(TKELButtonDetails* Value) {
    if (Value && Value != FCustom2BitBtn.get()) FCustom2BitBtn->Assign(Value);
}

void TKELTipTricks::SetOkBitBtn(TKELButtonDetails* Value) {
    if (Value && Value != FOkBitBtn.get()) FOkBitBtn->Assign(Value);
}

void TKELTipTricks::SetNextTipBitBtn(TKELButtonDetails* Value) {
    if (Value && Value != FNextTipBitBtn.get()) FNextTipBitBtn->Assign(Value);
}

void TKELTipTricks::setitm(TStrings* Value) {
    if (Value != FTips.get()) FTips->Assign(Value);
}

void TKELTipTricks::SetFonts(TFont* Value) {
    if (Value && Value != FFonts.get()) FFonts->Assign(Value);
}

namespace {

void DressButton(TBitBtn* button, const TKELButtonDetails& details) {
    button->SetCaption(details.Caption());
    // An empty glyph is passed as null, so the button gets a picture only when the details hold
    // one.
    button->SetGlyph(details.Glyph()->Empty() ? nullptr : details.Glyph());
    button->SetVisible(details.Visible());
    button->SetEnabled(details.Enabled());
}

}  // namespace

void TKELTipTricks::DressTipParts(const TTipParts& Parts) const {
    Parts.Label1->SetCaption(FDidYouKnow);
    // The button numbers do not follow the property names: Custom1 dresses BitBtn3 and Custom2
    // dresses BitBtn4, because the first two are OK and Next Tip.
    DressButton(Parts.BitBtn3, *FCustom1BitBtn);
    DressButton(Parts.BitBtn1, *FOkBitBtn);
    DressButton(Parts.BitBtn2, *FNextTipBitBtn);
    DressButton(Parts.BitBtn4, *FCustom2BitBtn);
    Parts.CheckBox1->SetEnabled(FSetupCheckbox->Enabled());
    Parts.CheckBox1->SetVisible(FSetupCheckbox->Visible());
    Parts.CheckBox1->SetChecked(FSetupCheckbox->Checked());
    Parts.CheckBox1->SetCaption(FSetupCheckbox->Caption());
    Parts.TipLabel->SetWordWrap(true);
}

void TKELTipTricks::DressTipDialog(TTipDialog& Form) {
    Form.Font()->Assign(FFonts.get());
    Form.SetCaption(FTipDlgCaption);
    DressTipParts(Form);
    // The handlers are taken over at this moment; assigning another one to the component later
    // does not reach a form already dressed.
    Form.FOnOk = OnOk;
    Form.FOnNext = OnNext;
    Form.FOnCustom1 = OnCustom1;
    Form.FOnCustom2 = OnCustom2;
    Form.FOnCheckClick = OnCheckClick;
    // Handled only now, so that dressing the check box fires nothing.
    Form.CheckBox1->OnClick = [&Form](TObject* Sender) { Form.CheckBox1Click(Sender); };
    Form.TipList()->Assign(FTips.get());
    // One draw from the component's generator seeds the form's. After SetRandomSeed the whole
    // series of boxes is therefore repeatable, while each box still gets its own draw. Seed and
    // list must both be in place before the first tip is picked.
    Form.SeedTips(FRandom());
    Form.ShowRandomTip();
}

bool TKELTipTricks::Execute() {
    auto form = std::make_unique<TTipDialog>(Application);
    DressTipDialog(*form);
    inherited::Execute();
    // Resets FTipForm even when ShowModal throws. Being declared after form, the guard is
    // destroyed before it, so TipForm does not point to a freed form.
    struct TForget {
        TTipDialog*& Form;
        ~TForget() { Form = nullptr; }
    } forget{FTipForm};
    FTipForm = form.get();
    form->ShowModal();
    return true;
}

}  // namespace tamarin

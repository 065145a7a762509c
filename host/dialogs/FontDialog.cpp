/*
 * Lets the user pick a font by name, style, size and, with fdEffects, colour and line effects.
 * TFontDialog packs its properties into a setup and creates the form, which works on its own copy
 * of the font, FChosen. The edits are the source of truth: lists write into them, typing moves the
 * list selection, and each change makes UpdateChoice rebuild FChosen and the sample. FUpdating
 * marks changes made by code, so that handlers do not answer them. OK and Apply go through
 * Validate, and TakeResult then carries FChosen back to the dialog's font.
 */
#include "host/dialogs/FontDialog.h"

#include <algorithm>

#include "host/core/StrUtils.h"
#include "host/gdi/FontEngine.h"
#include "host/gdi/TextLayout.h"
#include "host/vcl/Application.h"
#include "host/stdctrls/ComboBox.h"
#include "host/stdctrls/ExtPanel.h"
#include "host/stdctrls/ListBox.h"
#include "host/stdctrls/StdButtons.h"
#include "host/stdctrls/StdEdit.h"
#include "host/stdctrls/StdLabel.h"

namespace tamarin {

namespace {

// The upper bound in points where no MaxFontSize applies. UpdateChoice and Validate share it, so a
// size that passes the check is also one that is applied.
constexpr int LargestSize = 1638;

struct TNamedColor {
    const char* Name;
    TColor Color;
};
// The order here is the order in the colour list.
constexpr TNamedColor EffectColors[] = {
    {"Black", clBlack},   {"Maroon", clMaroon}, {"Green", clGreen}, {"Olive", clOlive},
    {"Navy", clNavy},     {"Purple", clPurple}, {"Teal", clTeal},   {"Gray", clGray},
    {"Silver", clSilver}, {"Red", clRed},       {"Lime", clLime},   {"Yellow", clYellow},
    {"Blue", clBlue},     {"Fuchsia", clFuchsia}, {"Aqua", clAqua}, {"White", clWhite},
};

// Reads an index into FontStyleNames as two bits: 1 is italic, 2 is bold, so 3 is both and 0 is
// neither.
TFontStyles StylesOf(int styleIndex) {
    TFontStyles s;
    if (styleIndex == 1 || styleIndex == 3) s.Include(fsItalic);
    if (styleIndex == 2 || styleIndex == 3) s.Include(fsBold);
    return s;
}

// The inverse of StylesOf: bold and italic give 1 + 2 = 3, "Bold Italic". Underline and strikeout
// do not count. The order of FontStyleNames must stay in step with both functions.
int StyleIndexOf(TFontStyles s) { return (s.Contains(fsItalic) ? 1 : 0) + (s.Contains(fsBold) ? 2 : 0); }

TListBox* AddList(TForm* form, const std::string& name, TRect bounds) {
    auto* list = new TListBox(form);
    list->SetName(name);
    list->SetBoundsRect(bounds);
    list->SetParent(form);
    return list;
}

TEdit* AddEdit(TForm* form, const std::string& name, TRect bounds) {
    auto* edit = new TEdit(form);
    edit->SetName(name);
    edit->SetBoundsRect(bounds);
    edit->SetParent(form);
    return edit;
}

}  // namespace

const std::vector<std::string>& FontStyleNames() {
    static const std::vector<std::string> names{"Regular", "Italic", "Bold", "Bold Italic"};
    return names;
}

const std::vector<int>& FontDialogSizes() {
    static const std::vector<int> sizes{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
    return sizes;
}

// ---- TFontSample ----------------------------------------------------------------

TFontSample::TFontSample(TComponent* AOwner) : TGraphicControl(AOwner), FSampleFont(std::make_unique<TFont>()) {}

void TFontSample::SetSampleText(const std::string& value) {
    FText = value;
    Invalidate();
}

// The text is drawn with a clear brush over the filled background, and the brush is made solid
// again for the next painting. DT_NOPREFIX shows an '&' in the text as it is.
void TFontSample::Paint() {
    TCanvas* c = Canvas();
    TRect r = ClientRect();
    Frame3D(c, r, clBtnShadow, clBtnHighlight, 1);
    c->Brush()->SetColor(clBtnFace);
    c->FillRect(r);
    c->Font()->Assign(FSampleFont.get());
    c->Brush()->SetStyle(bsClear);
    c->TextRect(r, FText, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    c->Brush()->SetStyle(bsSolid);
}

// ---- TFontDialogForm ------------------------------------------------------------

TFontDialogForm::TFontDialogForm(TComponent* AOwner) : TForm(AOwner), FChosen(std::make_unique<TFont>()) {
    SetDialogFrame(*this);
}

TFontDialogForm::~TFontDialogForm() = default;

// To be called once, before the form is shown. The controls must exist before they are filled, and
// FUpdating must be off again before UpdateChoice, which otherwise returns at once and leaves the
// sample without the chosen font.
void TFontDialogForm::Setup(const TFontDialogSetup& setup) {
    FSetup = setup;
    // A copy, so the caller's font stays as it is until the result is taken. FSetup.Font itself is
    // kept as the fallback for fields left empty.
    if (FSetup.Font) FChosen->Assign(const_cast<TFont*>(FSetup.Font));
    SetName("FontDialogForm");
    SetCaption(FSetup.Title);
    SetClientWidthValue(400);
    // Leaves 8 below the lower boxes: 164 + 98 + 8 = 270 with effects, 164 + 90 + 8 = 262 without.
    SetClientHeightValue(FSetup.Options.Contains(fdEffects) ? 270 : 262);
    BuildControls();
    FUpdating = true;
    FillFamilies();
    FillSizes();
    SelectInitial();
    FUpdating = false;
    UpdateChoice();
    SetActiveControl(FNameEdit);
}

void TFontDialogForm::BuildControls() {
    AddDialogLabel(this, this, "FontNameLabel", "&Font:", 8, 6);
    FNameEdit = AddEdit(this, "FontNameEdit", {8, 22, 152, 43});
    FNames = AddList(this, "FontList", {8, 43, 152, 155});
    AddDialogLabel(this, this, "StyleLabel", "Font st&yle:", 160, 6);
    FStyleEdit = AddEdit(this, "StyleEdit", {160, 22, 260, 43});
    FStyles = AddList(this, "StyleList", {160, 43, 260, 155});
    AddDialogLabel(this, this, "SizeLabel", "&Size:", 268, 6);
    FSizeEdit = AddEdit(this, "SizeEdit", {268, 22, 320, 43});
    FSizes = AddList(this, "SizeList", {268, 43, 320, 155});
    for (const std::string& s : FontStyleNames()) FStyles->Items()->Add(s);

    // Typing selects the first family that fits but does not complete the text, so the user can go
    // on typing.
    FNameEdit->OnChange = [this](TObject*) {
        if (FUpdating) return;
        MatchItem(FNames, FNameEdit->Text(), true);
        UpdateChoice();
    };
    // The edit is set under FUpdating, because its OnChange would search the list again for the
    // item just clicked; UpdateChoice then runs once, after the flag is cleared.
    FNames->OnClick = [this](TObject*) {
        if (FNames->ItemIndex() < 0) return;
        FUpdating = true;
        FNameEdit->SetText(FNames->Items()->Get(FNames->ItemIndex()));
        FUpdating = false;
        UpdateChoice();
    };
    FStyleEdit->OnChange = [this](TObject*) {
        if (FUpdating) return;
        MatchItem(FStyles, FStyleEdit->Text(), true);
        UpdateChoice();
    };
    FStyles->OnClick = [this](TObject*) {
        if (FStyles->ItemIndex() < 0) return;
        FUpdating = true;
        FStyleEdit->SetText(FStyles->Items()->Get(FStyles->ItemIndex()));
        FUpdating = false;
        UpdateChoice();
    };
    FSizeEdit->OnChange = [this](TObject*) {
        if (FUpdating) return;
        // No prefix search for sizes: typing "1" on the way to "15" would otherwise select 10.
        MatchItem(FSizes, FSizeEdit->Text(), false);
        UpdateChoice();
    };
    FSizes->OnClick = [this](TObject*) {
        if (FSizes->ItemIndex() < 0) return;
        FUpdating = true;
        FSizeEdit->SetText(FSizes->Items()->Get(FSizes->ItemIndex()));
        FUpdating = false;
        UpdateChoice();
    };

    TButton* ok = AddDialogButton(this, this, "OKButton", "OK", {328, 22, 392, 45});
    ok->SetDefault(true);
    ok->OnClick = [this](TObject*) {
        // Without a modal result the form stays open, so the user can correct what Validate
        // complained about.
        if (Validate()) SetModalResult(mrOk);
    };
    AddDialogButton(this, this, "CancelButton", "Cancel", {328, 51, 392, 74}, mrCancel)->SetCancel(true);
    // Apply and Help share the column below Cancel: Help stands at 80, or at 80 + 29 = 109 when
    // Apply is there.
    int buttonTop = 80;
    if (FSetup.Options.Contains(fdApplyButton)) {
        AddDialogButton(this, this, "ApplyButton", "&Apply", {328, buttonTop, 392, buttonTop + 23})->OnClick =
            [this](TObject*) {
                if (Validate() && FSetup.OnApply) FSetup.OnApply();
            };
        buttonTop += 29;
    }
    if (FSetup.Options.Contains(fdShowHelp)) {
        const int help = FSetup.HelpContext;
        AddDialogButton(this, this, "HelpButton", "&Help", {328, buttonTop, 392, buttonTop + 23})->OnClick =
            [help](TObject*) { ShowDialogHelp(help); };
    }

    const bool effects = FSetup.Options.Contains(fdEffects);
    TGroupBox* sampleBox = new TGroupBox(this);
    sampleBox->SetName("SampleGroup");
    sampleBox->SetCaption("Sample");
    sampleBox->SetBounds(effects ? 160 : 8, 164, effects ? 232 : 384, effects ? 98 : 90);
    sampleBox->SetParent(this);
    FSample = new TFontSample(this);
    FSample->SetName("SamplePanel");
    FSample->SetBounds(8, 18, sampleBox->Width() - 16, sampleBox->Height() - 26);
    FSample->SetParent(sampleBox);
    // Without effects, FStrikeout, FUnderline and FColors are not created. SelectInitial and
    // UpdateChoice test the pointers, so any new use of them has to do the same.
    if (!effects) return;

    TGroupBox* effectsBox = new TGroupBox(this);
    effectsBox->SetName("EffectsGroup");
    effectsBox->SetCaption("Effects");
    effectsBox->SetBounds(8, 164, 144, 98);
    effectsBox->SetParent(this);
    auto addCheck = [&](const std::string& name, const std::string& caption, int top) {
        auto* check = new TCheckBox(this);
        check->SetName(name);
        check->SetCaption(caption);
        check->SetBounds(10, top, 124, 17);
        check->SetParent(effectsBox);
        check->OnClick = [this](TObject*) {
            if (!FUpdating) UpdateChoice();
        };
        return check;
    };
    FStrikeout = addCheck("StrikeoutCheck", "Stri&keout", 16);
    FUnderline = addCheck("UnderlineCheck", "&Underline", 34);
    AddDialogLabel(this, effectsBox, "ColorLabel", "&Color:", 10, 54);
    FColors = new TComboBox(this);
    FColors->SetName("ColorCombo");
    FColors->SetStyle(csOwnerDrawFixed);
    FColors->SetDropDownCount(16);
    FColors->SetBounds(10, 68, 124, 22);
    FColors->SetParent(effectsBox);
    // Draws a colour swatch 22 wide and the name beside it. Index -1, or one past the values, gets
    // only the background.
    FColors->OnDrawItem = [this](TWinControl*, int index, TRect rect, TOwnerDrawState) {
        TCanvas* c = FColors->Canvas();
        c->FillRect(rect);
        if (index < 0 || index >= int(FColorValues.size())) return;
        const TRect swatch{rect.Left + 2, rect.Top + 2, rect.Left + 24, rect.Bottom - 2};
        const TColor text = c->Font()->Color();
        const TColor back = c->Brush()->Color();
        c->Pen()->SetColor(text);
        c->Brush()->SetColor(FColorValues[std::size_t(index)]);
        c->Rectangle(swatch);
        // The swatch changed the brush; the item's own background colour is put back before the
        // text is drawn, so a selected row keeps its look behind the name.
        c->Brush()->SetColor(back);
        c->TextOut(swatch.Right + 4, rect.Top + (rect.Bottom - rect.Top - c->TextHeight("Wg")) / 2,
                   FColors->Items()->Get(index));
    };
    FColors->OnSelect = [this](TObject*) {
        // Set only by a choice of the user. Until then UpdateChoice leaves the font's colour
        // alone, so a system colour is not turned into the fixed colour that happens to look the
        // same.
        FColorChosen = true;
        UpdateChoice();
    };
}

// With fdFixedPitchOnly each family has to be resolved to a real font, as only its metrics tell
// whether the pitch is fixed.
void TFontDialogForm::FillFamilies() {
    FNames->Items()->BeginUpdate();
    for (const std::string& family : InstalledFontFamilies()) {
        if (FSetup.Options.Contains(fdFixedPitchOnly)) {
            TFontRequest request;
            request.Face = family;
            if (!ResolveFont(request)->Metrics().FixedPitch) continue;
        }
        FNames->Items()->Add(family);
    }
    FNames->Items()->EndUpdate();
}

// Limits count only with fdLimitSize, and a maximum of 0 or less means none: 10 to 14 leaves 10,
// 11, 12 and 14. Sizes between the listed ones can still be typed.
void TFontDialogForm::FillSizes() {
    const bool limit = FSetup.Options.Contains(fdLimitSize);
    for (int size : FontDialogSizes()) {
        if (limit && (size < FSetup.MinFontSize || (FSetup.MaxFontSize > 0 && size > FSetup.MaxFontSize))) continue;
        FSizes->Items()->Add(IntToStr(size));
    }
}

// Runs under FUpdating and shows FChosen in the controls. A part whose fdNo...Sel option is set
// stays empty, and UpdateChoice takes it from the original font.
void TFontDialogForm::SelectInitial() {
    const TFontDialogOptions& o = FSetup.Options;
    if (!o.Contains(fdNoFaceSel)) {
        FNameEdit->SetText(FChosen->Name());
        MatchItem(FNames, FChosen->Name(), false);
    }
    if (!o.Contains(fdNoStyleSel)) {
        const int style = StyleIndexOf(FChosen->Style());
        FStyles->SetItemIndex(style);
        FStyleEdit->SetText(FontStyleNames()[std::size_t(style)]);
    }
    if (!o.Contains(fdNoSizeSel)) {
        FSizeEdit->SetText(IntToStr(FChosen->Size()));
        MatchItem(FSizes, FSizeEdit->Text(), false);
    }
    if (!FColors) return;
    FStrikeout->SetChecked(FChosen->Style().Contains(fsStrikeOut));
    FUnderline->SetChecked(FChosen->Style().Contains(fsUnderline));
    // Compared as RGB, so a system colour finds the named colour it currently equals.
    const COLORREF current = ColorToRGB(FChosen->Color());
    int chosen = -1;
    for (const TNamedColor& c : EffectColors) {
        // Taken before the push, the size is the index this colour is about to get. FColorValues
        // and the combo's items must grow together, since the same index is used for both.
        if (ColorToRGB(c.Color) == current) chosen = int(FColorValues.size());
        FColorValues.push_back(c.Color);
        FColors->Items()->Add(c.Name);
    }
    if (chosen < 0) {  // a colour of its own keeps a place in the list
        chosen = int(FColorValues.size());
        FColorValues.push_back(FChosen->Color());
        FColors->Items()->Add("Custom");
    }
    FColors->SetItemIndex(chosen);
}

// Selects the item equal to text, ignoring case and outer blanks, or with prefix the first one
// that begins with it. An exact match wins: "bold" selects "Bold", and "bold i" selects "Bold
// Italic". Empty or unknown text clears the selection and returns -1.
int TFontDialogForm::MatchItem(TListBox* list, const std::string& text, bool prefix) {
    const std::string wanted = Trim(text);
    int found = -1;
    if (!wanted.empty()) {
        for (int i = 0; i < list->Items()->Count() && found < 0; ++i)
            if (SameText(list->Items()->Get(i), wanted)) found = i;
        for (int i = 0; prefix && i < list->Items()->Count() && found < 0; ++i)
            if (SameText(list->Items()->Get(i).substr(0, wanted.size()), wanted)) found = i;
    }
    list->SetItemIndex(found);
    if (found >= 0) list->SetTopIndex(found);
    return found;
}

// Rebuilds FChosen from the edits each time rather than changing it step by step, so a value typed
// and then erased leaves no trace: the original font's value returns.
void TFontDialogForm::UpdateChoice() {
    if (FUpdating) return;
    const TFont* original = FSetup.Font;
    const std::string name = Trim(FNameEdit->Text());
    int exact = -1;
    for (int i = 0; i < FNames->Items()->Count() && exact < 0; ++i)
        if (SameText(FNames->Items()->Get(i), name)) exact = i;
    // An installed family is taken in the spelling of the list; an unknown name is passed on as
    // typed, since only fdForceFontExist forbids it.
    if (exact >= 0) FChosen->SetName(FNames->Items()->Get(exact));
    else if (!name.empty()) FChosen->SetName(name);
    else if (original) FChosen->SetName(original->Name());

    // Starts from the original style, so underline and strikeout survive when there are no check
    // boxes for them, and bold and italic survive while the style text names no known style.
    TFontStyles style = original ? original->Style() : TFontStyles{};
    const std::string styleText = Trim(FStyleEdit->Text());
    for (int i = 0; i < int(FontStyleNames().size()); ++i)
        if (SameText(styleText, FontStyleNames()[std::size_t(i)])) {
            style.Exclude(fsBold);
            style.Exclude(fsItalic);
            style = style + StylesOf(i);
        }
    if (FStrikeout) {
        if (FStrikeout->Checked()) style.Include(fsStrikeOut);
        else style.Exclude(fsStrikeOut);
        if (FUnderline->Checked()) style.Include(fsUnderline);
        else style.Exclude(fsUnderline);
    }
    FChosen->SetStyle(style);

    // Text that is not a number becomes 0 and falls to the original size, as does a number above
    // LargestSize.
    const int size = StrToIntDef(Trim(FSizeEdit->Text()), 0);
    if (size > 0 && size <= LargestSize) FChosen->SetSize(size);
    else if (original) FChosen->SetSize(original->Size());

    if (FColors && FColorChosen && FColors->ItemIndex() >= 0)
        FChosen->SetColor(FColorValues[std::size_t(FColors->ItemIndex())]);
    FSample->SampleFont()->Assign(FChosen.get());
    FSample->Invalidate();
}

// Checks the name, then the size; the first problem is shown, its edit gets the focus with the
// text selected, and the result is false. An empty name or size passes, as UpdateChoice has put
// the original value in its place.
bool TFontDialogForm::Validate() {
    const std::string name = Trim(FNameEdit->Text());
    if (FSetup.Options.Contains(fdForceFontExist) && !name.empty()) {
        bool installed = false;
        for (int i = 0; i < FNames->Items()->Count() && !installed; ++i)
            installed = SameText(FNames->Items()->Get(i), name);
        if (!installed) {
            DialogWarning("There is no font with that name.\nChoose a font from the list of fonts.");
            FNameEdit->SetFocus();
            FNameEdit->SelectAll();
            return false;
        }
    }
    const std::string sizeText = Trim(FSizeEdit->Text());
    if (sizeText.empty()) return true;
    const bool limit = FSetup.Options.Contains(fdLimitSize);
    // Without fdLimitSize the range is 1 to 1638. With it, a minimum of 0 still means 1 and a
    // maximum of 0 still means 1638.
    const int lo = limit ? std::max(1, FSetup.MinFontSize) : 1;
    const int hi = limit && FSetup.MaxFontSize > 0 ? FSetup.MaxFontSize : LargestSize;
    std::string problem;
    // The test for digits comes first, so "-5" and "10.5" are reported as not a number. Digits too
    // long for an int turn into -1 and get the message about the range.
    if (sizeText.find_first_not_of("0123456789") != std::string::npos) problem = "Size must be a number.";
    else if (const int size = StrToIntDef(sizeText, -1); size < lo || size > hi)
        problem = "Size must be between " + IntToStr(lo) + " and " + IntToStr(hi) + " points.";
    if (problem.empty()) return true;
    DialogWarning(problem);
    FSizeEdit->SetFocus();
    FSizeEdit->SelectAll();
    return false;
}

// ---- TFontDialog ----------------------------------------------------------------

TFontDialog::TFontDialog(TComponent* AOwner) : TCommonDialog(AOwner), FFont(std::make_unique<TFont>()) {}

TFontDialog::~TFontDialog() = default;

// The form is held by a unique_ptr while it is set up, so an exception there frees it; release
// then passes it to the caller.
TForm* TFontDialog::CreateDialogForm() {
    TFontDialogSetup setup;
    setup.Title = EffectiveTitle();
    setup.Font = FFont.get();
    setup.Options = FOptions;
    setup.MinFontSize = FMinFontSize;
    setup.MaxFontSize = FMaxFontSize;
    setup.HelpContext = HelpContext();
    auto form = std::make_unique<TFontDialogForm>(Application);
    TFontDialogForm* shown = form.get();
    // Apply takes the result while the form stays open, then tells the program. The plain pointer
    // to the form is enough, as the call comes from the form's own button. It has to be set before
    // Setup, which copies the struct.
    setup.OnApply = [this, shown] {
        TakeResult(shown);
        if (OnApply) OnApply(this, shown->Handle());
    };
    form->Setup(setup);
    return form.release();
}

// Serves both OK and Apply. The parts are copied one by one instead of assigning the whole font,
// so the colour can be left out: without fdEffects the user had no way to choose one.
bool TFontDialog::TakeResult(TForm* form) {
    const TFont* chosen = As<TFontDialogForm>(form)->Chosen();
    FFont->SetName(chosen->Name());
    FFont->SetSize(chosen->Size());
    FFont->SetStyle(chosen->Style());
    if (FOptions.Contains(fdEffects)) FFont->SetColor(chosen->Color());
    return true;
}

TAMARIN_REGISTER_CLASS(TFontSample) {}
TAMARIN_REGISTER_CLASS(TFontDialogForm) {}

TAMARIN_REGISTER_CLASS(TFontDialog) {
    published.add("Font", &TFontDialog::Font, &TFontDialog::SetFont);
    published.add("MinFontSize", &TFontDialog::MinFontSize, &TFontDialog::SetMinFontSize).Default(0);
    published.add("MaxFontSize", &TFontDialog::MaxFontSize, &TFontDialog::SetMaxFontSize).Default(0);
    published.add("Options", &TFontDialog::Options, &TFontDialog::SetOptions).Default(TFontDialogOptions{fdEffects});
    published.add("Title", &TFontDialog::Title, &TFontDialog::SetTitle);
    published.event("OnApply", &TFontDialog::OnApply).Type("TFDApplyEvent");
}

}  // namespace tamarin

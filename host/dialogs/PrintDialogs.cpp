/*
 * Builds the print and printer-setup dialogs in code, checks what the user typed and carries the
 * confirmed choices to the application's printer. For both dialogs, CreateDialogForm makes a form
 * whose Setup lays out the controls and fills them with the current settings, and TakeResult later
 * reads those controls back. The OK button runs an optional check and leaves the form open when it
 * fails, so TakeResult can rely on numbers that passed Validate. Combo rows double as indexes into
 * the printer's queues and the paper list, so their order must not change on the way.
 */
#include "host/dialogs/PrintDialogs.h"

#include "host/core/StrUtils.h"
#include "host/stdctrls/ComboBox.h"
#include "host/stdctrls/ExtPanel.h"
#include "host/stdctrls/StdButtons.h"
#include "host/stdctrls/StdEdit.h"
#include "host/stdctrls/StdLabel.h"
#include "host/system/Printers.h"
#include "host/vcl/Application.h"

namespace tamarin {

namespace {

constexpr int MaxCopies = 9999;

// Works for group boxes, check boxes and radio buttons alike, as all it needs of T beyond
// AddDialogControl is SetCaption.
template <class T>
T* AddChoice(TForm* form, TWinControl* parent, const std::string& name, const std::string& caption, TRect bounds) {
    auto* box = AddDialogControl<T>(form, parent, name, bounds);
    box->SetCaption(caption);
    return box;
}

// The group sits directly on the form, so its bounds are in the form's client area; controls put
// inside it take bounds relative to the group.
TGroupBox* AddGroup(TForm* form, const std::string& name, const std::string& caption, TRect bounds) {
    return AddChoice<TGroupBox>(form, form, name, caption, bounds);
}

TComboBox* AddPrinterChoice(TForm* form, TWinControl* parent) {
    AddDialogLabel(form, parent, "PrinterLabel", "&Name:", 10, 22);
    auto* combo = AddDialogControl<TComboBox>(form, parent, "PrinterCombo", {60, 18, 330, 40});
    // A drop-down list takes no free text, so the choice is one of the filled rows and its
    // ItemIndex can serve as a printer index.
    combo->SetStyle(csDropDownList);
    FillPrinterCombo(combo);
    return combo;
}

// The number typed into edit; nullopt unless it is a whole number.
std::optional<int> NumberIn(const TEdit* edit) {
    const std::string text = Trim(edit->Text());
    // Nine digits at most keep std::stoi from overflowing: 999999999 fits an int, while ten digits
    // may not.
    if (text.empty() || text.size() > 9) return std::nullopt;
    // Only digits pass, so a sign is refused too: " 12 " gives 12 after the trim, but "-1", "+5"
    // and "1.5" give nullopt.
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    return std::stoi(text);
}

// An empty validate means that OK closes the form without a check. left is the x position of both
// buttons, which are stacked one above the other.
void AddOkCancel(TForm* form, int left, std::function<bool()> validate) {
    TButton* ok = AddDialogButton(form, form, "OKButton", "OK", {left, 12, left + 75, 35});
    ok->SetDefault(true);
    // The modal result is set here and not handed to AddDialogButton as it is for Cancel, so a
    // failed check keeps the form open with the user's input intact.
    ok->OnClick = [form, validate = std::move(validate)](TObject*) {
        if (!validate || validate()) form->SetModalResult(mrOk);
    };
    AddDialogButton(form, form, "CancelButton", "Cancel", {left, 42, left + 75, 65}, mrCancel)->SetCancel(true);
}

}  // namespace

// Rows keep the order of the printer's queues. Without queues the single PDF line is selected at
// index 0, which must not be taken for printer 0; read the choice through ChosenPrinterIndex,
// which tells the two apart.
void FillPrinterCombo(TComboBox* combo) {
    TPrinter* printer = Printer();
    TStrings* queues = printer->Printers();
    combo->Items()->Clear();
    if (queues->Count() == 0) {
        combo->Items()->Add("(No printer: save as PDF)");
        combo->SetItemIndex(0);
        return;
    }
    combo->Items()->Assign(queues);
    combo->SetItemIndex(printer->PrinterIndex());
}

void WarnIfNoPrinter() {
    if (Printer()->Printers()->Count() == 0)
        DialogWarning("No printer is set up.\nPrinted documents are saved as PDF files.");
}

// Asks the printer and not the combo whether there are queues, because the PDF line also has
// ItemIndex 0. With two queues the second row gives 1; with none the result is -1.
int ChosenPrinterIndex(const TComboBox* combo) {
    if (Printer()->Printers()->Count() == 0) return -1;
    return combo->ItemIndex();
}

// ---- the print dialog --------------------------------------------------------

TPrintDialogForm::TPrintDialogForm(TComponent* AOwner) : TForm(AOwner) { SetDialogFrame(*this); }

// Must run before Validate or the value getters are used, since the control pointers are null
// until then. It only reads the dialog; nothing goes back to it before TakeResult. The page limits
// are copied because Validate needs them after this call has ended.
void TPrintDialogForm::Setup(const TPrintDialog& dialog) {
    SetName("PrintDialogForm");
    SetCaption(dialog.EffectiveTitle());
    SetClientWidthValue(440);
    SetClientHeightValue(232);
    FMinPage = dialog.MinPage();
    FMaxPage = dialog.MaxPage();
    const TPrintDialogOptions options = dialog.Options();

    TGroupBox* printerBox = AddGroup(this, "PrinterGroup", "Printer", {8, 6, 346, 82});
    FPrinters = AddPrinterChoice(this, printerBox);
    FToFile = AddChoice<TCheckBox>(this, printerBox, "PrintToFileCheck", "Print to fi&le", {60, 48, 200, 66});
    FToFile->SetChecked(dialog.PrintToFile());
    // poPrintToFile decides whether the box is seen, poDisablePrintToFile only whether it can be
    // changed, so a disabled box still shows the dialog's value.
    FToFile->SetVisible(options.Contains(poPrintToFile));
    FToFile->SetEnabled(!options.Contains(poDisablePrintToFile));

    TGroupBox* rangeBox = AddGroup(this, "RangeGroup", "Print range", {8, 90, 200, 224});
    FAll = AddChoice<TRadioButton>(this, rangeBox, "AllRadio", "&All", {10, 20, 180, 38});
    FPages = AddChoice<TRadioButton>(this, rangeBox, "PagesRadio", "Pa&ges", {10, 44, 180, 62});
    AddDialogLabel(this, rangeBox, "FromLabel", "&from:", 28, 72);
    FFrom = AddDialogControl<TEdit>(this, rangeBox, "FromEdit", {62, 68, 102, 89});
    AddDialogLabel(this, rangeBox, "ToLabel", "&to:", 110, 72);
    FTo = AddDialogControl<TEdit>(this, rangeBox, "ToEdit", {130, 68, 170, 89});
    FSelection = AddChoice<TRadioButton>(this, rangeBox, "SelectionRadio", "&Selection", {10, 100, 180, 118});
    // One option governs the radio button and both edits, so the page numbers cannot be typed
    // where the page range cannot be chosen.
    const bool pages = options.Contains(poPageNums);
    FPages->SetEnabled(pages);
    FFrom->SetEnabled(pages);
    FTo->SetEnabled(pages);
    FSelection->SetEnabled(options.Contains(poSelection));
    FFrom->SetText(std::to_string(dialog.FromPage()));
    FTo->SetText(std::to_string(dialog.ToPage()));
    TPrintRange range = dialog.PrintRange();
    // A range whose option is missing falls back to all pages. Otherwise a disabled radio button
    // would start out checked, and Range() would report a choice that the dialog does not offer.
    if ((range == prPageNums && !pages) || (range == prSelection && !options.Contains(poSelection)))
        range = prAllPages;
    (range == prPageNums ? FPages : range == prSelection ? FSelection : FAll)->SetChecked(true);
    // Typing a page number chooses the page range.
    auto choosePages = [this](TObject*) {
        // The focus test limits this to the edit the user is in; text set by code while neither
        // edit has the focus leaves the chosen range alone.
        if (FFrom->Focused() || FTo->Focused()) FPages->SetChecked(true);
    };
    // Attached after the edits got their first text, so filling them above does not run the
    // handler.
    FFrom->OnChange = choosePages;
    FTo->OnChange = choosePages;

    TGroupBox* copiesBox = AddGroup(this, "CopiesGroup", "Copies", {208, 90, 346, 224});
    AddDialogLabel(this, copiesBox, "CopiesLabel", "Number of &copies:", 10, 24);
    FCopies = AddDialogControl<TEdit>(this, copiesBox, "CopiesEdit", {10, 42, 70, 63});
    // The dialog's Copies starts at 0, which Validate would refuse, so anything below 1 is shown
    // as 1; a value of 3 is shown as it is.
    FCopies->SetText(std::to_string(dialog.Copies() < 1 ? 1 : dialog.Copies()));
    FCollate = AddChoice<TCheckBox>(this, copiesBox, "CollateCheck", "C&ollate", {10, 74, 120, 92});
    FCollate->SetChecked(dialog.Collate());

    AddOkCancel(this, 356, [this] { return Validate(); });
    if (options.Contains(poHelp)) {
        // Copied by value into the handler, which runs long after the dialog reference passed to
        // Setup has gone out of scope.
        const int help = dialog.HelpContext();
        AddDialogButton(this, this, "HelpButton", "&Help", {356, 72, 431, 95})->OnClick =
            [help](TObject*) { ShowDialogHelp(help); };
    }
    SetActiveControl(FPrinters);
}

// The fallback of 1 covers text that is not a number. After a confirmed OK it is not needed,
// because Validate has already checked the same edit.
int TPrintDialogForm::Copies() const { return NumberIn(FCopies).value_or(1); }
int TPrintDialogForm::FromPage() const { return NumberIn(FFrom).value_or(0); }
int TPrintDialogForm::ToPage() const { return NumberIn(FTo).value_or(0); }

// All pages is the answer when neither of the other two buttons is checked, so AllRadio itself
// need not be asked.
TPrintRange TPrintDialogForm::Range() const {
    if (FPages->Checked()) return prPageNums;
    if (FSelection->Checked()) return prSelection;
    return prAllPages;
}

// Stops at the first problem, warns and moves the focus to the edit at fault. Copies are checked
// for each range, page numbers only when the page range is chosen, so leftover text in the page
// edits does not block printing all pages.
bool TPrintDialogForm::Validate() {
    const std::optional<int> copies = NumberIn(FCopies);
    if (!copies || *copies < 1 || *copies > MaxCopies) {
        DialogWarning("The number of copies must be between 1 and " + std::to_string(MaxCopies) + ".");
        FCopies->SetFocus();
        return false;
    }
    if (Range() != prPageNums) return true;
    const std::optional<int> from = NumberIn(FFrom), to = NumberIn(FTo);
    const std::string within =
        "between " + std::to_string(FMinPage) + " and " + std::to_string(FMaxPage) + ".";
    // From is checked before To. With limits 1 and 10, "3" and "11" pass the first round and fail
    // the second, which puts the focus on To.
    for (auto [value, edit] : {std::pair{from, FFrom}, std::pair{to, FTo}}) {
        if (!value || *value < FMinPage || *value > FMaxPage) {
            DialogWarning("The page number must be " + within);
            edit->SetFocus();
            return false;
        }
    }
    // Both optionals hold a value here, since the loop returned for an empty one. Equal numbers
    // pass and mean a single page.
    if (*from > *to) {
        DialogWarning("The first page must not come after the last page.");
        FFrom->SetFocus();
        return false;
    }
    return true;
}

TPrintDialog::TPrintDialog(TComponent* AOwner) : TCommonDialog(AOwner) {}

bool TPrintDialog::Execute() {
    // The warning only informs; the dialog opens afterwards either way.
    if (FOptions.Contains(poWarning)) WarnIfNoPrinter();
    return TCommonDialog::Execute();
}

TForm* TPrintDialog::CreateDialogForm() {
    // The unique_ptr frees the form if Setup throws; release then hands the finished form to the
    // caller.
    auto form = std::make_unique<TPrintDialogForm>(Application);
    form->Setup(*this);
    return form.release();
}

// Expects the form that CreateDialogForm made. The dialog's own fields are updated in any case,
// the printer only while it is idle, and the result is true both ways.
bool TPrintDialog::TakeResult(TForm* form) {
    auto* f = As<TPrintDialogForm>(form);
    FCopies = f->Copies();
    FCollate = f->CollateCheck()->Checked();
    FPrintRange = f->Range();
    // For the other ranges the page fields keep their earlier values and the text in the edits is
    // ignored.
    if (FPrintRange == prPageNums) {
        FFromPage = f->FromPage();
        FToPage = f->ToPage();
    }
    // The hidden box still carries the value it was set up with, so without the option the result
    // is forced to false.
    FPrintToFile = FOptions.Contains(poPrintToFile) && f->PrintToFileCheck()->Checked();
    TPrinter* printer = Printer();
    // A running job keeps its queue and copy count; the caller still finds the new choices in the
    // dialog's fields.
    if (!printer->Printing()) {
        printer->SetPrinterIndex(ChosenPrinterIndex(f->PrinterCombo()));
        printer->Copies = FCopies;
    }
    return true;
}

// ---- the printer-setup dialog -------------------------------------------------

TPrinterSetupForm::TPrinterSetupForm(TComponent* AOwner) : TForm(AOwner) { SetDialogFrame(*this); }

// Starts from the printer's present state and not from dialog properties, so the form shows what
// is in force when it opens.
void TPrinterSetupForm::Setup(const std::string& title) {
    SetName("PrinterSetupForm");
    SetCaption(title);
    SetClientWidthValue(440);
    SetClientHeightValue(176);
    TPrinter* printer = Printer();

    TGroupBox* printerBox = AddGroup(this, "PrinterGroup", "Printer", {8, 6, 346, 82});
    FPrinters = AddPrinterChoice(this, printerBox);

    TGroupBox* paperBox = AddGroup(this, "PaperGroup", "Paper", {8, 90, 200, 168});
    AddDialogLabel(this, paperBox, "PaperLabel", "Si&ze:", 10, 26);
    FPaper = AddDialogControl<TComboBox>(this, paperBox, "PaperCombo", {50, 22, 180, 44});
    FPaper->SetStyle(csDropDownList);
    // Rows follow the order of PaperSizes(), which lets the row number stand for the paper index
    // here and in TakeResult.
    for (const TPaperSize& p : PaperSizes()) FPaper->Items()->Add(p.Name);
    FPaper->SetItemIndex(printer->PaperIndex());

    TGroupBox* orientationBox = AddGroup(this, "OrientationGroup", "Orientation", {208, 90, 346, 168});
    FPortrait = AddChoice<TRadioButton>(this, orientationBox, "PortraitRadio", "P&ortrait", {10, 22, 120, 40});
    FLandscape = AddChoice<TRadioButton>(this, orientationBox, "LandscapeRadio", "L&andscape", {10, 46, 120, 64});
    (printer->Orientation() == poPortrait ? FPortrait : FLandscape)->SetChecked(true);

    // No validator is needed, because nothing on this form is typed.
    AddOkCancel(this, 356, nullptr);
    SetActiveControl(FPrinters);
}

TForm* TPrinterSetupDialog::CreateDialogForm() {
    auto form = std::make_unique<TPrinterSetupForm>(Application);
    form->Setup(EffectiveTitle());
    return form.release();
}

bool TPrinterSetupDialog::TakeResult(TForm* form) {
    auto* f = As<TPrinterSetupForm>(form);
    TPrinter* printer = Printer();
    // Unlike the print dialog, this one has no fields of its own to keep the choices in, so during
    // a job it changes nothing and reports false.
    if (printer->Printing()) return false;
    printer->SetPrinterIndex(ChosenPrinterIndex(f->PrinterCombo()));
    // An ItemIndex of -1 means that no paper is selected; the printer then keeps the paper it has.
    if (f->PaperCombo()->ItemIndex() >= 0) printer->SetPaperIndex(f->PaperCombo()->ItemIndex());
    printer->SetOrientation(f->LandscapeRadio()->Checked() ? poLandscape : poPortrait);
    return true;
}

TAMARIN_REGISTER_CLASS(TPrintDialogForm) {}
TAMARIN_REGISTER_CLASS(TPrinterSetupForm) {}

// The defaults repeat the starting values of the class's fields, such as 0 for Copies and
// prAllPages for PrintRange. Change the two together.
TAMARIN_REGISTER_CLASS(TPrintDialog) {
    published.add("Collate", &TPrintDialog::Collate, &TPrintDialog::SetCollate).Default(false);
    published.add("Copies", &TPrintDialog::Copies, &TPrintDialog::SetCopies).Default(0);
    published.add("FromPage", &TPrintDialog::FromPage, &TPrintDialog::SetFromPage).Default(0);
    published.add("MinPage", &TPrintDialog::MinPage, &TPrintDialog::SetMinPage).Default(0);
    published.add("MaxPage", &TPrintDialog::MaxPage, &TPrintDialog::SetMaxPage).Default(0);
    published.add("Options", &TPrintDialog::Options, &TPrintDialog::SetOptions).Default(TPrintDialogOptions{});
    published.add("PrintToFile", &TPrintDialog::PrintToFile, &TPrintDialog::SetPrintToFile).Default(false);
    published.add("PrintRange", &TPrintDialog::PrintRange, &TPrintDialog::SetPrintRange).Default(prAllPages);
    published.add("ToPage", &TPrintDialog::ToPage, &TPrintDialog::SetToPage).Default(0);
}

TAMARIN_REGISTER_CLASS(TPrinterSetupDialog) {}

}  // namespace tamarin

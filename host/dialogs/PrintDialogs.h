#pragma once
// TPrintDialog and TPrinterSetupDialog: the classic print and printer-setup
// dialogs, on the application's printer (Printer(), host/system/Printers.h).
//
// The print dialog shows the printer queues ("PrinterCombo"; "(No printer:
// save as PDF)" where the machine has none), the copies ("CopiesEdit",
// 1..9999) with "CollateCheck", the range ("AllRadio", "SelectionRadio"
// with poSelection, "PagesRadio" with "FromEdit"/"ToEdit" and poPageNums),
// and "PrintToFileCheck" with poPrintToFile (only kept in PrintToFile, for
// the caller to act on, as Collate is). OK checks the numbers (pages
// within MinPage..MaxPage, From <= To) and tells the user what is wrong;
// confirmed, the chosen queue becomes the printer's and Copies its copies.
//
// The printer-setup dialog shows the queue, the paper ("PaperCombo", the
// names of PaperSizes()) and the orientation ("PortraitRadio",
// "LandscapeRadio"); confirmed, they become the printer's.
#include "host/dialogs/CommonDialog.h"

namespace tamarin {

class TCheckBox;
class TComboBox;
class TEdit;
class TRadioButton;

TAMARIN_ENUM(TPrintRange, prAllPages, prSelection, prPageNums)
TAMARIN_ENUM(TPrintDialogOption, poPrintToFile, poPageNums, poSelection, poWarning, poHelp, poDisablePrintToFile)
TAMARIN_SET(TPrintDialogOptions, TPrintDialogOption)

// The queue list of a dialog: the printer's queues, or the one line that
// says printing saves a PDF.
void FillPrinterCombo(TComboBox* combo);
// Tells the user, when the printer has no queue, that printing saves PDF files.
void WarnIfNoPrinter();

class TPrintDialogForm : public TForm {
    TAMARIN_CLASS(TPrintDialogForm, TForm)
public:
    explicit TPrintDialogForm(TComponent* AOwner);
    void Setup(const class TPrintDialog& dialog);
    // Checks the typed numbers; false after telling the user.
    bool Validate();

    TComboBox* PrinterCombo() const { return FPrinters; }
    TEdit* CopiesEdit() const { return FCopies; }
    TCheckBox* CollateCheck() const { return FCollate; }
    TRadioButton* AllRadio() const { return FAll; }
    TRadioButton* SelectionRadio() const { return FSelection; }
    TRadioButton* PagesRadio() const { return FPages; }
    TEdit* FromEdit() const { return FFrom; }
    TEdit* ToEdit() const { return FTo; }
    TCheckBox* PrintToFileCheck() const { return FToFile; }

    int Copies() const;
    int FromPage() const;
    int ToPage() const;
    TPrintRange Range() const;

private:
    TComboBox* FPrinters = nullptr;
    TEdit* FCopies = nullptr;
    TCheckBox* FCollate = nullptr;
    TRadioButton* FAll = nullptr;
    TRadioButton* FSelection = nullptr;
    TRadioButton* FPages = nullptr;
    TEdit* FFrom = nullptr;
    TEdit* FTo = nullptr;
    TCheckBox* FToFile = nullptr;
    int FMinPage = 0, FMaxPage = 0;
};

class TPrintDialog : public TCommonDialog {
    TAMARIN_CLASS(TPrintDialog, TCommonDialog)
public:
    explicit TPrintDialog(TComponent* AOwner);
    // With poWarning, WarnIfNoPrinter first.
    bool Execute() override;
    TForm* CreateDialogForm() override;

    bool Collate() const { return FCollate; }
    void SetCollate(bool value) { FCollate = value; }
    int Copies() const { return FCopies; }
    void SetCopies(int value) { FCopies = value; }
    int FromPage() const { return FFromPage; }
    void SetFromPage(int value) { FFromPage = value; }
    int ToPage() const { return FToPage; }
    void SetToPage(int value) { FToPage = value; }
    int MinPage() const { return FMinPage; }
    void SetMinPage(int value) { FMinPage = value; }
    int MaxPage() const { return FMaxPage; }
    void SetMaxPage(int value) { FMaxPage = value; }
    TPrintDialogOptions Options() const { return FOptions; }
    void SetOptions(TPrintDialogOptions value) { FOptions = value; }
    bool PrintToFile() const { return FPrintToFile; }
    void SetPrintToFile(bool value) { FPrintToFile = value; }
    TPrintRange PrintRange() const { return FPrintRange; }
    void SetPrintRange(TPrintRange value) { FPrintRange = value; }

protected:
    std::string DefaultTitle() const override { return "Print"; }
    bool TakeResult(TForm* form) override;

private:
    bool FCollate = false;
    int FCopies = 0;
    int FFromPage = 0, FToPage = 0, FMinPage = 0, FMaxPage = 0;
    TPrintDialogOptions FOptions;
    bool FPrintToFile = false;
    TPrintRange FPrintRange = prAllPages;
};

class TPrinterSetupForm : public TForm {
    TAMARIN_CLASS(TPrinterSetupForm, TForm)
public:
    explicit TPrinterSetupForm(TComponent* AOwner);
    void Setup(const std::string& title);

    TComboBox* PrinterCombo() const { return FPrinters; }
    TComboBox* PaperCombo() const { return FPaper; }
    TRadioButton* PortraitRadio() const { return FPortrait; }
    TRadioButton* LandscapeRadio() const { return FLandscape; }

private:
    TComboBox* FPrinters = nullptr;
    TComboBox* FPaper = nullptr;
    TRadioButton* FPortrait = nullptr;
    TRadioButton* FLandscape = nullptr;
};

class TPrinterSetupDialog : public TCommonDialog {
    TAMARIN_CLASS(TPrinterSetupDialog, TCommonDialog)
public:
    explicit TPrinterSetupDialog(TComponent* AOwner) : TCommonDialog(AOwner) {}
    TForm* CreateDialogForm() override;

protected:
    std::string DefaultTitle() const override { return "Print Setup"; }
    bool TakeResult(TForm* form) override;
};

// The printer combo's choice as a printer index (-1 for the PDF line).
int ChosenPrinterIndex(const TComboBox* combo);

}  // namespace tamarin

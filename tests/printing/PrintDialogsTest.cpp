// The print and printer-setup dialogs answered by headless scripts: what
// they show, what they check, and what the printer takes over.
#include <gtest/gtest.h>

#include "host/core/FormFiles.h"
#include "host/system/Sound.h"
#include "host/vcl/Vcl.h"
#include "tests/printing/PrintingFixture.h"
#include "tests/support/DialogAnswers.h"
#include "tests/support/FormFixture.h"

namespace tamarin {
namespace {

// Runs the print and printer-setup dialogs with scripts that fill in the form and press its
// buttons, then compares the dialog's properties and the printer's state. A script runs inside
// Execute, so its findings are kept in locals and checked after Execute returns. FPrinter, the
// application's printer for the length of a test, is where an accepted choice must arrive and a
// cancelled one must not. Message boxes are answered by AcknowledgeMessages, which has to be set
// up before Execute.
class PrintDialogsTest : public testing::PrintingFixture<testing::VclTest> {
protected:
    TSoundRecorder FSounds;  // the warnings beep
    // Refers to FSounds, so it has to stay below it to be built after it and destroyed before it.
    TSoundServiceScope FSoundScope{FSounds};
};

TEST_F(PrintDialogsTest, PrintDialogChoosesQueueCopiesAndPagesForThePrinter) {
    TPrintDialog dialog(nullptr);
    // Only the page range is allowed. Nothing here allows a selection, so that radio button must
    // be disabled.
    dialog.SetOptions(TPrintDialogOptions{poPageNums});
    dialog.SetMinPage(1);
    dialog.SetMaxPage(9);
    dialog.SetFromPage(1);
    dialog.SetToPage(9);
    std::vector<std::string> warnings;
    testing::AcknowledgeMessages(FBackend, warnings);
    std::vector<std::string> shownQueues;
    int shownIndex = -1;
    bool selectionEnabled = true;
    FBackend.OnDialog("Print", [&](THeadlessDialog& d) {
        auto* f = As<TPrintDialogForm>(d.Form());
        for (int i = 0; i < f->PrinterCombo()->Items()->Count(); ++i)
            shownQueues.push_back(f->PrinterCombo()->Items()->Get(i));
        shownIndex = f->PrinterCombo()->ItemIndex();
        selectionEnabled = f->SelectionRadio()->Enabled();
        // Moves away from the default, Lab_Printer at index 1, so that the printer's name
        // afterwards proves the choice was taken over.
        f->PrinterCombo()->SetItemIndex(0);
        // A refused OK leaves the form open with its contents, so one script goes through three
        // refusals and then succeeds. Each step mends only the value last refused; the order of
        // the warnings below follows from that.
        d.TypeInto("CopiesEdit", "0");
        d.PressButton("OK");  // refused: no copies
        d.TypeInto("CopiesEdit", "2");
        d.TypeInto("FromEdit", "3");
        d.TypeInto("ToEdit", "12");
        d.PressButton("OK");  // refused: beyond MaxPage
        d.TypeInto("ToEdit", "2");
        d.PressButton("OK");  // refused: from after to
        d.TypeInto("ToEdit", "5");
        d.PressButton("OK");
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(shownQueues, (std::vector<std::string>{"office", "Lab_Printer"}));
    EXPECT_EQ(shownIndex, 1);  // the system's default
    EXPECT_FALSE(selectionEnabled);
    EXPECT_EQ(warnings, (std::vector<std::string>{"Warning\nThe number of copies must be between 1 and 9999.\nOK",
                                                  "Warning\nThe page number must be between 1 and 9.\nOK",
                                                  "Warning\nThe first page must not come after the last page.\nOK"}));
    EXPECT_EQ(dialog.Copies(), 2);
    // The script presses no range button, so the dialog itself has to arrive at prPageNums.
    EXPECT_EQ(dialog.PrintRange(), prPageNums);
    EXPECT_EQ(dialog.FromPage(), 3);
    EXPECT_EQ(dialog.ToPage(), 5);
    EXPECT_EQ(FPrinter->PrinterName(), "office");
    EXPECT_EQ(FPrinter->Copies, 2);

    // Cancel takes nothing over.
    FBackend.OnDialog("Print", [&](THeadlessDialog& d) {
        // Picks the other queue before cancelling; with the queue left as it was, the check on the
        // name could not tell Cancel from OK.
        As<TPrintDialogForm>(d.Form())->PrinterCombo()->SetItemIndex(1);
        d.PressButton("Cancel");
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(FPrinter->PrinterName(), "office");
}

TEST_F(PrintDialogsTest, WithoutQueuesThePrintDialogOffersSavingAsPdf) {
    FQueues.SetQueues({});
    // The queues were read when the fixture made the printer. Without this it would still offer
    // the two old ones.
    FPrinter->Refresh();
    TPrintDialog dialog(nullptr);
    // Here the warning has to be asked for with poWarning, while the page-setup dialog warns
    // unless poNoWarning is set.
    dialog.SetOptions(TPrintDialogOptions{poWarning});
    std::vector<std::string> warnings;
    testing::AcknowledgeMessages(FBackend, warnings);
    std::string text;
    FBackend.OnDialog("Print", [&](THeadlessDialog& d) {
        text = d.Text();
        d.PressButton("OK");
    });
    // Having no printer is not a failure: the warning is acknowledged, OK is accepted and Execute
    // returns true, with the printer's index at -1.
    ASSERT_TRUE(dialog.Execute());
    EXPECT_NE(text.find("(No printer: save as PDF)"), std::string::npos);
    EXPECT_EQ(warnings, (std::vector<std::string>{"Warning\nNo printer is set up.\nPrinted documents are saved as PDF "
                                                  "files.\nOK"}));
    EXPECT_EQ(FPrinter->PrinterIndex(), -1);
    EXPECT_EQ(dialog.Copies(), 1);
}

TEST_F(PrintDialogsTest, PrinterSetupDialogSetsQueuePaperAndOrientation) {
    TPrinterSetupDialog dialog(nullptr);
    FBackend.OnDialog("Print Setup", [&](THeadlessDialog& d) {
        auto* f = As<TPrinterSetupForm>(d.Form());
        // The form must open with the printer's present settings, A4 upright, before the script
        // changes them.
        EXPECT_EQ(f->PaperCombo()->Items()->Get(f->PaperCombo()->ItemIndex()), "A4");
        EXPECT_TRUE(f->PortraitRadio()->Checked());
        f->PrinterCombo()->SetItemIndex(0);
        f->PaperCombo()->SetItemIndex(f->PaperCombo()->Items()->IndexOf("Letter"));
        d.PressButton("Landscape");
        d.PressButton("OK");
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(FPrinter->PrinterName(), "office");
    EXPECT_EQ(PaperSizes()[std::size_t(FPrinter->PaperIndex())].Name, "Letter");
    EXPECT_EQ(FPrinter->Orientation(), poLandscape);
    // The width counts only what can be printed: 11 * 300 = 3300 units, less a quarter inch or 75
    // units at either side, leaves 3150.
    EXPECT_EQ(FPrinter->PageWidth(), 3300 - 150);  // 11 inches across
}

TEST_F(PrintDialogsTest, PrintDialogRoundTripsThroughAFormFile) {
    auto* form = new TForm(FApp.get());
    form->SetName("Host");
    auto* d = new TPrintDialog(form);
    d->SetName("PrintDialog1");
    // The values set here differ from the defaults so that they are written out. FromPage is left
    // alone to show the opposite case.
    d->SetOptions(TPrintDialogOptions{poPageNums, poWarning});
    d->SetCopies(4);
    d->SetMaxPage(20);
    d->SetPrintRange(prPageNums);
    d->SetCollate(true);
    const std::string text = WriteComponentText(*form);
    EXPECT_NE(text.find("Options = [poPageNums, poWarning]"), std::string::npos) << text;
    EXPECT_EQ(text.find("FromPage"), std::string::npos) << text;  // at its default

    auto* read = new TForm(FApp.get());
    // Fills an empty form from the text, so what FindComponent returns was built from the file
    // alone and shares nothing with the first dialog.
    ReadComponentTextInto(text, read);
    auto* back = As<TPrintDialog>(read->FindComponent("PrintDialog1"));
    EXPECT_EQ(back->Copies(), 4);
    EXPECT_EQ(back->MaxPage(), 20);
    EXPECT_EQ(back->PrintRange(), prPageNums);
    EXPECT_TRUE(back->Collate());
    EXPECT_EQ(back->Options(), (TPrintDialogOptions{poPageNums, poWarning}));
}

}  // namespace
}  // namespace tamarin

// The printer's pages as PDF: text read back by pdftotext, shapes and
// bitmaps at their places in pdftoppm's pixels; delivery to a queue (the
// recorder, and lp's argument vector) or, without one, to a new file in the
// documents folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/core/Exceptions.h"
#include "host/gdi/Bitmap.h"
#include "tests/printing/PrintingFixture.h"
#include "tests/support/EnvScope.h"

namespace tamarin {
namespace {

using testing::PrintingTest;

// Device units (1/300 inch, from the printable area's corner) to pixels of
// a page rendered at dpi.
int ToPixels(int units, int dpi) { return (units + TPrinter::PrintableOffset) * dpi / TPrinter::Resolution; }

TEST_F(PrintingTest, APageKeepsTextAsTextAndPutsShapesAndBitmapsInPlace) {
    TPrinter& p = *FPrinter;
    EXPECT_EQ(GetDeviceCaps(p.Canvas()->Handle(), LOGPIXELSX), 300);
    EXPECT_EQ(p.PageWidth(), 2480 - 150);  // A4 less the quarter inches
    EXPECT_EQ(GetDeviceCaps(p.Canvas()->Handle(), HORZRES), p.PageWidth());
    p.Title = "Shapes";
    p.BeginDoc();
    TCanvas* c = p.Canvas();
    c->Font()->SetName("Arial");
    c->Font()->SetSize(12);
    EXPECT_EQ(c->Font()->Height(), -50);  // 12 points at 300 dpi
    c->TextOut(300, 120, "Quarterly figures");
    c->Brush()->SetColor(clRed);
    c->Pen()->SetColor(clBlack);
    c->Rectangle(300, 300, 600, 600);
    TBitmap green;
    green.SetSize(30, 30);
    green.Canvas()->Brush()->SetColor(clLime);
    green.Canvas()->FillRect({0, 0, 30, 30});
    c->StretchDraw({900, 300, 1200, 600}, &green);
    c->Brush()->SetColor(clBlue);
    c->Ellipse(1500, 300, 1800, 600);
    c->Pen()->SetWidth(6);
    c->MoveTo(300, 900);
    c->LineTo(1200, 900);
    p.EndDoc();

    ASSERT_EQ(FQueues.Jobs().size(), 1u);
    const std::string pdf = FQueues.Jobs()[0].Document;
    ASSERT_EQ(pdf.rfind("%PDF", 0), 0u);
    EXPECT_NE(PdfText(pdf).find("Quarterly figures"), std::string::npos);

    const int dpi = 100;
    const TSurface page = PdfPage(pdf, dpi);
    ASSERT_EQ(page.Width, 827);  // 8.27 inches
    auto at = [&](int x, int y) { return page.At(ToPixels(x, dpi), ToPixels(y, dpi)); };
    EXPECT_EQ(at(450, 450), 0x0000FFu);   // inside the red rectangle
    EXPECT_EQ(at(250, 450), 0xFFFFFFu);   // left of it
    EXPECT_EQ(at(650, 450), 0xFFFFFFu);   // right of it
    EXPECT_EQ(at(1050, 450), 0x00FF00u);  // the stretched bitmap
    EXPECT_EQ(at(1250, 450), 0xFFFFFFu);
    EXPECT_EQ(at(1650, 450), 0xFF0000u);  // the ellipse's centre
    EXPECT_EQ(at(1510, 310), 0xFFFFFFu);  // its box's corner stays blank
    EXPECT_EQ(at(750, 900), 0x000000u);   // the six-unit line
    EXPECT_EQ(at(750, 930), 0xFFFFFFu);
}

TEST_F(PrintingTest, PagesOrientationAndTheStateRules) {
    TPrinter& p = *FPrinter;
    EXPECT_THROW(p.EndDoc(), EPrinter);
    EXPECT_THROW(p.NewPage(), EPrinter);
    p.SetOrientation(poLandscape);
    EXPECT_GT(p.PageWidth(), p.PageHeight());
    p.BeginDoc();
    EXPECT_TRUE(p.Printing());
    EXPECT_EQ(p.PageNumber(), 1);
    EXPECT_THROW(p.BeginDoc(), EPrinter);
    EXPECT_THROW(p.SetOrientation(poPortrait), EPrinter);
    EXPECT_THROW(p.SetPrinterIndex(0), EPrinter);
    p.Canvas()->TextOut(0, 0, "first");
    p.NewPage();
    EXPECT_EQ(p.PageNumber(), 2);
    p.Canvas()->TextOut(0, 0, "second");
    p.EndDoc();
    EXPECT_FALSE(p.Printing());
    const std::string pdf = FQueues.Jobs().back().Document;
    EXPECT_EQ(PdfPages(pdf), 2);
    const TSurface page = PdfPage(pdf, 30, 2);
    EXPECT_GT(page.Width, page.Height);

    // Abort drops the document: nothing is sent or saved.
    p.BeginDoc();
    p.Canvas()->TextOut(0, 0, "dropped");
    p.Abort();
    EXPECT_TRUE(p.Aborted());
    EXPECT_FALSE(p.Printing());
    EXPECT_EQ(FQueues.Jobs().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(Home()));
}

TEST_F(PrintingTest, QueuesComeFromTheServiceWithTheDefaultChosen) {
    TPrinter& p = *FPrinter;
    ASSERT_EQ(p.Printers()->Count(), 2);
    EXPECT_EQ(p.Printers()->Strings(0), "office");
    EXPECT_EQ(p.PrinterIndex(), 1);
    EXPECT_EQ(p.PrinterName(), "Lab_Printer");
    p.SetPrinterIndex(0);
    EXPECT_EQ(p.PrinterName(), "office");
    EXPECT_THROW(p.SetPrinterIndex(2), EPrinter);

    p.Title = "Report -n 5";
    p.Copies = 3;
    TPrintResult seen;
    p.OnPrinted = [&](TPrinter*, const TPrintResult& r) { seen = r; };
    p.BeginDoc();
    p.EndDoc();
    ASSERT_EQ(FQueues.Jobs().size(), 1u);
    const TRecordedPrintJob job = FQueues.Jobs()[0];
    // The spool file is gone once the queue has it.
    EXPECT_FALSE(std::filesystem::exists(job.Job.File));
    EXPECT_EQ(job.Arguments,
              (std::vector<std::string>{"lp", "-d", "office", "-n", "3", "-t", "Report -n 5", "--", job.Job.File}));
    EXPECT_TRUE(seen.Sent);
    EXPECT_EQ(seen.Queue, "office");
    EXPECT_EQ(seen.Message, "Sent \"Report -n 5\" to the printer office.");
    EXPECT_TRUE(std::filesystem::is_empty(Home()));
}

TEST_F(PrintingTest, WithoutAQueueTheDocumentIsSavedUnderANewNameAndTheResultSaysWhere) {
    FQueues.SetQueues({});
    TPrinter& p = *FPrinter;
    p.Refresh();
    EXPECT_EQ(p.Printers()->Count(), 0);
    EXPECT_EQ(p.PrinterIndex(), -1);
    const std::string documents = Home() + "/Papers";
    std::filesystem::create_directories(documents);
    std::filesystem::create_directories(FFolder.File("config"));
    testing::WriteFileText(FFolder.File("config/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
    testing::WriteFileText(documents + "/Log of today.pdf", "kept");

    p.Title = "Log of today";
    for (int run = 0; run < 2; ++run) {
        p.BeginDoc();
        p.Canvas()->TextOut(0, 0, "line " + std::to_string(run));
        p.EndDoc();
    }
    EXPECT_EQ(testing::ReadFileText(documents + "/Log of today.pdf"), "kept");
    EXPECT_NE(PdfText(testing::ReadFileText(documents + "/Log of today (2).pdf")).find("line 0"), std::string::npos);
    EXPECT_NE(PdfText(testing::ReadFileText(documents + "/Log of today (3).pdf")).find("line 1"), std::string::npos);
    EXPECT_FALSE(p.LastResult().Sent);
    EXPECT_EQ(p.LastResult().SavedFile, documents + "/Log of today (3).pdf");
    EXPECT_EQ(p.LastResult().Message,
              "No printer is set up: \"Log of today\" was saved as " + documents + "/Log of today (3).pdf.");
}

TEST_F(PrintingTest, ARefusedJobIsSavedAndTheRefusalSaid) {
    FQueues.FailWith("lp: The printer or class does not exist.");
    TPrinter& p = *FPrinter;
    p.Title = "../../etc/passwd";
    p.BeginDoc();
    p.EndDoc();
    const TPrintResult& r = p.LastResult();
    EXPECT_FALSE(r.Sent);
    // The title names a file in the home folder, not a path.
    EXPECT_EQ(r.SavedFile, Home() + "/_.._etc_passwd.pdf");
    EXPECT_TRUE(std::filesystem::exists(r.SavedFile));
    EXPECT_EQ(r.Message, "The printer Lab_Printer did not take \"../../etc/passwd\" (lp: The printer or class does "
                         "not exist.): it was saved as " + r.SavedFile + ".");

    // Without a spool file for the queue the document is kept all the same.
    FQueues.FailWith("");
    testing::TEnvScope tmp("TMPDIR", FFolder.File("missing").c_str());
    p.Title = "Spool";
    p.BeginDoc();
    p.EndDoc();
    EXPECT_FALSE(p.LastResult().Sent);
    EXPECT_EQ(p.LastResult().SavedFile, Home() + "/Spool.pdf");
    EXPECT_NE(p.LastResult().Message.find("Cannot make a spool file"), std::string::npos) << p.LastResult().Message;
    EXPECT_TRUE(FQueues.Jobs().empty());
}

}  // namespace
}  // namespace tamarin

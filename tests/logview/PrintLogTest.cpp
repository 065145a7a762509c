// Print... of the log window: every line, in the editor's font, on the
// application's printer once the print dialog is confirmed; the document is
// kept by the recording queue service and read back with poppler's tools.
#include <gtest/gtest.h>

#include <sstream>

#include "dialogs/KELTLogWindow.h"
#include "tests/logview/ViewFixture.h"
#include "tests/printing/PrintingFixture.h"

namespace tamarin::testing {
namespace {

class PrintLogTest : public PrintingFixture<ViewTest> {
protected:
    PrintLogTest() {
        FWindow.SetLogWindowCaption("Night run");
        FWindow.LogWindowFonts()->SetName("Liberation Mono");
        FWindow.LogWindowFonts()->SetSize(14);
    }
    // Logs lines, then chooses Print... with the print dialog answered by answer.
    void PrintLines(const Strings& lines, const std::string& answer) {
        FBackend.OnDialog("Print", [answer](THeadlessDialog& d) { d.PressButton(answer); });
        FBackend.OnDialog("Night run", [&](THeadlessDialog& d) {
            for (const std::string& line : lines) FWindow.Log(line);
            Choose(d, "&File", "&Print...");
            d.Close();
        });
        FWindow.Execute();
    }
    TKELLogWindow FWindow{nullptr};
};

TEST_F(PrintLogTest, EveryLineIsPrintedInTheEditorsFont) {
    const Strings lines{"22:00 backup started", "22:05 copied 1200 files", "", "22:09 backup done"};
    PrintLines(lines, "OK");
    ASSERT_EQ(FQueues.Jobs().size(), 1u);
    const TRecordedPrintJob job = FQueues.Jobs()[0];
    EXPECT_EQ(job.Job.Queue, "Lab_Printer");
    const std::string text = PdfText(job.Document);
    Strings printed;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const auto first = line.find_first_not_of(" \f");
        if (first != std::string::npos) printed.push_back(line.substr(first));
    }
    EXPECT_EQ(printed, (Strings{"22:00 backup started", "22:05 copied 1200 files", "22:09 backup done"}));
    EXPECT_EQ(PdfPages(job.Document), 1);
    EXPECT_NE(job.Document.find("LiberationMono"), std::string::npos) << "the editor's font is embedded";
    // At 72 dpi a point is a pixel: the first line starts a quarter inch (18
    // pixels) in from the sheet's corner, and its ink, "k" to "p", spans
    // about 13 pixels at 14 points (the printer's 10 points would give 9).
    const TSurface page = PdfPage(job.Document, 72);
    int top = -1, bottom = -1, left = page.Width;
    for (int y = 0; y < page.Height; ++y) {
        bool inked = false;
        for (int x = 0; x < page.Width; ++x)
            if ((page.At(x, y) & 0xFF) < 128) {
                inked = true;
                left = std::min(left, x);
            }
        if (inked && top < 0) top = y;
        if (inked) bottom = y;
        if (!inked && top >= 0) break;
    }
    ASSERT_GE(top, 0) << "the first line is printed";
    EXPECT_NEAR(left, 18, 3);
    EXPECT_NEAR(top, 20, 4);
    EXPECT_NEAR(bottom - top + 1, 13, 2);
}

TEST_F(PrintLogTest, ACancelledPrintDialogPrintsNothing) {
    PrintLines({"not printed"}, "Cancel");
    EXPECT_TRUE(FQueues.Jobs().empty());
    EXPECT_FALSE(Printer()->Printing());
}

}  // namespace
}  // namespace tamarin::testing

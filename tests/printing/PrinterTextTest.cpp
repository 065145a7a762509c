// AssignPrn: lines down the page in the canvas's font, long lines carried
// on, new pages when the page is full, the calls' order checked.
#include <gtest/gtest.h>

#include <sstream>

#include "host/core/Exceptions.h"
#include "host/gdi/Text.h"
#include "tests/printing/PrintingFixture.h"

namespace tamarin {
namespace {

using testing::PrintingTest;

// Writes text to the printer through TPrinterText and reads the finished PDF back to see where
// lines and pages broke. The calls have a fixed order: AssignPrn, Rewrite, any writing, then
// CloseFile, which hands the job to the queue recorder. The text read back ends each page with a
// form feed, so tests cut it there and compare lines freed of blank rows and padding; "\f  Entry 3
// " becomes "Entry 3".
std::vector<std::string> NonEmptyLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const auto first = line.find_first_not_of(" \f");
        if (first != std::string::npos) lines.push_back(line.substr(first, line.find_last_not_of(' ') - first + 1));
    }
    return lines;
}

TEST_F(PrintingTest, AssignPrnWritesLinesAndBreaksPagesWhenFull) {
    TPrinterText f;
    AssignPrn(f);
    EXPECT_EQ(f.AssignedPrinter(), FPrinter.get());
    f.Rewrite();
    FPrinter->Canvas()->Font()->SetName("Courier New");
    FPrinter->Canvas()->Font()->SetSize(24);  // 100 units a line
    TEXTMETRIC tm{};
    // GetTextMetricsA measures the font selected in the handle, so the canvas's new font has to
    // reach it first.
    FPrinter->Canvas()->RequiredState(false, false, true);
    GetTextMetricsA(FPrinter->Canvas()->Handle(), &tm);
    // Rounds down, as a line that fits only in part belongs to the next page: 3300 units at 110 a
    // line give 30.
    const int perPage = FPrinter->PageHeight() / (tm.tmHeight + tm.tmExternalLeading);
    ASSERT_GT(perPage, 10);
    for (int i = 1; i <= perPage + 3; ++i) f.Writeln("Entry " + std::to_string(i));
    EXPECT_EQ(FPrinter->PageNumber(), 2);
    // There is no line end after the last words, so CloseFile must still print them.
    f.Write("tail\nafter break");
    f.CloseFile();
    EXPECT_FALSE(FPrinter->Printing());

    const std::string pdf = FQueues.Jobs().at(0).Document;
    const std::string text = PdfText(pdf);
    EXPECT_EQ(PdfPages(pdf), 2);
    const std::string secondPage = text.substr(text.find('\f') + 1);
    const std::vector<std::string> lines = NonEmptyLines(secondPage);
    EXPECT_EQ(lines, (std::vector<std::string>{"Entry " + std::to_string(perPage + 1),
                                               "Entry " + std::to_string(perPage + 2),
                                               "Entry " + std::to_string(perPage + 3), "tail", "after break"}));
    EXPECT_NE(text.find("Entry " + std::to_string(perPage) + "\n"), std::string::npos);
}

TEST_F(PrintingTest, AssignPrnCarriesALongLineOnAndEndsWithoutAnEmptyPage) {
    TPrinterText f;
    AssignPrn(f);
    f.Rewrite();
    std::string words;
    for (int i = 0; i < 60; ++i) words += "word" + std::to_string(i) + " ";
    f.Writeln(words);  // far wider than the page at 10 points
    f.Writeln("\fnext page");
    f.CloseFile();
    const std::string pdf = FQueues.Jobs().at(0).Document;
    EXPECT_EQ(PdfPages(pdf), 2);
    const std::string text = PdfText(pdf);
    const std::vector<std::string> lines = NonEmptyLines(text.substr(0, text.find('\f')));
    ASSERT_GE(lines.size(), 2u);
    // Broken after blanks: every word whole, in order.
    std::string joined;
    // Trimming took the blank at each break, so one is put back per line; words ends with a blank
    // as well.
    for (const std::string& l : lines) joined += l + " ";
    EXPECT_EQ(joined, words);
    EXPECT_NE(text.substr(text.find('\f')).find("next page"), std::string::npos);
}

TEST_F(PrintingTest, AssignPrnRefusesCallsOutOfOrder) {
    TPrinterText f;
    EXPECT_THROW(f.Rewrite(), EInOutError);
    AssignPrn(f);
    EXPECT_THROW(f.Writeln("x"), EInOutError);
    f.Rewrite();
    EXPECT_THROW(f.Rewrite(), EInOutError);
    f.CloseFile();
    EXPECT_THROW(f.CloseFile(), EInOutError);
    {
        // Goes out of scope while still open, which must drop the document: the only job is the
        // one f closed.
        TPrinterText dropped;
        AssignPrn(dropped);
        dropped.Rewrite();
        dropped.Writeln("never printed");
    }
    EXPECT_FALSE(FPrinter->Printing());
    EXPECT_EQ(FQueues.Jobs().size(), 1u);
}

}  // namespace
}  // namespace tamarin

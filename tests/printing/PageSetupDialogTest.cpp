// The page-setup dialog answered by headless scripts: its flags, paper and
// margins in both units, the sample page's paint phases, the printer
// button, its place on the screen and its form file.
#include <gtest/gtest.h>

#include "dialogs/KELPageSetupForm.h"
#include "dialogs/KELTPSDialog.h"
#include "host/core/FormFiles.h"
#include "host/stdctrls/ComboBox.h"
#include "host/system/Sound.h"
#include "host/vcl/Vcl.h"
#include "tests/printing/PrintingFixture.h"
#include "tests/support/DialogAnswers.h"
#include "tests/support/FormFixture.h"
#include "tests/support/PixelProbe.h"

namespace tamarin {
namespace {

using testing::Rgb;
using testing::TPixelProbe;

// Checks the page-setup dialog from both sides: the flag word computed from its options, and full
// runs answered by a script. A script is registered with FBackend.OnDialog under the window's
// title before Execute is called, and works on the live form while Execute runs. What it sees goes
// into locals declared outside the lambda, because the checks come after the dialog has closed.
// What the dialog hands over is then read from the dialog object and from FPrinter, the fixture's
// printer that stands in as the application's. The static helpers turn places on the sample page
// into pixels of the form.
class PageSetupDialogTest : public testing::PrintingFixture<testing::VclTest> {
protected:
    // Declared before FSoundScope, which takes a reference to it: members are built in this order
    // and destroyed in reverse, so the recorder outlives the scope that uses it.
    TSoundRecorder FSounds;
    TSoundServiceScope FSoundScope{FSounds};

    // PartRect counts from the sample page's own corner while the pixel probe reads the whole
    // form, so the page's Left and Top are added. This holds only while the sample page sits
    // directly on the form.
    static TPoint OnForm(TKELPageSetupForm* f, TPoint p) {
        return {p.x + f->SamplePage()->Left(), p.y + f->SamplePage()->Top()};
    }
    static TPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }
};

TEST(PageSetupFlags, EachOptionAddsItsPageSetupMask) {
    // poDefaultMinMargins is listed with 0 because it must add no bit of its own; the other
    // options each have one bit.
    const struct {
        TKELPageSetupOption Option;
        DWORD Flag;
    } cases[] = {{poDefaultMinMargins, 0x0},   {poDisableMargins, 0x10}, {poDisableOrientation, 0x100},
                 {poDisablePagePainting, 0x80000}, {poDisablePaper, 0x200}, {poDisablePrinter, 0x20},
                 {poNoWarning, 0x80},          {poShowHelp, 0x800}};
    for (const auto& c : cases) {
        EXPECT_EQ(KELPageSetupOptionFlag(c.Option), c.Flag) << int(c.Option);
        // With inches and no hooks 0x2 and 0x4 are expected beside the option's bit, so
        // poDisablePaper gives 0x2 + 0x4 + 0x200 = 0x206.
        EXPECT_EQ(KELPageSetupFlags(TKELPageSetupOptions{c.Option}, pmInches, false, false), 0x2u | 0x4u | c.Flag);
    }
    // The defaults in millimetres, with both hooks.
    EXPECT_EQ(KELPageSetupFlags(TKELPageSetupOptions{poDefaultMinMargins, poShowHelp}, pmMillimeters, true, true),
              0x2u | 0x8u | 0x800u | 0x2000u | 0x40000u);
}

TEST_F(PageSetupDialogTest, MarginsAndPaperInBothUnits) {
    // Both passes share the fixture's printer but get a new dialog. The results are whole numbers
    // in thousandths of an inch or hundredths of a millimetre, so the same paper and margins
    // differ by a factor of 2.54.
    for (TKELMeasurements unit : {pmInches, pmMillimeters}) {
        SCOPED_TRACE(unit == pmInches ? "inches" : "millimetres");
        TKELPageSetupDialog dialog(nullptr);
        dialog.SetMeasurements(unit);
        std::string shownLeft, groupText;
        TPoint shownPaper;
        std::vector<std::string> warnings;
        // The two refused OKs raise message boxes while the script is still running. This answers
        // them and keeps their texts in order; the page-setup form stays open for the next try.
        testing::AcknowledgeMessages(FBackend, warnings);
        FBackend.OnDialog("Page Setup", [&](THeadlessDialog& d) {
            auto* f = As<TKELPageSetupForm>(d.Form());
            shownLeft = f->MarginEdit(0)->Text();
            groupText = d.Text();
            shownPaper = f->PaperSize();
            d.TypeInto("LeftEdit", "0.1");  // below what the printer can print
            d.PressButton("OK");
            // This must come before Letter and Landscape are chosen. 9 inches is past A4's 8.268,
            // but on Letter turned sideways 9 plus the right margin of 1 would fit in 11, and no
            // warning would come.
            d.TypeInto("LeftEdit", unit == pmInches ? "9" : "300");  // past the paper
            d.PressButton("OK");
            d.TypeInto("LeftEdit", unit == pmInches ? "0.75" : "12.5");
            // The millimetre pass types a comma on purpose: it has to be read as a decimal
            // separator, so 20,05 becomes 2005.
            d.TypeInto("TopEdit", unit == pmInches ? "1.125" : "20,05");
            f->PaperCombo()->SetItemIndex(f->PaperCombo()->Items()->IndexOf("Letter"));
            d.PressButton("Landscape");
            d.PressButton("OK");
        });
        ASSERT_TRUE(dialog.Execute());
        // The starting value is the number 1000 in either unit, not the same length: 1 inch in one
        // pass, 10 millimetres in the other.
        EXPECT_EQ(shownLeft, unit == pmInches ? "1" : "10");  // the initial 1000
        EXPECT_NE(groupText.find(unit == pmInches ? "Margins (inches)" : "Margins (millimeters)"), std::string::npos);
        EXPECT_EQ(shownPaper, (unit == pmInches ? TPoint{8268, 11693} : TPoint{21000, 29700}));  // A4
        ASSERT_EQ(warnings.size(), 2u);
        EXPECT_NE(warnings[0].find("smaller than the printer can print"), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[1].find("overlap or are off the paper"), std::string::npos) << warnings[1];
        // Only left and top were typed, so 0.75 inch gives 750 and 12.5 millimetres gives 1250,
        // while right and bottom keep 1000.
        EXPECT_EQ(dialog.Margins(), (unit == pmInches ? TRect{750, 1125, 1000, 1000} : TRect{1250, 2005, 1000, 1000}));
        // Landscape swaps the sides: Letter is 11 by 8.5 inches, and 11 * 2540 = 27940, 8.5 * 2540
        // = 21590.
        EXPECT_EQ(dialog.PaperSize(), (unit == pmInches ? TPoint{11000, 8500} : TPoint{27940, 21590}));
        // A quarter inch on each side, which is 250 thousandths of an inch or 6.35 millimetres.
        EXPECT_EQ(dialog.MinimumMargins(), (unit == pmInches ? TRect{250, 250, 250, 250} : TRect{635, 635, 635, 635}));
        EXPECT_EQ(PaperSizes()[std::size_t(FPrinter->PaperIndex())].Name, "Letter");
        EXPECT_EQ(FPrinter->Orientation(), poLandscape);
        // The dialog has changed the shared printer. Without putting orientation and paper back,
        // the second pass would open on Letter landscape and its A4 check would fail.
        FPrinter->SetOrientation(poPortrait);
        FPrinter->SetPaperIndex(0);
    }
}

TEST_F(PageSetupDialogTest, TheSamplePageAsksThePaintEventsPartByPart) {
    TKELPageSetupDialog dialog(nullptr);
    struct TInit {
        int Code;
        TKELPaperType Type;
        TKELPaperOrientation Orientation;
        TKELPrinterType Printer;
        TPoint Paper;
    };
    std::vector<TInit> inits;
    std::vector<TKELPaintWhat> parts;
    bool skipAll = false;
    // skipAll is captured by reference, so the same handler lets the first run paint and stops the
    // second. The record's paper size is copied at once, since only the pointer is passed in.
    dialog.OnInitPaintPage = [&](TObject*, std::int16_t code, TKELPaperType type, TKELPaperOrientation o,
                                 TKELPrinterType printer, TPageSetupRecord* record) {
        inits.push_back({code, type, o, printer, record ? record->PaperSize : TPoint{}});
        return skipAll;
    };
    dialog.OnPaintPage = [&](TObject* sender, TKELPaintWhat what, TCanvas* canvas, const TRect& r) {
        EXPECT_EQ(sender, &dialog);
        parts.push_back(what);
        // False leaves a part to the default painting; the margins are the one part this handler
        // paints itself. The parts are noted before this test, so the list also holds those left
        // to the default.
        if (what != pwMargins) return false;
        canvas->Brush()->SetColor(clRed);
        canvas->FillRect(r);
        return true;  // painted here: the dotted frame and nothing else of this part
    };
    std::uint32_t inMargins = 0, onGreek = 0, envelopeStamp = 0;
    std::vector<TKELPaintWhat> paperParts;
    FBackend.OnDialog("Page Setup", [&](THeadlessDialog& d) {
        auto* f = As<TKELPageSetupForm>(d.Form());
        // Painting happens when messages are handled, so without this pump neither the list of
        // parts nor the pixels would be there to read.
        d.Backend().Pump();
        paperParts = parts;
        TPixelProbe paper(f);
        // The hook's red under the default grey text lines drawn after it.
        const TRect greek = f->PartRect(pwGreekText);
        // One pixel in from the corner lies beside the text lines and shows the red beneath; the
        // point at 3, 2 read next falls on a grey line.
        inMargins = paper.At(OnForm(f, {greek.Left + 1, greek.Top + 1}).x, OnForm(f, {greek.Left + 1, greek.Top + 1}).y);
        onGreek = paper.At(OnForm(f, {greek.Left + 3, greek.Top + 2}).x, OnForm(f, {greek.Left + 3, greek.Top + 2}).y);
        // From here the list belongs to the envelope; the portrait A4 parts were copied to
        // paperParts above.
        parts.clear();
        f->PaperCombo()->SetItemIndex(f->PaperCombo()->Items()->IndexOf("Envelope DL"));
        d.PressButton("Landscape");
        f->SamplePage()->Invalidate();
        d.Backend().Pump();
        // The rectangle is asked for after the paper and orientation have changed, as the stamp's
        // place depends on both.
        const TPoint stamp = OnForm(f, Centre(f->PartRect(pwEnvStamp)));
        envelopeStamp = TPixelProbe(f).At(stamp.x, stamp.y + 3);
        d.PressButton("Cancel");
    });
    EXPECT_FALSE(dialog.Execute());
    ASSERT_GE(inits.size(), 2u);
    EXPECT_EQ(inits.front().Code, 9);  // A4
    EXPECT_EQ(inits.front().Type, ptPaper);
    EXPECT_EQ(inits.front().Orientation, poPortrait);
    EXPECT_EQ(inits.front().Printer, ptHPPCL);
    EXPECT_EQ(inits.front().Paper, (TPoint{8268, 11693}));
    // The last call is taken, not the second: choosing the paper and then Landscape may each
    // repaint the page, and only the final state is certain to show both.
    EXPECT_EQ(inits.back().Code, 27);  // DL
    EXPECT_EQ(inits.back().Type, ptEnvelope);
    EXPECT_EQ(inits.back().Orientation, poLandscape);
    ASSERT_GE(paperParts.size(), 4u);
    // Only the first four parts are compared, as a page painted more than once would repeat them.
    EXPECT_EQ(std::vector<TKELPaintWhat>(paperParts.begin(), paperParts.begin() + 4),
              (std::vector<TKELPaintWhat>{pwFullPage, pwMinimumMargins, pwMargins, pwGreekText}));
    ASSERT_GE(parts.size(), 6u);
    // The last six are the final complete paint. An envelope adds the stamp after the text.
    EXPECT_EQ(std::vector<TKELPaintWhat>(parts.end() - 6, parts.end()),
              (std::vector<TKELPaintWhat>{pwFullPage, pwMinimumMargins, pwMargins, pwGreekText, pwEnvStamp,
                                          pwYAFullPage}));
    EXPECT_EQ(inMargins, Rgb(clRed));
    EXPECT_EQ(onGreek, Rgb(clSilver));
    EXPECT_EQ(envelopeStamp, Rgb(clWhite));  // the default stamp box, inside its frame

    // True from OnInitPaintPage: no part is asked for, nothing is drawn.
    skipAll = true;
    // Entries of the first run are still in the list and would make the check for an empty one
    // fail.
    parts.clear();
    std::uint32_t pageCentre = 0, face = 0;
    FBackend.OnDialog("Page Setup", [&](THeadlessDialog& d) {
        auto* f = As<TKELPageSetupForm>(d.Form());
        d.Backend().Pump();
        const TPoint c = OnForm(f, Centre(f->PartRect(pwFullPage)));
        pageCentre = TPixelProbe(f).At(c.x, c.y);
        // With nothing drawn, the middle of the page must show the form's own colour, so that
        // colour is taken from the live form for comparison.
        face = Rgb(f->Color());
        d.PressButton("Cancel");
    });
    dialog.Execute();
    EXPECT_TRUE(parts.empty());
    EXPECT_EQ(pageCentre, face);
}

TEST_F(PageSetupDialogTest, ThePrinterButtonFiresOnPrinterOrOpensThePrinterSetup) {
    TKELPageSetupDialog dialog(nullptr);
    HWND reported = nullptr, dialogWindow = nullptr;
    int setups = 0;
    // Answers the dialog opened from inside the page-setup script. It stays registered after its
    // first use, so a second, unwanted opening would raise setups to 2.
    FBackend.OnDialog("Print Setup", [&](THeadlessDialog& d) {
        ++setups;
        auto* f = As<TPrinterSetupForm>(d.Form());
        f->PaperCombo()->SetItemIndex(f->PaperCombo()->Items()->IndexOf("Legal"));
        d.PressButton("Landscape");
        d.PressButton("OK");
    }).Repeating();
    std::string paperAfter;
    bool landscapeAfter = false;
    FBackend.OnDialog("Page Setup", [&](THeadlessDialog& d) {
        auto* f = As<TKELPageSetupForm>(d.Form());
        d.PressButton("Printer...");
        // Read after the inner dialog has returned: the page-setup form must have taken the
        // printer's new paper and orientation into its own controls.
        paperAfter = f->PaperCombo()->Items()->Get(f->PaperCombo()->ItemIndex());
        landscapeAfter = f->LandscapeRadio()->Checked();
        d.PressButton("Cancel");
    });
    dialog.Execute();
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(paperAfter, "Legal");
    EXPECT_TRUE(landscapeAfter);

    // Once a handler is assigned, the button calls it instead of opening the printer setup, which
    // is why setups is still 1 afterwards.
    dialog.OnPrinter = [&](TObject* sender, HWND wnd) {
        EXPECT_EQ(sender, &dialog);
        reported = wnd;
    };
    FBackend.OnDialog("Page Setup", [&](THeadlessDialog& d) {
        dialogWindow = d.Form()->Handle();
        d.PressButton("Printer...");
        d.PressButton("Cancel");
    });
    dialog.Execute();
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(reported, dialogWindow);
    // Both handles start as null, so the equality alone would also pass if neither lambda had run.
    EXPECT_NE(reported, nullptr);
}

TEST_F(PageSetupDialogTest, WithAnEventTheDialogSitsAtAThirdOfTheFreeHeight) {
    for (bool withEvent : {false, true}) {
        TKELPageSetupDialog dialog(nullptr);
        // The handler is empty and its button is never pressed: having it assigned is enough to
        // move the dialog.
        if (withEvent) dialog.OnPrinter = [](TObject*, HWND) {};
        TRect placed;
        FBackend.OnDialog("Page Setup", [&](THeadlessDialog& d) {
            GetWindowRect(d.Form()->Handle(), &placed);
            d.PressButton("Cancel");
        });
        dialog.Execute();
        // Taken from the window's real size, so the test holds for any screen. With 600 pixels
        // free, the top is 300 without an event and 200 with one.
        const int freeH = Screen->Height() - placed.Height(), freeW = Screen->Width() - placed.Width();
        EXPECT_EQ(placed.Left, freeW / 2) << withEvent;
        EXPECT_EQ(placed.Top, withEvent ? freeH / 3 : freeH / 2) << withEvent;
    }
}

TEST_F(PageSetupDialogTest, OptionsDisableTheirPartsAndWarnWithoutAPrinter) {
    FQueues.SetQueues({});
    // The printer has already read its queues in the fixture, so it must read them again to notice
    // that none are left.
    FPrinter->Refresh();
    TKELPageSetupDialog dialog(nullptr);
    dialog.SetOptions(TKELPageSetupOptions{poDisableMargins, poDisablePaper, poDisableOrientation, poDisablePrinter});
    std::vector<std::string> warnings;
    testing::AcknowledgeMessages(FBackend, warnings);
    // Both start as true, so a script that never ran would fail the checks below.
    bool any = true, help = true;
    FBackend.OnDialog("Page Setup", [&](THeadlessDialog& d) {
        auto* f = As<TKELPageSetupForm>(d.Form());
        // A single control left enabled makes this true, so the one check covers all four options.
        any = f->MarginEdit(0)->Enabled() || f->PaperCombo()->Enabled() || f->PortraitRadio()->Enabled() ||
              As<TControl>(f->FindComponent("PrinterButton"))->Enabled();
        help = f->FindComponent("HelpButton") != nullptr;
        d.PressButton("OK");
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_FALSE(any);
    EXPECT_FALSE(help);
    EXPECT_EQ(warnings, (std::vector<std::string>{"Warning\nNo printer is set up.\nPrinted documents are saved as PDF "
                                                  "files.\nOK"}));
    warnings.clear();
    // SetOptions replaces the whole set, so the disabling options are gone too. The printer still
    // has no queue; poNoWarning alone keeps the message away.
    dialog.SetOptions(TKELPageSetupOptions{poNoWarning});
    FBackend.OnDialog("Page Setup", [&](THeadlessDialog& d) { d.PressButton("OK"); });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(PageSetupDialogTest, RoundTripsThroughAFormFile) {
    auto* form = new TForm(FApp.get());
    form->SetName("Host");
    auto* d = new TKELPageSetupDialog(form);
    d->SetName("PageSetup1");
    // A property at its default is left out of the text, so the name must be absent until the unit
    // is changed.
    EXPECT_EQ(WriteComponentText(*form).find("Measurements"), std::string::npos);
    d->SetMeasurements(pmMillimeters);
    d->SetOptions(TKELPageSetupOptions{poNoWarning, poDisablePrinter});
    const std::string text = WriteComponentText(*form);
    EXPECT_NE(text.find("Measurements = pmMillimeters"), std::string::npos) << text;
    // The names come out in a fixed order, not the order in which the set was written above.
    EXPECT_NE(text.find("Options = [poDisablePrinter, poNoWarning]"), std::string::npos) << text;

    auto* read = new TForm(FApp.get());
    ReadComponentTextInto(text, read);
    auto* back = As<TKELPageSetupDialog>(read->FindComponent("PageSetup1"));
    EXPECT_EQ(back->Measurements(), pmMillimeters);
    EXPECT_EQ(back->Options(), (TKELPageSetupOptions{poNoWarning, poDisablePrinter}));
    // The margins were never set, so the dialog read back must have its starting values.
    EXPECT_EQ(back->Margins(), (TRect{1000, 1000, 1000, 1000}));
    EXPECT_NE(back->About(), nullptr);
}

}  // namespace
}  // namespace tamarin

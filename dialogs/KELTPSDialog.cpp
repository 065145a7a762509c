/*
 * Connects the page-setup component with the form that shows it. Execute runs the common dialog,
 * for which CreateDialogForm builds the form from the record made by BuildRecord, and TakeResult
 * copies the chosen values back to the component and the printer. While the form is up it calls
 * Hook with classic dialog messages, which Hook turns into the component's events. Lengths coming
 * from the printer are in hundredths of a millimetre and are converted to the unit of Measurements
 * before they enter the record.
 */
#include "dialogs/KELTPSDialog.h"

#include "dialogs/KELPageSetupForm.h"
#include "host/dialogs/PrintDialogs.h"
#include "host/gdi/Arithmetic.h"
#include "host/vcl/Application.h"
#include "host/vcl/Screen.h"

namespace tamarin {

DWORD KELPageSetupOptionFlag(TKELPageSetupOption option) {
    switch (option) {
        case poDefaultMinMargins: return PSD_DEFAULTMINMARGINS;
        case poDisableMargins: return PSD_DISABLEMARGINS;
        case poDisableOrientation: return PSD_DISABLEORIENTATION;
        case poDisablePagePainting: return PSD_DISABLEPAGEPAINTING;
        case poDisablePaper: return PSD_DISABLEPAPER;
        case poDisablePrinter: return PSD_DISABLEPRINTER;
        case poNoWarning: return PSD_NOWARNING;
        case poShowHelp: return PSD_SHOWHELP;
    }
    return 0;
}

// Collects the flags bit by bit. The default options in inches with no events give PSD_MARGINS
// 0x2, PSD_SHOWHELP 0x800 and PSD_INTHOUSANDTHSOFINCHES 0x4, together 0x806; poDefaultMinMargins
// adds nothing, its flag being 0.
DWORD KELPageSetupFlags(TKELPageSetupOptions options, TKELMeasurements measurements, bool setupHook, bool paintHook) {
    DWORD flags = PSD_MARGINS;
    if (setupHook) flags |= PSD_ENABLEPAGESETUPHOOK;
    for (TKELPageSetupOption o : {poDefaultMinMargins, poDisableMargins, poDisableOrientation, poDisablePagePainting,
                                  poDisablePaper, poDisablePrinter, poNoWarning, poShowHelp})
        if (options.Contains(o)) flags |= KELPageSetupOptionFlag(o);
    flags |= measurements == pmMillimeters ? PSD_INHUNDREDTHSOFMILLIMETERS : PSD_INTHOUSANDTHSOFINCHES;
    if (paintHook) flags |= PSD_ENABLEPAGEPAINTHOOK;
    return flags;
}

int KELToMeasure(int hundredthsOfMm, TKELMeasurements measurements) {
    // 2540 hundredths of a millimetre are one inch, so 2540 becomes 1000 thousandths; millimetres
    // need no conversion.
    return measurements == pmMillimeters ? hundredthsOfMm : MulDiv(hundredthsOfMm, 1000, 2540);
}

int KELFromMeasure(int value, TKELMeasurements measurements) {
    return measurements == pmMillimeters ? value : MulDiv(value, 2540, 1000);
}

TKELPageSetupDialog::TKELPageSetupDialog(TComponent* AOwner)
    : TCommonDialog(AOwner), FAbout(std::make_unique<TKELAbout>(this)) {}

TKELPageSetupDialog::~TKELPageSetupDialog() = default;

TPageSetupRecord TKELPageSetupDialog::BuildRecord() const {
    const bool setupHook = OnPrinter || OnInitPaintPage || OnPaintPage;
    // Painting needs both events, while any one of the three turns the setup hook on. Hook tests
    // the same pair before it passes paint messages on.
    const bool paintHook = OnInitPaintPage && OnPaintPage;
    TPageSetupRecord r;
    r.Flags = KELPageSetupFlags(FOptions, FMeasurements, setupHook, paintHook);
    r.Owner = Application ? Application->Handle() : nullptr;
    // The qualified name is needed: inside this class plain Printer means the member function that
    // fires OnPrinter.
    TPrinter* printer = ::tamarin::Printer();
    r.Device = printer->PrinterName();
    r.PaperSize = FPaperSize;
    if (r.PaperSize.x == 0 && r.PaperSize.y == 0) {
        const TSize sheet = printer->SheetSize();
        r.PaperSize = {KELToMeasure(sheet.cx, FMeasurements), KELToMeasure(sheet.cy, FMeasurements)};
    }
    // The printer's own least margins: its printable area's offset.
    const int least = KELToMeasure(MulDiv(TPrinter::PrintableOffset, 2540, TPrinter::Resolution), FMeasurements);
    r.MinMargin = {least, least, least, least};
    r.Margin = FMargins;
    r.CustData = FCustomData;
    return r;
}

bool TKELPageSetupDialog::Execute() {
    // The warning does not stop anything; the dialog opens after it in either case.
    if (!FOptions.Contains(poNoWarning)) WarnIfNoPrinter();
    return TCommonDialog::Execute();
}

TForm* TKELPageSetupDialog::CreateDialogForm() {
    auto form = std::make_unique<TKELPageSetupForm>(Application);
    // The form keeps a callback that uses this component, so the component must outlive the form.
    form->Setup(EffectiveTitle(), BuildRecord(), FMeasurements,
                [this](HWND w, UINT m, WPARAM wp, LPARAM lp) { return Hook(w, m, wp, lp); }, HelpContext());
    // Ownership passes to the caller here; until then the unique_ptr frees the form if Setup
    // throws.
    return form.release();
}

bool TKELPageSetupDialog::Printer(HWND Wnd) {
    if (!OnPrinter) return false;
    OnPrinter(this, Wnd);
    return true;
}

UINT_PTR TKELPageSetupDialog::Hook(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_COMMAND && LOWORD(WParam) == PageSetupPrinterButton && HIWORD(WParam) == 0) return Printer(Wnd);
    if (OnInitPaintPage && OnPaintPage) {
        if (Msg == WM_PSD_PAGESETUPDLG) {
            // Decodes the flag word. A value of 5 (1 + 4) means plain paper, portrait, dot matrix;
            // 11 (1 + 2 + 8) means envelope, landscape, HP PCL.
            const WORD h = HIWORD(WParam);
            return OnInitPaintPage(this, std::int16_t(LOWORD(WParam)), (h & PSD_PAGE_ENVELOPE) ? ptEnvelope : ptPaper,
                                   (h & PSD_PAGE_PORTRAIT) ? poPortrait : poLandscape,
                                   (h & PSD_PAGE_HPPCL) ? ptHPPCL : ptDotMatrix,
                                   reinterpret_cast<TPageSetupRecord*>(LParam));
        }
        if (Msg >= WM_PSD_FULLPAGERECT && Msg <= WM_PSD_YAFULLPAGERECT) {
            const TRect rect = LParam ? *reinterpret_cast<const TRect*>(LParam) : TRect{};
            TCanvas canvas;
            canvas.SetHandle(HDC(WParam));
            // The message offset is the enum value, so TKELPaintWhat must keep the order of the
            // messages: 0x404 - 0x401 = 3 is pwGreekText.
            const bool painted = OnPaintPage(this, TKELPaintWhat(Msg - WM_PSD_FULLPAGERECT), &canvas, rect);
            // The device context belongs to the caller, so the canvas lets go of it before it is
            // destroyed.
            canvas.SetHandle(nullptr);
            return painted;
        }
    }
    if (Msg == WM_INITDIALOG) {
        if (TWinControl* dialog = FindControl(Wnd)) {
            // Centred across, but with a third of the spare height above: a dialog 480 high on a
            // screen of 1080 gets its top at 200.
            dialog->SetLeft((Screen->Width() - dialog->Width()) / 2);
            dialog->SetTop((Screen->Height() - dialog->Height()) / 3);
        }
        return 1;
    }
    return 0;
}

bool TKELPageSetupDialog::TakeResult(TForm* form) {
    auto* f = As<TKELPageSetupForm>(form);
    FPaperSize = f->PaperSize();
    FMinimumMargins = f->MinMargin();
    FMargins = f->Margin();
    TPrinter* printer = ::tamarin::Printer();
    // Paper and orientation must not change under a running print job; the component's own sizes
    // and margins are taken over regardless.
    if (!printer->Printing()) {
        printer->SetPaperIndex(f->PaperIndex());
        printer->SetOrientation(f->Orientation());
    }
    return true;
}

// Paper size, margins and custom data are not published, so they are set from code and not stored
// with a form.
TAMARIN_REGISTER_CLASS(TKELPageSetupDialog) {
    published.add("About", &TKELPageSetupDialog::About);
    published.add("Options", &TKELPageSetupDialog::Options, &TKELPageSetupDialog::SetOptions)
        .Default(TKELPageSetupOptions{poDefaultMinMargins, poShowHelp});
    published.add("Measurements", &TKELPageSetupDialog::Measurements, &TKELPageSetupDialog::SetMeasurements)
        .Default(pmInches);
    published.event("OnPrinter", &TKELPageSetupDialog::OnPrinter).Type("TKELPrinterEvent");
    published.event("OnInitPaintPage", &TKELPageSetupDialog::OnInitPaintPage).Type("TKELInitPaintPageEvent");
    published.event("OnPaintPage", &TKELPageSetupDialog::OnPaintPage).Type("TKELPaintPageEvent");
}

}  // namespace tamarin

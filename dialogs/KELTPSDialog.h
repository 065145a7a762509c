#pragma once
// TKELPageSetupDialog: the page-setup dialog on the application's printer
// (Printer()): paper, orientation and margins, with a sample page, a
// printer button and events that replace the button and paint the sample.
//
// Paper size and margins are kept in the component in the unit Measurements
// chooses: thousandths of an inch (pmInches) or hundredths of a millimetre
// (pmMillimeters). The dialog is our own form (KELPageSetupForm.h); it talks
// to the component through the page-setup hook with the classic messages,
// so the events see what they always saw: WM_COMMAND from the printer
// button (control 0x402), WM_PSD_PAGESETUPDLG before the sample is painted
// and one message per part of it (0x401 to 0x406).
#include <cstdint>
#include <functional>

#include "foundation/KELClasses.h"
#include "host/dialogs/CommonDialog.h"
#include "host/system/Printers.h"

namespace tamarin {

TAMARIN_ENUM(TKELPageSetupOption, poDefaultMinMargins, poDisableMargins, poDisableOrientation, poDisablePagePainting,
             poDisablePaper, poDisablePrinter, poNoWarning, poShowHelp)
TAMARIN_SET(TKELPageSetupOptions, TKELPageSetupOption)
TAMARIN_ENUM(TKELMeasurements, pmMillimeters, pmInches)
TAMARIN_ENUM(TKELPaperType, ptPaper, ptEnvelope)
// The same values, in the same order, as the printer's orientation.
using TKELPaperOrientation = TPrinterOrientation;
TAMARIN_ENUM(TKELPrinterType, ptDotMatrix, ptHPPCL)
TAMARIN_ENUM(TKELPaintWhat, pwFullPage, pwMinimumMargins, pwMargins, pwGreekText, pwEnvStamp, pwYAFullPage)

// The page-setup flags.
inline constexpr DWORD PSD_DEFAULTMINMARGINS = 0x0;
inline constexpr DWORD PSD_MINMARGINS = 0x1;
inline constexpr DWORD PSD_MARGINS = 0x2;
inline constexpr DWORD PSD_INTHOUSANDTHSOFINCHES = 0x4;
inline constexpr DWORD PSD_INHUNDREDTHSOFMILLIMETERS = 0x8;
inline constexpr DWORD PSD_DISABLEMARGINS = 0x10;
inline constexpr DWORD PSD_DISABLEPRINTER = 0x20;
inline constexpr DWORD PSD_NOWARNING = 0x80;
inline constexpr DWORD PSD_DISABLEORIENTATION = 0x100;
inline constexpr DWORD PSD_DISABLEPAPER = 0x200;
inline constexpr DWORD PSD_SHOWHELP = 0x800;
inline constexpr DWORD PSD_ENABLEPAGESETUPHOOK = 0x2000;
inline constexpr DWORD PSD_ENABLEPAGEPAINTHOOK = 0x40000;
inline constexpr DWORD PSD_DISABLEPAGEPAINTING = 0x80000;

// The page-setup hook's messages.
inline constexpr UINT WM_PSD_PAGESETUPDLG = 0x400;
inline constexpr UINT WM_PSD_FULLPAGERECT = 0x401;
inline constexpr UINT WM_PSD_MINMARGINRECT = 0x402;
inline constexpr UINT WM_PSD_MARGINRECT = 0x403;
inline constexpr UINT WM_PSD_GREEKTEXTRECT = 0x404;
inline constexpr UINT WM_PSD_ENVSTAMPRECT = 0x405;
inline constexpr UINT WM_PSD_YAFULLPAGERECT = 0x406;
inline constexpr int PageSetupPrinterButton = 0x402;

// The high word of WM_PSD_PAGESETUPDLG's WParam: always 1, then 2 for a
// laser (HP PCL) printer, 4 for portrait, 8 for an envelope.
inline constexpr WORD PSD_PAGE_HPPCL = 0x2;
inline constexpr WORD PSD_PAGE_PORTRAIT = 0x4;
inline constexpr WORD PSD_PAGE_ENVELOPE = 0x8;

// What the dialog works on, handed to the hook as WM_PSD_PAGESETUPDLG's LParam.
struct TPageSetupRecord {
    DWORD Flags = 0;
    HWND Owner = nullptr;
    std::string Device;  // the printer queue; empty without one
    TPoint PaperSize;    // in the unit of the flags
    TRect MinMargin;
    TRect Margin;
    LPARAM CustData = 0;
};

using TPageSetupHook = std::function<UINT_PTR(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam)>;

using TKELPrinterEvent = std::function<void(TObject* Sender, HWND Wnd)>;
using TKELInitPaintPageEvent =
    std::function<bool(TObject* Sender, std::int16_t PaperSize, TKELPaperType PaperType,
                       TKELPaperOrientation PaperOrientation, TKELPrinterType PrinterType, TPageSetupRecord* pSetupData)>;
using TKELPaintPageEvent =
    std::function<bool(TObject* Sender, TKELPaintWhat PaintWhat, TCanvas* Canvas, const TRect& Rect)>;

// The flag of each option, and the flags a dialog with options and
// measurements runs with (hooks: which events are assigned).
DWORD KELPageSetupOptionFlag(TKELPageSetupOption option);
DWORD KELPageSetupFlags(TKELPageSetupOptions options, TKELMeasurements measurements, bool setupHook, bool paintHook);

class TKELPageSetupDialog : public TCommonDialog {
    TAMARIN_CLASS(TKELPageSetupDialog, TCommonDialog)
public:
    explicit TKELPageSetupDialog(TComponent* AOwner);
    ~TKELPageSetupDialog() override;

    // The warning without a printer (unless poNoWarning), then the dialog.
    bool Execute() override;
    TForm* CreateDialogForm() override;
    // Fires OnPrinter when assigned; false when it is not.
    virtual bool Printer(HWND Wnd);
    // The page-setup hook the dialog form calls (also as the paint hook).
    UINT_PTR Hook(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
    // The record the dialog starts from: the flags, the current printer,
    // and the paper and margins (the printer's paper where PaperSize is
    // (0, 0)), in the unit of Measurements.
    TPageSetupRecord BuildRecord() const;

    TKELAbout* About() const { return FAbout.get(); }
    TKELPageSetupOptions Options() const { return FOptions; }
    void SetOptions(TKELPageSetupOptions value) { FOptions = value; }
    TKELMeasurements Measurements() const { return FMeasurements; }
    void SetMeasurements(TKELMeasurements value) { FMeasurements = value; }

    TPoint PaperSize() const { return FPaperSize; }
    void SetPaperSize(TPoint value) { FPaperSize = value; }
    TRect MinimumMargins() const { return FMinimumMargins; }
    void SetMinimumMargins(const TRect& value) { FMinimumMargins = value; }
    TRect Margins() const { return FMargins; }
    void SetMargins(const TRect& value) { FMargins = value; }
    LPARAM CustomData() const { return FCustomData; }
    void SetCustomData(LPARAM value) { FCustomData = value; }

    TKELPrinterEvent OnPrinter;
    TKELInitPaintPageEvent OnInitPaintPage;
    TKELPaintPageEvent OnPaintPage;

protected:
    std::string DefaultTitle() const override { return "Page Setup"; }
    bool TakeResult(TForm* form) override;

private:
    std::unique_ptr<TKELAbout> FAbout;
    TKELPageSetupOptions FOptions{poDefaultMinMargins, poShowHelp};
    LPARAM FCustomData = 0;
    TPoint FPaperSize;
    TRect FMinimumMargins;
    TRect FMargins{1000, 1000, 1000, 1000};
    TKELMeasurements FMeasurements = pmInches;
};

// A length in hundredths of a millimetre in the unit of measurements, and back.
int KELToMeasure(int hundredthsOfMm, TKELMeasurements measurements);
int KELFromMeasure(int value, TKELMeasurements measurements);

}  // namespace tamarin

#pragma once
// The printer: TPrinter and the application's current one, Printer(), with
// AssignPrn for printing text line by line.
//
// A document is drawn on Canvas between BeginDoc and EndDoc, a page at a
// time (NewPage), in device units of 1/300 inch: a real TCanvas over a page
// device that writes a PDF, so text stays text. The page is the sheet's
// printable area: the paper less a quarter inch on every side, with (0, 0)
// at its top-left. EndDoc sends the PDF to the chosen queue through the
// print-queue service (PrintQueue.h); where the machine offers no queue, or
// the queue refuses the job, the PDF is kept in the documents folder
// (PrintedDocumentsFolder) under a name made from Title, never replacing a
// file. LastResult and OnPrinted say what became of it, in a sentence the
// application can show (a status line, a message).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Strings.h"
#include "host/gdi/Canvas.h"

namespace tamarin {

class TPdfDocument;

TAMARIN_ENUM(TPrinterOrientation, poPortrait, poLandscape)

struct TPaperSize {
    std::string Name;
    int Width = 0;   // portrait, in hundredths of a millimetre
    int Height = 0;
    short Code = 0;  // the classic paper number (DMPAPER_A4 is 9)
    bool Envelope = false;
};

// The paper sizes a printer offers: A4, Letter, Legal, A5, Executive and
// the envelopes DL and #10.
const std::vector<TPaperSize>& PaperSizes();

struct TPrintResult {
    bool Sent = false;       // handed to a queue
    std::string Queue;       // the queue it was handed (or meant) to
    std::string SavedFile;   // the PDF kept instead, when not sent
    std::string Message;     // what happened, for the user
};

class TPrinter;
using TPrintedEvent = std::function<void(TPrinter* Sender, const TPrintResult& Result)>;

class TPrinter : public TObject {
    TAMARIN_CLASS(TPrinter, TObject)
public:
    static constexpr int Resolution = 300;        // device units to the inch
    static constexpr int PrintableOffset = 75;    // a quarter inch

    TPrinter();
    ~TPrinter() override;

    // EPrinter "Printing in progress" while printing.
    void BeginDoc();
    // Ends the document and delivers it (see above); EPrinter "Printer is
    // not currently printing" outside a document, and EPrinter when the
    // document can be neither sent nor saved.
    void EndDoc();
    // Drops the document unsent; Aborted then stays true until BeginDoc.
    void Abort();
    void NewPage();

    TCanvas* Canvas() const { return FCanvas.get(); }
    int PageWidth() const;
    int PageHeight() const;
    int PageNumber() const { return FPageNumber; }
    bool Printing() const { return FPrinting; }
    bool Aborted() const { return FAborted; }

    TPrinterOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TPrinterOrientation value);
    // An index into PaperSizes().
    int PaperIndex() const { return FPaperIndex; }
    void SetPaperIndex(int value);
    // The sheet as it lies (landscape: wider), in hundredths of a millimetre.
    TSize SheetSize() const;

    // The queues, read from the print-queue service on first use and by
    // Refresh. PrinterIndex is the chosen one (-1: the system's default,
    // read as its index; stays -1 without queues); EPrinter "Printer
    // selected is not valid" for an index outside the list.
    TStrings* Printers();
    int PrinterIndex();
    void SetPrinterIndex(int value);
    // The chosen queue's name; empty without queues.
    std::string PrinterName();
    void Refresh();

    std::string Title;
    int Copies = 1;
    TPrintedEvent OnPrinted;
    const TPrintResult& LastResult() const { return FLastResult; }

private:
    void RequireIdle() const;
    void RequirePrinting() const;
    void ApplySheet();
    void EnsureQueues();
    TPrintResult Deliver(const std::string& bytes);

    std::shared_ptr<TPdfDocument> FDocument;
    HDC FDC = nullptr;
    std::unique_ptr<TCanvas> FCanvas;
    std::unique_ptr<TStringList> FPrinters;
    bool FQueuesRead = false;
    std::string FDefaultQueue;
    int FPrinterIndex = -1;
    TPrinterOrientation FOrientation = poPortrait;
    int FPaperIndex = 0;
    int FPageNumber = 0;
    bool FPrinting = false;
    bool FAborted = false;
    TPrintResult FLastResult;
};

// The application's printer, made on first use.
TPrinter* Printer();
// Installs printer as the application's (nullptr: the own one again);
// returns the one before. The caller keeps ownership.
TPrinter* SetPrinter(TPrinter* printer);

// A text device on a printer, in the classic way:
//   TPrinterText f; AssignPrn(f); f.Rewrite(); f.Writeln("..."); f.CloseFile();
// Rewrite begins a document; each line goes down the page in the canvas's
// font (set it after Rewrite or before, on the printer's canvas), a line
// too wide for the page continues on the next line (broken after a blank
// where there is one), and a new page starts when text comes for a line
// that would not fit. CloseFile ends the document (EndDoc). "\n" in the text starts a new
// line, "\f" a new page, "\t" moves to the next multiple of eight spaces.
class TPrinterText {
public:
    TPrinterText() = default;
    ~TPrinterText();
    TPrinterText(const TPrinterText&) = delete;
    TPrinterText& operator=(const TPrinterText&) = delete;

    void Assign(TPrinter* printer) { FPrinter = printer; }
    TPrinter* AssignedPrinter() const { return FPrinter; }
    bool IsOpen() const { return FOpen; }
    // EInOutError "File not assigned" before AssignPrn; "File already open"
    // and "File not open" for the calls out of order.
    void Rewrite();
    void Write(std::string_view text);
    void Writeln(std::string_view text = {});
    void CloseFile();

private:
    void RequireOpen() const;
    int LineHeight() const;
    void LineFeed();
    void PutText(std::string_view text);
    TPrinter* FPrinter = nullptr;
    bool FOpen = false;
    int FX = 0, FY = 0;
};

// Ties file to the application's printer.
void AssignPrn(TPrinterText& file);

}  // namespace tamarin

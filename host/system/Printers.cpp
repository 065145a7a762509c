/*
 * Runs a print job from drawing to delivery and lays out plain text on top of it. TPrinter owns a
 * PDF document, a device context over it and a canvas that draws into that context; BeginDoc opens
 * the document, and EndDoc takes its bytes and hands them to Deliver, which tries the chosen queue
 * and falls back to a saved file. FPrinting guards the order of calls: sheet and queue settings
 * change only while idle, pages only while printing. TPrinterText drives the same printer, keeping
 * a pen position and breaking lines and pages itself.
 */
#include "host/system/Printers.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

#include "host/core/Exceptions.h"
#include "host/gdi/Arithmetic.h"
#include "host/gdi/Text.h"
#include "host/system/PdfDocument.h"
#include "host/system/PrintQueue.h"

namespace tamarin {

namespace {

std::atomic<TPrinter*> g_installed{nullptr};

// An inch is 2540 hundredths of a millimetre, so A4's width of 21000 becomes 21000 * 300 / 2540,
// which is 2480 units.
int ToDeviceUnits(int hundredthsOfMm) { return MulDiv(hundredthsOfMm, TPrinter::Resolution, 2540); }

// The document in a file of its own for the print client; removed by the
// guard once the client has taken it.
class TSpoolFile {
public:
    explicit TSpoolFile(const std::string& bytes) {
        const char* tmp = std::getenv("TMPDIR");
        std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/tamarin-print-XXXXXX.pdf";
        // mkstemps fills in the six X's within path itself and creates the file; 4 is the length
        // of the ".pdf" suffix it must leave alone.
        const int fd = ::mkstemps(path.data(), 4);
        if (fd < 0) throw EPrinter("Cannot make a spool file in " + path.substr(0, path.rfind('/')));
        std::size_t done = 0;
        bool ok = true;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ok = false;
                break;
            }
            done += std::size_t(n);
        }
        ::close(fd);
        FPath = path;
        if (!ok) throw EPrinter("Cannot write the spool file " + path);
    }
    ~TSpoolFile() {
        if (!FPath.empty()) ::unlink(FPath.c_str());
    }
    const std::string& Path() const { return FPath; }

private:
    std::string FPath;
};

std::string Quoted(const std::string& title) { return "\"" + (title.empty() ? std::string("Document") : title) + "\""; }

}  // namespace

const std::vector<TPaperSize>& PaperSizes() {
    static const std::vector<TPaperSize> sizes{
        {"A4", 21000, 29700, 9, false},         {"Letter", 21590, 27940, 1, false},
        {"Legal", 21590, 35560, 5, false},      {"A5", 14800, 21000, 11, false},
        {"Executive", 18415, 26670, 7, false},  {"Envelope DL", 11000, 22000, 27, true},
        {"Envelope #10", 10478, 24130, 20, true}};
    return sizes;
}

// The document starts with an empty sheet, so ApplySheet gives it the default paper before the
// device context is made over it. The font's resolution is set before its size, so that the 10
// points are set against 300 units to the inch.
TPrinter::TPrinter()
    : FDocument(std::make_shared<TPdfDocument>(TSize{}, Resolution, PrintableOffset)),
      FCanvas(std::make_unique<TCanvas>()), FPrinters(std::make_unique<TStringList>()) {
    ApplySheet();
    FDC = CreatePageDC(FDocument);
    FCanvas->Font()->SetPixelsPerInch(Resolution);
    FCanvas->Font()->SetSize(10);
    FCanvas->SetHandle(FDC);
}

TPrinter::~TPrinter() {
    // The canvas lets go of the context before it is deleted, since FCanvas itself is destroyed
    // only after this body.
    FCanvas->SetHandle(nullptr);
    DeleteDC(FDC);
    FDocument->Discard();
}

void TPrinter::RequireIdle() const {
    if (FPrinting) throw EPrinter("Printing in progress");
}

void TPrinter::RequirePrinting() const {
    if (!FPrinting) throw EPrinter("Printer is not currently printing");
}

TSize TPrinter::SheetSize() const {
    const TPaperSize& p = PaperSizes()[std::size_t(FPaperIndex)];
    // The table holds portrait sizes, so landscape swaps them: A4 gives 29700 by 21000.
    return FOrientation == poPortrait ? TSize{p.Width, p.Height} : TSize{p.Height, p.Width};
}

void TPrinter::ApplySheet() {
    const TSize t = SheetSize();
    FDocument->SetSheet({ToDeviceUnits(t.cx), ToDeviceUnits(t.cy)});
}

int TPrinter::PageWidth() const { return FDocument->PageSize().cx; }
int TPrinter::PageHeight() const { return FDocument->PageSize().cy; }

void TPrinter::SetOrientation(TPrinterOrientation value) {
    // The document accepts a new sheet only between documents.
    RequireIdle();
    FOrientation = value;
    ApplySheet();
}

void TPrinter::SetPaperIndex(int value) {
    RequireIdle();
    // Keeps FPaperIndex within the table, which SheetSize indexes without a check.
    if (value < 0 || value >= int(PaperSizes().size())) throw EPrinter("Paper size is not valid");
    FPaperIndex = value;
    ApplySheet();
}

void TPrinter::BeginDoc() {
    RequireIdle();
    // Comes before the state changes, so that if it throws the printer still counts as idle.
    FDocument->Begin(Title);
    FPrinting = true;
    FAborted = false;
    FPageNumber = 1;
    // A fresh state for every document: the pen at the top-left, the
    // canvas's objects selected again.
    FCanvas->Refresh();
    FCanvas->MoveTo(0, 0);
}

void TPrinter::NewPage() {
    RequirePrinting();
    FDocument->NewPage();
    ++FPageNumber;
    FCanvas->Refresh();
    FCanvas->MoveTo(0, 0);
}

void TPrinter::Abort() {
    RequirePrinting();
    FDocument->Discard();
    FPrinting = false;
    FAborted = true;
}

void TPrinter::EndDoc() {
    RequirePrinting();
    // Cleared first, so an exception from Finish or Deliver leaves the printer idle and ready for
    // another BeginDoc. For the same reason an OnPrinted handler may already begin the next
    // document.
    FPrinting = false;
    const std::string bytes = FDocument->Finish();
    FLastResult = Deliver(bytes);
    if (OnPrinted) OnPrinted(this, FLastResult);
}

// Sends the document or saves it, and words the outcome for the user. Both a refusal by the queue
// and a failed spool file end in the save below; an exception from that save passes out through
// EndDoc, and FLastResult keeps its former value.
TPrintResult TPrinter::Deliver(const std::string& bytes) {
    TPrintResult result;
    result.Queue = PrinterName();
    std::string refusal;
    if (!result.Queue.empty()) {
        try {
            // Lives until the end of the try block, so the file exists throughout Submit and is
            // removed on success, refusal and exception alike.
            TSpoolFile spool(bytes);
            const TPrintSubmission sent =
                PrintQueueService().Submit({result.Queue, spool.Path(), Title.empty() ? "Document" : Title, Copies});
            if (sent.Sent) {
                result.Sent = true;
                result.Message = "Sent " + Quoted(Title) + " to the printer " + result.Queue + ".";
                return result;
            }
            refusal = sent.Error;
        } catch (const EPrinter& e) {
            refusal = e.Message();  // no spool file: the document is kept below all the same
        }
    }
    result.SavedFile = SavePrintedDocument(PrintedDocumentsFolder(), Title, bytes);
    result.Message = result.Queue.empty()
                         ? "No printer is set up: " + Quoted(Title) + " was saved as " + result.SavedFile + "."
                         : "The printer " + result.Queue + " did not take " + Quoted(Title) + " (" + refusal +
                               "): it was saved as " + result.SavedFile + ".";
    return result;
}

// Reads the queues once and then serves the stored list until Refresh clears the flag. Names are
// checked again here because an installed service may list any string.
void TPrinter::EnsureQueues() {
    if (FQueuesRead) return;
    FQueuesRead = true;
    const TPrintQueues queues = PrintQueueService().Queues();
    FPrinters->Clear();
    for (const std::string& name : queues.Names)
        if (IsValidQueueName(name)) FPrinters->Add(name);
    FDefaultQueue = queues.Default;
    if (FPrinterIndex >= FPrinters->Count()) FPrinterIndex = -1;
}

void TPrinter::Refresh() {
    RequireIdle();
    // The choice is carried over by name, because positions can shift: a queue at 2 may come back
    // at 0. If it is gone the index is negative again, and PrinterIndex falls back to the default.
    const std::string chosen = FPrinterIndex >= 0 ? FPrinters->Strings(FPrinterIndex) : std::string();
    FQueuesRead = false;
    FPrinterIndex = -1;
    EnsureQueues();
    if (!chosen.empty()) FPrinterIndex = FPrinters->IndexOf(chosen);
}

TStrings* TPrinter::Printers() {
    EnsureQueues();
    return FPrinters.get();
}

// Resolves in order: the explicit choice, the system's default, the first queue. With "office" and
// "lab" listed, "lab" the default and nothing chosen, the answer is 1; -1 is returned only for an
// empty list.
int TPrinter::PrinterIndex() {
    EnsureQueues();
    if (FPrinterIndex >= 0) return FPrinterIndex;
    if (FPrinters->Count() == 0) return -1;
    const int def = FPrinters->IndexOf(FDefaultQueue);
    return def >= 0 ? def : 0;
}

void TPrinter::SetPrinterIndex(int value) {
    RequireIdle();
    EnsureQueues();
    // -1 is accepted and withdraws an explicit choice.
    if (value < -1 || value >= FPrinters->Count()) throw EPrinter("Printer selected is not valid");
    FPrinterIndex = value;
}

std::string TPrinter::PrinterName() {
    const int i = PrinterIndex();
    return i >= 0 ? FPrinters->Strings(i) : std::string();
}

TAMARIN_REGISTER_CLASS(TPrinter) {}

// The own printer is constructed on the first call, even when another one is installed.
TPrinter* Printer() {
    static TPrinter own;
    TPrinter* p = g_installed.load();
    return p ? p : &own;
}

TPrinter* SetPrinter(TPrinter* printer) { return g_installed.exchange(printer); }

// ---- TPrinterText ----------------------------------------------------------

void AssignPrn(TPrinterText& file) { file.Assign(Printer()); }

TPrinterText::~TPrinterText() {
    // A text device dropped while open leaves no half document behind.
    if (FOpen && FPrinter && FPrinter->Printing()) FPrinter->Abort();
}

void TPrinterText::RequireOpen() const {
    if (!FPrinter) throw EInOutError("File not assigned");
    if (!FOpen) throw EInOutError("File not open");
}

void TPrinterText::Rewrite() {
    if (!FPrinter) throw EInOutError("File not assigned");
    if (FOpen) throw EInOutError("File already open");
    // FOpen is set only after BeginDoc succeeds, so a printer that is busy leaves the text device
    // closed.
    FPrinter->BeginDoc();
    FOpen = true;
    FX = FY = 0;
}

int TPrinterText::LineHeight() const {
    TEXTMETRIC tm{};
    FPrinter->Canvas()->RequiredState(false, false, true);
    GetTextMetricsA(FPrinter->Canvas()->Handle(), &tm);
    // At least 1, so that every line feed moves down the page even if the font reports no height.
    return std::max(1, int(tm.tmHeight + tm.tmExternalLeading));
}

void TPrinterText::LineFeed() {
    FX = 0;
    // May leave the pen below the page; PutText starts the new page once there is text for it.
    FY += LineHeight();
}

// Writes text (no line breaks in it) from the pen, continuing on the next
// line where the page is too narrow.
void TPrinterText::PutText(std::string_view text) {
    TCanvas* c = FPrinter->Canvas();
    const int width = FPrinter->PageWidth();
    while (!text.empty()) {
        // A line below the page starts the next one; a page is begun only
        // for something to print on it.
        if (FY > 0 && FY + LineHeight() > FPrinter->PageHeight()) {
            // The FY > 0 test prints a line taller than the page at the top instead of starting
            // pages without end. FX is kept, so text goes on at the same column.
            FPrinter->NewPage();
            FY = 0;
        }
        // The longest head that fits from FX, measured character by character.
        std::size_t fits = 0, lastBlank = std::string_view::npos;
        int x = FX;
        for (std::size_t pos = 0; pos < text.size();) {
            // A step is one UTF-8 character: continuation bytes are taken along with their lead
            // byte, so none is measured or split alone.
            std::size_t next = pos + 1;
            while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
            const int w = c->TextWidth(std::string(text.substr(pos, next - pos)));
            // At the left margin the first character is taken even if it is wider than the page;
            // otherwise the loop would never consume any text.
            if (x + w > width && (fits > 0 || FX > 0)) break;
            x += w;
            if (text[pos] == ' ') lastBlank = next;
            fits = next;
            pos = next;
        }
        if (fits == 0) {  // nothing fits after what the line holds: go on below
            // Reached only with FX above 0, so the next pass starts at the margin and takes at
            // least one character.
            LineFeed();
            continue;
        }
        std::size_t take = fits;
        // Breaks after the last blank that fits. If "hello big wo" fits of "hello big world", fits
        // is 12 and lastBlank 10, so "hello big " is printed and "world" goes to the next line.
        // Without a blank the word is split at fits.
        if (fits < text.size() && lastBlank != std::string_view::npos) take = lastBlank;
        const std::string piece(text.substr(0, take));
        c->TextOut(FX, FY, piece);
        FX += c->TextWidth(piece);
        text.remove_prefix(take);
        if (!text.empty()) LineFeed();
    }
}

void TPrinterText::Write(std::string_view text) {
    RequireOpen();
    while (!text.empty()) {
        // Text up to the next control character is printed and then that character acts on the
        // pen, so "a\tb" is "a", a tab move and "b".
        const std::size_t cut = text.find_first_of("\r\n\f\t");
        PutText(text.substr(0, cut));
        if (cut == std::string_view::npos) break;
        const char c = text[cut];
        text.remove_prefix(cut + 1);
        if (c == '\n') LineFeed();
        else if (c == '\r') FX = 0;
        else if (c == '\f') {
            // Starts the page at once, unlike a line overflow, so two form feeds in a row leave an
            // empty page.
            FPrinter->NewPage();
            FX = FY = 0;
        } else {
            const int tab = 8 * FPrinter->Canvas()->TextWidth(" ");
            // Moves on even from an exact stop: with tab 80, an FX of 85 or of 80 gives 160. The
            // test above avoids a division by zero.
            if (tab > 0) FX = (FX / tab + 1) * tab;
        }
    }
}

void TPrinterText::Writeln(std::string_view text) {
    Write(text);
    LineFeed();
}

void TPrinterText::CloseFile() {
    RequireOpen();
    // Cleared before EndDoc, so if delivery throws the device still counts as closed and can be
    // rewritten.
    FOpen = false;
    FPrinter->EndDoc();
}

}  // namespace tamarin

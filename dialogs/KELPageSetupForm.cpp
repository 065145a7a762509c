/*
 * Runs the page setup dialog with a live sample of the page. Setup copies the record and creates
 * the controls, and must come before anything that reads or paints them. From then on the controls
 * hold the current choice: PaperSize, Orientation and Margin read them afresh, and every change
 * repaints the sample through PaintSample. Measures are whole numbers in the chosen unit's
 * smallest step, thousandths of an inch or hundredths of a millimetre. A hook can take over the
 * printer button and the painting, and OK closes the dialog only when Validate agrees.
 */
#include "dialogs/KELPageSetupForm.h"

#include <algorithm>
#include <cmath>

#include "host/core/StrUtils.h"
#include "host/dialogs/PrintDialogs.h"
#include "host/stdctrls/ComboBox.h"
#include "host/stdctrls/ExtPanel.h"
#include "host/stdctrls/StdButtons.h"
#include "host/stdctrls/StdEdit.h"
#include "host/stdctrls/StdLabel.h"

namespace tamarin {

namespace {

constexpr int SampleWidth = 200, SampleHeight = 150;
constexpr int ShadowOffset = 3;

// Decimal places that show a measure exactly: thousandths of an inch take
// three, hundredths of a millimetre two.
int DecimalsOf(TKELMeasurements m) { return m == pmInches ? 3 : 2; }

// Insets larger than the rectangle leave an empty one instead of turning it inside out: 0 to 10
// with 8 taken from both sides becomes 8 to 8.
TRect Inset(const TRect& r, int left, int top, int right, int bottom) {
    return {r.Left + left, r.Top + top, std::max(r.Left + left, r.Right - right), std::max(r.Top + top, r.Bottom - bottom)};
}

}  // namespace

// ---- TKELPageSample -------------------------------------------------------------

void TKELPageSample::Paint() {
    // The sample holds no page data; it paints nothing until Setup has linked it to the form.
    if (PageForm) PageForm->PaintSample(Canvas());
}

// ---- TKELPageSetupForm ----------------------------------------------------------

TKELPageSetupForm::TKELPageSetupForm(TComponent* AOwner) : TForm(AOwner) { SetDialogFrame(*this); }

// Works on a copy of the record, so the caller's own is not changed from here.
void TKELPageSetupForm::Setup(const std::string& title, const TPageSetupRecord& record, TKELMeasurements measurements,
                              TPageSetupHook hook, int helpContext) {
    FRecord = record;
    FMeasurements = measurements;
    FHook = std::move(hook);
    const DWORD flags = FRecord.Flags;
    SetName("KELPageSetupForm");
    SetCaption(title);
    SetClientWidthValue(420);
    SetClientHeightValue(336);

    FSample = AddDialogControl<TKELPageSample>(this, this, "SamplePage", {110, 8, 110 + SampleWidth, 8 + SampleHeight});
    FSample->PageForm = this;

    auto* paperBox = AddDialogControl<TGroupBox>(this, this, "PaperGroup", {8, 164, 412, 210});
    paperBox->SetCaption("Paper");
    AddDialogLabel(this, paperBox, "PaperLabel", "Si&ze:", 10, 20);
    FPaper = AddDialogControl<TComboBox>(this, paperBox, "PaperCombo", {60, 16, 300, 38});
    FPaper->SetStyle(csDropDownList);
    // An item's position in the list is its index in PaperSizes, which PaperIndex relies on; the
    // list must keep this order.
    for (const TPaperSize& p : PaperSizes()) FPaper->Items()->Add(p.Name);
    FPaper->SetEnabled((flags & PSD_DISABLEPAPER) == 0);

    auto* orientationBox = AddDialogControl<TGroupBox>(this, this, "OrientationGroup", {8, 216, 120, 296});
    orientationBox->SetCaption("Orientation");
    FPortrait = AddDialogControl<TRadioButton>(this, orientationBox, "PortraitRadio", {10, 22, 100, 40});
    FPortrait->SetCaption("P&ortrait");
    FLandscape = AddDialogControl<TRadioButton>(this, orientationBox, "LandscapeRadio", {10, 48, 100, 66});
    FLandscape->SetCaption("L&andscape");
    const bool orientation = (flags & PSD_DISABLEORIENTATION) == 0;
    FPortrait->SetEnabled(orientation);
    FLandscape->SetEnabled(orientation);

    auto* marginBox = AddDialogControl<TGroupBox>(this, this, "MarginsGroup", {128, 216, 412, 296});
    marginBox->SetCaption(measurements == pmInches ? "Margins (inches)" : "Margins (millimeters)");
    const char* sides[4] = {"Left", "Top", "Right", "Bottom"};
    const char* captions[4] = {"&Left:", "&Top:", "&Right:", "&Bottom:"};
    const int values[4] = {FRecord.Margin.Left, FRecord.Margin.Top, FRecord.Margin.Right, FRecord.Margin.Bottom};
    // The order left, top, right, bottom is shared by these arrays, FMarginEdits, Margin and
    // Validate. Side 2, the right margin, lands at column 10, row 50.
    for (int side = 0; side < 4; ++side) {
        // Left and right in the first column, top and bottom in the second.
        const int column = side % 2 == 0 ? 10 : 146, row = side < 2 ? 22 : 50;
        const std::string name = sides[side];
        AddDialogLabel(this, marginBox, name + "Label", captions[side], column, row + 4);
        FMarginEdits[side] = AddDialogControl<TEdit>(this, marginBox, name + "Edit", {column + 60, row, column + 124, row + 21});
        FMarginEdits[side]->SetText(MeasureText(values[side]));
        FMarginEdits[side]->SetEnabled((flags & PSD_DISABLEMARGINS) == 0);
        // Attached after the text is set, so filling the edit does not ask for a repaint.
        FMarginEdits[side]->OnChange = [this](TObject*) { FSample->Invalidate(); };
    }

    TButton* ok = AddDialogButton(this, this, "OKButton", "OK", {150, 304, 225, 327});
    ok->SetDefault(true);
    // Unlike Cancel, this button has no modal result of its own, so a failed check leaves the
    // dialog open.
    ok->OnClick = [this](TObject*) {
        if (Validate()) SetModalResult(mrOk);
    };
    AddDialogButton(this, this, "CancelButton", "Cancel", {231, 304, 306, 327}, mrCancel)->SetCancel(true);
    TButton* printer = AddDialogButton(this, this, "PrinterButton", "&Printer...", {312, 304, 412, 327});
    printer->SetEnabled((flags & PSD_DISABLEPRINTER) == 0);
    printer->OnClick = [this](TObject*) { PrinterClicked(); };
    if (flags & PSD_SHOWHELP)
        AddDialogButton(this, this, "HelpButton", "&Help", {8, 304, 83, 327})->OnClick = [helpContext](TObject*) {
            ShowDialogHelp(helpContext);
        };

    // Comes before the handlers below, so the first choice is shown without triggering them.
    ShowPrinterChoice();
    FPaper->OnChange = [this](TObject*) { FSample->Invalidate(); };
    FPortrait->OnClick = [this](TObject*) { FSample->Invalidate(); };
    FLandscape->OnClick = [this](TObject*) { FSample->Invalidate(); };
    // A disabled combo box cannot take the focus, so OK gets it when the paper is locked.
    SetActiveControl(FPaper->Enabled() ? static_cast<TWinControl*>(FPaper) : ok);

    // The hook is told last, when all the controls exist and hold their first values.
    if ((flags & PSD_ENABLEPAGESETUPHOOK) && FHook) {
        SetPosition(poDesigned);
        FHook(Handle(), WM_INITDIALOG, 0, 0);
    }
}

// The paper and orientation of the record's size: the paper whose size it
// is (either way round), else the printer's.
void TKELPageSetupForm::ShowPrinterChoice() {
    // A size of 11000 by 8500 matches a paper of 8500 by 11000 through the second, turned test,
    // and being wider than high it selects Landscape.
    const TPoint size = FRecord.PaperSize;
    int chosen = -1;
    bool landscape = size.x > size.y;
    for (std::size_t i = 0; i < PaperSizes().size() && chosen < 0; ++i) {
        const TPaperSize& p = PaperSizes()[i];
        const int w = KELToMeasure(p.Width, FMeasurements), h = KELToMeasure(p.Height, FMeasurements);
        // One step of difference is allowed for rounding between units: 20999 still matches a
        // paper width of 21000.
        if ((std::abs(w - size.x) <= 1 && std::abs(h - size.y) <= 1) ||
            (std::abs(h - size.x) <= 1 && std::abs(w - size.y) <= 1))
            chosen = int(i);
    }
    // No listed paper has the size, as when PrinterClicked has cleared it, so both paper and
    // orientation come from the printer.
    if (chosen < 0) {
        chosen = ::tamarin::Printer()->PaperIndex();
        landscape = ::tamarin::Printer()->Orientation() == poLandscape;
    }
    FPaper->SetItemIndex(chosen);
    (landscape ? FLandscape : FPortrait)->SetChecked(true);
}

void TKELPageSetupForm::PrinterClicked() {
    // A nonzero answer means that the hook has dealt with the button, and the printer dialog is
    // not opened.
    if ((FRecord.Flags & PSD_ENABLEPAGESETUPHOOK) && FHook &&
        FHook(Handle(), WM_COMMAND, MAKEWPARAM(PageSetupPrinterButton, 0), 0))
        return;
    TPrinterSetupDialog setup(nullptr);
    if (!setup.Execute()) return;
    // The printer's new paper and orientation show here.
    FRecord.Device = ::tamarin::Printer()->PrinterName();
    // An empty size matches no paper, which makes ShowPrinterChoice take the printer's settings.
    // The typed margins stay as they are.
    FRecord.PaperSize = {};
    ShowPrinterChoice();
    FSample->Invalidate();
}

// With nothing selected the index is -1; the first paper is used then, so the result can index
// PaperSizes.
int TKELPageSetupForm::PaperIndex() const { return std::max(0, FPaper->ItemIndex()); }

TKELPaperOrientation TKELPageSetupForm::Orientation() const {
    return FLandscape->Checked() ? poLandscape : poPortrait;
}

// The paper list gives the portrait size; Landscape swaps it, so 8500 by 11000 becomes 11000 by
// 8500.
TPoint TKELPageSetupForm::PaperSize() const {
    const TPaperSize& p = PaperSizes()[std::size_t(PaperIndex())];
    const int w = KELToMeasure(p.Width, FMeasurements), h = KELToMeasure(p.Height, FMeasurements);
    return Orientation() == poPortrait ? TPoint{w, h} : TPoint{h, w};
}

// In inches 1250 splits into 1 and 250 and, with trailing zeros dropped, reads "1.25"; 2000 reads
// "2". The sign is added at the end because dividing -250 by 1000 gives 0, which would lose it.
std::string TKELPageSetupForm::MeasureText(int value) const {
    const int decimals = DecimalsOf(FMeasurements);
    const int scale = decimals == 3 ? 1000 : 100;
    std::string text = std::to_string(std::abs(value) / scale);
    std::string fraction = std::to_string(std::abs(value) % scale);
    // Puts back the leading zeros that the number lost: 5 thousandths become "005" and so "0.005",
    // not "0.5".
    fraction.insert(0, std::size_t(decimals) - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += "." + fraction;
    return value < 0 ? "-" + text : text;
}

// A typed measure (a decimal point or comma, at most the unit's decimals)
// in the unit; nullopt for anything else or beyond 100 000 units.
std::optional<int> TKELPageSetupForm::ReadMeasure(const TEdit* edit) const {
    const std::string text = Trim(edit->Text());
    const int decimals = DecimalsOf(FMeasurements);
    // "1,25" in inches gives whole 1 and fraction 25, which is scaled to 250 for a value of 1250.
    // In millimetres the same text gives 125.
    long long whole = 0, fraction = 0;
    int digits = 0, fractionDigits = -1;
    for (char c : text) {
        // Only the first separator is taken; a second one fails the digit test below. So does a
        // minus sign, which means that a result is never negative.
        if ((c == '.' || c == ',') && fractionDigits < 0) {
            fractionDigits = 0;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        if (fractionDigits >= 0) {
            if (++fractionDigits > decimals) return std::nullopt;
            fraction = fraction * 10 + (c - '0');
        } else {
            // Six digits, leading zeros included, keep the sums far from overflow; the real limit
            // is tested at the end.
            if (++digits > 6) return std::nullopt;
            whole = whole * 10 + (c - '0');
        }
    }
    // Rejects an empty text and a lone separator, but accepts ".5" and "5.".
    if (digits == 0 && fractionDigits <= 0) return std::nullopt;
    for (int i = std::max(0, fractionDigits); i < decimals; ++i) fraction *= 10;
    const long long value = whole * (decimals == 3 ? 1000 : 100) + fraction;
    // The limit comes to 100 inches or 1000 millimetres.
    if (value > 100000) return std::nullopt;
    return int(value);
}

TRect TKELPageSetupForm::Margin() const {
    int v[4];
    const int fallback[4] = {FRecord.Margin.Left, FRecord.Margin.Top, FRecord.Margin.Right, FRecord.Margin.Bottom};
    // While an edit holds text that is no measure, the record's margin stands in for it, so the
    // sample can still be drawn during typing.
    for (int side = 0; side < 4; ++side) v[side] = ReadMeasure(FMarginEdits[side]).value_or(fallback[side]);
    return {v[0], v[1], v[2], v[3]};
}

// The edits are checked first, so that Margin below returns only typed values and none of the
// record's. The first failing check warns, moves the focus and ends the validation.
bool TKELPageSetupForm::Validate() {
    for (int side = 0; side < 4; ++side)
        if (!ReadMeasure(FMarginEdits[side])) {
            DialogWarning("Enter a number for the margin.");
            FMarginEdits[side]->SetFocus();
            return false;
        }
    const TRect m = Margin(), least = FRecord.MinMargin;
    const TPoint size = PaperSize();
    // Margins that just meet are refused too: 4250 and 4250 on a width of 8500 leave nothing to
    // print on.
    if (m.Left + m.Right >= size.x || m.Top + m.Bottom >= size.y) {
        DialogWarning("The margins overlap or are off the paper.\nEnter new margins.");
        FMarginEdits[0]->SetFocus();
        return false;
    }
    if (m.Left < least.Left || m.Top < least.Top || m.Right < least.Right || m.Bottom < least.Bottom) {
        // Names the largest of the four minimums, one number that is enough for every side.
        DialogWarning("Some margins are smaller than the printer can print.\nEnter margins of at least " +
                      MeasureText(std::max({least.Left, least.Top, least.Right, least.Bottom})) + ".");
        FMarginEdits[0]->SetFocus();
        return false;
    }
    return true;
}

TRect TKELPageSetupForm::PartRect(TKELPaintWhat part) const {
    const TPoint size = PaperSize();
    // This leaves 185 by 135 pixels. Paper of 8500 by 11000 is limited by its height, 135 / 11000,
    // and becomes 104 by 135 pixels, placed at 48, 7. A margin of 1000 then takes 12 pixels.
    const int roomW = SampleWidth - 12 - ShadowOffset, roomH = SampleHeight - 12 - ShadowOffset;
    // The page scaled into the sample, keeping its shape.
    const double scale = std::min(double(roomW) / std::max(1, size.x), double(roomH) / std::max(1, size.y));
    const int w = std::max(1, int(std::lround(size.x * scale))), h = std::max(1, int(std::lround(size.y * scale)));
    const TRect page{(SampleWidth - w) / 2, (SampleHeight - h) / 2, (SampleWidth - w) / 2 + w, (SampleHeight - h) / 2 + h};
    auto scaled = [&](int v) { return int(std::lround(v * scale)); };
    const TRect least = FRecord.MinMargin, m = Margin();
    const TRect marginRect = Inset(page, scaled(m.Left), scaled(m.Top), scaled(m.Right), scaled(m.Bottom));
    const bool envelope = PaperSizes()[std::size_t(PaperIndex())].Envelope;
    switch (part) {
        case pwFullPage: return page;
        case pwMinimumMargins:
            return Inset(page, scaled(least.Left), scaled(least.Top), scaled(least.Right), scaled(least.Bottom));
        case pwMargins: return marginRect;
        case pwGreekText:
            // An envelope's address sits in the middle of its face.
            return envelope ? Inset(marginRect, marginRect.Width() * 2 / 5, marginRect.Height() / 3, 0, 0) : marginRect;
        case pwEnvStamp: {
            if (!envelope) return {};
            // A fifth of the page's shorter side, but at least 4 pixels: a page of 185 by 84 gets
            // a stamp of 16, set in the top right corner inside the margins.
            const int side = std::max(4, std::min(page.Width(), page.Height()) / 5);
            return {marginRect.Right - side, marginRect.Top, marginRect.Right, marginRect.Top + side};
        }
        case pwYAFullPage:
            // Other papers have no such part and get an empty rectangle. On an envelope it is a
            // third of the width and a quarter of the height inside the margins, at their top
            // left.
            if (!envelope) return {};
            return {marginRect.Left, marginRect.Top, marginRect.Left + marginRect.Width() / 3,
                    marginRect.Top + marginRect.Height() / 4};
    }
    return {};
}

void TKELPageSetupForm::PaintSample(TCanvas* canvas) {
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(FSample->ClientRect());
    const DWORD flags = FRecord.Flags;
    // Needs both the flag and a hook; with either one missing the default painting is used
    // throughout.
    const bool hooked = (flags & PSD_ENABLEPAGEPAINTHOOK) && FHook;
    const TPaperSize& paper = PaperSizes()[std::size_t(PaperIndex())];
    if (hooked) {
        const WORD kind = WORD(1 | PSD_PAGE_HPPCL | (Orientation() == poPortrait ? PSD_PAGE_PORTRAIT : 0) |
                               (paper.Envelope ? PSD_PAGE_ENVELOPE : 0));
        // The hook gets a copy carrying the choices now in the controls. What it changes there
        // does not reach FRecord.
        TPageSetupRecord current = FRecord;
        current.PaperSize = PaperSize();
        current.Margin = Margin();
        // A nonzero answer ends the painting here, with only the background drawn by the form.
        if (FHook(Handle(), WM_PSD_PAGESETUPDLG, MAKEWPARAM(paper.Code, kind), LPARAM(&current))) return;
    }
    if (flags & PSD_DISABLEPAGEPAINTING) {
        PaintDefaultPart(canvas, pwFullPage, PartRect(pwFullPage));
        return;
    }
    // The full page must come first, as its white face would cover the other parts. Each part's
    // enum value is added to WM_PSD_FULLPAGERECT to form its message, so the enum must keep the
    // order of the messages.
    for (TKELPaintWhat part : {pwFullPage, pwMinimumMargins, pwMargins, pwGreekText, pwEnvStamp, pwYAFullPage}) {
        if ((part == pwEnvStamp || part == pwYAFullPage) && !paper.Envelope) continue;
        // A variable, because the hook gets its address: if the hook changes the rectangle but
        // returns 0, the default part is drawn in the changed one.
        TRect r = PartRect(part);
        // The hook draws on the raw handle, so the canvas is refreshed on both sides of the call
        // to keep its pen and brush apart from the hook's.
        canvas->Refresh();
        if (hooked && FHook(Handle(), WM_PSD_FULLPAGERECT + UINT(part), WPARAM(canvas->Handle()), LPARAM(&r))) continue;
        canvas->Refresh();
        PaintDefaultPart(canvas, part, r);
    }
}

void TKELPageSetupForm::PaintDefaultPart(TCanvas* canvas, TKELPaintWhat part, const TRect& r) {
    // The margins part leaves a dotted pen behind, so every part starts from a solid one.
    canvas->Pen()->SetStyle(psSolid);
    canvas->Pen()->SetWidth(1);
    switch (part) {
        case pwFullPage:
            canvas->Brush()->SetColor(clGray);
            canvas->Pen()->SetColor(clGray);
            // The shadow goes first; the page drawn over it leaves only a strip of ShadowOffset
            // pixels at the right and bottom.
            canvas->Rectangle(r.Left + ShadowOffset, r.Top + ShadowOffset, r.Right + ShadowOffset, r.Bottom + ShadowOffset);
            canvas->Brush()->SetColor(clWhite);
            canvas->Pen()->SetColor(clBlack);
            canvas->Rectangle(r);
            break;
        case pwMinimumMargins: break;  // the printable area shows no line of its own
        case pwMargins:
            // A clear brush keeps the inside of the frame from painting over the page. It is set
            // back to solid for the parts that follow.
            canvas->Brush()->SetStyle(bsClear);
            canvas->Pen()->SetColor(clGray);
            canvas->Pen()->SetStyle(psDot);
            canvas->Rectangle(r);
            canvas->Brush()->SetStyle(bsSolid);
            break;
        case pwGreekText: {
            // Lines of grey "text", one every three pixels, a paragraph's last
            // line shorter.
            canvas->Brush()->SetColor(clSilver);
            int line = 0;
            for (int y = r.Top + 2; y + 1 < r.Bottom - 1; y += 3, ++line) {
                // Every sixth line is the short one: with a width of 52 it gets 50 * 3 / 5 = 30
                // pixels instead of 50.
                const int right = line % 6 == 5 ? r.Left + 1 + (r.Width() - 2) * 3 / 5 : r.Right - 1;
                if (line % 6 == 5) y += 2;
                // A rectangle too narrow for text draws no lines.
                if (right > r.Left + 1) canvas->FillRect({r.Left + 1, y, right, y + 1});
            }
            break;
        }
        case pwEnvStamp:
            canvas->Brush()->SetColor(clWhite);
            canvas->Pen()->SetColor(clGray);
            canvas->Rectangle(r);
            canvas->MoveTo(r.Left, r.Top);
            // Right and bottom lie just outside the rectangle, so the stroke aims one pixel
            // inside.
            canvas->LineTo(r.Right - 1, r.Bottom - 1);
            break;
        case pwYAFullPage:
            canvas->Brush()->SetColor(clSilver);
            for (int y = r.Top + 1; y + 1 < r.Bottom; y += 3) canvas->FillRect({r.Left, y, r.Right, y + 1});
            break;
    }
}

// Both classes are registered without published properties of their own.
TAMARIN_REGISTER_CLASS(TKELPageSample) {}
TAMARIN_REGISTER_CLASS(TKELPageSetupForm) {}

}  // namespace tamarin

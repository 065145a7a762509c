/*
 * Draws the clock in two steps that share FShown, the record of the digit pairs now on screen.
 * Paint lays down the face, background, bevels and separators, draws no digits and empties FShown.
 * Tick, called by the timer, then draws each pair that differs from FShown and records it there. A
 * repaint therefore gets its digits back at a later tick, and setters need only invalidate, or
 * remake the window where its creation matters.
 */
#include "controls/KELTClock.h"

#include <cstdint>

#include "controls/KELInitialFrames.h"
#include "host/core/DateUtils.h"
#include "host/gdi/Arithmetic.h"
#include "host/gdi/Text.h"
#include "render/KELIndicators.h"

namespace tamarin {

// The defaults given here repeat the initial values of the fields in the class, so a change to one
// needs the same change to the other.
TAMARIN_REGISTER_CLASS(TKELClock) {
    published.add("DisplayType", &TKELClock::DisplayType, &TKELClock::SetDisplayType).Default(dtTime);
    published.add("BackColor", &TKELClock::BackColor, &TKELClock::SetBackColor).Default(clTeal);
    published.add("DigitColor", &TKELClock::DigitColor, &TKELClock::SetDigitColor).Default(clYellow);
    published.add("DigitShadowColor", &TKELClock::DigitShadowColor, &TKELClock::SetDigitShadowColor)
        .Default(clBlack);
    published.add("DialogFrame", &TKELClock::DialogFrame, &TKELClock::SetDialogFrame).Default(false);
    published.add("FrameBackground", &TKELClock::FrameBackground, &TKELClock::SetFrameBackground);
    published.add("BevelInner", &TKELClock::BevelInner, &TKELClock::SetBevelInner);
    published.add("BevelOuter", &TKELClock::BevelOuter, &TKELClock::SetBevelOuter);
    published.add("Borderwidth", &TKELClock::Borderwidth, &TKELClock::SetBorderwidth).Default(4);
    published.promote({"Enabled", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint",
                       "TabOrder", "TabStop", "Visible", "OnClick", "OnDblClick", "OnEnter",
                       "OnExit", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize"});
    published.add("About", &TKELClock::About);
}

namespace {

// x offsets of the three pairs from the display's origin.
constexpr int kPairX[3] = {0, 24, 48};

// Returns exactly two characters, which DrawPair relies on when it indexes both: 7 gives "07", and
// a longer number keeps its last two digits, so 123 gives "23".
std::string TwoDigits(unsigned value) {
    std::string s = std::to_string(value);
    if (s.size() > 2) s = s.substr(s.size() - 2);
    while (s.size() < 2) s.insert(s.begin(), '0');
    return s;
}

}  // namespace

TKELClock::TKELClock(TComponent* AOwner)
    : TKELCustomControl(AOwner),
      FBevelInner(std::make_unique<TKELLoweredFrame>(this)),
      FBevelOuter(std::make_unique<TKELFrame>(this)),
      FTimer(std::make_unique<TKELTimer32>(nullptr)) {
    SetParentColor(false);
    SetColor(clBtnFace);
    SetBounds(Left(), Top(), 185, 41);
    // The handler captures this, so the timer must not outlive the clock; it is set before the
    // timer is enabled.
    FTimer->OnTimer = [this](TObject* Sender) { Tick(Sender); };
    FTimer->SetInterval(100);
    FTimer->SetEnabled(true);
}

TKELClock::~TKELClock() {
    FTimer.reset();  // no tick reaches a clock on its way out
    BeginDestroy();
    FFrameBackground.Set(nullptr);
}

// The dialog border is a window style that CreateParams sets, and it takes effect only when a
// window is created. Without a window there is nothing to rebuild, and the style is picked up when
// one is made.
void TKELClock::Recreate() {
    if (HandleAllocated()) RecreateWnd();
    else Invalidate();
}

// A repaint is enough: Paint draws the separator of the new type and empties FShown, so all three
// pairs are drawn afresh.
void TKELClock::SetDisplayType(TKELDateTime Value) {
    FDisplayType = Value;
    Invalidate();
}

// Tick compares texts, not colours, so without the repaint the unchanged pairs would stay on the
// old colour.
void TKELClock::SetBackColor(TColor Value) {
    FBackColor = Value;
    Invalidate();
}

void TKELClock::SetDigitColor(TColor Value) {
    FDigitColor = Value;
    Invalidate();
}

void TKELClock::SetDigitShadowColor(TColor Value) {
    FDigitShadowColor = Value;
    Invalidate();
}

void TKELClock::SetDialogFrame(bool Value) {
    FDialogFrame = Value;
    if (Value) SetText("Clock");
    Recreate();
}

void TKELClock::SetFrameBackground(TKELBackground* Value) {
    FFrameBackground.Set(Value);
    Recreate();
}

// The clock keeps its own frame object and assigns from Value, so it never holds the caller's
// pointer.
void TKELClock::SetBevelInner(TKELFrame* Value) {
    FBevelInner->Assign(Value);
    Invalidate();
}

void TKELClock::SetBevelOuter(TKELFrame* Value) {
    FBevelOuter->Assign(Value);
    Invalidate();
}

// A negative width is ignored. The border limits both the area for aligned children and the
// display rectangle, hence the realignment as well as the repaint.
void TKELClock::SetBorderwidth(int Value) {
    if (Value < 0) return;
    FBorderwidth = ClampSize(Value);
    Realign();
    Invalidate();
}

void TKELClock::AlignControls(TControl* AControl, TRect& rect) {
    rect = RectInset(rect, FBorderwidth);
    inherited::AlignControls(AControl, rect);
}

// Drops the link when the linked background goes away, so that Paint does not draw with a dead
// object. A clock that is itself being destroyed asks for no repaint.
void TKELClock::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (!FFrameBackground.Removed(AComponent, Operation)) return;
    FFrameBackground.Set(nullptr);
    if (!Destroying()) Invalidate();
}

void TKELClock::CreateParams(TCreateParams& Params) {
    inherited::CreateParams(Params);
    if (FDialogFrame) {
        Params.Style |= WS_DLGFRAME;
        Params.Caption = "Clock";
    }
}

// OnClick runs first and so still sees the old display type.
void TKELClock::Click() {
    inherited::Click();
    FDisplayType = FDisplayType == dtTime ? dtDate : dtTime;
    Recreate();
}

std::array<std::string, 3> TKELClock::CurrentPairs() const {
    std::uint16_t a = 0, b = 0, c = 0, ms = 0;
    if (FDisplayType == dtTime) {
        DecodeTime(Now(), a, b, c, ms);
        return {TwoDigits(a), TwoDigits(b), TwoDigits(c)};
    }
    // The year lands in c and the day in a, which yields day, month, year: 14 March 2025 becomes
    // "14", "03", "25".
    DecodeDate(Date(), c, b, a);  // year, month, day
    return {TwoDigits(a), TwoDigits(b), TwoDigits(c % 100)};
}

// Digit by digit: the number routine's leading zero at row 20 (a clock 50
// or 51 pixels high) would turn every pair into three overlapping digits.
void TKELClock::DrawPair(int index, const std::string& text, TColor First, TColor Second) {
    // The pairs span 48 + 16 = 64 pixels, so starting 32 left of the middle centres them. At a
    // width of 200, x0 is 68 and the second pair has its digits at 92 and 100.
    const int x0 = int(Round(Width() * 0.5 - 32)), y0 = int(Round(Height() * 0.5 - 5));
    for (int i = 0; i < 2; ++i)
        KELDrawDigit(Canvas(), x0 + kPairX[index] + 8 * i, y0, text[std::size_t(i)] - '0', First, Second);
}

void TKELClock::Tick(TObject*) {
    const std::array<std::string, 3> pairs = CurrentPairs();
    if (!KELCanPaintAtOnce(this)) {
        // FShown is left as it is, so the pairs still count as changed at the next tick.
        if (pairs != FShown) Invalidate();
        return;
    }
    for (int i = 0; i < 3; ++i) {
        const std::size_t k = std::size_t(i);
        if (pairs[k] == FShown[k]) continue;
        // Drawing the old digits again in the background colour erases them; otherwise their
        // segments would show through the new ones. After a repaint the old text is empty and has
        // no digits to index.
        if (!FShown[k].empty()) DrawPair(i, FShown[k], FBackColor, FBackColor);
        DrawPair(i, pairs[k], FDigitColor, FDigitShadowColor);
        FShown[k] = pairs[k];
    }
}

void TKELClock::PaintPanel() {
    TCanvas* canvas = Canvas();
    TRect r{0, 0, Width(), Height()};
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(r);
    Frame3D(canvas, r, clBtnHighlight, clBtnShadow, 1);
    const std::string caption = Caption();
    if (!caption.empty()) {
        canvas->SetFont(Font());
        // A clear brush keeps the caption from painting a box over the face.
        canvas->Brush()->SetStyle(bsClear);
        canvas->TextRect(r, caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        canvas->Brush()->SetStyle(bsSolid);
    }
}

void TKELClock::Paint() {
    // The drawing below covers the digits. If FShown kept its texts, Tick would find nothing
    // changed and leave the display blank.
    FShown = {};
    PaintPanel();
    TCanvas* canvas = Canvas();
    const int dialogFrameGap = FDialogFrame ? 4 : 0;
    const int separatorX = int(Round(Width() * 0.5 - 30)), separatorY = int(Round(Height() * 0.5 - 3));
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(FBackColor);
    canvas->Pen()->SetColor(FBackColor);
    // Comes before the display rectangle, which covers its middle and leaves it visible in the
    // ring.
    if (TKELBackground* back = FFrameBackground.Get()) back->Draw(canvas->Handle(), Width(), Height(), true);
    TRect outer{0, 0, Width(), Height()};
    FBevelOuter->Draw(canvas->Handle(), outer);
    const int inset = FBevelOuter->FrameWidth() + FBorderwidth;
    // With an outer bevel 2 wide and a border of 4, inset is 6: a 185 by 41 clock gets a display
    // from (6, 6) to (179, 35), or to (175, 31) with the dialog frame.
    TRect display{inset, inset, Width() - inset - dialogFrameGap, Height() - inset - dialogFrameGap};
    canvas->Brush()->SetColor(FBackColor);
    canvas->Pen()->SetColor(FBackColor);
    canvas->Rectangle(display);
    FBevelInner->Draw(canvas->Handle(), display);
    canvas->Font()->SetName("MS Sans Serif");
    // Transparent, so that the second copy leaves the shadow beside it.
    canvas->Brush()->SetStyle(bsClear);
    const std::string separator(1, FDisplayType == dtTime ? TimeSeparator : '-');
    canvas->Font()->SetColor(FDigitShadowColor);
    // The separators sit in the gaps between pairs: at a width of 200, separatorX is 70 and the
    // coloured copies start at 85 and 109, just past pairs that end at 84 and 108.
    canvas->TextOut(separatorX + 16, separatorY - 4, separator);
    canvas->TextOut(separatorX + 40, separatorY - 4, separator);
    canvas->Font()->SetColor(FDigitColor);
    canvas->TextOut(separatorX + 15, separatorY - 5, separator);
    canvas->TextOut(separatorX + 39, separatorY - 5, separator);
}

}  // namespace tamarin

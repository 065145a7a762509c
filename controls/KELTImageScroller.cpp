/*
 * Scrolls a strip of pixels endlessly across the control. The strip is either the bitmap tiled to
 * cover the control or a picture of the text drawn with Font3D, and FImageMode and FTextMode tell
 * which one FStrip holds. Each timer tick moves the offset of the scroll direction by one step,
 * wraps it at the strip's size and paints at once. Paint first rebuilds a strip that is of the
 * wrong kind or too small, then copies the visible part, in two pieces where it runs over the
 * strip's end. Setters leave the building to Loaded while a form file is being read.
 */
#include "controls/KELTImageScroller.h"

#include <algorithm>
#include <string>

#include "host/gdi/Blit.h"
#include "host/gdi/Text.h"

namespace tamarin {

// The defaults repeat the members' initial values and the 100 by 100 bounds set in the
// constructor, so a change to one side needs the same change on the other.
TAMARIN_REGISTER_CLASS(TKELImageScroller) {
    published.redeclare("Width").Default(100);
    published.redeclare("Height").Default(100);
    published.promote({"Color", "ParentColor", "Font"});
    published.add("Scrolling", &TKELImageScroller::Scrolling, &TKELImageScroller::SetScrolling).Default(false);
    published.promote({"Text"});
    published.add("Bitmap", &TKELImageScroller::Bitmap, &TKELImageScroller::SetBitmap);
    published.add("AutoSize", &TKELImageScroller::AutoSize, &TKELImageScroller::SetAutoSize).Default(false);
    published.add("ScrollDirection", &TKELImageScroller::ScrollDirection, &TKELImageScroller::SetScrollDirection)
        .Default(kHorizontal);
    published.add("ScrollInterval", &TKELImageScroller::ScrollInterval, &TKELImageScroller::SetScrollInterval)
        .Default(50);
    published.add("ScrollStep", &TKELImageScroller::ScrollStep, &TKELImageScroller::SetScrollStep).Default(1);
    published.add("ScrollInverse", &TKELImageScroller::ScrollInverse, &TKELImageScroller::SetScrollInverse)
        .Default(false);
    published.add("Font3D", &TKELImageScroller::Font3D, &TKELImageScroller::SetFont3D);
    published.add("ParentCenter", &TKELImageScroller::ParentCenter, &TKELImageScroller::SetParentCenter)
        .Default(false);
    published.add("Pause", &TKELImageScroller::Pause, &TKELImageScroller::SetPause).Default(false);
    published.add("TextWindowLeft", &TKELImageScroller::TextWindowLeft, &TKELImageScroller::SetTextWindowLeft)
        .Default(10);
    published.add("TextWindowTop", &TKELImageScroller::TextWindowTop, &TKELImageScroller::SetTextWindowTop)
        .Default(10);
    published.add("TextToCenter", &TKELImageScroller::TextToCenter, &TKELImageScroller::SetTextToCenter)
        .Default(true);
    published.promote({"Align", "Visible", "ShowHint", "ParentShowHint", "PopupMenu"});
    published.add("About", &TKELImageScroller::About);
    published.promote({"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown",
                       "OnMouseMove", "OnMouseUp", "OnStartDrag"});
}

namespace {

// The offset one step on, kept in 0..wrap-1; without a strip to wrap
// around it stays at 0. Any step, of either sign and any size, costs the same.
int Advance(int offset, int step, bool inverse, int wrap) {
    // The sum is made in 64 bits, so neither negating the step nor adding it can overflow. The
    // remainder of a negative number is negative or zero in C++, hence the correction: offset 5,
    // step 10, inverse, wrap 100 gives -5, which becomes 95.
    if (wrap <= 0) return 0;
    const std::int64_t moved = std::int64_t(offset) + (inverse ? -std::int64_t(step) : std::int64_t(step));
    std::int64_t r = moved % wrap;
    if (r < 0) r += wrap;
    return int(r);
}

// Brings an offset back into range after the strip has changed size: 150 on a strip of 100 becomes
// 50.
int Wrapped(int offset, int wrap) { return Advance(offset, 0, false, wrap); }

}  // namespace

TKELImageScroller::TKELImageScroller(TComponent* AOwner)
    : TKELGraphicControl(AOwner),
      FFont3D(std::make_unique<TKELFont3D>(this)),
      FBitmap(std::make_unique<TBitmap>()),
      FTextPicture(std::make_unique<TBitmap>()),
      FTimer(std::make_unique<TKELTimer32>(nullptr)),
      FStrip(std::make_unique<TBitmap>()) {
    FControlStyle.Include(csFramed).Include(csOpaque);
    FTimer->SetEnabled(false);
    FTimer->SetInterval(std::uint16_t(FScrollInterval));
    FTimer->OnTimer = [this](TObject* Sender) { ScrollTick(Sender); };
    FBitmap->OnChange = [this](TObject*) {
        // Loaded builds the strip once all properties are in. An emptied bitmap only clears
        // FImageMode here, and the next Paint goes over to the text if there is one.
        if (Loading()) return;
        BuildImageStrip();
        Invalidate();
    };
    SetBounds(Left(), Top(), 100, 100);
}

TKELImageScroller::~TKELImageScroller() {
    FTimer.reset();  // no tick reaches a scroller on its way out
    BeginDestroy();
    // The handler uses FStrip, which is destroyed before FBitmap because members go in reverse
    // order of declaration, so it is detached first.
    FBitmap->OnChange = nullptr;
}

// Hands Paint over to be run for this tick, where the property setters only invalidate.
void TKELImageScroller::ShowChange() {
    KELPaintAtOnce(this, static_cast<TControlCanvas*>(Canvas()), [this] { Paint(); });
}

void TKELImageScroller::SetScrolling(bool Value) {
    if (Value == FScrolling) return;
    FScrolling = Value;
    FTimer->SetEnabled(Value);
}

void TKELImageScroller::SetPause(bool Value) {
    if (Value == FPause) return;
    FPause = Value;
    FTimer->SetEnabled(!Value);
}

void TKELImageScroller::SetBitmap(TBitmap* Value) {
    FBitmap->Assign(Value);  // its OnChange lays out the tiles and repaints
}

void TKELImageScroller::SetAutoSize(bool Value) {
    if (Value == FAutoSize) return;
    FAutoSize = Value;
    // The strip builder is also what applies the bitmap's size to the control. Turning AutoSize
    // off leaves the size as it is.
    if (!Loading()) BuildImageStrip();
    Invalidate();
}

void TKELImageScroller::SetScrollDirection(TKELKind Value) {
    if (Value == FScrollDirection) return;
    FScrollDirection = Value;
    // Paint splits its copy only along the scroll direction. An offset left on the other axis
    // would make it read past the strip: with 40 on a strip and control both 100 high, it would
    // ask for rows 40 to 139.
    FOffsetX = FOffsetY = 0;
    Invalidate();
}

void TKELImageScroller::SetScrollInterval(int Value) {
    // The timer takes 16 bits, so 65536 would reach it as 0. The check comes before the store,
    // which keeps the old interval when it throws.
    if (Value < 0 || Value > 65535) throw ERangeError("Range check error: ScrollInterval " + std::to_string(Value));
    if (Value == FScrollInterval) return;
    FScrollInterval = Value;
    FTimer->SetInterval(std::uint16_t(Value));
}

void TKELImageScroller::SetFont3D(TKELFont3D* Value) {
    FFont3D->Assign(Value);
    if (!Loading()) BuildTextPicture();
    Invalidate();
}

void TKELImageScroller::SetParentCenter(bool Value) {
    if (Value == FParentCenter) return;
    FParentCenter = Value;
    TWinControl* parent = Parent();
    // Without a parent only the flag is stored.
    if (!Value || !parent) return;
    const int pw = parent->ClientWidth(), ph = parent->ClientHeight();
    int left = Left(), top = Top();
    // Each axis is centred by itself: a parent 300 wide and a control 100 wide give a left of 100.
    // Where the parent is the smaller one, the position on that axis stays.
    if (pw >= Width()) left = (pw - Width()) / 2;
    if (ph >= Height()) top = (ph - Height()) / 2;
    SetBounds(left, top, Width(), Height());
}

// While a form file is read the text window is only stored: the file's
// TextToCenter (written after it) decides, and Loaded centres again.
void TKELImageScroller::SetTextWindow(int& field, int Value) {
    if (Value == field || Value < 0) return;
    field = Value;
    if (Loading()) return;
    FTextToCenter = false;
    BuildTextPicture();
    Invalidate();
}

void TKELImageScroller::SetTextWindowLeft(int Value) { SetTextWindow(FTextWindowLeft, Value); }
void TKELImageScroller::SetTextWindowTop(int Value) { SetTextWindow(FTextWindowTop, Value); }

void TKELImageScroller::SetTextToCenter(bool Value) {
    FTextToCenter = Value;
    // No repaint is needed, as the text picture is drawn centred whatever the text window says.
    if (Value && !Loading()) CenterText();
}

void TKELImageScroller::CenterText() {
    if (Text().empty()) return;
    // A one-pixel bitmap serves only to lend a canvas for measuring in the control's font. A text
    // 60 wide in a control 100 wide gives a left of 20; a text larger than the control keeps the
    // old value on that axis.
    TBitmap measure(1, 1);
    measure.Canvas()->SetFont(Font());
    const TSize size = measure.Canvas()->TextExtent(Text());
    if (Width() >= size.cx) FTextWindowLeft = (Width() - size.cx) / 2;
    if (Height() >= size.cy) FTextWindowTop = (Height() - size.cy) / 2;
}

void TKELImageScroller::BuildTextPicture() {
    FTextPicture->SetSize(Width(), Height());
    TCanvas* c = FTextPicture->Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    const TRect r{0, 0, Width(), Height()};
    c->FillRect(r);
    FFont3D->Write(Font(), c->Handle(), r, Text(), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // With nothing to show, the strip, the modes and the wrap sizes stay as they were.
    if (FTextPicture->Empty() || Text().empty()) return;
    // The strip now holds text even if a bitmap is set; Paint sees FImageMode false and lays the
    // tiles out again, which is how the bitmap keeps its precedence.
    FTextMode = true;
    FImageMode = false;
    FStrip->Assign(FTextPicture.get());
    FWrapWidth = FStrip->Width();
    FWrapHeight = FStrip->Height();
    FOffsetX = Wrapped(FOffsetX, FWrapWidth);
    FOffsetY = Wrapped(FOffsetY, FWrapHeight);
}

// The bitmap tiled until the strip covers the control, at least one tile
// each way.
void TKELImageScroller::BuildImageStrip() {
    if (FBitmap->Empty()) {
        FImageMode = false;
        return;
    }
    FImageMode = true;
    FTextMode = false;
    const int bw = FBitmap->Width(), bh = FBitmap->Height();
    // Must come before the tiles are counted, since the counts use the control's new size.
    if (FAutoSize && Align() == alNone) SetBounds(Left(), Top(), bw, bh);
    // Rounded up: a control 100 wide and a bitmap 30 wide need 4 columns, a strip of 120. The
    // minimum of 1 keeps the strip from vanishing when the control has no width.
    const int columns = std::max(1, (Width() + bw - 1) / bw);
    const int rows = std::max(1, (Height() + bh - 1) / bh);
    FStrip->SetSize(columns * bw, rows * bh);
    HDC strip = FStrip->Canvas()->Handle();
    HDC tile = FBitmap->Canvas()->Handle();
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            BitBlt(strip, column * bw, row * bh, bw, bh, tile, 0, 0, SRCCOPY);
    FWrapWidth = FStrip->Width();
    FWrapHeight = FStrip->Height();
    FOffsetX = Wrapped(FOffsetX, FWrapWidth);
    FOffsetY = Wrapped(FOffsetY, FWrapHeight);
}

void TKELImageScroller::ScrollTick(TObject*) {
    if (!HasContent()) return;
    if (FScrollDirection == kHorizontal) FOffsetX = Advance(FOffsetX, FScrollStep, FScrollInverse, FWrapWidth);
    else FOffsetY = Advance(FOffsetY, FScrollStep, FScrollInverse, FWrapHeight);
    ShowChange();
}

void TKELImageScroller::Loaded() {
    inherited::Loaded();
    if (!Text().empty()) {
        // The text goes first and the bitmap second, so that the strip ends up holding the bitmap
        // when both are set.
        if (FTextToCenter) CenterText();
        BuildTextPicture();
    }
    if (!FBitmap->Empty()) BuildImageStrip();
}

void TKELImageScroller::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case CM_FONTCHANGED:
        case CM_TEXTCHANGED:
            // The text window follows the text it centres, as Loaded would place it.
            if (FTextToCenter && !Loading()) CenterText();
            [[fallthrough]];
        case CM_COLORCHANGED:
            // The colour is painted into the text picture as its ground, so a new colour needs a
            // new picture just as a new font or text does.
            if (!Loading()) BuildTextPicture();
            Invalidate();
            break;
        default: break;
    }
    inherited::Dispatch(Message);
}

void TKELImageScroller::Paint() {
    if (!HasContent()) return;
    const bool bitmapEmpty = FBitmap->Empty();
    const bool stripShort = FStrip->Width() < Width() || FStrip->Height() < Height();
    // Text is built when it is not yet in the strip and no bitmap outranks it, when the control
    // has outgrown the text strip, and on every paint in the designer.
    if (!Text().empty() && ((!FTextMode && bitmapEmpty) || Designing() || (FTextMode && stripShort))) {
        if (FTextToCenter) CenterText();
        BuildTextPicture();
    }
    if (!bitmapEmpty && (!FImageMode || Designing() || stripShort)) BuildImageStrip();
    // Sizes are read only now, because a rebuild may have changed the strip and, through AutoSize,
    // the control.
    const int sw = FStrip->Width(), sh = FStrip->Height();
    const int w = Width(), h = Height();
    if (sw <= 0 || sh <= 0 || w <= 0 || h <= 0) return;
    const int x = Wrapped(FOffsetX, sw), y = Wrapped(FOffsetY, sh);
    TBitmap picture(w, h);
    HDC p = picture.Canvas()->Handle();
    HDC s = FStrip->Canvas()->Handle();
    // The strip ends inside the control, so its start follows: strip 120, offset 50 and control
    // 100 give 70 columns from 50 on, then 30 from column 0. Two pieces are enough because the
    // strip is at least as wide as the control.
    if (FScrollDirection == kHorizontal && sw - x < w) {
        BitBlt(p, 0, 0, sw - x, h, s, x, 0, SRCCOPY);
        BitBlt(p, sw - x, 0, w - (sw - x), h, s, 0, 0, SRCCOPY);
    } else if (FScrollDirection == kVertical && sh - y < h) {
        BitBlt(p, 0, 0, w, sh - y, s, 0, y, SRCCOPY);
        BitBlt(p, 0, sh - y, w, h - (sh - y), s, 0, 0, SRCCOPY);
    } else {
        BitBlt(p, 0, 0, w, h, s, x, y, SRCCOPY);
    }
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetStyle(bsClear);
    // The pieces were joined off screen and arrive in one copy, so no half-drawn step shows.
    BitBlt(canvas->Handle(), 0, 0, w, h, p, 0, 0, SRCCOPY);
}

}  // namespace tamarin

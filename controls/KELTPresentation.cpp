/*
 * Shows slides one after another, each brought in by its own transition. A timer, whose Tag holds
 * the index of the slide due next, calls TimerTick; DoOneSlide then has SlidePicture compose the
 * slide off screen and plays the effect onto the control. Transitions and event handlers run other
 * code that may free the presentation in the middle of a tick, so the shared FAlive flag outlives
 * it and is tested before members are used again. LoopSlides and Stop just switch the timer, so a
 * stopped show goes on from where Tag stands.
 */
#include "controls/KELTPresentation.h"

#include <string>

#include "host/core/Clock.h"
#include "host/gdi/Arithmetic.h"
#include "host/gdi/Gdi.h"
#include "host/gdi/Text.h"
#include "host/vcl/Application.h"

namespace tamarin {

// ---- TKELSlide -----------------------------------------------------------------

TAMARIN_REGISTER_CLASS(TKELSlide) {
    published.add("Bitmap", &TKELSlide::Bitmap, &TKELSlide::SetBitmap);
    published.add("Style", &TKELSlide::Style, &TKELSlide::SetStyle);
    published.add("Effect", &TKELSlide::Effect, &TKELSlide::SetEffect);
    published.add("Text", &TKELSlide::Text, &TKELSlide::SetText);
    published.add("ID", &TKELSlide::ID, &TKELSlide::SetID);
}

TKELSlide::TKELSlide(TCollection* Collection) : TCollectionItem(Collection), FBitmap(std::make_unique<TBitmap>()) {}

TKELSlide::~TKELSlide() = default;

void TKELSlide::SetBitmap(TBitmap* Value) {
    FBitmap->Assign(Value);  // nullptr empties it, itself leaves it
}

// The bitmap is copied, not shared, and the ID goes along with the rest, which Move has to allow
// for. Sources of another class are left to the inherited method.
void TKELSlide::Assign(TPersistent* Source) {
    if (auto* other = dynamic_cast<TKELSlide*>(Source)) {
        if (other == this) return;
        FBitmap->Assign(other->FBitmap.get());
        FStyle = other->FStyle;
        FEffect = other->FEffect;
        FText = other->FText;
        FID = other->FID;
        return;
    }
    inherited::Assign(Source);
}

std::string TKELSlide::DisplayName() const { return FID.empty() ? inherited::DisplayName() : FID; }

// ---- TKELSlides ----------------------------------------------------------------

TKELSlides::TKELSlides(TKELPresentation* Owner) : TTypedCollection(Owner), FPresentation(Owner) {
    SetPropName("Slides");
}

void TKELSlides::SetItem(int Index, TKELSlide* Value) { Items(Index)->Assign(Value); }

bool TKELSlides::Delete(int Index) {
    TCollection::Delete(Index);
    // The remaining slides are given IDs by their new positions, which also replaces IDs that were
    // set by hand.
    for (int i = 0; i < Count(); ++i) Items(i)->SetID(SlideID(i));
    return true;
}

// Swaps the contents of two slides while the objects and their IDs stay in place. With IDs S1 and
// S2, Move(0, 1) leaves S1 first but showing what S2 showed. The IDs are saved beforehand because
// Assign overwrites them.
void TKELSlides::Move(int A, int B) {
    TKELSlide* a = Items(A);
    TKELSlide* b = Items(B);
    const std::string idA = a->ID();
    const std::string idB = b->ID();
    // The scratch slide gets no collection, so it never appears in the list.
    TKELSlide temporary(nullptr);
    temporary.Assign(b);
    b->Assign(a);
    a->Assign(&temporary);
    a->SetID(idA);
    b->SetID(idB);
}

// ---- transitions ---------------------------------------------------------------

TKELEffectRun KELGuardedEffectRun(const std::shared_ptr<const bool>& alive, TKELEffectRandom* random,
                                  std::function<void()> pump) {
    TKELEffectRun run;
    run.Random = random;
    // Without a pump from the caller, pending application messages are handled during the
    // transition, so the program keeps responding.
    run.Pump = pump ? std::move(pump) : [] { Application->ProcessMessages(); };
    // The lambda holds its own share of the flag and can still read it after the presentation is
    // gone.
    run.Proceed = [alive] { return *alive; };
    return run;
}

// ---- TKELPresentation ----------------------------------------------------------

TAMARIN_REGISTER_CLASS(TKELPresentation) {
    using P = TKELPresentation;
    published.add("Slides", &P::Slides, &P::SetSlides);
    published.add("Speed", &P::Speed, &P::SetSpeed).Default(1000);
    published.add("KeepLooping", &P::KeepLooping, &P::SetKeepLooping).Default(false);
    published.add("Background", &P::Background, &P::SetBackground);
    published.add("FontBackground", &P::FontBackground, &P::SetFontBackground);
    published.add("Font3D", &P::Font3D, &P::SetFont3D);
    published.promote("AutoSize").Default(false);
    published.add("About", &P::About);
    published.event("OnSlideDone", &P::OnSlideDone);
    published.event("OnLoopDone", &P::OnLoopDone);
    published.promote({"Align", "Alignment", "Color", "Enabled", "FocusControl", "Font", "ShowHint", "Visible",
                       "WordWrap", "DragCursor", "DragMode", "ParentColor", "ParentFont", "ParentShowhint",
                       "Popupmenu", "ShowAccelChar", "OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove",
                       "OnMouseUp", "OnDragDrop", "OnEndDrag", "OnStartDrag", "OnDragOver"});
}

// The timer has no owner component and belongs to the unique_ptr alone, which lets the destructor
// end it at a chosen moment. The effects' random source is seeded from the tick count at creation.
TKELPresentation::TKELPresentation(TComponent* AOwner)
    : TCustomLabel(AOwner),
      FSlides(std::make_unique<TKELSlides>(this)),
      FAbout(std::make_unique<TKELAbout>(this)),
      FTimer(std::make_unique<TKELTimer32>(nullptr)),
      FFont3D(std::make_unique<TKELFont3D>(this)),
      FRandom(std::make_unique<TKELEffectRandom>(std::uint32_t(Clock().TickCount() * 2654435761u))) {
    TCustomLabel::SetAutoSize(false);
    // Without csSetCaption the label does not take over its component name as its caption.
    FControlStyle.Exclude(csSetCaption);
    // Stopped before it has a handler: a worker started now would begin a
    // wait that a later LoopSlides resumes, so the first slide would come
    // after the old interval instead of the Speed then in force.
    FTimer->SetEnabled(false);
    FTimer->OnTimer = [this](TObject* Sender) { TimerTick(Sender); };
    FTimer->SetTag(0);
    FTimer->SetInterval(1000);
    SetSpeed(1000);
}

// The flag is cleared before anything is torn down, so a tick still on the call stack finds out
// when control returns to it.
TKELPresentation::~TKELPresentation() {
    *FAlive = false;
    FTimer.reset();  // no tick reaches a presentation on its way out
    FBackground.Set(nullptr);
    FFontBackground.Set(nullptr);
    BeginDestroy();
}

void TKELPresentation::SetSlides(TKELSlides* Value) {
    if (Value && Value != FSlides.get()) FSlides->Assign(Value);
}

// Negative values are ignored and values above 65535 raise before anything is stored. The limit
// protects the 16-bit conversion below, where 65536 would become 0.
void TKELPresentation::SetSpeed(int Value) {
    if (Value < 0) return;
    if (Value > 65535) throw ERangeError("Range check error: Speed " + std::to_string(Value));
    FTimer->SetInterval(std::uint16_t(Value));
    FSpeed = Value;
}

void TKELPresentation::SetBackground(TKELBackground* Value) {
    FBackground.Set(Value);
    Invalidate();
}

void TKELPresentation::SetFontBackground(TKELBackground* Value) {
    FFontBackground.Set(Value);
    Invalidate();
}

void TKELPresentation::SetFont3D(TKELFont3D* Value) {
    if (!Value || Value == FFont3D.get()) return;
    FFont3D->Assign(Value);
    Invalidate();
}

// The argument is ignored: slides are laid out to the control's size, so the control must not fit
// itself to its caption.
void TKELPresentation::SetAutoSize(bool) { TCustomLabel::SetAutoSize(false); }

void TKELPresentation::Loaded() { inherited::Loaded(); }

void TKELPresentation::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (FBackground.Removed(AComponent, Operation)) SetBackground(nullptr);
    if (FFontBackground.Removed(AComponent, Operation)) SetFontBackground(nullptr);
}

// Slides are not drawn here, only the background or the plain label; they reach the screen through
// DoOneSlide.
void TKELPresentation::Paint() {
    if (TKELBackground* back = Background()) back->Draw(Canvas()->Handle(), Width(), Height(), true);
    else inherited::Paint();
}

unsigned TKELPresentation::SlideTextFormat() const {
    // Slide text always breaks at words, whatever WordWrap says.
    unsigned format = DT_WORDBREAK | DT_EXPANDTABS;
    if (Alignment() == taRightJustify) format |= DT_RIGHT;
    else if (Alignment() == taCenter) format |= DT_CENTER;
    else format |= DT_LEFT;
    return format;
}

// Composes a slide at the control's present size. An index outside the list gives null, and a
// bitmap slide without a picture gives the bare backdrop.
std::unique_ptr<TBitmap> TKELPresentation::SlidePicture(int Index) {
    if (Index < 0 || Index >= FSlides->Count()) return nullptr;
    TKELSlide* slide = FSlides->Items(Index);
    const int w = Width();
    const int h = Height();
    auto picture = std::make_unique<TBitmap>(w, h);
    TCanvas* canvas = picture->Canvas();
    if (TKELBackground* back = Background()) {
        back->Draw(canvas->Handle(), w, h, true);
    } else {
        canvas->Brush()->SetStyle(bsSolid);
        canvas->Brush()->SetColor(Color());
        canvas->FillRect(TRect{0, 0, w, h});
    }
    const TRect r{0, 0, w, h};
    if (slide->Style() == kSlideText) {
        if (TKELBackground* letters = FontBackground())
            letters->Write(FFont3D.get(), Font(), canvas, r, slide->Text(), SlideTextFormat());
        else
            FFont3D->Write(Font(), canvas->Handle(), r, slide->Text(), SlideTextFormat());
    } else if (slide->Style() == kSlideBitmap && !slide->Bitmap()->Empty()) {
        TBitmap* source = slide->Bitmap();
        // Centres the bitmap but never starts it left of or above the control. In a control 200
        // wide, a bitmap 120 wide starts at 100 - 60 = 40, while one 300 wide would start at -50
        // and is put at 0, losing its right side.
        const int x = std::max<std::int64_t>(0, Round(w * 0.5) - Round(source->Width() * 0.5));
        const int y = std::max<std::int64_t>(0, Round(h * 0.5) - Round(source->Height() * 0.5));
        BitBlt(canvas->Handle(), x, y, w, h, source->Canvas()->Handle(), 0, 0, SRCCOPY);
    }
    return picture;
}

void TKELPresentation::DoOneSlide(int Index) {
    std::unique_ptr<TBitmap> picture = SlidePicture(Index);
    if (!picture || !KELCanPaintAtOnce(this)) return;
    auto* canvas = static_cast<TControlCanvas*>(Canvas());
    // A local share is needed because the FAlive member disappears with the presentation, which
    // the effect's message pump may free.
    const std::shared_ptr<const bool> alive = FAlive;
    const TKELEffectRun run = KELGuardedEffectRun(alive, FRandom.get(), TransitionPump);
    KELPaintEffect(FSlides->Items(Index)->Effect(), picture->Canvas(), canvas, Width(), Height(), run);
    // The canvas belongs to the control, so its handle is released only if the control still
    // exists.
    if (*alive) canvas->FreeHandle();
}

void TKELPresentation::LoopSlides() { FTimer->SetEnabled(true); }

void TKELPresentation::Stop() { FTimer->SetEnabled(false); }

void TKELPresentation::TimerTick(TObject*) {
    const std::shared_ptr<const bool> alive = FAlive;
    try {
        DoOneSlide(FTimer->Tag());
    } catch (...) {
        // A presentation that is gone cannot be passed on as the sender, so the exception ends
        // here.
        if (!*alive) return;
        // Reported here, in the main thread; the show goes on with the next slide.
        Application->HandleException(this);
    }
    if (!*alive) return;  // freed while the transition pumped messages
    // The handler may free the presentation too, hence the second test right after it.
    if (OnSlideDone) OnSlideDone(this);
    if (!*alive) return;
    // With three slides, Tag goes from 0 to 1 to 2, and the tick at 2 ends the loop. An empty list
    // compares 0 with -1 and ends the loop on its first tick.
    if (FTimer->Tag() < FSlides->Count() - 1) {
        FTimer->SetTag(FTimer->Tag() + 1);
        return;
    }
    // Tag and timer are settled before OnLoopDone runs, so a handler that calls LoopSlides
    // restarts the show from the first slide. No member is used after that call, so no further
    // test of the flag is needed.
    FTimer->SetTag(0);
    if (!FKeepLooping) FTimer->SetEnabled(false);
    if (OnLoopDone) OnLoopDone(this);
}

}  // namespace tamarin

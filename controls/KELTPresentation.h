#pragma once
// TKELPresentation: a windowless slide show. It holds an ordered list of
// slides (empty pages, texts or bitmaps) and brings them onto its surface
// one after another at the ticks of its thread timer, each with its own
// transition effect (KELPaintEffect). A slide stays visible only until the
// control is repainted: Paint draws the page, not the slide.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/KELClasses.h"
#include "foundation/KELControls.h"
#include "host/core/Collections.h"
#include "host/gdi/Bitmap.h"
#include "host/stdctrls/StdLabel.h"
#include "render/KELFont3D.h"
#include "render/KELPaintEffect.h"
#include "routines/KELTimer32.h"

namespace tamarin {

class TKELPresentation;

// Slide styles, as the editor names them.
inline constexpr int kSlideEmpty = 0;
inline constexpr int kSlideText = 1;
inline constexpr int kSlideBitmap = 2;

class TKELSlide : public TCollectionItem {
    TAMARIN_CLASS(TKELSlide, TCollectionItem)
public:
    explicit TKELSlide(TCollection* Collection);
    ~TKELSlide() override;

    // The name the editor lists, "Slide - " and the slide's position. (Hides
    // the collection item's numeric ID, as the form files name it.)
    std::string ID() const { return FID; }
    void SetID(const std::string& Value) { FID = Value; }
    // May hold several lines.
    std::string Text() const { return FText; }
    void SetText(const std::string& Value) { FText = Value; }
    // kSlideEmpty, kSlideText or kSlideBitmap; other values draw as empty.
    int Style() const { return FStyle; }
    void SetStyle(int Value) { FStyle = Value; }
    // The transition effect, 0..54 (0: a random one).
    int Effect() const { return FEffect; }
    void SetEffect(int Value) { FEffect = Value; }
    TBitmap* Bitmap() const { return FBitmap.get(); }
    // Copies Value's picture (nullptr empties it).
    void SetBitmap(TBitmap* Value);

    // From another slide: bitmap, style, effect, text and identifier.
    void Assign(TPersistent* Source) override;
    std::string DisplayName() const override;

private:
    std::string FID;
    std::string FText;
    int FStyle = kSlideEmpty;
    int FEffect = 0;
    std::unique_ptr<TBitmap> FBitmap;
};

class TKELSlides : public TTypedCollection<TKELSlide> {
public:
    explicit TKELSlides(TKELPresentation* Owner);

    TKELPresentation* Presentation() const { return FPresentation; }
    TKELSlide* GetItem(int Index) const { return Items(Index); }
    // Assigns Value into the slide at Index.
    void SetItem(int Index, TKELSlide* Value);
    // Frees the slide at Index and names every remaining slide after its
    // new position. Raises EListError outside the list.
    bool Delete(int Index);
    // Swaps the contents of the slides at A and B; each position keeps its
    // identifier.
    void Move(int A, int B);

    // The slide the editor acts on (-1: none).
    int CurrentIndex() const { return FCurrentIndex; }
    void SetCurrentIndex(int Value) { FCurrentIndex = Value; }

    // "Slide - " followed by Index.
    static std::string SlideID(int Index) { return "Slide - " + std::to_string(Index); }

private:
    TKELPresentation* FPresentation;
    int FCurrentIndex = -1;
};

// The run of one transition: Proceed answers false as soon as alive does, so
// a transition whose control (or form) is freed while it pumps stops at once.
TKELEffectRun KELGuardedEffectRun(const std::shared_ptr<const bool>& alive, TKELEffectRandom* random,
                                  std::function<void()> pump = {});

class TKELPresentation : public TCustomLabel {
    TAMARIN_CLASS(TKELPresentation, TCustomLabel)
public:
    explicit TKELPresentation(TComponent* AOwner);
    ~TKELPresentation() override;

    TKELSlides* Slides() const { return FSlides.get(); }
    // Copies Value's slides.
    void SetSlides(TKELSlides* Value);
    // Milliseconds between the end of one transition and the start of the
    // next. Negative values are ignored; above 65535 raises ERangeError and
    // changes nothing.
    int Speed() const { return FSpeed; }
    void SetSpeed(int Value);
    // Read when the last slide has been shown: start again at slide 0.
    bool KeepLooping() const { return FKeepLooping; }
    void SetKeepLooping(bool Value) { FKeepLooping = Value; }
    // The page (else Color).
    TKELBackground* Background() const { return FBackground.Get(); }
    void SetBackground(TKELBackground* Value);
    // The fill of the letters of text slides.
    TKELBackground* FontBackground() const { return FFontBackground.Get(); }
    void SetFontBackground(TKELBackground* Value);
    TKELFont3D* Font3D() const { return FFont3D.get(); }
    void SetFont3D(TKELFont3D* Value);
    // Always False.
    void SetAutoSize(bool Value) override;
    TKELAbout* About() const { return FAbout.get(); }

    TNotifyEvent OnSlideDone;  // after each slide the timer shows
    TNotifyEvent OnLoopDone;   // after the last slide the timer shows

    // Draws slide Index onto the control with its transition; nothing
    // outside the list, or while the control cannot draw.
    virtual void DoOneSlide(int Index);
    // Starts the show at the next slide.
    void LoopSlides();
    // Stops it; LoopSlides resumes with the slide that would have come next.
    void Stop();
    bool Running() const { return FTimer->Enabled(); }
    // The index of the next slide the timer shows.
    int NextSlide() const { return FTimer->Tag(); }

    // Slide Index composed as its transition brings it (page and content,
    // the control's size); nullptr outside the list.
    std::unique_ptr<TBitmap> SlidePicture(int Index);
    // The generator of the random effect, seeded once at creation.
    TKELEffectRandom* Random() const { return FRandom.get(); }
    // Called between the steps of a transition instead of Application's
    // ProcessMessages when set.
    std::function<void()> TransitionPump;

    const TKELTimer32& Timer() const { return *FTimer; }
    void Loaded() override;

protected:
    void Paint() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void TimerTick(TObject* Sender);
    unsigned SlideTextFormat() const;

    std::unique_ptr<TKELSlides> FSlides;
    int FSpeed = 1000;
    std::unique_ptr<TKELAbout> FAbout;
    bool FKeepLooping = false;
    std::unique_ptr<TKELTimer32> FTimer;
    std::unique_ptr<TKELFont3D> FFont3D;
    TKELBackgroundLink FBackground{this};
    TKELBackgroundLink FFontBackground{this};
    std::unique_ptr<TKELEffectRandom> FRandom;
    // False from the destructor on: a transition or tick running when the
    // control goes learns it through its copy.
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

}  // namespace tamarin

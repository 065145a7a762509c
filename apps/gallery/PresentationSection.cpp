// The slide presentation on "KEL Controls/1": a text and a bitmap slide, and
// the middle and last frames of the transition between them, captured from
// the screen while the transition ran.
#include "apps/gallery/GalleryBuild.h"
#include "apps/gallery/Gallery.h"
#include "controls/KELTPresentation.h"
#include "host/gdi/DeviceContext.h"
#include "host/gdi/Gdi.h"
#include "host/stdctrls/ExtImage.h"

namespace tamarin::gallery {
namespace {

constexpr int kShowWidth = 160;
constexpr int kShowHeight = 100;
constexpr int kTransition = 24;  // the diagonal wipe: both slides show halfway

// The picture of the bitmap slide: a sunset over a sea.
std::unique_ptr<TBitmap> SlideBitmap() {
    auto b = std::make_unique<TBitmap>(120, 80);
    TCanvas* c = b->Canvas();
    c->Brush()->SetColor(TColor(0x60A0F0));
    c->FillRect({0, 0, 120, 50});
    c->Brush()->SetColor(TColor(0x804010));
    c->FillRect({0, 50, 120, 80});
    c->Brush()->SetColor(clYellow);
    c->Pen()->SetColor(clYellow);
    c->Ellipse(40, 28, 80, 68);
    c->Brush()->SetColor(TColor(0x804010));
    c->FillRect({0, 50, 120, 80});
    return b;
}

void Build(TForm& form, TWinControl& area) {
    area.SetClientWidth(3 * kShowWidth + 40);
    area.SetClientHeight(kShowHeight + 34);
    Note(form, &area, 10, 6, "TKELPresentation: a text slide");
    Note(form, &area, 20 + kShowWidth, 6, "halfway through a transition");
    Note(form, &area, 30 + 2 * kShowWidth, 6, "its last frame");

    auto* show = Put<TKELPresentation>(form, &area, 10, 24, kShowWidth, kShowHeight);
    show->SetName("Presentation1");
    show->SetColor(clNavy);
    show->Font()->SetColor(clWhite);
    show->Font()->SetSize(12);
    show->Font()->SetStyle({fsBold});
    show->SetAlignment(taCenter);
    TKELSlide* text = show->Slides()->Add();
    text->SetID(TKELSlides::SlideID(0));
    text->SetStyle(kSlideText);
    text->SetEffect(1);
    text->SetText("\nSlides in turn, each with its own effect");
    TKELSlide* picture = show->Slides()->Add();
    picture->SetID(TKELSlides::SlideID(1));
    picture->SetStyle(kSlideBitmap);
    picture->SetEffect(kTransition);
    picture->SetBitmap(SlideBitmap().get());

    for (const char* name : {"MiddleFrame", "LastFrame"}) {
        const int x = name[0] == 'M' ? 20 + kShowWidth : 30 + 2 * kShowWidth;
        auto* frame = Put<TImage>(form, &area, x, 24, kShowWidth, kShowHeight);
        frame->SetName(name);
    }
}

// What the screen shows of control, copied into image.
void Capture(TControl* control, TImage* image) {
    TWinControl* parent = control->Parent();
    HDC screen = GetDC(parent->Handle());
    TBitmap* into = image->Picture()->Bitmap();
    into->SetSize(control->Width(), control->Height());
    BitBlt(into->Canvas()->Handle(), 0, 0, control->Width(), control->Height(), screen, control->Left(),
           control->Top(), SRCCOPY);
    ReleaseDC(parent->Handle(), screen);
    image->Invalidate();
}

void Pose(TForm& form, THeadlessBackend&) {
    auto* show = dynamic_cast<TKELPresentation*>(form.FindComponent("Presentation1"));
    auto* middle = dynamic_cast<TImage*>(form.FindComponent("MiddleFrame"));
    auto* last = dynamic_cast<TImage*>(form.FindComponent("LastFrame"));
    if (!show || !middle || !last) return;
    // Once to count the transition's steps, once to stop at the middle one.
    int steps = 0;
    show->DoOneSlide(0);
    show->TransitionPump = [&] { ++steps; };
    show->DoOneSlide(1);
    const int half = steps / 2;
    int step = 0;
    show->DoOneSlide(0);
    show->TransitionPump = [&] {
        if (++step == half) Capture(show, middle);
    };
    show->DoOneSlide(1);
    Capture(show, last);
    show->TransitionPump = nullptr;
    show->DoOneSlide(0);  // the control itself shows the text slide
}

TGallerySectionRegistration presentation({"kel-controls-1", "50-presentation", Build, Pose});

}  // namespace
}  // namespace tamarin::gallery

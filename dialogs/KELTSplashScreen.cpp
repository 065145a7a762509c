/*
 * Composes a framed picture, shows it in a borderless form and pumps messages until a delay has
 * passed. Execute draws the picture into the form's bitmap, copies the events to the form, and
 * hands it to ShowAndWait; the form then repaints itself from that bitmap. FSplashForm points at
 * the form only during the wait, which is what lets Close end the splash early. The form's done
 * flag ties the ways of closing together, so that the closing event fires once.
 */
#include "dialogs/KELTSplashScreen.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "controls/KELInitialFrames.h"
#include "host/core/Clock.h"
#include "host/core/Exceptions.h"
#include "host/stdctrls/Timer.h"
#include "host/vcl/Application.h"
#include "render/KELFrame.h"
#include "render/KELTBackground.h"

namespace tamarin {

// ---- TSplashForm -------------------------------------------------------------

TAMARIN_REGISTER_CLASS(TSplashForm) {
    published.redeclare("BorderIcons").Default(TBorderIcons{});
    published.redeclare("BorderStyle").Default(bsNone);
    published.redeclare("FormStyle").Default(fsStayOnTop);
}

TSplashForm::TSplashForm(TComponent* AOwner) : TForm(AOwner), FPicture(std::make_unique<TBitmap>()) {
    SetName("SplashForm");
    SetBorderStyle(bsNone);
    SetBorderIcons(TBorderIcons{});
    SetFormStyle(fsStayOnTop);
    SetCaption("SplashForm");
    SetClientWidthValue(305);
    SetClientHeightValue(198);
    OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
}

// Detaches the handler first, so that a close during the base class's destruction cannot reach
// members that are already gone.
TSplashForm::~TSplashForm() { OnClose = nullptr; }

void TSplashForm::Run() {
    if (FOnRun) FOnRun(this);
}

void TSplashForm::FormClose(TObject*, TCloseAction&) {
    if (FDone) return;
    // Set before the event fires, so a handler that closes the form again does not fire it twice.
    FDone = true;
    if (FOnSplashDone) FOnSplashDone(this);
}

void TSplashForm::Paint() {
    if (!FPicture->Empty()) Canvas()->Draw(0, 0, FPicture.get());
    inherited::Paint();
}

// ---- TKELSplashScreen --------------------------------------------------------

TAMARIN_REGISTER_CLASS(TKELSplashScreen) {
    using S = TKELSplashScreen;
    published.add("Image", &S::Image, &S::SetImg);
    published.event("OnRun", &S::OnRun);
    published.add("SplashWidth", &S::SplashWidth, &S::SetSplashWidth).Default(300);
    published.add("SplashHeight", &S::SplashHeight, &S::SetSplashHeight).Default(200);
    published.event("OnSplashDone", &S::OnSplashDone);
    published.add("DelayInMsec", &S::DelayInMsec, &S::SetDel).Default(0);
    published.add("Background", &S::Background, &S::SetBack);
    published.add("OutsideFrame", &S::OutsideFrame, &S::SetOutsideFrame);
    published.add("InsideFrame", &S::InsideFrame, &S::SetInsideFrame);
    published.add("Borderwidth", &S::Borderwidth, &S::Setbord).Default(2);
    published.add("Screencenter", &S::Screencenter, &S::SetScreencenter).Default(false);
}

namespace {

// Runs while the base class's argument is evaluated, so a wrong owner raises before any part of
// the component is built. No owner at all is accepted.
TComponent* FormOwner(TComponent* AOwner) {
    if (AOwner && !dynamic_cast<TCustomForm*>(AOwner))
        throw EInvalidCast("A splash screen must be owned by a form, not by a " + AOwner->ClassName());
    return AOwner;
}

}  // namespace

TKELSplashScreen::TKELSplashScreen(TComponent* AOwner)
    : TKELExecComponent(FormOwner(AOwner)),
      FImage(std::make_unique<TBitmap>()),
      FInsideFrame(std::make_unique<TKELLoweredFrame>(this)),
      FOutsideFrame(std::make_unique<TKELFrame>(this)) {}

// Withdraws the free notification, so the background does not keep a pointer to a destroyed splash
// screen.
TKELSplashScreen::~TKELSplashScreen() { SetBack(nullptr); }

void TKELSplashScreen::SetImg(TBitmap* Value) {
    if (Value != FImage.get()) FImage->Assign(Value);
}

void TKELSplashScreen::SetDel(int Value) {
    if (Value >= 0) FDelayInMsec = Value;
}

void TKELSplashScreen::Setbord(int Value) {
    if (Value >= 0) FBorderwidth = Value;
}

// The background is only referenced, not owned. The free notification makes its destruction arrive
// in Notification, which clears the pointer; the old background is released from it before the new
// one is taken.
void TKELSplashScreen::SetBack(TKELBackground* Value) {
    if (Value == FBackground) return;
    if (FBackground) FBackground->RemoveFreeNotification(this);
    FBackground = Value;
    if (FBackground) FBackground->FreeNotification(this);
}

// The frame object stays the component's own: Value's settings are copied in, and null or the
// frame itself changes nothing.
void TKELSplashScreen::SetOutsideFrame(TKELFrame* Value) {
    if (Value && Value != FOutsideFrame.get()) FOutsideFrame->Assign(Value);
}

void TKELSplashScreen::SetInsideFrame(TKELFrame* Value) {
    if (Value && Value != FInsideFrame.get()) FInsideFrame->Assign(Value);
}

void TKELSplashScreen::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FBackground) FBackground = nullptr;
}

int KELSplashOffset(int Room, int Size) {
    // Taken in 64 bits, since the difference of two extreme ints would overflow int.
    const std::int64_t difference = std::int64_t(Room) - Size;
    if (difference <= 0) return 0;
    std::int64_t half = difference / 2;
    // Only an odd difference has a half to round. Room 300 and size 289 differ by 11: half is cut
    // to 5, which is odd, so the result is 6. A difference of 9 cuts to 4 and stays.
    if (difference % 2 != 0 && half % 2 != 0) ++half;
    return static_cast<int>(half);
}

// Later steps paint over earlier ones, so the frames end on top. At the default 300 x 200, a 100 x
// 50 image lands at (100, 75).
void TKELSplashScreen::ComposeSplash(TBitmap& Bitmap) const {
    const int w = std::max(0, FSplashWidth), h = std::max(0, FSplashHeight);
    Bitmap.SetSize(w, h);
    TCanvas* canvas = Bitmap.Canvas();
    if (FBackground) FBackground->Draw(canvas->Handle(), w, h, true);
    if (!FImage->Empty())
        canvas->Draw(KELSplashOffset(w, FImage->Width()), KELSplashOffset(h, FImage->Height()), FImage.get());
    TRect area{0, 0, w, h};
    // The outside frame gets its own copy, so the inset below counts from the bitmap's edge
    // whatever Draw does to its rectangle. With a border width of 2 the inside frame gets 2, 2,
    // 298, 198.
    TRect outside = area;
    FOutsideFrame->Draw(canvas->Handle(), outside);
    InflateRect(area, -FBorderwidth, -FBorderwidth);
    FInsideFrame->Draw(canvas->Handle(), area);
}

void TKELSplashScreen::Close() {
    if (FSplashForm) FSplashForm->Close();
}

void TKELSplashScreen::ShowAndWait(TSplashForm& Form) {
    Form.Show();
    // Paints at once, so the picture is on screen before the OnRun handler starts, however long
    // that takes.
    Form.Update();
    Form.Run();

    // A timer that runs out with the delay wakes the wait then.
    const std::uint32_t delay = static_cast<std::uint32_t>(FDelayInMsec);
    // The clock starts after OnRun, so the handler's time is not part of the delay. The unsigned
    // difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32 ms.
    const std::uint32_t start = GetTickCount();
    auto passed = [start] { return GetTickCount() - start; };
    if (passed() >= delay) return;
    TTimer wake(nullptr);
    wake.SetInterval(delay - passed());
    wake.OnTimer = [&wake](TObject*) { wake.SetEnabled(false); };
    // The clock decides the end, not the timer, so other messages may wake the loop any number of
    // times. Terminating the application ends the wait early.
    while (passed() < delay && !Application->Terminated()) {
        const std::uint32_t before = GetTickCount();
        // Nothing handled and no time gone by means the loop would spin without end, so it raises
        // instead.
        if (!Application->HandleMessage() && GetTickCount() == before)
            throw EInvalidOperation("The splash screen waits " + std::to_string(delay - passed()) +
                                    " ms more, but no message can ever arrive");
    }
}

bool TKELSplashScreen::Execute() {
    auto form = std::make_unique<TSplashForm>(Application);
    ComposeSplash(*form->Picture());
    // The form takes the composed picture's size in place of the one its constructor set.
    form->SetClientWidthValue(form->Picture()->Width());
    form->SetClientHeightValue(form->Picture()->Height());
    form->FOnRun = OnRun;
    form->FOnSplashDone = OnSplashDone;
    form->SetPosition(FScreencenter ? poScreenCenter : poDefault);

    FSplashForm = form.get();
    try {
        ShowAndWait(*form);
    } catch (...) {
        FSplashForm = nullptr;
        // The splash closes also when a handler or the wait failed; the
        // first error is the one that goes on.
        try {
            if (!form->Done()) form->Close();
        } catch (...) {
        }
        throw;
    }
    // Cleared before closing, so the pointer is not left dangling if the close raises. A splash
    // already closed through Close is done and is not closed again.
    FSplashForm = nullptr;
    if (!form->Done()) form->Close();
    return true;
}

}  // namespace tamarin

/*
 * Drives the system animation control from stored properties. The setters store a value first,
 * then call UpdateStep, which closes or opens the clip, or PlayStep, which sends the play command;
 * both return early until CanSend allows them, and CreateWnd and Loaded catch up later. The three
 * style flags take effect in CreateParams, so their setters recreate the window, and CreateWnd
 * opens the clip again.
 */
#include "controls/KELTAnimator.h"

#include "host/stdctrls/Animate.h"

namespace tamarin {
namespace {

const char kSilentClip[] = "\r\rIt must be a silent AVI file/resource.";

}  // namespace

TKELAnimator::TKELAnimator(TComponent* AOwner) : TWinControl(AOwner), FAbout(std::make_unique<TKELAbout>(this)) {
    SetBounds(Left(), Top(), 32, 32);
}

TKELAnimator::~TKELAnimator() { BeginDestroy(); }

void TKELAnimator::CreateParams(TCreateParams& Params) {
    // Registers the control classes, which must happen before GetClassInfoA looks for the
    // animation class.
    InitCommonControls();
    inherited::CreateParams(Params);
    if (FAutoAnimate) Params.Style |= ACS_AUTOPLAY;
    if (FCenter) Params.Style |= ACS_CENTER;
    if (FTransparent) Params.Style |= ACS_TRANSPARENT;
    WNDCLASSA system;
    if (GetClassInfoA(nullptr, ANIMATE_CLASSA, &system)) {
        // The system procedure may rely on the extra window bytes of its class, so the two are
        // taken over together.
        Params.WindowClass.lpfnWndProc = system.lpfnWndProc;
        Params.WindowClass.cbWndExtra = system.cbWndExtra;
    }
}

void TKELAnimator::CreateWnd() {
    inherited::CreateWnd();
    UpdateStep();
}

void TKELAnimator::Loaded() {
    inherited::Loaded();
    // A window made during loading skipped its UpdateStep because CanSend was false; one made
    // later does it in CreateWnd.
    if (HandleAllocated()) UpdateStep();
}

bool TKELAnimator::CanSend() const { return !Loading() && !Destroying() && Parent(); }

void TKELAnimator::UpdateStep() {
    if (!CanSend()) return;
    HWND h = Handle();
    if (FFilename.empty() || (!FAutoAnimate && FAction == sClosed)) {
        // ACM_OPEN with a null name closes the current clip.
        SendMessageA(h, ACM_OPEN, 0, 0);
        Invalidate();
        return;
    }
    if (!SendMessageA(h, ACM_OPEN, 0, reinterpret_cast<LPARAM>(FFilename.c_str())))
        throw Exception("Could not open AVI \"" + FFilename + "\"" + kSilentClip);
    PlayStep();
}

void TKELAnimator::PlayStep() {
    if (FAction != sBusy || !CanSend()) return;
    // The start frame goes in the low word, the end frame in the high word. The unsigned casts
    // keep a negative start from spreading into the high word: 0 and -1 give 0xFFFF0000.
    const LPARAM range = LPARAM(std::uint16_t(FPlayFrom)) | LPARAM(std::uint16_t(FPlayTo)) << 16;
    SendMessageA(Handle(), ACM_PLAY, WPARAM(std::intptr_t(FCycles)), range);
}

void TKELAnimator::OpenResource(int ResourceID) {
    // FFilename is left alone, so the next UpdateStep closes this clip or opens the named file
    // instead.
    if (!SendMessageA(Handle(), ACM_OPEN, 0, LPARAM(ResourceID)))
        throw Exception("Could not open AVI #" + std::to_string(ResourceID) + kSilentClip);
    PlayStep();
}

void TKELAnimator::OpenAVIFile(const std::string& Name) {
    FFilename = Name;
    UpdateStep();
}

void TKELAnimator::SetPlayFrom(std::int16_t Value) {
    FPlayFrom = Value;
    PlayStep();
}

void TKELAnimator::SetPlayTo(std::int16_t Value) {
    FPlayTo = Value;
    PlayStep();
}

void TKELAnimator::SetCycles(std::int16_t Value) {
    FCycles = Value;
    PlayStep();
}

void TKELAnimator::SetState(TKELState Value) {
    FAction = Value;
    UpdateStep();
}

void TKELAnimator::SetAVIName(const std::string& Value) {
    FFilename = Value;
    UpdateStep();
}

void TKELAnimator::SetAutoPlay(bool Value) {
    if (FAutoAnimate == Value) return;
    FAutoAnimate = Value;
    RecreateWnd();
}

void TKELAnimator::SetCenter(bool Value) {
    if (FCenter == Value) return;
    FCenter = Value;
    RecreateWnd();
}

void TKELAnimator::SetTransparent(bool Value) {
    if (FTransparent == Value) return;
    FTransparent = Value;
    RecreateWnd();
}

TAMARIN_REGISTER_CLASS(TKELAnimator) {
    using A = TKELAnimator;
    // The defaults here match the fields' initial values, and the two must change together, or a
    // value left out of a form file would come back as another.
    published.add("PlayFrom", &A::PlayFrom, &A::SetPlayFrom).Default(0);
    published.add("PlayTo", &A::PlayTo, &A::SetPlayTo).Default(-1);
    published.add("Cycles", &A::Cycles, &A::SetCycles).Default(-1);
    published.add("Action", &A::Action, &A::SetState).Default(sClosed);
    published.add("Filename", &A::Filename, &A::SetAVIName).Type("TFileName");
    published.add("AutoAnimate", &A::AutoAnimate, &A::SetAutoPlay).Default(true);
    published.add("Center", &A::Center, &A::SetCenter).Default(true);
    published.add("Transparent", &A::Transparent, &A::SetTransparent).Default(true);
    published.add("About", &A::About);
    published.promote({"Enabled", "Visible", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

}  // namespace tamarin

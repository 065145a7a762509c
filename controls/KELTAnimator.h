#pragma once
// TKELAnimator: a window of the system animation control (host/stdctrls/
// Animate.h) that plays a silent AVI clip from a file or from the
// application's clip resources. Action says what the clip should do:
// sClosed keeps it closed unless AutoAnimate plays it on opening, sOpen
// opens it, sBusy also plays PlayFrom..PlayTo Cycles times.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/KELClasses.h"
#include "host/vcl/WinControl.h"

namespace tamarin {

TAMARIN_ENUM(TKELState, sOpen, sClosed, sBusy)

class TKELAnimator : public TWinControl {
    TAMARIN_CLASS(TKELAnimator, TWinControl)
public:
    explicit TKELAnimator(TComponent* AOwner);
    ~TKELAnimator() override;

    TKELAbout* About() const { return FAbout.get(); }
    std::int16_t PlayFrom() const { return FPlayFrom; }
    void SetPlayFrom(std::int16_t Value);
    // -1: the clip's last frame.
    std::int16_t PlayTo() const { return FPlayTo; }
    void SetPlayTo(std::int16_t Value);
    // -1: endless.
    std::int16_t Cycles() const { return FCycles; }
    void SetCycles(std::int16_t Value);
    TKELState Action() const { return FAction; }
    void SetState(TKELState Value);
    const std::string& Filename() const { return FFilename; }
    void SetAVIName(const std::string& Value);
    bool AutoAnimate() const { return FAutoAnimate; }
    void SetAutoPlay(bool Value);
    bool Center() const { return FCenter; }
    void SetCenter(bool Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);

    // Sets Filename and opens (and plays) it as Action says.
    void OpenAVIFile(const std::string& Name);
    // Opens clip resource ResourceID (host/stdctrls/Animate.h SetAviResource).
    void OpenResource(int ResourceID);
    void Loaded() override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;

private:
    // Both need the window; while a form file is read, or before the
    // control has a parent, the setters only store.
    bool CanSend() const;
    void UpdateStep();
    void PlayStep();

    std::unique_ptr<TKELAbout> FAbout;
    std::int16_t FPlayFrom = 0;
    std::int16_t FPlayTo = -1;
    std::int16_t FCycles = -1;
    TKELState FAction = sClosed;
    std::string FFilename;
    bool FAutoAnimate = true;
    bool FCenter = true;
    bool FTransparent = true;
};

}  // namespace tamarin

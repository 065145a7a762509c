#pragma once
// TKELPanel: a panel with an outer and an inner frame painter (Borderwidth
// pixels apart), an optional dialog-style frame, a shared background
// component and a three-dimensional caption. Aligned children stay inside
// both frames.
#include <memory>

#include "foundation/KELClasses.h"
#include "foundation/KELControls.h"
#include "host/stdctrls/ExtPanel.h"
#include "render/KELFont3D.h"
#include "render/KELFrame.h"

namespace tamarin {

class TKELPanel : public TCustomPanel {
    TAMARIN_CLASS(TKELPanel, TCustomPanel)
public:
    explicit TKELPanel(TComponent* AOwner);
    ~TKELPanel() override;

    TKELAbout* About() const { return FAbout.get(); }
    // The caption's alignment (the panel face itself shows no other caption).
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TKELFont3D* Font3D() const { return FFont3D.get(); }
    // Copies Value's settings into the owned painter and recreates the window.
    void SetFont3D(TKELFont3D* Value);
    // Stored only; the panel never sizes itself.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    TKELBackground* Background() const { return FBackground.Get(); }
    void SetBackground(TKELBackground* Value);
    // Three one-pixel rings like a dialog's frame outside the outer frame.
    bool DlgFrame() const { return FDlgFrame; }
    void SetDlgFrame(bool Value);
    TKELFrame* FrameInner() const { return FFrameInner.get(); }
    void SetFrameInner(TKELFrame* Value);
    TKELFrame* FrameOuter() const { return FFrameOuter.get(); }
    void SetFrameOuter(TKELFrame* Value);
    // Space between the outer and the inner frame; negative values are ignored.
    int Borderwidth() const { return FBorderwidth; }
    void SetBorderwidth(int Value);

    void AlignControls(TControl* AControl, TRect& rect) override;
    void Loaded() override;

protected:
    void Paint() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    std::unique_ptr<TKELFont3D> FFont3D;
    std::unique_ptr<TKELFrame> FFrameInner;
    std::unique_ptr<TKELFrame> FFrameOuter;
    TAlignment FAlignment = taCenter;
    bool FAutoSize = false;
    TKELBackgroundLink FBackground{this};
    std::unique_ptr<TKELAbout> FAbout;
    bool FDlgFrame = false;
    int FBorderwidth = 0;
};

}  // namespace tamarin

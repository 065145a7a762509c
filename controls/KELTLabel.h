#pragma once
// TKELLabel: a label that writes its caption with the three-dimensional
// text painter, can fill the letters with one background component and
// paint another behind the text, and draws a frame around its client area.
// It never sizes itself to its text.
#include <memory>

#include "controls/KELInitialFrames.h"
#include "foundation/KELClasses.h"
#include "foundation/KELControls.h"
#include "host/stdctrls/StdLabel.h"
#include "render/KELFont3D.h"

namespace tamarin {

// The library labels' look, after the label's own background: the
// background component behind the text (not when transparent), the
// caption in rect shrunk by the frame, with the 3D painter or filled with
// the letters' background, and the frame around the client area.
struct TKELLabelPainters {
    TKELFont3D* Font3D;
    TKELFrame* Frame;
    TKELBackground* FontBackground;
    TKELBackground* Background;
};
void KELPaintLabel(TCustomLabel& label, TCanvas* canvas, const TKELLabelPainters& painters, const std::string& text,
                   unsigned format);

class TKELLabel : public TCustomLabel {
    TAMARIN_CLASS(TKELLabel, TCustomLabel)
public:
    explicit TKELLabel(TComponent* AOwner);
    ~TKELLabel() override;

    TKELAbout* About() const { return FAbout.get(); }
    TKELFont3D* Font3D() const { return FFont3D.get(); }
    // Copies Value's settings into the owned painter.
    void SetFont3D(TKELFont3D* Value);
    TKELFrame* Frame() const { return FFrame.get(); }
    void SetFrame(TKELFrame* Value);
    // The background shown inside the letters.
    TKELBackground* FontBackground() const { return FFontBackground.Get(); }
    void SetFontBackground(TKELBackground* Value);
    // The background painted behind the text (not while Transparent).
    TKELBackground* Background() const { return FBackground.Get(); }
    void SetBackground(TKELBackground* Value);

    // Always False: the label keeps the size it is given.
    void SetAutoSize(bool Value) override;
    void Loaded() override;

protected:
    void Paint() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    std::unique_ptr<TKELAbout> FAbout;
    std::unique_ptr<TKELFont3D> FFont3D;
    TKELBackgroundLink FFontBackground{this};
    TKELBackgroundLink FBackground{this};
    std::unique_ptr<TKELFrame> FFrame;
};

}  // namespace tamarin

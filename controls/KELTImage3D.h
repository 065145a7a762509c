#pragma once
// TKELImage: a windowless picture shown with a raised or sunken border
// embossed into its own edge pixels (a copy; Picture stays as given).
#include <memory>

#include "foundation/KELControls.h"

namespace tamarin {

class TKELImage : public TKELGraphicControl {
    TAMARIN_CLASS(TKELImage, TKELGraphicControl)
public:
    explicit TKELImage(TComponent* AOwner);
    ~TKELImage() override;

    // Copied; editing it in place also rebuilds the embossed copy.
    TBitmap* Picture() const { return FPicture.get(); }
    void SetPicture(TBitmap* Value);
    // How much the border darkens and lightens, 0..200; other values are ignored.
    int Intensity() const { return FIntensity; }
    void SetIntensity(int Value);
    // Values below 1 are ignored.
    int Borderwidth() const { return FBorderwidth; }
    void SetBorderwidth(int Value);
    bool Center() const { return FCenter; }
    void SetCenter(bool Value);
    // Sunken when true, raised when false.
    bool Border3DIn() const { return FBorder3DIn; }
    void SetBorder3DIn(bool Value);

    // The picture with its embossed border, as painted.
    const TBitmap& Embossed() const { return *FEmbossed; }

protected:
    void Paint() override;

private:
    void Rebuild();

    std::unique_ptr<TBitmap> FPicture;
    std::unique_ptr<TBitmap> FEmbossed;
    int FBorderwidth = 4;
    bool FBorder3DIn = false;
    bool FCenter = false;
    int FIntensity = 70;
};

}  // namespace tamarin

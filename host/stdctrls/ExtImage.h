#pragma once
// TImage: a windowless control that shows a picture at its top-left corner,
// centred (Center) or scaled to the control (Stretch), optionally with the
// picture's transparent colour left out (Transparent), and that can size
// itself to the picture (AutoSize). Its Canvas draws into the picture's
// bitmap, so what is drawn there stays and is streamed with the picture.
#include <memory>

#include "host/gdi/Bitmap.h"
#include "host/vcl/GraphicControl.h"

namespace tamarin {

class TImage : public TGraphicControl {
    TAMARIN_CLASS(TImage, TGraphicControl)
public:
    explicit TImage(TComponent* AOwner);
    ~TImage() override;

    TPicture* Picture() const { return FPicture.get(); }
    void SetPicture(TPicture* value) { FPicture->Assign(value); }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    bool Center() const { return FCenter; }
    void SetCenter(bool value);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);
    // The canvas of the picture's bitmap; an empty picture first gets a
    // bitmap of the control's size. EInvalidOperation when the picture holds
    // a graphic other than a bitmap (an icon).
    TCanvas* Canvas();

protected:
    void Paint() override;
    // Where the picture is drawn, in client coordinates.
    TRect DestRect() const;

private:
    void PictureChanged();
    std::unique_ptr<TPicture> FPicture;
    bool FAutoSize = false;
    bool FCenter = false;
    bool FStretch = false;
    bool FTransparent = false;
    bool FDrawing = false;
};

}  // namespace tamarin

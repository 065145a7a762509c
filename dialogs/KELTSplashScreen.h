#pragma once
// TKELSplashScreen shows a borderless, framed picture for DelayInMsec
// milliseconds while the application goes on handling its messages, then
// closes it. The picture is composed once per Execute (background, image
// centred or clipped at the top-left, outside frame, inside frame
// Borderwidth further in) and painted by the splash form itself whenever
// it needs painting. OnRun fires once the splash shows, OnSplashDone once
// when it closes, both with the splash form as Sender; the form is freed
// when Execute returns, also when a handler raised.
#include <memory>

#include "foundation/KELClasses.h"
#include "host/gdi/Graphics.h"
#include "host/vcl/Forms.h"

namespace tamarin {

class TKELBackground;
class TKELFrame;

// The splash form: no border, stays on top; it paints Picture at (0, 0).
class TSplashForm : public TForm {
    TAMARIN_CLASS(TSplashForm, TForm)
public:
    explicit TSplashForm(TComponent* AOwner);
    ~TSplashForm() override;

    TBitmap* Picture() const { return FPicture.get(); }
    // Fires the copied OnRun with the form as Sender.
    void Run();
    // OnClose: fires the copied OnSplashDone, the first time only.
    void FormClose(TObject* Sender, TCloseAction& Action);
    bool Done() const { return FDone; }

    TNotifyEvent FOnRun;
    TNotifyEvent FOnSplashDone;

protected:
    void Paint() override;

private:
    std::unique_ptr<TBitmap> FPicture;
    bool FDone = false;
};

class TKELSplashScreen : public TKELExecComponent {
    TAMARIN_CLASS(TKELSplashScreen, TKELExecComponent)
public:
    // The owner must be a form (or none); another owner raises EInvalidCast.
    explicit TKELSplashScreen(TComponent* AOwner);
    ~TKELSplashScreen() override;

    // Shows the splash, fires OnRun, waits DelayInMsec milliseconds handling
    // messages and closes it. True. A wait that can never end (no message
    // can arrive before the delay runs out) raises EInvalidOperation.
    bool Execute() override;
    // Closes the splash while Execute shows it (OnSplashDone fires); the
    // wait itself runs on to the end of the delay.
    void Close();
    // The splash form while Execute shows it, else nullptr.
    TSplashForm* SplashForm() const { return FSplashForm; }

    // Composes the picture: SplashWidth x SplashHeight (negative sizes count
    // as 0), background, image, frames.
    void ComposeSplash(TBitmap& Bitmap) const;

    TBitmap* Image() const { return FImage.get(); }
    void SetImg(TBitmap* Value);
    int SplashWidth() const { return FSplashWidth; }
    void SetSplashWidth(int Value) { FSplashWidth = Value; }
    int SplashHeight() const { return FSplashHeight; }
    void SetSplashHeight(int Value) { FSplashHeight = Value; }
    int DelayInMsec() const { return FDelayInMsec; }
    // A negative value is ignored.
    void SetDel(int Value);
    TKELBackground* Background() const { return FBackground; }
    void SetBack(TKELBackground* Value);
    TKELFrame* OutsideFrame() const { return FOutsideFrame.get(); }
    void SetOutsideFrame(TKELFrame* Value);
    TKELFrame* InsideFrame() const { return FInsideFrame.get(); }
    void SetInsideFrame(TKELFrame* Value);
    int Borderwidth() const { return FBorderwidth; }
    // A negative value is ignored.
    void Setbord(int Value);
    bool Screencenter() const { return FScreencenter; }
    void SetScreencenter(bool Value) { FScreencenter = Value; }

    TNotifyEvent OnRun;
    TNotifyEvent OnSplashDone;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    // Shows the form, fires OnRun and waits out the delay.
    void ShowAndWait(TSplashForm& Form);

    std::unique_ptr<TBitmap> FImage;
    int FDelayInMsec = 0;
    TKELBackground* FBackground = nullptr;
    int FSplashWidth = 300;
    int FSplashHeight = 200;
    std::unique_ptr<TKELFrame> FInsideFrame;
    std::unique_ptr<TKELFrame> FOutsideFrame;
    int FBorderwidth = 2;
    bool FScreencenter = false;
    TSplashForm* FSplashForm = nullptr;
};

// Half of a positive difference, halves rounded to the even neighbour
// (5 gives 2, 7 gives 4); 0 for a difference that is not positive.
int KELSplashOffset(int Room, int Size);

}  // namespace tamarin

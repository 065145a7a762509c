#pragma once
// TKELClipboard: a scroll box that always shows what the clipboard holds.
// It joins the clipboard-viewer chain when its window is made and leaves it
// when the window goes; at every change it throws its paint control away
// and builds a new one: a read-only memo for text (and for what it cannot
// show), an image for bitmaps and pictures, or the copied control itself.
//
// A copied component is built only when every object in its form text is a
// registered visual control: the clipboard is outside input, and building
// an arbitrary component (a timer, a hook, a file operator) from it would
// let whoever wrote the clipboard run that component's effects here. A
// stream that is malformed or names anything else shows "Unknown Object on
// the Clipboard"; a lone component that is no control shows nothing.
#include <memory>
#include <string>

#include "foundation/KELClasses.h"
#include "host/stdctrls/ScrollBox.h"

namespace tamarin {

// The clipboard format a viewer format stands for (0: none).
UINT KELClipFormatToClipboard(TKELClipFormat Format);
// The viewer format of a clipboard format; fDefault for any other.
TKELClipFormat KELClipboardToClipFormat(UINT Format);

class TKELClipboard : public TScrollBox {
    TAMARIN_CLASS(TKELClipboard, TScrollBox)
public:
    static constexpr const char* EmptyText = "Clipboard is empty";
    static constexpr const char* UnknownText = "Unknown Object on the Clipboard";

    explicit TKELClipboard(TComponent* AOwner);
    ~TKELClipboard() override;

    TKELAbout* About() const { return FAbout.get(); }
    TKELClipFormat ViewFormat() const { return FViewFormat; }
    void SetViewFormat(TKELClipFormat Value);

    // The display name of the clipboard's Index-th format; empty past the end.
    std::string GetClipboardFormatNames(int Index) const;
    bool CanDrawFormat(UINT Format) const;

    // The control showing the content now; nullptr when nothing is shown.
    TControl* PaintControl() const { return FPaintControl; }
    HWND NextViewer() const { return FNextViewer; }

    TNotifyEvent OnChange;

    void Dispatch(TMessage& Message) override;

protected:
    virtual void CreatePaintControl();
    virtual TKELClipFormat GetDrawFormat() const;
    virtual void Change();
    virtual bool ValidFormat(TKELClipFormat Format) const;

    void CreateWnd() override;
    void DestroyWnd() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void FreePaintControl();
    void ShowText(TKELClipFormat Format);
    void ShowPicture(TKELClipFormat Format);
    void ShowComponent();
    void ClipboardChanged(TMessage& Message);
    void ChainChanged(TMessage& Message);

    HWND FNextViewer = nullptr;
    std::unique_ptr<TKELAbout> FAbout;
    TControl* FPaintControl = nullptr;
    TKELClipFormat FViewFormat = fDefault;
};

}  // namespace tamarin

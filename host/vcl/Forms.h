#pragma once
// TCustomForm and TForm: top-level windows with a border style, the focus
// bookkeeping of their controls (ActiveControl, CM_ENTER / CM_EXIT, Tab
// and Shift+Tab), key preview, showing, hiding, closing and running modally.
#include <memory>

#include "host/vcl/ControlCanvas.h"
#include "host/vcl/WinControl.h"

namespace tamarin {

class TMainMenu;

TAMARIN_ENUM(TFormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin)
TAMARIN_ENUM(TBorderIcon, biSystemMenu, biMinimize, biMaximize, biHelp)
TAMARIN_SET(TBorderIcons, TBorderIcon)
TAMARIN_ENUM(TFormStyle, fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop)
TAMARIN_ENUM(TPosition, poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter,
             poDesktopCenter, poMainFormCenter, poOwnerFormCenter)
TAMARIN_ENUM(TWindowState, wsNormal, wsMinimized, wsMaximized)
TAMARIN_ENUM(TCloseAction, caNone, caHide, caFree, caMinimize)
TAMARIN_ENUM(TFormStateItem, fsCreating, fsVisible, fsShowing, fsModal, fsCreatedMDIChild, fsActivated)
TAMARIN_SET(TFormState, TFormStateItem)

using TModalResult = int;
enum : TModalResult {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7, mrAll = 8,
    mrNoToAll = 9, mrYesToAll = 10,
};

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

// What the form designer editing a form hears from the controls on it.
class TFormDesigner {
public:
    virtual ~TFormDesigner() = default;
    // A control changed the form as an edit in the designer would (a column
    // dragged wider), so the form needs saving.
    virtual void Modified() = 0;
};
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

class TCustomForm : public TWinControl {
    TAMARIN_CLASS(TCustomForm, TWinControl)
public:
    explicit TCustomForm(TComponent* AOwner);
    ~TCustomForm() override;

    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle value);
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons value);
    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle value);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition value) { FPosition = value; }
    TWindowState WindowState() const;
    void SetWindowState(TWindowState value);
    bool KeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool value) { FKeyPreview = value; }
    // The menu bar; WM_COMMAND from it runs the chosen item's OnClick.
    TMainMenu* Menu() const { return FMenu; }
    void SetMenu(TMainMenu* value);
    // A key down that is a shortcut of the main menu, or else of a pop-up
    // menu of the active control or one of its parents, runs that item and
    // is taken from the control.
    virtual bool IsShortCut(TMessage& Message);
    TWinControl* ActiveControl() const { return FActiveControl; }
    // Focuses control when the form is shown (at once when it is active).
    void SetActiveControl(TWinControl* control);
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult value) { FModalResult = value; }
    TFormState FormState() const { return FFormState; }
    TCanvas* Canvas() const { return FCanvas.get(); }
    // The place form files record: the Left and Top the form was given, not
    // where a Position other than poDesigned put its window.
    int StoredLeft() const { return PlacedAtRunTime() ? FGivenLeft : Left(); }
    int StoredTop() const { return PlacedAtRunTime() ? FGivenTop : Top(); }
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    int ClientWidthValue() const { return ClientWidth(); }
    int ClientHeightValue() const { return ClientHeight(); }
    void SetClientWidthValue(int value);
    void SetClientHeightValue(int value);

    void Show();
    void Hide();
    // Runs the form in its own message loop until ModalResult becomes
    // non-zero (Close sets mrCancel); the other top-level windows are
    // disabled meanwhile. Returns the ModalResult.
    TModalResult ShowModal();
    // Asks OnCloseQuery, then OnClose, then does what the close action says
    // (the main form ends the application). A modal form only gets mrCancel.
    void Close();
    virtual bool CloseQuery();
    // Frees the form later, from the message loop, once the messages of the
    // handler that asked are done.
    void Release();
    // The modal loop's last step when ModalResult is set: CloseQuery and
    // OnClose may keep the form open (ModalResult back to 0).
    void CloseModal();

    // The focus bookkeeping: the control that got the focus, with CM_EXIT to
    // the controls it left and CM_ENTER to those it entered.
    void SetFocusedControl(TWinControl* control);
    void ControlRemoved(TControl* control);
    void FocusControl(TWinControl* control);
    bool Active() const { return FActive; }
    // The designer editing the form (not owned); nullptr outside design time.
    TFormDesigner* Designer() const { return FDesigner; }
    void SetDesigner(TFormDesigner* value) { FDesigner = value; }

    bool Showing() const override;
    TRect ClientRect() const override;
    TPoint ClientOrigin() const override;
    void Dispatch(TMessage& Message) override;
    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const override;
    void Loaded() override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnPaint;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void PaintWindow(HDC dc) override;
    void VisibleChanged() override;
    virtual void Paint();
    virtual void DoShow();
    virtual void DoHide();
    virtual void DoClose(TCloseAction& Action);
    virtual void Activate();
    virtual void Deactivate();

private:
    friend class TApplication;
    void ApplyPosition(TCreateParams& Params) const;
    // A centred form is centred again in its size of the moment when first
    // shown after its window was made (the window may have been made early,
    // while the form was still being built and sized).
    void CentreBeforeFirstShow();
    bool PlacedAtRunTime() const;
    DWORD FrameStyle(DWORD& exStyle) const;
    void ActivateForm(bool active);
    bool DialogKey(TMessage& m);
    int MenuBarHeight() const;

    TFormBorderStyle FBorderStyle = bsSizeable;
    TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
    TFormStyle FFormStyle = fsNormal;
    TPosition FPosition = poDesigned;
    TWindowState FWindowState = wsNormal;
    bool FKeyPreview = false;
    TMainMenu* FMenu = nullptr;
    TFormDesigner* FDesigner = nullptr;
    TWinControl* FActiveControl = nullptr;
    TWinControl* FFocusedControl = nullptr;
    TModalResult FModalResult = mrNone;
    TFormState FFormState;
    bool FActive = false;
    HWND FActivateOther = nullptr;
    bool FCreated = false;
    bool FShownSinceCreateWnd = false;
    int FLoadClientWidth = -1, FLoadClientHeight = -1;
    int FGivenLeft = 0, FGivenTop = 0;
    std::unique_ptr<TControlCanvas> FCanvas;
};

class TForm : public TCustomForm {
    TAMARIN_CLASS(TForm, TCustomForm)
public:
    explicit TForm(TComponent* AOwner) : TCustomForm(AOwner) {}
};

}  // namespace tamarin

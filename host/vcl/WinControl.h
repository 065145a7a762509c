#pragma once
// TWinControl: a control with a window of its own behind a handle made on
// demand (CreateParams, CreateWnd on the window layer with an object window
// procedure), the parent of other controls (windowless ones painted over it
// by PaintHandler and fed their mouse messages by hit test), keyboard focus
// with the tab order, key events, and alignment of its children.
#include <string>
#include <vector>

#include "host/user/Windows.h"
#include "host/vcl/Controls.h"

namespace tamarin {

struct TCreateParams {
    std::string Caption;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    int X = 0, Y = 0, Width = 0, Height = 0;
    HWND WndParent = nullptr;  // the parent of a child, the owner of a top-level window
    void* Param = nullptr;
    WNDCLASSA WindowClass;
    std::string WinClassName;
};

class TWinControl : public TControl {
    TAMARIN_CLASS(TWinControl, TControl)
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    // The window, created (with every parent's) when first asked for.
    HWND Handle();
    bool HandleAllocated() const { return FHandle != nullptr; }
    void HandleNeeded();
    // Destroys the window and makes it anew with the current parameters.
    void RecreateWnd();
    void DestroyHandle();

    // Children: windowless ones first, then windowed ones, each in z-order
    // (bottom first).
    int ControlCount() const { return int(FControls.size() + FWinControls.size()); }
    TControl* Controls(int index) const;
    void InsertControl(TControl* AControl);
    void RemoveControl(TControl* AControl);
    bool ContainsControl(TControl* control) const;  // a descendant, at any depth
    // The topmost visible child at a client point (windowless ones only
    // unless allowWinControls; disabled ones only when allowDisabled).
    TControl* ControlAtPos(TPoint pos, bool allowDisabled, bool allowWinControls = false) const;

    // ---- the 3D look ----
    // Whether the control draws its edges in 3D (two-pixel sunken edges)
    // rather than flat. Follows the parent's while ParentCtl3D is True;
    // setting it clears ParentCtl3D. Descendants react to CM_CTL3DCHANGED.
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool value);
    bool ParentCtl3D() const { return FParentCtl3D; }
    void SetParentCtl3D(bool value);
    bool IsCtl3DStored() const { return !FParentCtl3D; }

    // ---- focus and tabbing ----
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool value);
    int TabOrder() const;
    void SetTabOrder(int value);
    virtual bool CanFocus() const;
    bool Focused() const;
    virtual void SetFocus();
    // Every descendant in tab order (depth first).
    void GetTabOrderList(std::vector<TWinControl*>& list) const;
    // The control after (or before) current in the tab order among this
    // control's descendants, wrapping around; nullptr when none qualifies.
    TWinControl* FindNextControl(TWinControl* current, bool goForward, bool checkTabStop, bool checkParent) const;
    void SelectNext(TWinControl* current, bool goForward, bool checkTabStop);

    // ---- layout ----
    TRect ClientRect() const override;
    TPoint ClientOrigin() const override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void Realign();
    void DisableAlign() { ++FAlignLevel; }
    void EnableAlign();
    // Places the aligned children (alTop, alBottom, alLeft, alRight, then
    // alClient) inside rect, consuming it; control is the one that asked.
    virtual void AlignControls(TControl* AControl, TRect& rect);
    void AlignControl(TControl* AControl);

    // ---- painting ----
    void Invalidate() override;
    void Update() override;
    void Repaint() override;
    // Paints the control (PaintWindow), then its windowless children over it.
    void PaintHandler(TMessage& Message);
    void PaintControls(HDC dc, TControl* first);

    // ---- messages ----
    void WndProc(TMessage& Message) override;
    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;
    // Performs Message on each child until one answers with a non-zero result.
    void Broadcast(TMessage& Message);
    void NotifyControls(UINT msg);

    bool Showing() const override;
    void SetParent(TWinControl* AParent) override;
    void SetEnabled(bool value) override;
    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const override;
    // Controls go only into a control whose style has csAcceptsControls.
    bool AcceptsChildComponent(const TComponent& child) const override;
    void Loaded() override;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;

protected:
    virtual void CreateParams(TCreateParams& Params);
    virtual void CreateWnd();
    virtual void CreateWindowHandle(const TCreateParams& Params);
    virtual void DestroyWnd();
    // The style bits CreateParams gives, for sizes computed without a window.
    DWORD CurrentStyle();
    virtual void PaintWindow(HDC dc);
    virtual void DoEnter();
    virtual void DoExit();
    virtual void KeyDown(WORD& Key, TShiftState Shift);
    virtual void KeyUp(WORD& Key, TShiftState Shift);
    virtual void KeyPress(char32_t& Key);
    // Key messages to the key events, the parent form first when it previews
    // keys; true when the key was swallowed (set to 0).
    bool DoKeyDown(TMessage& m);
    bool DoKeyUp(TMessage& m);
    bool DoKeyPress(TMessage& m);
    // Reads the window's place into the bounds fields.
    void UpdateBounds();
    void VisibleChanged() override;
    void SetClientSize(int width, int height) override;

private:
    friend class TControl;
    friend class TCustomForm;
    void MainWndProc(HWND hwnd, TMessage& m);
    bool IsControlMouseMsg(TMessage& m);
    bool IsDialogKey(TMessage& m);
    bool IsDialogChar(TMessage& m);
    void EraseBackground(TMessage& m);
    void SetCursorFor(TMessage& m);
    void UpdateTabOrder(int value);
    void CreateChildHandles();
    void ChangeZOrder(TControl* control, bool toFront);
    bool PaintingControls() const;

    HWND FHandle = nullptr;
    WNDPROC FObjectInstance = nullptr;
    WNDPROC FDefWndProc = nullptr;
    std::vector<TControl*> FControls;
    std::vector<TWinControl*> FWinControls;
    std::vector<TWinControl*> FTabList;
    bool FTabStop = false;
    bool FCtl3D = true;
    bool FParentCtl3D = true;
    bool FCtl3DFromParent = false;
    int FAlignLevel = 0;
    bool FAligning = false;
    bool FDestroyingHandle = false;
};

// The control behind a window of ours (nullptr for other windows).
TWinControl* FindControl(HWND hwnd);

}  // namespace tamarin

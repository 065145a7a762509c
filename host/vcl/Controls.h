#pragma once
// TControl, the root of every visual control: bounds and alignment,
// visibility and enabling, colour and font with their parent links, caption,
// hint and cursor, the control style and state, painting requests, and the
// message dispatch that turns window messages into Click, MouseDown and the
// other notifications.
//
// Messages: WndProc(TMessage&) is the entry (Perform calls it); it handles
// the mouse bookkeeping and calls Dispatch. Dispatch is the per-class
// message table: a class overrides it, switches on the messages it handles
// and passes the rest to inherited::Dispatch; TControl's Dispatch ends in
// DefaultHandler, which for a windowed control calls the window's class
// procedure.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Classes.h"
#include "host/gdi/Colors.h"
#include "host/gdi/GraphicsObjects.h"
#include "host/user/Geometry.h"
#include "host/vcl/ControlMessages.h"

namespace tamarin {

class TWinControl;
class TCustomForm;

TAMARIN_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient)
TAMARIN_ENUM(TMouseButton, mbLeft, mbRight, mbMiddle)
TAMARIN_ENUM(TShiftStateItem, ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble)
TAMARIN_SET(TShiftState, TShiftStateItem)
TAMARIN_ENUM(TControlStyleItem, csAcceptsControls, csCaptureMouse, csDesignInteractive, csClickEvents, csFramed,
             csSetCaption, csOpaque, csDoubleClicks, csFixedWidth, csFixedHeight, csNoDesignVisible,
             csReplicatable, csNoStdEvents, csDisplayDragImage, csReflector, csActionClient, csMenuEvents)
TAMARIN_SET(TControlStyle, TControlStyleItem)
TAMARIN_ENUM(TControlStateItem, csLButtonDown, csClicked, csPalette, csReadingState, csAlignmentNeeded,
             csFocusing, csCreating, csPaintCopy, csCustomPaint, csDestroyingHandle, csDocking)
TAMARIN_SET(TControlState, TControlStateItem)
TAMARIN_ENUM(TDragMode, dmManual, dmAutomatic)
TAMARIN_ENUM(TDragState, dsDragEnter, dsDragLeave, dsDragMove)

// A cursor: crDefault (0) or a standard cursor (negative), written in form
// files by its cr name.
enum TCursor : std::int16_t {};
const TTypeInfo& TamarinTypeInfo(TCursor*);
inline constexpr TCursor crDefault = TCursor(0), crNone = TCursor(-1), crArrow = TCursor(-2),
                         crCross = TCursor(-3), crIBeam = TCursor(-4), crSizeNESW = TCursor(-6),
                         crSizeNS = TCursor(-7), crSizeNWSE = TCursor(-8), crSizeWE = TCursor(-9),
                         crUpArrow = TCursor(-10), crHourGlass = TCursor(-11), crDrag = TCursor(-12),
                         crNoDrop = TCursor(-13), crHSplit = TCursor(-14), crVSplit = TCursor(-15),
                         crMultiDrag = TCursor(-16), crSQLWait = TCursor(-17), crNo = TCursor(-18),
                         crAppStart = TCursor(-19), crHelp = TCursor(-20), crHandPoint = TCursor(-21),
                         crSizeAll = TCursor(-22), crSize = crSizeAll;
bool CursorToIdent(TCursor cursor, std::string& ident);
bool IdentToCursor(std::string_view ident, TCursor& cursor);
// The window layer's cursor for a standard cursor (crDefault: the arrow;
// crNone: no cursor).
HCURSOR CursorHandle(TCursor cursor);

using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
// Key is a Unicode code point; setting it to 0 swallows the character.
using TKeyPressEvent = std::function<void(TObject* Sender, char32_t& Key)>;

// Drag-and-drop events (see TControl::BeginDrag).
using TDragOverEvent =
    std::function<void(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept)>;
using TDragDropEvent = std::function<void(TObject* Sender, TObject* Source, int X, int Y)>;
using TEndDragEvent = std::function<void(TObject* Sender, TObject* Target, int X, int Y)>;
using TStartDragEvent = std::function<void(TObject* Sender, TObject*& DragObject)>;

// The shift state of mouse-message key flags and of key-message flags.
TShiftState KeysToShiftState(WPARAM keys);
TShiftState KeyDataToShiftState(LPARAM keyData);

class TControl : public TComponent {
    TAMARIN_CLASS(TControl, TComponent)
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    // ---- place ----
    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* AParent);
    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int value) { SetBounds(value, FTop, FWidth, FHeight); }
    void SetTop(int value) { SetBounds(FLeft, value, FWidth, FHeight); }
    void SetWidth(int value) { SetBounds(FLeft, FTop, value, FHeight); }
    void SetHeight(int value) { SetBounds(FLeft, FTop, FWidth, value); }
    // Moves and sizes the control. A windowed control moves its window (the
    // window layer sends WM_WINDOWPOSCHANGED, WM_MOVE and WM_SIZE); a
    // windowless one is sent WM_WINDOWPOSCHANGED, WM_MOVE (when moved) and
    // WM_SIZE (when sized) directly. Then the parent realigns and Resize runs.
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    TRect BoundsRect() const { return {FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }
    void SetBoundsRect(const TRect& r) {
        SetBounds(r.Left, r.Top, ClampSize(std::int64_t(r.Right) - r.Left), ClampSize(std::int64_t(r.Bottom) - r.Top));
    }
    virtual TRect ClientRect() const;
    int ClientWidth() const { return ClientRect().Right; }
    int ClientHeight() const { return ClientRect().Bottom; }
    void SetClientWidth(int value) { SetClientSize(value, ClientHeight()); }
    void SetClientHeight(int value) { SetClientSize(ClientWidth(), value); }
    // The screen position of the client area's top-left corner.
    virtual TPoint ClientOrigin() const;
    TPoint ClientToScreen(TPoint p) const;
    TPoint ScreenToClient(TPoint p) const;
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign value);

    // ---- state ----
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible here and in every parent up to a shown top-level form.
    virtual bool Showing() const;
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool value);
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool value);
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* value) { FFont->Assign(value); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool value);
    // Caption and Text are the same string (TCaption), sent as CM_TEXTCHANGED.
    std::string Caption() const { return GetText(); }
    void SetCaption(const std::string& value) { SetText(value); }
    std::string Text() const { return GetText(); }
    void SetText(const std::string& value);
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& value) { FHint = value; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool value);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool value);
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor value);
    // The TPopupMenu shown on a right-button release over the control (or
    // over a child without one of its own).
    TComponent* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TComponent* value);
    // Drag and drop (DragDrop.cpp): with dmAutomatic a left press starts
    // dragging the control at once, instead of the press's mouse events.
    TCursor DragCursor() const { return FDragCursor; }
    void SetDragCursor(TCursor value) { FDragCursor = value; }
    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode value) { FDragMode = value; }
    TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle value) { FControlStyle = value; }
    TControlState ControlState() const { return FControlState; }
    void SetControlState(TControlState value) { FControlState = value; }
    bool MouseCapture() const;
    void SetMouseCapture(bool value);
    bool IsWindowed() const { return FWindowed; }
    // Stored rules of the published properties with a parent link.
    bool IsColorStored() const { return !FParentColor; }
    bool IsFontStored() const { return !FParentFont; }
    bool IsShowHintStored() const { return !FParentShowHint; }

    // ---- painting ----
    virtual void Invalidate();
    virtual void Update();
    virtual void Repaint();
    void Refresh() { Repaint(); }
    void BringToFront();
    void SendToBack();

    // ---- messages ----
    LRESULT Perform(UINT Msg, WPARAM WParam, LPARAM LParam);
    virtual void WndProc(TMessage& Message);
    virtual void Dispatch(TMessage& Message);
    virtual void DefaultHandler(TMessage& Message);

    virtual void Click();
    virtual void DblClick();

    // ---- drag and drop ----
    // Starts dragging this control (with the mouse pressed on it): at once,
    // or once the mouse has moved threshold pixels (-1: the standard 5).
    // Returns when the drag is over: dropped (released over a control that
    // accepts), cancelled (Escape, released elsewhere, capture lost) or
    // never started (released before the threshold).
    void BeginDrag(bool immediate, int threshold = -1);
    bool Dragging() const;
    // Ends the running drag of this control, dropping when drop is true.
    void EndDrag(bool drop);
    // Asked while a dragged Source is over the control; the default takes
    // OnDragOver's answer (Accept starts true with a handler, false without).
    virtual void DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept);
    // Source was dropped here (the control had accepted it): OnDragDrop.
    virtual void DragDrop(TObject* Source, int X, int Y);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnResize;
    TDragDropEvent OnDragDrop;
    TDragOverEvent OnDragOver;
    TEndDragEvent OnEndDrag;
    TStartDragEvent OnStartDrag;

    // ---- streaming ----
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* Value) override;
    bool HasDesignPosition() const override { return false; }
    // A non-visual component written inside a control belongs to the root.
    bool AcceptsChildComponent(const TComponent& child) const override { return !child.HasParent(); }
    void Loaded() override;

protected:
    // The drag began (OnStartDrag) and ended, on Target or nullptr (OnEndDrag).
    virtual void DoStartDrag(TObject*& DragObject);
    virtual void DoEndDrag(TObject* Target, int X, int Y);

    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void Resize();
    virtual std::string GetText() const { return FText; }
    // Extends the stored text (and the window's) by tail without
    // CM_TEXTCHANGED: for a control that has taken tail into its own copy
    // of the text already (the memo's appended lines).
    void AppendStoredText(std::string_view tail);
    virtual void SetClientSize(int width, int height);
    virtual void VisibleChanged();
    // Asks the parent to realign its children after a change of this one.
    void RequestAlign();
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // Called with the new bounds before they are stored; may adjust them.
    virtual void ConstrainBounds(int& /*width*/, int& /*height*/) {}
    // What SetBounds stores: the position and size clamped to the window
    // layer's range (host/user/Geometry.h), the size through ConstrainBounds.
    void KeepBoundsInRange(int& ALeft, int& ATop, int& AWidth, int& AHeight);
    // Stores new bounds and tells the control about them (the windowless path
    // of SetBounds; windowed controls store what their window reports).
    void UpdateBoundsFields(int ALeft, int ATop, int AWidth, int AHeight);
    void InvalidateControlArea();
    void FontChanged(TObject* Sender);
    bool ParentChanging() const { return FChangingParent; }

    // Set by TWinControl's constructor.
    bool FWindowed = false;
    TControlStyle FControlStyle;
    TControlState FControlState;

private:
    friend class TWinControl;
    void HandleMouse(TMessage& m);
    void ContextPopup(int x, int y);
    void ApplyParentFont();
    void ApplyParentColor();

    TWinControl* FParent = nullptr;
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    TAlign FAlign = alNone;
    bool FVisible = true;
    bool FEnabled = true;
    TColor FColor = clWindow;
    bool FParentColor = true;
    std::unique_ptr<TFont> FFont;
    bool FParentFont = true;
    bool FUpdatingFromParent = false;
    std::string FText;
    std::string FHint;
    bool FShowHint = false;
    bool FParentShowHint = true;
    TCursor FCursor = crDefault;
    TComponent* FPopupMenu = nullptr;
    TCursor FDragCursor = crDrag;
    TDragMode FDragMode = dmManual;
    bool FChangingParent = false;
};

// Opens a control's PopupMenu on a right-button release over it (the menus
// unit installs it); true when the menu took the click.
using TContextPopupHook = bool (*)(TControl* control, TComponent* menu, TPoint screen);
void SetContextPopupHook(TContextPopupHook hook);

// The form a control stands on (nullptr when none).
TCustomForm* GetParentForm(TControl* control);

// The control that holds the mouse capture (a windowless control captures
// through its parent's window); nullptr when none of ours does.
TControl* GetCaptureControl();
void SetCaptureControl(TControl* control);

// The control under the mouse as last seen, and the rule that tells controls
// about changes: CM_MOUSELEAVE to the one left, then CM_MOUSEENTER to the
// one entered, whenever the control under the screen point changes (also
// while the mouse is captured).
TControl* MouseControl();
void UpdateMouseControl(TPoint screen);
// The deepest enabled or disabled visible control at a screen point.
TControl* FindControlAtScreen(TPoint screen);
// Notes a mouse press that target is about to get from its window. The
// window's double click (m.Msg xBUTTONDBLCLK) is target's only when the
// first press of the pair went to target too; otherwise m becomes the plain
// press, so two quick clicks on neighbouring controls of one window are a
// click on each.
void NoteMousePress(TControl* target, TMessage& m);

}  // namespace tamarin

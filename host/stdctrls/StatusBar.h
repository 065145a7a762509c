#pragma once
// TStatusBar: the bar at the bottom of a window, drawn by us in the classic
// look. It shows a row of panels (TStatusPanel: text, width, alignment,
// bevel, or drawn by OnDrawPanel), or one simple panel with SimpleText, and
// a size grip in its bottom-right corner when it stands on a sizeable form;
// dragging the grip resizes the form.
#include <functional>

#include "host/core/Collections.h"
#include "host/vcl/CustomControl.h"

namespace tamarin {

class TStatusBar;

TAMARIN_ENUM(TStatusPanelStyle, psText, psOwnerDraw)
TAMARIN_ENUM(TStatusPanelBevel, pbNone, pbLowered, pbRaised)

class TStatusPanel : public TCollectionItem {
    TAMARIN_CLASS(TStatusPanel, TCollectionItem)
public:
    explicit TStatusPanel(TCollection* Collection) : TCollectionItem(Collection) {}

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    TStatusPanelBevel Bevel() const { return FBevel; }
    void SetBevel(TStatusPanelBevel value);
    TStatusPanelStyle Style() const { return FStyle; }
    void SetStyle(TStatusPanelStyle value);
    const std::string& Text() const { return FText; }
    void SetText(const std::string& value);
    // The width in pixels; the last panel also takes what is left of the bar.
    int Width() const { return FWidth; }
    void SetWidth(int value);

    void Assign(TPersistent* Source) override;
    std::string DisplayName() const override;

private:
    TAlignment FAlignment = taLeftJustify;
    TStatusPanelBevel FBevel = pbLowered;
    TStatusPanelStyle FStyle = psText;
    std::string FText;
    int FWidth = 50;
};

class TStatusPanels : public TTypedCollection<TStatusPanel> {
public:
    explicit TStatusPanels(TStatusBar* StatusBar);
    TStatusBar* StatusBar() const { return FStatusBar; }

protected:
    void Update(TCollectionItem* Item) override;

private:
    TStatusBar* FStatusBar;
};

using TDrawPanelEvent = std::function<void(TStatusBar* StatusBar, TStatusPanel* Panel, const TRect& Rect)>;

class TStatusBar : public TCustomControl {
    TAMARIN_CLASS(TStatusBar, TCustomControl)
public:
    explicit TStatusBar(TComponent* AOwner);
    ~TStatusBar() override;

    TStatusPanels* Panels() const { return FPanels.get(); }
    void SetPanels(TStatusPanels* value) { FPanels->Assign(value); }
    bool SimplePanel() const { return FSimplePanel; }
    void SetSimplePanel(bool value);
    const std::string& SimpleText() const { return FSimpleText; }
    void SetSimpleText(const std::string& value);
    bool SizeGrip() const { return FSizeGrip; }
    void SetSizeGrip(bool value);

    // The rectangle of panel index (with its bevel), in client coordinates;
    // empty when the bar shows its simple panel or index is out of range.
    TRect PanelRect(int index);
    // The simple panel's rectangle.
    TRect SimpleRect();
    // The size grip's square; empty when no grip is shown.
    TRect GripRect();

    // Owner-drawn panels (psOwnerDraw) are drawn here, on Canvas, inside
    // their bevel.
    TDrawPanelEvent OnDrawPanel;

protected:
    void Paint() override;
    virtual void DrawPanel(TStatusPanel* Panel, const TRect& Rect);
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void Dispatch(TMessage& Message) override;

private:
    bool GripShown();
    void DrawBeveledText(const TRect& rect, TStatusPanelBevel bevel, const std::string& text, TAlignment alignment);
    void DrawGrip(const TRect& rect);

    std::unique_ptr<TStatusPanels> FPanels;
    bool FSimplePanel = false;
    std::string FSimpleText;
    bool FSizeGrip = true;
    // While the grip is dragged: the form's size and the mouse's screen
    // position when the drag began.
    bool FSizing = false;
    TSize FSizingStart;
    TPoint FSizingMouse;
};

}  // namespace tamarin

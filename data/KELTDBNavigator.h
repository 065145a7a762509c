#pragma once
// TKELDBNavigator: a bar of ten speed buttons that moves through and edits
// the dataset of a data source (first, prior, next, last, insert, delete,
// edit, post, cancel, refresh), standing horizontally or vertically, over a
// shared background when it has one.
//
// Layout. The visible buttons share the long side (x for kHorizontal, y for
// kVertical): each gets (long side) div Count pixels, at least 20 x 18, and
// the pixels left over go one each to buttons spread along the bar. Under
// alNone the long side shrinks to what the buttons use; aligned, it keeps
// the size its parent gives and the leftover is spread. Hidden buttons lie
// just outside the bar. A layout always works on the size being set.
//
// Enabled states, with A = the navigator is enabled and its link active:
// first and prior need A and not BOF; next and last A and not EOF; delete A,
// CanModify and a record; insert and refresh A and CanModify; edit A,
// CanModify and not editing; post and cancel A, CanModify and editing.
//
// A click (BtnClick) fires BeforeAction, runs the dataset's operation and
// fires OnClick; with no active data source only OnClick fires, and in the
// designer neither event fires. A dataset error passes on and OnClick is not
// fired. Delete asks "Delete record?" first while ConfirmDelete is set.
// Prior and next repeat while held: after 400 ms, then every 100 ms.
//
// Keyboard (with TabStop): Left and Right move the focus mark among the
// visible buttons, Space clicks the marked one when it is visible and
// enabled.
#include <array>
#include <functional>
#include <memory>

#include "foundation/KELClasses.h"
#include "foundation/KELControls.h"
#include "host/core/Strings.h"
#include "host/data/DataSource.h"
#include "host/stdctrls/Buttons.h"
#include "host/stdctrls/ExtPanel.h"

namespace tamarin {

class TTimer;
class TKELDBNavigator;

TAMARIN_ENUM(TKELNavigateBtn, nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel,
             nbRefresh)
TAMARIN_SET(TKELButtonSet, TKELNavigateBtn)
TAMARIN_ENUM(TKELNavButtonStyleItem, nsAllowTimer, nsFocusRect)
TAMARIN_SET(TKELNavButtonStyle, TKELNavButtonStyleItem)

using ENavClick = std::function<void(TObject* Sender, TKELNavigateBtn Button)>;

inline constexpr TKELButtonSet kAllNavButtons{nbFirst, nbPrior, nbNext, nbLast,  nbInsert,
                                              nbDelete, nbEdit, nbPost, nbCancel, nbRefresh};
inline constexpr int kNavButtonCount = 10;
// The confirmation asked before a delete.
inline constexpr const char* SDeleteRecordQuestion = "Delete record?";

// The default hint of a button: "First Record", ..., "Refresh Record".
const char* NavButtonDefaultHint(TKELNavigateBtn kind);

class TKELNavButton : public TSpeedButton {
    TAMARIN_CLASS(TKELNavButton, TSpeedButton)
public:
    explicit TKELNavButton(TComponent* AOwner);
    ~TKELNavButton() override;

    TKELNavigateBtn Index() const { return FIndex; }
    void SetIndex(TKELNavigateBtn value) { FIndex = value; }
    TKELNavButtonStyle NavStyle() const { return FNavStyle; }
    void SetNavStyle(TKELNavButtonStyle value) { FNavStyle = value; }
    // The repeat timer, made on the first press of a repeating button.
    TTimer* RepeatTimer() const { return FRepeatTimer.get(); }

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    void PaintOnBackground(TKELDBNavigator& navigator, TKELBackground& background);
    void TimerExpired(TObject* Sender);
    TKELNavigateBtn FIndex = nbFirst;
    TKELNavButtonStyle FNavStyle;
    std::unique_ptr<TTimer> FRepeatTimer;
};

// Tells the navigator what its data source's dataset does.
class TKELNavDataLink : public TDataLink {
public:
    explicit TKELNavDataLink(TKELDBNavigator* navigator) : FNavigator(navigator) {}
    ~TKELNavDataLink() override { FNavigator = nullptr; }

protected:
    void EditingChanged() override;
    void DataSetChanged() override;
    void ActiveChanged() override;

private:
    TKELDBNavigator* FNavigator;
};

class TKELDBNavigator : public TCustomPanel {
    TAMARIN_CLASS(TKELDBNavigator, TCustomPanel)
public:
    explicit TKELDBNavigator(TComponent* AOwner);
    ~TKELDBNavigator() override;

    TKELAbout* About() const { return FAbout.get(); }
    TKELKind Direction() const { return FDirection; }
    void SetDirection(TKELKind value);
    TKELBackground* Background() const { return FBackground.Get(); }
    void SetBackground(TKELBackground* value);
    TDataSource* DataSource() const { return FDataLink->DataSource(); }
    void SetDataSource(TDataSource* value);
    TKELButtonSet VisibleButtons() const { return FVisibleButtons; }
    void SetVisibleButtons(TKELButtonSet value);
    bool Flat() const { return FFlat; }
    void SetFlat(bool value);
    // Line i (0 to 9) replaces the hint of the button of ordinal i unless
    // it is empty; later lines are ignored.
    TStrings* Hints() const { return FHints.get(); }
    void SetHints(TStrings* value) { FHints->Assign(value); }
    bool ConfirmDelete() const { return FConfirmDelete; }
    void SetConfirmDelete(bool value) { FConfirmDelete = value; }

    // The size of one button along the long axis after the last layout.
    int ButtonWidth() const { return FButtonWidth; }
    int ButtonHeight() const { return FButtonHeight; }
    TKELNavButton* Button(TKELNavigateBtn kind) const { return FButtons[static_cast<int>(kind)]; }
    // The button that carries the keyboard's focus mark.
    TKELNavigateBtn FocusedButton() const { return FFocusedButton; }

    ENavClick BeforeAction;
    // Hides TControl's OnClick: a navigator tells which button was clicked.
    ENavClick OnClick;

    // Performs the action of button kind.
    void BtnClick(TKELNavigateBtn kind);
    // Called by the data link.
    void DataChanged();
    void EditingChanged();
    void ActiveChanged();

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void Loaded() override;
    void Dispatch(TMessage& Message) override;
    // The buttons are built by the navigator, never read from a form file.
    void GetChildren(const std::function<void(TComponent*)>&, TComponent*) const override {}

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Paint() override;
    void KeyDown(WORD& Key, TShiftState Shift) override;

private:
    friend class TKELNavButton;
    void BuildButtons();
    void ApplyHints();
    // Lays the buttons out for the proposed size, which it may change.
    void LayoutButtons(int& W, int& H);
    // Lays out for the current size and takes the size the layout asks for.
    void AdjustToLayout();
    void BtnMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void MoveFocusMark(int step);
    bool LinkActive() const;
    void EnableButtons(std::initializer_list<TKELNavigateBtn> kinds);
    bool ButtonAllowed(TKELNavigateBtn kind) const;

    std::unique_ptr<TKELAbout> FAbout;
    TKELBackgroundLink FBackground{this};
    std::unique_ptr<TKELNavDataLink> FDataLink;
    TKELButtonSet FVisibleButtons = kAllNavButtons;
    std::unique_ptr<TStringList> FHints;
    TKELKind FDirection = kHorizontal;
    int FButtonWidth = 0;
    int FButtonHeight = 0;
    TPoint FMinBtnSize{20, 18};
    TKELNavigateBtn FFocusedButton = nbFirst;
    bool FConfirmDelete = true;
    bool FFlat = false;
    std::array<TKELNavButton*, kNavButtonCount> FButtons{};
};

}  // namespace tamarin

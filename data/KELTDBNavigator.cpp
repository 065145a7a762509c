/*
 * Builds a bar of ten dataset buttons, lays them out, and keeps their enabled states in step with
 * the dataset. Mouse, repeat timer and Space all end in a button's Click, which leads to BtnClick
 * and the dataset operation. In the other direction the data link reports changes to DataChanged,
 * EditingChanged and ActiveChanged, which enable or disable buttons through ButtonAllowed. Size
 * changes pass through LayoutButtons, which may alter the proposed size. FVisibleButtons and
 * FFocusedButton are shared by layout, painting and keyboard, and while the form loads, layout and
 * state updates wait for Loaded.
 */
#include "data/KELTDBNavigator.h"

#include <algorithm>

#include "data/KELNavGlyphs.h"
#include "host/gdi/Blit.h"
#include "host/gdi/Edges.h"
#include "host/data/DataSet.h"
#include "host/dialogs/MessageDialogs.h"
#include "host/stdctrls/Timer.h"
#include "host/user/VirtualKeys.h"

namespace tamarin {
namespace {

constexpr std::uint32_t kInitRepeatPause = 400;
constexpr std::uint32_t kRepeatPause = 100;

// Indexed by the ordinal of TKELNavigateBtn, so the order must match the enum: entry 4 belongs to
// nbInsert and entry 5 to nbDelete.
constexpr const char* kDefaultHints[kNavButtonCount] = {
    "First Record", "Previous Record", "Next Record", "Last Record", "Insert Record",
    "Delete Record", "Edit Record",    "Post Record", "Cancel Edit", "Refresh Record"};

TKELNavigateBtn KindAt(int ordinal) { return static_cast<TKELNavigateBtn>(ordinal); }

}  // namespace

const char* NavButtonDefaultHint(TKELNavigateBtn kind) { return kDefaultHints[static_cast<int>(kind)]; }

// ---- TKELNavButton -----------------------------------------------------------

TAMARIN_REGISTER_CLASS(TKELNavButton) {}

TKELNavButton::TKELNavButton(TComponent* AOwner) : TSpeedButton(AOwner) {}

TKELNavButton::~TKELNavButton() = default;

void TKELNavButton::Paint() {
    auto* navigator = dynamic_cast<TKELDBNavigator*>(Parent());
    TKELBackground* background = navigator ? navigator->Background() : nullptr;
    if (background && Flat()) PaintOnBackground(*navigator, *background);
    else inherited::Paint();
    // The focus rectangle is drawn last, over either kind of face, and only on the marked button
    // while the navigator itself has the focus. It shifts by one pixel with a pressed face.
    if (!navigator || !navigator->Focused() || navigator->FocusedButton() != FIndex) return;
    TRect r = ClientRect();
    InflateRect(r, -3, -3);
    if (State() == bsDown) OffsetRect(r, 1, 1);
    Canvas()->DrawFocusRect(r);
}

// A flat button shows the navigator's background through its face: the
// background is drawn at the navigator's size, so that a gradient runs on
// across the buttons, and this button's part is copied.
void TKELNavButton::PaintOnBackground(TKELDBNavigator& navigator, TKELBackground& background) {
    TBitmap whole;
    whole.SetSize(navigator.Width(), navigator.Height());
    background.Draw(whole.Canvas()->Handle(), navigator.Width(), navigator.Height(), true);
    TCanvas* c = Canvas();
    // The source corner is the button's place in the navigator: a button at Left 48 copies from
    // column 48 on, so neighbours join without a seam.
    BitBlt(c->Handle(), 0, 0, Width(), Height(), whole.Canvas()->Handle(), Left(), Top(), SRCCOPY);
    TRect r = ClientRect();
    const bool down = State() == bsDown;
    // BF_ADJUST shrinks r to the inside of the one-pixel edge. The last branch shrinks it by the
    // same pixel without drawing, so the face does not jump when the mouse enters.
    if (down) DrawEdge(c->Handle(), &r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    else if (MouseInControl() && Enabled()) DrawEdge(c->Handle(), &r, BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
    else InflateRect(&r, -1, -1);
    c->SetFont(Font());
    DrawFace(c, r, down ? TPoint{1, 1} : TPoint{0, 0}, Caption(), Enabled() ? State() : bsDisabled);
}

void TKELNavButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    inherited::MouseDown(Button, Shift, X, Y);
    if (!FNavStyle.Contains(nsAllowTimer)) return;
    if (!FRepeatTimer) {
        FRepeatTimer = std::make_unique<TTimer>(nullptr);
        FRepeatTimer->OnTimer = [this](TObject* Sender) { TimerExpired(Sender); };
    }
    // Stopping and starting again makes the full first pause count from this press, and setting
    // the interval undoes the shorter one that an earlier repeat left behind.
    FRepeatTimer->SetEnabled(false);
    FRepeatTimer->SetInterval(kInitRepeatPause);
    FRepeatTimer->SetEnabled(true);
}

void TKELNavButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // The timer stops before the inherited code handles the release, so no repeat can follow while
    // a click handler is running.
    if (FRepeatTimer) FRepeatTimer->SetEnabled(false);
    inherited::MouseUp(Button, Shift, X, Y);
}

void TKELNavButton::TimerExpired(TObject*) {
    // The first tick comes after the long pause and switches to the short one. While the button is
    // not down or has lost the mouse capture, ticks pass without a click but the timer runs on, so
    // repeating can resume.
    FRepeatTimer->SetInterval(kRepeatPause);
    if (State() == bsDown && MouseCapture()) {
        try {
            Click();
        } catch (...) {
            // Without this a failing operation would raise its error again at every tick.
            FRepeatTimer->SetEnabled(false);
            throw;
        }
    }
}

// ---- TKELNavDataLink ---------------------------------------------------------

void TKELNavDataLink::EditingChanged() {
    if (FNavigator) FNavigator->EditingChanged();
}

void TKELNavDataLink::DataSetChanged() {
    if (FNavigator) FNavigator->DataChanged();
}

void TKELNavDataLink::ActiveChanged() {
    if (FNavigator) FNavigator->ActiveChanged();
}

// ---- TKELDBNavigator ---------------------------------------------------------

TAMARIN_REGISTER_CLASS(TKELDBNavigator) {
    using N = TKELDBNavigator;
    published.add("About", &N::About);
    published.add("Direction", &N::Direction, &N::SetDirection).Default(kHorizontal);
    published.add("Background", &N::Background, &N::SetBackground);
    published.add("DataSource", &N::DataSource, &N::SetDataSource);
    published.add("VisibleButtons", &N::VisibleButtons, &N::SetVisibleButtons).Default(kAllNavButtons);
    published.add("Flat", &N::Flat, &N::SetFlat).Default(false);
    published.add("Hints", &N::Hints, &N::SetHints);
    published.add("ConfirmDelete", &N::ConfirmDelete, &N::SetConfirmDelete).Default(true);
    published.promote({"Align", "DragCursor", "DragMode", "Enabled", "Ctl3D", "ParentCtl3D", "ParentShowHint",
                       "PopupMenu", "ShowHint", "TabOrder"});
    published.promote("TabStop").Default(false);
    published.promote("Visible");
    published.event("BeforeAction", &N::BeforeAction).Type("ENavClick");
    published.event("OnClick", &N::OnClick).Type("ENavClick");
    published.promote({"OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter", "OnExit", "OnResize",
                       "OnStartDrag"});
}

TKELDBNavigator::TKELDBNavigator(TComponent* AOwner)
    : TCustomPanel(AOwner),
      FAbout(std::make_unique<TKELAbout>(this)),
      FDataLink(std::make_unique<TKELNavDataLink>(this)),
      FHints(std::make_unique<TStringList>()) {
    // Without csAcceptsControls the designer puts no controls into the bar, and without
    // csSetCaption the caption does not follow the component's name.
    FControlStyle = FControlStyle - csAcceptsControls - csSetCaption + csOpaque;
    FHints->OnChange = [this](TObject*) { ApplyHints(); };
    // The buttons must exist before ApplyHints, which uses each pointer in FButtons unchecked.
    BuildButtons();
    ApplyHints();
    SetBevelOuter(bvNone);
    SetBevelInner(bvNone);
    // The layout trims this width: 241 div 10 gives 24 pixels a button, so an unaligned bar ends
    // up 240 wide.
    SetBounds(Left(), Top(), 241, 25);
    SetFullRepaint(false);
}

TKELDBNavigator::~TKELDBNavigator() {
    FBackground.Set(nullptr);
    // From here FDataLink is null, which is why Notification and LinkActive test it before use.
    FDataLink.reset();
    BeginDestroy();
}

void TKELDBNavigator::BuildButtons() {
    int offset = 0;
    for (int i = 0; i < kNavButtonCount; ++i) {
        const TKELNavigateBtn kind = KindAt(i);
        // The navigator owns the buttons as a component; FButtons only holds plain pointers to
        // them.
        auto* button = new TKELNavButton(this);
        button->SetFlat(FFlat);
        button->SetIndex(kind);
        button->SetVisible(FVisibleButtons.Contains(kind));
        button->SetEnabled(true);
        button->SetBounds(offset, 0, FMinBtnSize.x, FMinBtnSize.y);
        offset += FMinBtnSize.x;
        button->SetGlyph(MakeNavGlyph(kind).get());
        // The glyph bitmap is taken as two pictures side by side, the normal and the disabled one.
        button->SetNumGlyphs(2);
        // Capturing kind by value gives each button its own action.
        button->OnClick = [this, kind](TObject*) { BtnClick(kind); };
        button->OnMouseDown = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
            BtnMouseDown(Sender, Button, Shift, X, Y);
        };
        button->SetParent(this);
        FButtons[i] = button;
    }
    Button(nbPrior)->SetNavStyle(Button(nbPrior)->NavStyle() + nsAllowTimer);
    Button(nbNext)->SetNavStyle(Button(nbNext)->NavStyle() + nsAllowTimer);
}

void TKELDBNavigator::ApplyHints() {
    // All defaults are set first, so a line that was removed or emptied falls back to them. With
    // the lines "Start", "" and "Forward", first and next get the new texts and prior keeps
    // "Previous Record".
    for (int i = 0; i < kNavButtonCount; ++i) FButtons[i]->SetHint(kDefaultHints[i]);
    const int lines = std::min(FHints->Count(), kNavButtonCount);
    for (int i = 0; i < lines; ++i)
        if (!FHints->Strings(i).empty()) FButtons[i]->SetHint(FHints->Strings(i));
}

void TKELDBNavigator::SetDirection(TKELKind value) {
    if (value == FDirection) return;
    FDirection = value;
    // Width and height are not exchanged. An unaligned 240 x 25 bar showing all ten buttons
    // becomes 240 x 180 when turned vertical, each button 18 high.
    AdjustToLayout();
    Invalidate();
}

void TKELDBNavigator::SetBackground(TKELBackground* value) {
    FBackground.Set(value);
    Invalidate();
}

void TKELDBNavigator::SetDataSource(TDataSource* value) {
    FDataLink->SetDataSource(value);
    if (!Loading()) ActiveChanged();
    // Asks to be told when the source is destroyed, even if another form owns it; Notification
    // then clears the link.
    if (value) value->FreeNotification(this);
}

void TKELDBNavigator::SetVisibleButtons(TKELButtonSet value) {
    // The intersection drops any member outside the ten known buttons.
    FVisibleButtons = value * kAllNavButtons;
    for (int i = 0; i < kNavButtonCount; ++i) FButtons[i]->SetVisible(FVisibleButtons.Contains(KindAt(i)));
    // The focus mark stays on a button the user can see.
    if (!FVisibleButtons.Contains(FFocusedButton))
        for (int i = 0; i < kNavButtonCount; ++i)
            if (FVisibleButtons.Contains(KindAt(i))) {
                FFocusedButton = KindAt(i);
                break;
            }
    AdjustToLayout();
    Invalidate();
}

void TKELDBNavigator::SetFlat(bool value) {
    if (value == FFlat) return;
    FFlat = value;
    for (TKELNavButton* button : FButtons) button->SetFlat(value);
}

void TKELDBNavigator::LayoutButtons(int& W, int& H) {
    // While loading, sizes arrive before all properties are known, so Loaded does the layout.
    // FButtons[0] is null until BuildButtons has stored the first button.
    if (Loading() || !FButtons[0]) return;
    int count = 0;
    for (int i = 0; i < kNavButtonCount; ++i)
        if (FVisibleButtons.Contains(KindAt(i))) ++count;
    // Avoids a division by zero when no button is visible.
    if (count == 0) count = 1;

    const bool horizontal = FDirection == kHorizontal;
    if (horizontal) {
        W = std::max(W, count * FMinBtnSize.x);
        H = std::max(H, FMinBtnSize.y);
    } else {
        H = std::max(H, count * FMinBtnSize.y);
        W = std::max(W, FMinBtnSize.x);
    }
    // A reference, so shortening longSide below changes the caller's W or H.
    int& longSide = horizontal ? W : H;
    const int size = longSide / count;
    if (horizontal) FButtonWidth = size;
    else FButtonHeight = size;
    const int used = count * size;
    if (Align() == alNone) longSide = used;

    const int space = longSide - used;
    // Spreads the left-over pixels evenly, starting from half the count. With 203 pixels and ten
    // visible buttons, size is 20 and space 3; remainder runs 5, 2, -1 and so on, and each drop
    // below zero adds ten and widens that button. The second, sixth and ninth become 21 wide,
    // which fills the 203 exactly.
    int remainder = count / 2;
    int offset = 0;
    for (int i = 0; i < kNavButtonCount; ++i) {
        TKELNavButton* button = FButtons[i];
        if (FVisibleButtons.Contains(KindAt(i))) {
            int extra = 0;
            if (space != 0) {
                remainder -= space;
                if (remainder < 0) {
                    remainder += count;
                    extra = 1;
                }
            }
            if (horizontal) button->SetBounds(offset, 0, size + extra, H);
            else button->SetBounds(0, offset, W, size + extra);
            offset += size + extra;
        } else if (horizontal) {
            button->SetBounds(W + 1, 0, size, H);
        } else {
            button->SetBounds(0, H + 1, W, size);
        }
    }
}

void TKELDBNavigator::AdjustToLayout() {
    int w = Width(), h = Height();
    LayoutButtons(w, h);
    // Calls the inherited SetBounds because the buttons are already laid out for w and h. An
    // unchanged size makes no call, which lets the WM_SIZE handler settle instead of resizing
    // again and again.
    if (w != Width() || h != Height()) inherited::SetBounds(Left(), Top(), w, h);
}

void TKELDBNavigator::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Runs before the panel takes the size, so the panel receives the adjusted one.
    LayoutButtons(AWidth, AHeight);
    inherited::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TKELDBNavigator::Loaded() {
    // The inherited call ends the loading state; only then do the layout and the button states,
    // skipped until now, take effect.
    inherited::Loaded();
    AdjustToLayout();
    ApplyHints();
    ActiveChanged();
}

void TKELDBNavigator::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    if (FBackground.Removed(AComponent, Operation)) SetBackground(nullptr);
    if (FDataLink && AComponent == DataSource()) SetDataSource(nullptr);
}

void TKELDBNavigator::Paint() {
    if (TKELBackground* background = Background()) background->Draw(Canvas()->Handle(), Width(), Height(), true);
    else inherited::Paint();
}

void TKELDBNavigator::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_SIZE:
            inherited::Dispatch(Message);
            AdjustToLayout();
            Message.Result = 0;
            return;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            inherited::Dispatch(Message);
            // Only the marked button draws the focus rectangle, so only it needs repainting.
            Button(FFocusedButton)->Invalidate();
            return;
        // Without this answer a dialog would use the arrow keys to change controls, and KeyDown
        // would not see them.
        case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS; return;
        case CM_ENABLEDCHANGED:
            inherited::Dispatch(Message);
            // LinkActive includes Enabled(), so the buttons follow the navigator's own state.
            if (!Loading()) ActiveChanged();
            return;
        default: inherited::Dispatch(Message);
    }
}

// ---- enabled states ----------------------------------------------------------

bool TKELDBNavigator::LinkActive() const { return Enabled() && FDataLink && FDataLink->Active(); }

bool TKELDBNavigator::ButtonAllowed(TKELNavigateBtn kind) const {
    if (!LinkActive()) return false;
    const TDataSet* ds = FDataLink->DataSet();
    switch (kind) {
        case nbFirst:
        case nbPrior: return !ds->Bof();
        case nbNext:
        case nbLast: return !ds->Eof();
        // Bof and Eof together mean an empty dataset. The four moves and delete are then off,
        // while insert stays on if the dataset can be modified.
        case nbDelete: return ds->CanModify() && !(ds->Bof() && ds->Eof());
        case nbInsert:
        case nbRefresh: return ds->CanModify();
        case nbEdit: return ds->CanModify() && !FDataLink->Editing();
        case nbPost:
        case nbCancel: return ds->CanModify() && FDataLink->Editing();
    }
    return false;
}

void TKELDBNavigator::EnableButtons(std::initializer_list<TKELNavigateBtn> kinds) {
    for (TKELNavigateBtn kind : kinds) Button(kind)->SetEnabled(ButtonAllowed(kind));
}

// These five depend on the record position and the five in EditingChanged on the edit state;
// together they cover the whole bar, so ActiveChanged calls both.
void TKELDBNavigator::DataChanged() { EnableButtons({nbFirst, nbPrior, nbNext, nbLast, nbDelete}); }

void TKELDBNavigator::EditingChanged() { EnableButtons({nbInsert, nbEdit, nbPost, nbCancel, nbRefresh}); }

void TKELDBNavigator::ActiveChanged() {
    if (!LinkActive()) {
        for (TKELNavButton* button : FButtons) button->SetEnabled(false);
        return;
    }
    DataChanged();
    EditingChanged();
}

// ---- actions -----------------------------------------------------------------

void TKELDBNavigator::BtnClick(TKELNavigateBtn kind) {
    TDataSource* source = DataSource();
    if (source && source->State() != dsInactive) {
        // An exception from this handler skips the operation and OnClick. The dataset is fetched
        // afterwards, so one that the handler assigns to the source is the one used.
        if (!Designing() && BeforeAction) BeforeAction(this, kind);
        TDataSet* ds = source->DataSet();
        switch (kind) {
            case nbFirst: ds->First(); break;
            case nbPrior: ds->Prior(); break;
            case nbNext: ds->Next(); break;
            case nbLast: ds->Last(); break;
            case nbInsert: ds->Insert(); break;
            case nbEdit: ds->Edit(); break;
            case nbPost: ds->Post(); break;
            case nbCancel: ds->Cancel(); break;
            case nbRefresh: ds->Refresh(); break;
            case nbDelete:
                // With ConfirmDelete off the question is not evaluated at all. A refused delete
                // still goes on to OnClick below.
                if (!FConfirmDelete ||
                    MessageDlg(SDeleteRecordQuestion, mtConfirmation, mbOKCancel, 0) != mrCancel)
                    ds->Delete();
                break;
        }
    }
    if (!Designing() && OnClick) OnClick(this, kind);
}

// ---- focus and keyboard ------------------------------------------------------

void TKELDBNavigator::BtnMouseDown(TObject* Sender, TMouseButton, TShiftState, int, int) {
    auto* button = dynamic_cast<TKELNavButton*>(Sender);
    if (!button) return;
    const TKELNavigateBtn old = FFocusedButton;
    // The mark moves before SetFocus, so the repaint on WM_SETFOCUS reaches the new button. When
    // the bar already has the focus, both the old and the new button are repainted here.
    FFocusedButton = button->Index();
    if (TabStop() && !Focused() && CanFocus()) {
        SetFocus();
    } else if (TabStop() && Focused() && old != FFocusedButton) {
        Button(old)->Invalidate();
        Button(FFocusedButton)->Invalidate();
    }
}

// Moves the mark to the nearest visible button in the direction of step;
// it stays where it is when there is none.
void TKELDBNavigator::MoveFocusMark(int step) {
    // With only first and last visible, a step of +1 from first passes ordinals 1 and 2 and marks
    // 3. Another step runs to 10, ends the loop and leaves the mark alone.
    for (int i = static_cast<int>(FFocusedButton) + step; i >= 0 && i < kNavButtonCount; i += step) {
        if (!FVisibleButtons.Contains(KindAt(i))) continue;
        const TKELNavigateBtn old = FFocusedButton;
        FFocusedButton = KindAt(i);
        Button(old)->Invalidate();
        Button(FFocusedButton)->Invalidate();
        return;
    }
}

void TKELDBNavigator::KeyDown(WORD& Key, TShiftState Shift) {
    inherited::KeyDown(Key, Shift);
    switch (Key) {
        case VK_RIGHT: MoveFocusMark(+1); break;
        case VK_LEFT: MoveFocusMark(-1); break;
        case VK_SPACE: {
            TKELNavButton* button = Button(FFocusedButton);
            // The visibility test matters when no button is shown, since the mark then rests on a
            // hidden one. Click takes the same path as the mouse, through the button's OnClick to
            // BtnClick.
            if (FVisibleButtons.Contains(FFocusedButton) && button->Enabled()) button->Click();
            break;
        }
        default: break;
    }
}

}  // namespace tamarin

// Drag and drop between controls: the drag runs as a loop of its own while
// the dragged control's window (its parent's, for a windowless one) holds
// the mouse, like the window layer's move/size loop. Over each control the
// source passes it asks DragOver (entering, moving, leaving); the release
// over a control that accepted drops there (DragDrop), and the source hears
// the end either way (OnEndDrag with the target, or nil).
#include <cstdlib>

#include "host/core/Classes.h"
#include "host/user/Input.h"
#include "host/user/MessageQueue.h"
#include "host/user/SessionState.h"
#include "host/user/VirtualKeys.h"
#include "host/vcl/Controls.h"
#include "host/vcl/WinControl.h"

namespace tamarin {

namespace {

constexpr int kStandardThreshold = 5;

// The controls a drag is about; a pointer becomes nullptr when its control goes.
class TDragWatch : public TComponent {
public:
    TDragWatch() : TComponent(nullptr) {}
    // The links go with the watch (its destructor unlinks both sides).
    void Watch(TControl*& slot, TControl* control) {
        slot = control;
        if (control) control->FreeNotification(this);
    }
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (Operation != opRemove) return;
        if (AComponent == Source) Source = nullptr;
        if (AComponent == Target) Target = nullptr;
    }
    TControl* Source = nullptr;
    TControl* Target = nullptr;
};

struct TDragSession {
    TDragWatch Watch;
    bool Started = false;
    bool Accepted = false;  // the target's last answer
    bool Ending = false;
    bool DropOnEnd = false;
};

// The drag in progress: one at a time.
struct TCurrentDrag : TSessionEntry {
    TDragSession* Session = nullptr;
};

TDragSession*& CurrentDrag() { return SessionEntry<TCurrentDrag>().Session; }

// The enabled control under a screen point, if any.
TControl* DragTargetAt(TPoint screen) {
    TControl* c = FindControlAtScreen(screen);
    return c && c->Enabled() ? c : nullptr;
}

}  // namespace

bool TControl::Dragging() const { return CurrentDrag() && CurrentDrag()->Watch.Source == this; }

void TControl::EndDrag(bool drop) {
    if (!Dragging()) return;
    CurrentDrag()->Ending = true;
    CurrentDrag()->DropOnEnd = drop;
    WakeMessageLoop();
}

void TControl::DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) {
    Accept = bool(OnDragOver);
    if (OnDragOver) OnDragOver(this, Source, X, Y, State, Accept);
}

void TControl::DragDrop(TObject* Source, int X, int Y) {
    if (OnDragDrop) OnDragDrop(this, Source, X, Y);
}

void TControl::DoStartDrag(TObject*& DragObject) {
    if (OnStartDrag) OnStartDrag(this, DragObject);
}

void TControl::DoEndDrag(TObject* Target, int X, int Y) {
    if (OnEndDrag) OnEndDrag(this, Target, X, Y);
}

void TControl::BeginDrag(bool immediate, int threshold) {
    if (CurrentDrag()) return;  // one drag at a time
    TWinControl* holder = FWindowed ? static_cast<TWinControl*>(this) : FParent;
    if (!holder || !holder->HandleAllocated()) return;
    if (threshold < 0) threshold = kStandardThreshold;
    const HWND h = holder->Handle();

    TDragSession session;
    session.Watch.Watch(session.Watch.Source, this);
    CurrentDrag() = &session;
    struct TEnd {
        TDragSession* Session;
        ~TEnd() {
            if (CurrentDrag() == Session) CurrentDrag() = nullptr;
        }
    } end{&session};
    TDragWatch& w = session.Watch;

    TPoint start;
    GetCursorPos(&start);
    TPoint last = start;

    // Asks the target about the source at the last point; its answer.
    auto ask = [&](TControl* target, TDragState state) {
        bool accept = false;
        const TPoint p = target->ScreenToClient(last);
        target->DragOver(this, p.x, p.y, state, accept);
        return accept;
    };
    auto moveTo = [&](TPoint screen) {
        TControl* now = DragTargetAt(screen);
        if (now == w.Target && screen == last && session.Started) return;  // nothing new to tell
        last = screen;
        if (now != w.Target) {
            if (w.Target) ask(w.Target, dsDragLeave);
            w.Watch(w.Target, now);
            session.Accepted = false;
            if (!w.Source) return;
            if (w.Target) session.Accepted = ask(w.Target, dsDragEnter);
        } else if (w.Target) {
            session.Accepted = ask(w.Target, dsDragMove);
        }
        if (w.Source) ::tamarin::SetCursor(CursorHandle(w.Target && session.Accepted ? FDragCursor : crNoDrop));
    };
    auto startDrag = [&] {
        session.Started = true;
        TObject* dragObject = nullptr;
        DoStartDrag(dragObject);
        if (w.Source) moveTo(last);
    };
    // The end: the target hears the source leave, then the drop when it
    // accepted and the drag ends in a drop, and the source hears the end.
    auto finish = [&](bool drop) {
        if (!session.Started || !w.Source) return;
        TControl* target = w.Target;
        const TPoint p = target ? target->ScreenToClient(last) : TPoint{0, 0};
        const bool accepted = target && ask(target, dsDragLeave) && session.Accepted && drop && w.Target == target;
        if (accepted && w.Source) target->DragDrop(this, p.x, p.y);
        if (w.Source) DoEndDrag(accepted ? target : nullptr, accepted ? p.x : 0, accepted ? p.y : 0);
    };

    SetCapture(h);
    if (immediate) startDrag();
    bool drop = false;
    bool releasedBeforeStart = false;
    MSG m;
    while (w.Source && !session.Ending && NextCaptureMessage(h, m)) {
        if (m.message == WM_MOUSEMOVE) {
            if (session.Started) {
                moveTo(m.pt);
            } else if (std::abs(m.pt.x - start.x) >= threshold || std::abs(m.pt.y - start.y) >= threshold) {
                last = m.pt;
                startDrag();
            }
        } else if (m.message == WM_LBUTTONUP) {
            if (session.Started) moveTo(m.pt);
            releasedBeforeStart = !session.Started;
            drop = true;
            break;
        } else if (m.message == WM_KEYDOWN && m.wParam == VK_ESCAPE) {
            break;
        } else if (m.message < WM_MOUSEFIRST || m.message > WM_MOUSELAST) {
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
    }
    if (session.Ending) drop = session.DropOnEnd;
    if (GetCapture() == h) ReleaseCapture();
    finish(drop);
    if (!w.Source) return;
    ::tamarin::SetCursor(CursorHandle(FCursor));
    // A press that never became a drag goes on as a press: the control gets
    // its release (and so its click).
    if (releasedBeforeStart) DispatchMessageA(&m);
}

}  // namespace tamarin

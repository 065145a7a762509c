// Dragging one control onto another with the mouse: the events on both
// sides in order, refusals, cancelling, the threshold of a manual drag, the
// cursor, and a source that goes while it is dragged.
#include <deque>
#include <functional>
#include <memory>

#include "tests/support/FormFixture.h"

namespace tamarin::testing {
namespace {

// Input is queued in FSteps and taken out by two consumers: Run, and the wait hook whenever a loop
// waits for messages. That lets a gesture go on while a drag is still in progress. Both sides
// write to FLog, so one list shows their order.
class DragDropTest : public FormTest {
protected:
    DragDropTest() : FormTest(320, 200) {}
    TPanel* FSource = nullptr;
    TPanel* FTarget = nullptr;
    // Has no OnDragOver handler, and so accepts nothing.
    TPanel* FRefuser = nullptr;
    HCURSOR FCursorOverTarget = nullptr;

    void SetUp() override {
        FormTest::SetUp();
        FSource = Put<TPanel>("Source", 10, 10, 60, 40);
        FTarget = Put<TPanel>("Target", 120, 10, 80, 80);
        FRefuser = Put<TPanel>("Refuser", 220, 10, 80, 80);
        FSource->SetDragMode(dmAutomatic);
        // Logged so that a mouse-down reaching an automatically dragged control would be noticed.
        FSource->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { FLog.push_back("Source:down"); };
        FSource->OnClick = [this](TObject*) { FLog.push_back("Source:click"); };
        FSource->OnStartDrag = [this](TObject*, TObject*&) { FLog.push_back("Source:start"); };
        FSource->OnEndDrag = [this](TObject*, TObject* target, int x, int y) {
            // The target is null when nothing accepted the drop; the cast then yields null as well
            // and the log says "nil".
            const auto* c = dynamic_cast<TComponent*>(target);
            FLog.push_back("Source:end " + (c ? c->Name() : std::string("nil")) + " " + std::to_string(x) + "," +
                           std::to_string(y));
        };
        FTarget->OnDragOver = [this](TObject*, TObject* source, int x, int y, TDragState state, bool& accept) {
            // Indexed by the value of TDragState, so the names must stay in the order of that
            // enum.
            static const char* names[] = {"enter", "leave", "move"};
            FLog.push_back(std::string("Target:") + names[state] + " " + std::to_string(x) + "," + std::to_string(y));
            accept = source == FSource;
            // Overwritten on each call and read before this call's answer can take effect. The
            // cursor for an accepted drag therefore shows only from the second event over the
            // target.
            FCursorOverTarget = GetCursor();
        };
        FTarget->OnDragDrop = [this](TObject*, TObject*, int x, int y) {
            FLog.push_back("Target:drop " + std::to_string(x) + "," + std::to_string(y));
        };
        ShowForm();
        FPreviousWait = SetMessageWaitHook([this](DWORD) {
            if (FSteps.empty()) return;
            auto step = std::move(FSteps.front());
            // The step leaves the queue before it runs; if it led to another wait, the hook would
            // otherwise run the same step again.
            FSteps.pop_front();
            step();
        });
    }
    // The input of a user who presses, moves and releases, delivered one
    // step each time a loop waits for input, as a backend delivers it.
    std::deque<std::function<void()>> FSteps;
    TMessageWaitHook FPreviousWait;
    void Deliver(std::function<void()> step) { FSteps.push_back(std::move(step)); }
    // Presses at the first point, moves through the others and releases at the last: three points
    // make four steps. The path must not be empty, as its first and last points are read
    // unchecked.
    void Gesture(std::initializer_list<TPoint> path) {
        const TPoint first = *path.begin(), lastPoint = *(path.end() - 1);
        Deliver([first] {
            InjectMouseMove(first.x, first.y);
            InjectMouseDown(TInputButton::Left, first.x, first.y);
        });
        for (auto it = path.begin() + 1; it != path.end(); ++it) {
            const TPoint p = *it;
            // Captured by value, since the loop's point is gone by the time the step runs.
            Deliver([p] { InjectMouseMove(p.x, p.y); });
        }
        Deliver([lastPoint] { InjectMouseUp(TInputButton::Left, lastPoint.x, lastPoint.y); });
        Run();
    }
    // Pumps until every step is delivered and handled.
    void Run() {
        // The queue is tested anew each round because the wait hook may have taken further steps
        // during Pump.
        while (!FSteps.empty()) {
            auto step = std::move(FSteps.front());
            FSteps.pop_front();
            step();
            Pump();
        }
    }
    void TearDown() override {
        // The hook's lambda holds this fixture, so it is removed before the base class tears down
        // and might wait for messages.
        SetMessageWaitHook(FPreviousWait);
        FormTest::TearDown();
    }
};

TEST_F(DragDropTest, AutomaticDragDropsOnAControlThatAccepts) {
    Gesture({At(FSource, 20, 20), At(FTarget, 10, 10), At(FTarget, 30, 40)});
    // Leave comes before the drop, at the same point, and the source hears of the end last, in the
    // target's coordinates.
    EXPECT_EQ(FLog, (Strings{"Source:start", "Target:enter 10,10", "Target:move 30,40", "Target:leave 30,40",
                             "Target:drop 30,40", "Source:end Target 30,40"}))
        << "no mouse event reaches a control that drags automatically";
    EXPECT_EQ(FCursorOverTarget, CursorHandle(crDrag)) << "the source's drag cursor while accepted";
    EXPECT_FALSE(FSource->Dragging());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(DragDropTest, ARefusingPlaceOrEscapeEndsWithoutADrop) {
    Gesture({At(FSource, 20, 20), At(FTarget, 10, 10), At(FRefuser, 10, 10)});
    // Leave is given in the target's own coordinates: the refuser lies 220 - 120 = 100 pixels
    // further right, so its point 10 becomes 110. An end without a target reports 0,0.
    EXPECT_EQ(FLog, (Strings{"Source:start", "Target:enter 10,10", "Target:leave 110,10", "Source:end nil 0,0"}));

    FLog.clear();
    const TPoint from = At(FSource, 5, 5), over = At(FTarget, 5, 5);
    // Queued by hand because Gesture has no place for a key between the last move and the release.
    Deliver([from] {
        InjectMouseMove(from.x, from.y);
        InjectMouseDown(TInputButton::Left, from.x, from.y);
    });
    Deliver([over] { InjectMouseMove(over.x, over.y); });
    Deliver([] {
        InjectKeyDown(VK_ESCAPE);
        InjectKeyUp(VK_ESCAPE);
    });
    // The button comes up after Escape has ended the drag, over a target that would accept; it
    // must add nothing to the log.
    Deliver([over] { InjectMouseUp(TInputButton::Left, over.x, over.y); });
    Run();
    EXPECT_EQ(FLog, (Strings{"Source:start", "Target:enter 5,5", "Target:leave 5,5", "Source:end nil 0,0"}));
}

TEST_F(DragDropTest, AManualDragStartsPastItsThresholdAndAShortPressStaysAClick) {
    FSource->SetDragMode(dmManual);
    // Replaces the handler from SetUp. With false, BeginDrag waits for the mouse to pass the
    // threshold instead of dragging at once.
    FSource->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
        FLog.push_back("Source:down");
        FSource->BeginDrag(false);
    };
    Gesture({At(FSource, 20, 20), At(FSource, 23, 22)});
    EXPECT_EQ(FLog, (Strings{"Source:down", "Source:click"})) << "moved less than 5 pixels: no drag, a click";
    // Lets the double-click time pass, so that the next press counts as a fresh one.
    FClock.Advance(1000);

    FLog.clear();
    // From 20 to 26 is 6 pixels, past the threshold of 5, so the drag starts there and no click
    // follows.
    Gesture({At(FSource, 20, 20), At(FSource, 26, 20), At(FTarget, 1, 2)});
    EXPECT_EQ(FLog, (Strings{"Source:down", "Source:start", "Target:enter 1,2", "Target:leave 1,2", "Target:drop 1,2",
                             "Source:end Target 1,2"}));
}

TEST_F(DragDropTest, ASourceFreedWhileDraggedEndsTheDragQuietly) {
    FTarget->OnDragOver = [this](TObject*, TObject*, int, int, TDragState state, bool& accept) {
        accept = true;
        if (state == dsDragEnter) {
            FLog.push_back("Target:enter");
            // Freed inside the drag's own callback, the hardest moment: the drag code must not
            // touch the source after this handler returns.
            delete FSource;
            FSource = nullptr;
        }
    };
    // The points are worked out before the gesture runs, so the later steps do not need the freed
    // source.
    Gesture({At(FSource, 20, 20), At(FTarget, 10, 10), At(FTarget, 12, 12)});
    // The drop handler from SetUp is still in place, so its missing line shows that the release
    // dropped nothing. This test's own handler logs enter alone.
    EXPECT_EQ(FLog, (Strings{"Source:start", "Target:enter"}));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(FForm->FindComponent("Source"), nullptr);
}

}  // namespace
}  // namespace tamarin::testing

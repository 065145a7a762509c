/*
 * Exercises live forms: they are loaded and written back, run modally, closed, and fed with
 * clicks, timer ticks, hint pauses and a call from another thread. A test builds a form with a few
 * controls, assigns handlers that count or record, and then injects mouse input or advances a
 * manual clock. Work that is queued or has come due is handled when the test pumps, so the usual
 * order is to advance, pump and then check. The tests for leaving a hint share a fixture that
 * shows two boxes, one below the other.
 */
#include <algorithm>
#include <atomic>
#include <thread>

#include "host/core/FormFiles.h"
#include "host/core/Threads.h"
#include "tests/support/FormFixture.h"
#include "tests/vcl/TestControls.h"

namespace tamarin::testing {
namespace {

using FormsTest = VclTest;

// Compared as a whole with what the writer produces, so order, indent and the choice of properties
// must match its output exactly. A property added here in another place than the writer puts it
// would load well and still fail the comparison.
constexpr const char* kFormText =
    "object Form1: TForm\n"
    "  Left = 20\n"
    "  Top = 30\n"
    "  BorderStyle = bsDialog\n"
    "  Caption = 'Nested'\n"
    "  ClientHeight = 150\n"
    "  ClientWidth = 250\n"
    "  Font.Charset = DEFAULT_CHARSET\n"
    "  Font.Color = clWindowText\n"
    "  Font.Height = -11\n"
    "  Font.Name = 'MS Sans Serif'\n"
    "  Font.Style = []\n"
    "  KeyPreview = True\n"
    "  object Panel1: TTestBox\n"
    "    Left = 0\n"
    "    Top = 0\n"
    "    Width = 250\n"
    "    Height = 60\n"
    "    Cursor = crHandPoint\n"
    "    Align = alTop\n"
    "    TabOrder = 0\n"
    "    TabStop = True\n"
    "    object Shape1: TTestShape\n"
    "      Left = 5\n"
    "      Top = 6\n"
    "      Width = 20\n"
    "      Height = 20\n"
    "      Color = clRed\n"
    "      ParentColor = False\n"
    "    end\n"
    "  end\n"
    "  object Timer1: TTimer\n"
    "    Interval = 250\n"
    "    Left = 100\n"
    "    Top = 100\n"
    "  end\n"
    "end\n";

TEST_F(FormsTest, LoadsNestedControlsFromAFormFileAndWritesThemBack) {
    auto* form = new TForm(FApp.get());
    form->SetName("Form1");  // reading into a given root keeps its name
    int created = 0;
    // Assigned before the read because the read itself fires it. The count of 1 shows that it runs
    // once, not again for the nested controls.
    form->OnCreate = [&](TObject*) { ++created; };
    ReadComponentTextInto(kFormText, form);
    EXPECT_EQ(created, 1);
    form->OnCreate = nullptr;  // assigned in code: the writer would refuse it
    auto* panel = dynamic_cast<TTestBox*>(form->FindComponent("Panel1"));
    auto* shape = dynamic_cast<TTestShape*>(form->FindComponent("Shape1"));
    ASSERT_TRUE(panel && shape);
    EXPECT_EQ(panel->Parent(), form);
    // Shape1 is found through the form but its parent is the panel, so nesting in the text became
    // nesting of controls.
    EXPECT_EQ(shape->Parent(), panel);
    EXPECT_EQ(shape->Color(), clRed);
    EXPECT_EQ(panel->Cursor(), crHandPoint);
    EXPECT_EQ(form->ClientWidth(), 250);
    EXPECT_EQ(form->ClientHeight(), 150);
    EXPECT_EQ(form->BorderStyle(), bsDialog);
    EXPECT_EQ(form->Caption(), "Nested");
    EXPECT_EQ(WriteComponentText(*form), kFormText);

    // A TForm can also be the root class the reader creates.
    std::unique_ptr<TComponent> again(ReadComponentText(kFormText, nullptr));
    EXPECT_EQ(again->ClassName(), "TForm");
    // Here the name Form1 comes from the text, as no existing root could supply it.
    EXPECT_EQ(WriteComponentText(*again), kFormText);
}

TEST_F(FormsTest, ShowModalEndsWhenAButtonSetsModalResult) {
    auto* other = NewForm();
    other->Show();
    TForm* dialog = NewForm(200, 100);
    dialog->SetCaption("Question");
    auto* ok = Add<TTestBox>(dialog, "OK", 10, 10, 60, 25);
    ok->OnClick = [&](TObject*) { dialog->SetModalResult(mrOk); };
    int turns = 0;
    bool otherDisabled = false;
    // ShowModal does not return before the dialog is answered, so the test can't click after
    // calling it. The hook runs inside the modal loop and supplies the click from there.
    SetModalIdleHook([&](TCustomForm* f) {
        ASSERT_EQ(f, dialog);
        if (++turns == 1) {
            // Has to be read while the loop runs, since the other form is enabled again by the
            // time ShowModal returns.
            otherDisabled = !IsWindowEnabled(other->Handle());
            dialog->Hide();  // hiding does not end the loop
            dialog->Show();
            // Injected input takes screen coordinates, so the point in the button is converted
            // first, after the dialog is shown again.
            TPoint p = ok->ClientToScreen({5, 5});
            InjectMouseDown(TInputButton::Left, p.x, p.y);
            InjectMouseUp(TInputButton::Left, p.x, p.y);
        }
    });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_TRUE(otherDisabled);
    EXPECT_TRUE(IsWindowEnabled(other->Handle()));
    EXPECT_FALSE(dialog->Visible());
    // One turn was enough: the input injected in the first was handled and ended the loop before
    // the hook came round again.
    EXPECT_EQ(turns, 1);
}

TEST_F(FormsTest, AModalLoopWithoutInputFailsNamingTheForm) {
    TForm* dialog = NewForm();
    dialog->SetCaption("Never answered");
    try {
        // No hook and no input are supplied, so nothing could ever set a result. The loop throws
        // instead of waiting for good, and puts the caption in the message so the form can be
        // identified.
        dialog->ShowModal();
        FAIL() << "ShowModal returned";
    } catch (const EInvalidOperation& e) {
        EXPECT_NE(std::string(e.what()).find("'Never answered'"), std::string::npos) << e.what();
    }
    // Leaving by exception must undo the modal state as a normal return does: the dialog is hidden
    // and fsModal is cleared.
    EXPECT_FALSE(dialog->Visible());
    EXPECT_FALSE(dialog->FormState().Contains(fsModal));
}

TEST_F(FormsTest, CloseRunsCloseQueryAndCloseAction) {
    TForm* main = NewForm();
    TForm* f = NewForm();
    // Makes the difference between the two forms: closing f only hides or frees it, while closing
    // the main form at the end terminates the application.
    FApp->SetMainForm(main);
    f->Show();
    bool allow = false;
    // The handler vetoes through its reference parameter. Both handlers read captured variables,
    // so the test changes their answers between calls to Close without assigning them again.
    f->OnCloseQuery = [&](TObject*, bool& can) { can = allow; };
    TCloseAction action = caHide;
    f->OnClose = [&](TObject*, TCloseAction& a) { a = action; };
    f->Close();
    EXPECT_TRUE(f->Visible());
    allow = true;
    f->Close();
    EXPECT_FALSE(f->Visible());
    action = caFree;
    // The close before only hid the form, so the same object can be shown again and closed with
    // caFree.
    f->Show();
    f->Close();
    EXPECT_EQ(Screen->FormCount(), 2);  // freed later, from the loop
    Pump();
    EXPECT_EQ(Screen->FormCount(), 1);
    EXPECT_FALSE(FApp->Terminated());
    main->Close();
    EXPECT_TRUE(FApp->Terminated());
}

TEST_F(FormsTest, ProcessMessagesServesSynchronize) {
    // The function handed to Synchronize runs on the main thread while the worker waits for it.
    // The main thread therefore has to turn its loop before it may join.
    std::atomic<bool> ran{false};
    std::atomic<bool> done{false};
    TThreadID where = 0;
    std::thread worker([&] {
        TThread::Synchronize(nullptr, [&] {
            where = GetCurrentThreadId();
            // Set after the thread id, because the main loop stops as soon as it sees this flag.
            ran = true;
        });
        done = true;
    });
    SetWaitForInput(nullptr);  // the window layer's own wait, woken by the hand-over
    while (!ran) FApp->HandleMessage();
    // Joining before the call has run would hang: the worker would wait for the main thread, and
    // the main thread for the worker.
    worker.join();
    EXPECT_TRUE(done);
    EXPECT_EQ(where, MainThreadID());
}

TEST_F(FormsTest, AnExceptionInAHandlerIsReportedAndTheLoopGoesOn) {
    Strings reported;
    // The reporter refers to a local list, so the old one is kept and put back at the end.
    auto old = SetExceptionReporter([&](const std::string& m) { reported.push_back(m); });
    TForm* f = NewForm();
    auto* box = Add<TTestBox>(f, "Box", 10, 10, 50, 50);
    int clicks = 0;
    box->OnClick = [&](TObject*) {
        // Throws on the first click only, so the second shows that the loop still delivers input
        // after the exception.
        if (++clicks == 1) throw EConvertError("'x' is not a valid integer value");
    };
    box->PaintColor = clGreen;
    f->Show();
    Pump();
    ClickAt(box, 5, 5);
    // A second's gap keeps the next click at the same spot clear of the usual 500 ms double-click
    // time.
    FClock.Advance(1000);
    ClickAt(box, 5, 5);
    EXPECT_EQ(clicks, 2);
    // The reporter gets the message with a full stop added, while OnException below sees the bare
    // text. One entry means that the second click reported nothing.
    EXPECT_EQ(reported, Strings{"'x' is not a valid integer value."});

    // OnException takes it instead when assigned.
    std::string seen;
    FApp->OnException = [&](TObject* sender, const std::exception& e) {
        seen = std::string(e.what()) + " from " + dynamic_cast<TComponent*>(sender)->Name();
    };
    // Starts the count again so that the next click is number 1 and throws.
    clicks = 0;
    FClock.Advance(1000);
    ClickAt(box, 5, 5);
    EXPECT_EQ(seen, "'x' is not a valid integer value from Box");
    SetExceptionReporter(old);
}

TEST_F(FormsTest, TimerTicksOnTheManualClock) {
    auto* timer = new TTimer(FApp.get());
    int ticks = 0;
    timer->OnTimer = [&](TObject*) { ++ticks; };
    timer->SetInterval(100);
    Pump();
    EXPECT_EQ(ticks, 0);
    FClock.Advance(100);
    Pump();
    EXPECT_EQ(ticks, 1);
    // With an interval of 100, ticks fall due at 200, 300 and 400 by the time the clock reads 450,
    // yet the count rises by one, from 1 to 2.
    FClock.Advance(350);  // late ticks come as one
    Pump();
    EXPECT_EQ(ticks, 2);
    timer->SetEnabled(false);
    FClock.Advance(500);
    Pump();
    EXPECT_EQ(ticks, 2);
}

TEST_F(FormsTest, HintShowsAfterThePauseAndHidesOnInput) {
    TForm* f = NewForm();
    auto* box = Add<TTestBox>(f, "Box", 10, 10, 50, 50);
    box->SetHint("Press me");
    box->SetShowHint(true);
    f->Show();
    Pump();
    MoveTo(box, 5, 5);
    EXPECT_EQ(FApp->Hint(), "Press me");
    // The hint text is known as soon as the mouse enters, but its window waits for the pause.
    // Until then the window may not exist or may exist without being active, and both are
    // accepted.
    ASSERT_TRUE(FApp->HintWindow() == nullptr || !FApp->HintWindow()->Active());
    FClock.Advance(FApp->HintPause());
    Pump();
    ASSERT_NE(FApp->HintWindow(), nullptr);
    EXPECT_TRUE(FApp->HintWindow()->Active());
    EXPECT_EQ(FApp->HintWindow()->Caption(), "Press me");
    Press(box, 5, 5);
    EXPECT_FALSE(FApp->HintWindow()->Active());
}

// Members are initialised in the order they are declared, so the form must stay above the boxes
// that are added to it. The boxes share a column: FBox covers 10 to 60 and FBelow starts at 62.
class HintLeaveTest : public VclTest {
protected:
    TForm* FHintForm = NewForm();
    TTestBox* FBox = Add<TTestBox>(FHintForm, "Box", 10, 10, 50, 50);
    TTestBox* FBelow = Add<TTestBox>(FHintForm, "Below", 10, 62, 50, 50);

    void SetUp() override {
        FBox->SetHint("Press me");
        FBox->SetShowHint(true);
        FHintForm->Show();
        Pump();
    }
    // Rests the mouse on the box until its hint shows.
    void ShowHint() {
        // Five pixels above the lower edge of the box, so a hint that opens under the mouse falls
        // on FBelow.
        MoveTo(FBox, 5, 45);
        FClock.Advance(FApp->HintPause());
        Pump();
        ASSERT_NE(FApp->HintWindow(), nullptr);
        ASSERT_TRUE(FApp->HintWindow()->Active());
    }
};

// No window is under the mouse there, so no mouse message says it left.
TEST_F(HintLeaveTest, TheHintGoesWhenTheMouseLeavesForTheBareScreen) {
    ShowHint();
    // Drops what the setup and the hint recorded, so the list below holds only crossings caused by
    // the next move.
    Events().clear();
    InjectMouseMove(900, 700);
    Pump();
    EXPECT_FALSE(FApp->HintWindow()->Active());
    Strings crossings;
    for (const std::string& e : Events())
        if (e.ends_with(":enter") || e.ends_with(":leave")) crossings.push_back(e);
    // Exactly one leave and no enter: closing the hint must not make the box seem entered or left
    // a second time.
    EXPECT_EQ(crossings, (Strings{"Box:leave"}));
    EXPECT_EQ(FApp->Hint(), "");
    // Back on the box, the hint comes again after the pause.
    MoveTo(FBox, 5, 5);
    FClock.Advance(FApp->HintPause());
    Pump();
    EXPECT_TRUE(FApp->HintWindow()->Active());
}

// The hint shows below the mouse, over the control beneath the box: a press
// straight down from where the mouse rested lands on the hint.
TEST_F(HintLeaveTest, AHintOverAnotherControlLetsItsPressThrough) {
    ShowHint();
    TRect hint;
    GetWindowRect(FApp->HintWindow()->Handle(), &hint);
    const TPoint at{hint.Left, hint.Top + 4};  // on the hint's border, the mouse's column
    // The lookup passes over the hint window and finds the control beneath it, which is what lets
    // the press reach FBelow.
    EXPECT_EQ(FindControlAtScreen(at), FBelow);
    Events().clear();
    InjectMouseMove(at.x, at.y);
    InjectMouseDown(TInputButton::Left, at.x, at.y);
    InjectMouseUp(TInputButton::Left, at.x, at.y);
    Pump();
    EXPECT_FALSE(FApp->HintWindow()->Active());
    // One click, neither swallowed by the hint nor delivered twice, although the hint closed
    // during the same input.
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "Below:Click"), 1);
}

}  // namespace
}  // namespace tamarin::testing

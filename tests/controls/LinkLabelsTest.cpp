// The hyperlink, sticky and fading labels on a form: targets opened through
// the recorded shell-open service (nothing is started), colours as the
// pointer comes and goes, a label kept beside its control through the
// window's procedure chain, the fade on the manual clock, form files.
#include <memory>

#include "controls/KELTCommandLabel.h"
#include "controls/KELTFadingLabel.h"
#include "controls/KELTStickyLabel.h"
#include "host/core/FormFiles.h"
#include "host/stdctrls/StdEdit.h"
#include "host/system/ShellOpen.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/support/ThreadTesting.h"

namespace tamarin::testing {
namespace {

class LinkLabelsTest : public ControlsTest {
protected:
    TShellOpenRecorder FOpened;
    // Declared after the recorder it refers to, so it is built later and destroyed earlier.
    // Swapping the two members would leave the scope holding a recorder that does not exist yet.
    TShellOpenServiceScope FOpenScope{FOpened};

    // Leaves room to the right of a 200 pixel label at 10, so that a pointer at label x 250 is off
    // the label but still over the form.
    LinkLabelsTest() { FForm->SetBounds(10, 10, 400, 300); }

    // Saves the form as text and reads it back as a new form.
    std::unique_ptr<TComponent> Reread(const std::string& text) {
        // The text carries the form's name from when it was written, so callers must write it
        // before this call. Renaming the old form keeps the two from sharing a name, and hiding it
        // leaves the pointer to the copy.
        FForm->SetName("Original");
        FForm->Hide();
        return std::unique_ptr<TComponent>(ReadComponentText(text, FApp.get()));
    }
};

// ---- command label --------------------------------------------------------

TEST_F(LinkLabelsTest, APressOpensTheCaptionWithItsCommandsPrefix) {
    // One press: the label's command and caption, the targets the recorder must then hold, and
    // whether RunEvent fires.
    struct Case {
        TKELCommand command;
        std::string caption;
        std::vector<std::string> opened;
        bool event;
    };
    const Case cases[] = {
        {runMAIL, "someone@example.org", {"mailto:someone@example.org"}, false},
        {runMAIL, "mailto:someone@example.org", {"mailto:someone@example.org"}, false},
        {runURL, "www.example.org", {"http://www.example.org"}, false},
        {runURL, "http://www.example.org/a b", {"http://www.example.org/a b"}, false},
        {runFTP, "ftp.example.org", {"ftp://ftp.example.org"}, false},
        {runFILE, "/tmp/notes.txt", {"file:/tmp/notes.txt"}, false},
        {runNothing, "http://www.example.org", {}, false},
        {runEVENT, "Run it", {}, true},
        {runEVENT, "event.txt", {"event.txt"}, false},
        // An opener would read a leading dash as its own option.
        {runNothing, "-x", {}, false},
        {runFILE, "-x", {"file:-x"}, false},
    };
    auto* label = Put<TKELCommandLabel>("Link1", 10, 10, 200, 24);
    label->SetAutoSize(false);
    ShowForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // The recorder is shared by all the cases, so it is emptied before each press.
        FOpened.Clear();
        int events = 0;
        // The handler refers to the counter of this pass, so it has to be assigned again each time
        // round.
        label->RunEvent = [&](TObject* sender) {
            EXPECT_EQ(sender, label);
            ++events;
        };
        label->SetCommand(c.command);
        label->SetCaption(c.caption);
        FClock.Advance(1000);  // a click of its own, not the second of a double click
        ClickAt(label, 5, 5);
        EXPECT_EQ(FOpened.Opened(), c.opened);
        EXPECT_EQ(events, c.event ? 1 : 0);
    }
    // The check looks at the finished target: a bare "-x" is refused, whereas "file:-x" above
    // passes because the prefix comes first. A line break inside the target and an empty target
    // are refused as well.
    EXPECT_FALSE(IsOpenableTarget("-x"));
    EXPECT_FALSE(IsOpenableTarget("http://a\nb"));
    EXPECT_FALSE(IsOpenableTarget(""));
}

TEST_F(LinkLabelsTest, ColoursFollowThePointerAndTheUse) {
    auto* label = Put<TKELCommandLabel>("Link1", 10, 10, 200, 24);
    label->SetAutoSize(false);
    EXPECT_EQ(label->Font()->Color(), clBlue);
    EXPECT_EQ(label->Cursor(), crHandPoint);
    EXPECT_TRUE(label->Font()->Style().Contains(fsUnderline));
    // Made in code: the colour the application gives it is its own.
    label->Font()->SetColor(clGreen);
    ShowForm();

    MoveTo(label, 5, 5);
    EXPECT_EQ(label->Font()->Color(), clRed);
    EXPECT_EQ(GetCaptureControl(), label);
    // x 250 lies outside the 200 pixel label. The label learns of this move because it took the
    // mouse capture on entry, and it must give the capture up here or later moves would keep going
    // to it.
    MoveTo(label, 250, 5);
    EXPECT_EQ(label->Font()->Color(), clGreen) << "not followed yet: back to the label's own colour";
    EXPECT_EQ(GetCaptureControl(), nullptr);

    MoveTo(label, 5, 5);
    // The press alone marks the link as followed and puts the label's own green back. The followed
    // colour appears only with the release, so the order of these checks matters.
    Press(label, 5, 5);
    EXPECT_EQ(label->Font()->Color(), clGreen);
    EXPECT_TRUE(label->Followed());
    Release(label, 5, 5);
    EXPECT_EQ(label->Font()->Color(), clPurple);
    MoveTo(label, 5, 5);
    // Leaving now restores purple and not the green restored earlier, because the link has been
    // used in between.
    MoveTo(label, 250, 5);
    EXPECT_EQ(label->Font()->Color(), clPurple) << "a followed link keeps the followed colour";
    // One press has been made in this test, and the hovering before and after it opened nothing.
    EXPECT_EQ(FOpened.Opened().size(), 1u);
    EXPECT_TRUE(Ink(label, clPurple)) << "and shows it";
}

TEST_F(LinkLabelsTest, ADisabledLinkNeitherRecoloursNorRuns) {
    auto* label = Put<TKELCommandLabel>("Link1", 10, 10, 200, 24);
    label->SetAutoSize(false);
    int clicks = 0;
    label->OnClick = [&](TObject*) { ++clicks; };
    label->SetEnabled(false);
    ShowForm();
    // The messages go straight to the label's own handling, so this tests what the label does with
    // them and not whether input reaches a disabled control.
    label->Perform(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(GetCaptureControl(), label) << "the pointer is still captured";
    EXPECT_EQ(label->Font()->Color(), clBlue);
    label->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    label->Perform(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(label->Font()->Color(), clBlue);
    EXPECT_FALSE(label->Followed());
    EXPECT_TRUE(FOpened.Opened().empty());
    EXPECT_EQ(clicks, 0);
    // The hover took the capture, which is not a property of the form, so it is cleared here and
    // not left for whatever runs next.
    SetCaptureControl(nullptr);
}

TEST_F(LinkLabelsTest, CommandLabelFormFileRoundTrip) {
    auto* label = Put<TKELCommandLabel>("Link1", 10, 10, 200, 24);
    label->SetCommand(runMAIL);
    label->SetCaption("someone@example.org");
    label->SetMoveOverColor(clFuchsia);
    label->SetFollowedColor(clTeal);
    label->Font()->SetColor(clMaroon);
    // Written while the form still has its own name, which is what lets the comparison with the
    // copy's text below succeed.
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("Command = runMAIL"), std::string::npos) << text;
    std::unique_ptr<TComponent> read = Reread(text);
    auto* copy = dynamic_cast<TKELCommandLabel*>(read->FindComponent("Link1"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Command(), runMAIL);
    EXPECT_EQ(copy->MoveOverColor(), clFuchsia);
    EXPECT_EQ(copy->FollowedColor(), clTeal);
    EXPECT_EQ(copy->Font()->Color(), clMaroon);
    // Writing the copy again must give the same text, which catches a property that is lost or
    // altered on the way in or out even if no check names it.
    EXPECT_EQ(WriteComponentText(*read), text);

    auto* form = dynamic_cast<TForm*>(read.get());
    form->Show();
    Pump();
    // Hovering the copy shows that the loaded colours are in use and not just stored: it goes to
    // fuchsia and then back to maroon.
    MoveTo(copy, 5, 5);
    EXPECT_EQ(copy->Font()->Color(), clFuchsia);
    MoveTo(copy, 250, 5);
    EXPECT_EQ(copy->Font()->Color(), clMaroon) << "the colour read from the file is the normal one";
}

// ---- sticky label ---------------------------------------------------------

TEST_F(LinkLabelsTest, StickyLabelFollowsItsControlOnEverySide) {
    auto* edit = Put<TEdit>("Edit1", 150, 100, 80, 24);
    auto* label = Put<TKELStickyLabel>("Sticky1", 0, 0, 40, 16);
    // With AutoSize off the label stays 40 by 16, the size that the expected positions are worked
    // out from.
    label->SetAutoSize(false);
    ShowForm();
    EXPECT_EQ(label->Position(), pLeft);
    EXPECT_EQ(label->Space(), 5);
    label->SetAttachToControl(edit);
    // On the left the label's x is 150 - 40 - 5 = 105 and its right edge is 145, 5 pixels short of
    // the edit. The tops are aligned at 100.
    EXPECT_EQ(label->BoundsRect(), (TRect{105, 100, 145, 116}));

    edit->SetBounds(200, 150, 80, 24);
    EXPECT_EQ(label->BoundsRect(), (TRect{155, 150, 195, 166})) << "moved with the control";
    edit->SetWidth(120);
    label->SetPosition(pRight);
    // The right side counts from the edit's new width, so widening the edit beforehand must show
    // up here: 200 + 120 + 5 = 325.
    EXPECT_EQ(label->Left(), 200 + 120 + 5);
    label->SetPosition(pTop);
    EXPECT_EQ(label->Top() + label->Height(), 150 - 5) << "its bottom edge 5 pixels above the control";
    EXPECT_EQ(label->Left(), 200);
    label->SetSpace(10);
    label->SetPosition(pBottom);
    // The edit's actual height is used, so the check holds whatever height the edit has at this
    // point.
    EXPECT_EQ(label->Top(), 150 + edit->Height() + 10);
    // Moving only the top is enough to bring the label along, again with the gap of 10.
    edit->SetTop(40);
    EXPECT_EQ(label->Top(), 40 + edit->Height() + 10);
}

TEST_F(LinkLabelsTest, StickyLabelsShareTheControlsChainAndLetGoOfIt) {
    auto* edit = Put<TEdit>("Edit1", 150, 100, 80, 24);
    auto* left = Put<TKELStickyLabel>("Left1", 0, 0, 40, 16);
    auto* below = Put<TKELStickyLabel>("Below1", 0, 0, 40, 16);
    ShowForm();
    HWND window = edit->Handle();
    // Read before any label attaches, so that the end of the test can tell whether the window got
    // its own procedure back.
    const LONG_PTR original = GetWindowLongA(window, GWL_WNDPROC);
    left->SetAttachToControl(edit);
    below->SetPosition(pBottom);
    below->SetAttachToControl(edit);

    // The first hook leaves while the second stays on top of it.
    left->SetAttachToControl(nullptr);
    edit->SetLeft(60);
    // Moving the edit to 60 proves that the remaining hook still works: a label below shares the
    // edit's left edge.
    EXPECT_EQ(below->Left(), 60);
    // 60 - 40 - 5 = 15 is where the left label would stand if it were still attached.
    EXPECT_NE(left->Left(), 60 - 40 - 5);
    below->SetAttachToControl(nullptr);
    EXPECT_EQ(GetWindowLongA(window, GWL_WNDPROC), original) << "both hooks gone";

    // A control that goes simply detaches the label.
    below->SetAttachToControl(edit);
    delete edit;
    EXPECT_EQ(below->AttachToControl(), nullptr);
    // With no control attached, realigning has nothing to line up with and must simply return.
    below->ReAlign();
    delete below;  // unhooks nothing of a window that is gone
}

TEST_F(LinkLabelsTest, InTheDesignerALabelDroppedOnAControlDocksToIt) {
    auto* other = Put<TEdit>("Edit0", 20, 20, 60, 24);
    auto* edit = Put<TEdit>("Edit1", 150, 100, 80, 24);
    auto* label = Put<TKELStickyLabel>("Sticky1", 0, 200, 40, 16);
    label->SetAutoSize(false);
    label->SetDesigning(true);
    // The point (160, 104) falls inside Edit1, which starts at (150, 100). In design mode that
    // attaches the label, and docking then replaces the bounds just given.
    label->SetBounds(160, 104, 40, 16);
    EXPECT_EQ(label->AttachToControl(), edit);
    EXPECT_EQ(label->FocusControl(), edit);
    EXPECT_EQ(label->BoundsRect(), (TRect{105, 100, 145, 116})) << "docked on its left";
    label->SetBounds(300, 250, 40, 16);
    EXPECT_EQ(label->AttachToControl(), edit) << "moved onto nothing, it stays docked";
    // (30, 25) falls inside Edit0, which starts at (20, 20), so the label changes over from the
    // control it had.
    label->SetBounds(30, 25, 40, 16);
    EXPECT_EQ(label->AttachToControl(), other) << "dropped on another control, it docks there";
    // 20 - 40 - 5 = -25: the docked label may hang over the left edge of the form, as the position
    // is not clipped to it.
    EXPECT_EQ(label->Left(), 20 - 40 - 5);
}

TEST_F(LinkLabelsTest, StickyLabelFormFileKeepsItsControl) {
    auto* edit = Put<TEdit>("Edit1", 150, 100, 80, 24);
    auto* label = Put<TKELStickyLabel>("Sticky1", 0, 0, 40, 16);
    label->SetAutoSize(false);
    label->SetPosition(pTop);
    label->SetSpace(3);
    label->SetAttachToControl(edit);
    const std::string text = WriteComponentText(*FForm);
    // The file stores the attached control by name, and reading has to turn that name into the
    // copy's own edit and not the original's.
    EXPECT_NE(text.find("AttachToControl = Edit1"), std::string::npos) << text;
    std::unique_ptr<TComponent> read = Reread(text);
    auto* copy = dynamic_cast<TKELStickyLabel*>(read->FindComponent("Sticky1"));
    auto* copyEdit = dynamic_cast<TEdit*>(read->FindComponent("Edit1"));
    ASSERT_TRUE(copy && copyEdit);
    EXPECT_EQ(copy->AttachToControl(), copyEdit);
    EXPECT_EQ(copy->Position(), pTop);
    EXPECT_EQ(copy->Space(), 3);
    EXPECT_EQ(WriteComponentText(*read), text);
    dynamic_cast<TForm*>(read.get())->Show();
    Pump();
    // Moving the copied edit shows that loading attached the label for real. The top becomes 80 -
    // 3 - 16 = 61 and the bottom 77.
    copyEdit->SetBounds(20, 80, 80, 24);
    EXPECT_EQ(copy->BoundsRect(), (TRect{20, 80 - 3 - 16, 60, 80 - 3})) << "the loaded label follows";
}

// ---- fading label ---------------------------------------------------------

TEST_F(LinkLabelsTest, FadeColoursStayBetweenTheTwoColours) {
    struct Case {
        int step, between;
        TColor expected;
    };
    // The blend goes step / (between - 1) of the way from the first colour to the second, and
    // steps outside that range give the nearer end. With 16 colours step 15 is already the second
    // colour. With one colour the divisor would be 0, so the second colour is used whatever the
    // step.
    const Case cases[] = {
        {0, 16, clWhite},          {15, 16, clBlack},
        {16, 16, clBlack},         {40, 16, clBlack},  // past the end: the font colour
        {-3, 16, clWhite},         {1, 1, clBlack},    // one step: always the font colour
        {0, 1, clBlack},           {1, 2, clBlack},
        {1, 3, TColor(0x7F7F7F)},  // 255 - 127.5, rounded away from zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.step << "/" << c.between);
        EXPECT_EQ(KELFadeColor(clWhite, clBlack, c.step, c.between), c.expected);
    }
    // Step 5 of 11 colours is 5 / 10, half way. Half of 255 is 127.5, which rounds up to 128, or
    // 0x80.
    EXPECT_EQ(KELFadeColor(clBlack, TColor(0x0000FF), 5, 11), TColor(0x000080));
}

TEST_F(LinkLabelsTest, FadesOutThenInAndFiresAtBothEnds) {
    auto* label = Put<TKELFadingLabel>("Fade1", 10, 10, 150, 30);
    EXPECT_EQ(label->BetweenColors(), 16);
    EXPECT_EQ(label->FadeSpeed(), 2);
    EXPECT_TRUE(label->Fade());
    EXPECT_TRUE(label->FadeAlltheTime());
    EXPECT_TRUE(label->Transparent());
    EXPECT_EQ(label->Timer().Interval(), 2);
    label->SetFade(false);  // steps by hand below
    Strings events;
    // Both handlers note the step at which they fire, so the list below checks the place as well
    // as the order.
    label->OnNotVisible = [&](TObject*) { events.push_back("out@" + std::to_string(label->Step())); };
    label->OnTotallyVisible = [&](TObject*) { events.push_back("in@" + std::to_string(label->Step())); };
    label->SetFade(true);
    // With the timer stopped, the FadeStep calls below are the only steps taken, which makes the
    // step numbers and events exact.
    label->Execute();  // the timer stops, Fade stays
    EXPECT_TRUE(label->Fade());
    EXPECT_FALSE(label->Timer().Enabled());

    // The first call shows step 0 in the background colour and does not move past it. Fifteen more
    // calls are therefore needed to reach step 15, the last of the 16 colours.
    label->FadeStep();
    EXPECT_EQ(label->Step(), 0);
    EXPECT_EQ(label->FadeColor(), RGBOf(clWindow));
    for (int i = 0; i < 15; ++i) label->FadeStep();
    EXPECT_EQ(label->Step(), 15);
    EXPECT_EQ(label->FadeColor(), RGBOf(label->Font()->Color()));
    // Fourteen steps down from 15 end at 1, and that is where OnNotVisible fires on the way down.
    // At the very start it fired at 0.
    for (int i = 0; i < 14; ++i) label->FadeStep();
    EXPECT_EQ(events, (Strings{"out@0", "in@15", "out@1"})) << "each end once, as the fade arrives at it";

    // Showing while counting up jumps to the font colour and no further.
    label->FadeStep();
    label->SetShowing(true);
    EXPECT_EQ(label->Step(), 15);
    EXPECT_EQ(label->FadeColor(), RGBOf(label->Font()->Color()));
    // Clearing Showing takes the fade back to step 0, not to the step it was at before.
    label->SetShowing(false);
    EXPECT_EQ(label->Step(), 0);

    // Values outside 1..255 are ignored; one colour only is the font's.
    label->SetBetweenColors(0);
    label->SetBetweenColors(300);
    EXPECT_EQ(label->BetweenColors(), 16);
    // With a single colour there is nothing to fade between, so stepping must keep giving the font
    // colour.
    label->SetBetweenColors(1);
    label->FadeStep();
    label->FadeStep();
    EXPECT_EQ(label->FadeColor(), RGBOf(label->Font()->Color()));
}

TEST_F(LinkLabelsTest, TheTimerFadesTheCaptionOnTheClock) {
    FForm->SetColor(clWhite);
    auto* label = Put<TKELFadingLabel>("Fade1", 10, 10, 150, 30);
    label->SetCaption("WWWW");
    label->SetColor(clWhite);
    label->Font()->SetColor(clBlack);
    // With this off, a fade runs in one direction, clears Fade itself and stops. The test waits
    // for that twice, once for the way out and once for the way in.
    label->SetFadeAlltheTime(false);
    label->SetFadeSpeed(20);
    int shown = 0;
    label->OnTotallyVisible = [&](TObject*) { ++shown; };
    ShowForm();
    ASSERT_TRUE(RunUntil(FClock, 10, [&] { return !label->Fade(); })) << "faded out, then stops";
    EXPECT_EQ(label->Step(), 0);
    EXPECT_FALSE(Ink(label, clBlack));
    EXPECT_EQ(PixelAt(label, 2, 2), clWhite);

    // Taken with the label at rest on step 0, so what follows times one complete fade in.
    const std::uint64_t start = FClock.TickCount();
    label->SetFade(true);
    ASSERT_TRUE(RunUntil(FClock, 10, [&] { return !label->Fade(); })) << "faded in, then stops";
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(label->Step(), 15);
    // From step 0 to step 15 is 15 ticks of 20, so 300 on the clock.
    EXPECT_EQ(FClock.TickCount() - start, 15u * 20u) << "one step every FadeSpeed milliseconds";
    EXPECT_TRUE(Ink(label, clBlack)) << "the caption in the font colour";

    label->SetEnabled(false);
    Pump();
    EXPECT_FALSE(Ink(label, clBlack)) << "disabled: only the background";
    // The caption is not drawn in the grey text colour either: a disabled label leaves it out
    // altogether.
    EXPECT_FALSE(Ink(label, RGBOf(clGrayText)));
}

TEST_F(LinkLabelsTest, FadingLabelWritesItsSettingsToEveryFormFile) {
    auto* label = Put<TKELFadingLabel>("Fade1", 10, 10, 150, 30);
    label->SetCaption("Fading");
    std::string text = WriteComponentText(*FForm);
    // These five are written even while they still have their initial values, unlike the colour
    // checked below, which is left out.
    for (const char* line : {"Showing = False", "Fade = True", "BetweenColors = 16", "FadeAlltheTime = True",
                             "FadeSpeed = 2"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    EXPECT_EQ(text.find("Color = clWindow\n"), std::string::npos) << "the declared default";
    label->SetBetweenColors(8);
    // 300 is accepted here although BetweenColors ignores values above 255. The timer of the
    // loaded copy must take up the same 300.
    label->SetFadeSpeed(300);
    label->SetFadeAlltheTime(false);
    text = WriteComponentText(*FForm);
    std::unique_ptr<TComponent> read = Reread(text);
    auto* copy = dynamic_cast<TKELFadingLabel*>(read->FindComponent("Fade1"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->BetweenColors(), 8);
    EXPECT_EQ(copy->FadeSpeed(), 300);
    EXPECT_EQ(copy->Timer().Interval(), 300);
    EXPECT_FALSE(copy->FadeAlltheTime());
    EXPECT_EQ(WriteComponentText(*read), text);
}

}  // namespace
}  // namespace tamarin::testing

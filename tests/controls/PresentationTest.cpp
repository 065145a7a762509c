// The presentation's show on the manual clock, its slides in form files, the
// pixels a slide leaves, and the slide editor driven by dialog scripts.
#include <gtest/gtest.h>

#include <fstream>

#include "controls/KELTPresentation.h"
#include "controls/KELTPresentationEditor.h"
#include "host/dialogs/FileDialogForm.h"
#include "host/stdctrls/Buttons.h"
#include "host/stdctrls/ComboBox.h"
#include "host/stdctrls/ExtImage.h"
#include "host/stdctrls/ListBox.h"
#include "host/stdctrls/Memo.h"
#include "host/stdctrls/PageControl.h"
#include "host/stdctrls/StdButtons.h"
#include "tests/controls/IndicatorFixture.h"
#include "tests/support/DialogAnswers.h"
#include "tests/support/ThreadTesting.h"

namespace tamarin::testing {
namespace {

// Notes every slide the show draws, and can fail on one or free its form
// while drawing it.
class TLoggingPresentation : public TKELPresentation {
public:
    using TKELPresentation::TKELPresentation;
    // Has to be set before the first slide is drawn, because DoOneSlide writes through it without
    // checking. The fixture does so right after creating the control.
    Strings* Log = nullptr;
    // The default is far from any index the tests draw. -1 would not do, since one test asks for
    // slide -1 on purpose.
    int FailAt = -1000;
    // When set, the next slide drawn deletes this form, whatever the slide's index is.
    TForm* FreeFormAt = nullptr;

    // The entry is logged before anything can go wrong, so a slide that fails or frees its form
    // still leaves its "show" line.
    void DoOneSlide(int Index) override {
        Log->push_back("show " + std::to_string(Index));
        if (Index == FailAt) throw EInvalidGraphic("Invalid bitmap");
        if (FreeFormAt) {
            // The pointer is copied to a local first, because the member disappears together with
            // the form.
            TForm* form = FreeFormAt;
            delete form;  // frees this presentation too: touch nothing after
            return;
        }
        TKELPresentation::DoOneSlide(Index);
    }
};

std::unique_ptr<TBitmap> Filled(int w, int h, TColor colour) {
    auto b = std::make_unique<TBitmap>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b->MutableSurface().At(x, y) = Rgb(colour);
    return b;
}

class PresentationTest : public IndicatorTest {
protected:
    TLoggingPresentation* FShow = nullptr;

    void SetUp() override {
        IndicatorTest::SetUp();
        // The odd size is deliberate: half of 101 and half of 51 end in .5, which is what the
        // centring test needs to show how halves are rounded.
        FShow = Put<TLoggingPresentation>("Presentation1", 10, 10, 101, 51);
        FShow->Log = &FLog;
        // A wrong sender logs "done?" in place of "done", so it makes the comparisons of the log
        // fail without a check of its own in each test.
        FShow->OnSlideDone = [this](TObject* Sender) { FLog.push_back(Sender == FShow ? "done" : "done?"); };
        FShow->OnLoopDone = [this](TObject* Sender) { FLog.push_back(Sender == FShow ? "loop" : "loop?"); };
    }
    // The identifiers follow the position, so the first slide is "Slide - 0". Tests that depend on
    // how a slide is drawn pass their own effect.
    void AddSlides(int n, int effect = 1) {
        for (int i = 0; i < n; ++i) {
            TKELSlide* s = FShow->Slides()->Add();
            s->SetID(TKELSlides::SlideID(i));
            s->SetEffect(effect);
        }
    }
    // Runs the clock until the log holds n entries.
    bool LogReaches(std::size_t n) {
        // One tick can add several entries, so the log may hold more than n on return. For an
        // exact comparison n should be the count at the end of a tick: three slides give 2 + 2 + 3
        // = 7.
        return RunUntil(FClock, 10, [&] { return FLog.size() >= n; });
    }
    // Runs the clock far past several intervals and checks nothing more happens.
    void ExpectQuiet(const char* why) {
        // Waits for the timer's worker to park before counting, so that a tick still on its way is
        // not taken for a new one.
        ASSERT_TRUE(RunUntil(FClock, 10, [&] { return FShow->Timer().Worker().Parked(); })) << why;
        const std::size_t before = FLog.size();
        for (int i = 0; i < 10; ++i) {
            FClock.Advance(500);
            CheckSynchronize(0);
        }
        EXPECT_EQ(FLog.size(), before) << why;
    }
};

TEST_F(PresentationTest, PublishesItsPropertiesInOrderAndStoresNothingWhenFresh) {
    EXPECT_EQ(PublishedNames("TKELPresentation"),
              (Strings{"Left", "Top", "Width", "Height", "Cursor", "Hint", "Slides", "Speed", "KeepLooping",
                       "Background", "FontBackground", "Font3D", "AutoSize", "About", "OnSlideDone", "OnLoopDone",
                       "Align", "Alignment", "Color", "Enabled", "FocusControl", "Font", "ShowHint", "Visible",
                       "WordWrap", "DragCursor", "DragMode", "ParentColor", "ParentFont", "ParentShowhint",
                       "Popupmenu", "ShowAccelChar", "OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove",
                       "OnMouseUp", "OnDragDrop", "OnEndDrag", "OnStartDrag", "OnDragOver"}));
    EXPECT_EQ(PublishedNames("TKELSlide"), (Strings{"Bitmap", "Style", "Effect", "Text", "ID"}));

    // Created without an owner or parent, so what it writes is free of anything the fixture sets.
    TKELPresentation fresh(nullptr);
    fresh.SetName("P");
    EXPECT_EQ(fresh.Speed(), 1000);
    EXPECT_FALSE(fresh.KeepLooping());
    EXPECT_FALSE(fresh.AutoSize());
    // Setting AutoSize has no effect: it still reads as false afterwards.
    fresh.SetAutoSize(true);
    EXPECT_FALSE(fresh.AutoSize());
    EXPECT_FALSE(fresh.Running());
    EXPECT_EQ(fresh.Timer().Interval(), 1000);
    EXPECT_EQ(fresh.NextSlide(), 0);
    EXPECT_EQ(fresh.Caption(), "");
    // Declared defaults are the initial values: nothing but the place is written.
    EXPECT_EQ(WriteComponentText(fresh),
              "object P: TKELPresentation\n  Left = 0\n  Top = 0\n  Width = " + std::to_string(fresh.Width()) +
                  "\n  Height = " + std::to_string(fresh.Height()) + "\nend\n");
}

TEST_F(PresentationTest, ShowsTheSlidesInOrderAtTheTicksAndStopsAfterTheLastUnlessLooping) {
    AddSlides(3);
    FShow->SetSpeed(100);
    ShowForm();
    // LoopSlides itself shows nothing. The first slide comes with the first tick, so three slides
    // at a speed of 100 take 300.
    const std::uint64_t start = FClock.TickCount();
    FShow->LoopSlides();
    ASSERT_TRUE(LogReaches(7));
    EXPECT_EQ(FLog, (Strings{"show 0", "done", "show 1", "done", "show 2", "done", "loop"}));
    EXPECT_EQ(FClock.TickCount() - start, 300u);
    EXPECT_FALSE(FShow->Running());
    // A finished pass goes back to slide 0, so the next LoopSlides starts from the beginning.
    EXPECT_EQ(FShow->NextSlide(), 0);
    ExpectQuiet("after a pass without KeepLooping");

    // Looping: the show starts again at slide 0 after OnLoopDone.
    FLog.clear();
    FShow->SetKeepLooping(true);
    FShow->LoopSlides();
    // Seven entries make up one complete pass, and two more show that slide 0 was drawn again on
    // the following tick.
    ASSERT_TRUE(LogReaches(9));
    EXPECT_EQ(FLog, (Strings{"show 0", "done", "show 1", "done", "show 2", "done", "loop", "show 0", "done"}));
    EXPECT_TRUE(FShow->Running());

    // Stop after slide 1; LoopSlides later goes on with slide 2.
    ASSERT_TRUE(LogReaches(11));
    FShow->Stop();
    EXPECT_EQ(FShow->NextSlide(), 2);
    ExpectQuiet("stopped");
    FLog.clear();
    FShow->LoopSlides();
    ASSERT_TRUE(LogReaches(3));
    EXPECT_EQ(FLog, (Strings{"show 2", "done", "loop"}));
    // KeepLooping is still on, so the show would otherwise go on into another pass.
    FShow->Stop();
}

TEST_F(PresentationTest, AShowWithoutSlidesFiresBothEventsAtTheFirstTick) {
    FShow->SetSpeed(50);
    FShow->LoopSlides();
    ASSERT_TRUE(LogReaches(3));
    // Even with an empty list the tick asks for slide 0, draws nothing and then ends the pass, so
    // both events fire once.
    EXPECT_EQ(FLog, (Strings{"show 0", "done", "loop"}));
    EXPECT_FALSE(FShow->Running());
}

TEST_F(PresentationTest, SpeedStaysWithinTheTimersRangeAndAgreesWithIt) {
    // The rows depend on their order, since each starts from the speed the row before left. -5 is
    // ignored and keeps 250, 65536 raises and keeps 65535, and 0 is accepted.
    struct {
        int value;
        int speed;  // after the call
        bool raises;
    } cases[] = {{250, 250, false}, {-5, 250, false}, {65535, 65535, false}, {65536, 65535, true},
                 {1000000, 65535, true}, {0, 0, false}};
    for (auto& c : cases) {
        if (c.raises) EXPECT_THROW(FShow->SetSpeed(c.value), ERangeError) << c.value;
        else FShow->SetSpeed(c.value);
        EXPECT_EQ(FShow->Speed(), c.speed) << c.value;
        // The timer is compared after the failing calls too: a value that raises must change
        // neither the property nor the timer.
        EXPECT_EQ(int(FShow->Timer().Interval()), c.speed) << c.value;
    }
}

TEST_F(PresentationTest, SlidesTravelThroughFormFilesWithTheirPropertiesInOrder) {
    AddSlides(2);
    TKELSlide* text = FShow->Slides()->Items(0);
    text->SetStyle(kSlideText);
    text->SetEffect(14);
    text->SetText("First line\r\nSecond line\r\n\tand a tab");
    TKELSlide* picture = FShow->Slides()->Items(1);
    picture->SetStyle(kSlideBitmap);
    picture->SetEffect(0);
    auto bitmap = Filled(4, 3, clBlue);
    // One red pixel in the last column and last row of a 4 by 3 picture shows up a picture that
    // comes back flipped, shifted or cut short.
    bitmap->MutableSurface().At(3, 2) = Rgb(clRed);
    picture->SetBitmap(bitmap.get());
    FShow->SetSpeed(2500);
    FShow->SetKeepLooping(true);
    FShow->OnSlideDone = nullptr;
    FShow->OnLoopDone = nullptr;

    const std::string written = WriteComponentText(*FShow);
    // Item properties in their order; an empty bitmap is not written.
    const auto at = [&](const std::string& what, std::size_t from = 0) { return written.find(what, from); };
    // The second search starts one character further on, so it finds the next item. The text
    // between the two positions belongs to the first slide.
    const std::size_t item0 = at("item"), item1 = at("item", item0 + 1);
    ASSERT_NE(item1, std::string::npos) << written;
    EXPECT_EQ(written.substr(item0, item1 - item0).find("Bitmap"), std::string::npos);
    // Each search begins at its item and takes the first match, so comparing positions checks the
    // order in which the properties were written.
    EXPECT_LT(at("Style", item0), at("Effect", item0));
    EXPECT_LT(at("Effect", item0), at("Text", item0));
    EXPECT_LT(at("Text", item0), at("ID", item0));
    EXPECT_LT(at("Bitmap", item1), at("Style", item1));
    EXPECT_NE(at("Effect = 0", item1), std::string::npos);  // integers are always written

    std::unique_ptr<TComponent> again = RoundTrip();
    auto* loaded = dynamic_cast<TKELPresentation*>(again->FindComponent("Presentation1"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Speed(), 2500);
    EXPECT_EQ(loaded->Timer().Interval(), 2500);
    EXPECT_TRUE(loaded->KeepLooping());
    EXPECT_FALSE(loaded->Running());  // loading does not start the show
    ASSERT_EQ(loaded->Slides()->Count(), 2);
    TKELSlide* t = loaded->Slides()->Items(0);
    EXPECT_EQ(t->Text(), "First line\r\nSecond line\r\n\tand a tab");
    EXPECT_EQ(t->Style(), kSlideText);
    EXPECT_EQ(t->Effect(), 14);
    EXPECT_EQ(t->ID(), "Slide - 0");
    EXPECT_TRUE(t->Bitmap()->Empty());
    TKELSlide* p = loaded->Slides()->Items(1);
    EXPECT_EQ(p->Style(), kSlideBitmap);
    EXPECT_EQ(p->ID(), "Slide - 1");
    ASSERT_EQ(p->Bitmap()->Width(), 4);
    ASSERT_EQ(p->Bitmap()->Height(), 3);
    // The mask drops the top byte, so only the colour is compared.
    EXPECT_EQ(p->Bitmap()->Surface().At(0, 0) & 0xFFFFFF, Rgb(clBlue));
    EXPECT_EQ(p->Bitmap()->Surface().At(3, 2) & 0xFFFFFF, Rgb(clRed));
}

TEST_F(PresentationTest, DeleteRenumbersAndMoveSwapsContentsButNotIdentifiers) {
    AddSlides(4);
    for (int i = 0; i < 4; ++i) FShow->Slides()->Items(i)->SetText("text " + std::to_string(i));
    // Slide 1 goes with its text, and the ones behind it move up and are given new identifiers, so
    // the identifiers stay equal to the positions.
    EXPECT_TRUE(FShow->Slides()->Delete(1));
    ASSERT_EQ(FShow->Slides()->Count(), 3);
    Strings ids, texts;
    for (int i = 0; i < 3; ++i) {
        ids.push_back(FShow->Slides()->Items(i)->ID());
        texts.push_back(FShow->Slides()->Items(i)->Text());
    }
    EXPECT_EQ(ids, (Strings{"Slide - 0", "Slide - 1", "Slide - 2"}));
    EXPECT_EQ(texts, (Strings{"text 0", "text 2", "text 3"}));

    FShow->Slides()->Items(2)->SetEffect(33);
    // Text and effect change places between slides 2 and 1, while each identifier stays at its
    // position. That is why slide 1 now has "text 3" but is still "Slide - 1".
    FShow->Slides()->Move(2, 1);
    EXPECT_EQ(FShow->Slides()->Items(1)->Text(), "text 3");
    EXPECT_EQ(FShow->Slides()->Items(1)->Effect(), 33);
    EXPECT_EQ(FShow->Slides()->Items(1)->ID(), "Slide - 1");
    EXPECT_EQ(FShow->Slides()->Items(2)->Text(), "text 2");
    EXPECT_EQ(FShow->Slides()->Items(2)->ID(), "Slide - 2");
    EXPECT_EQ(FShow->Slides()->Count(), 3);
    // With three slides the valid positions are 0 to 2, so moving to 3 raises.
    EXPECT_THROW(FShow->Slides()->Move(0, 3), EListError);
}

TEST_F(PresentationTest, ATextSlideBreaksAtWordsOnItsPageWithTheControlsAlignment) {
    FShow->SetColor(clYellow);
    FShow->Font()->SetColor(clRed);
    FShow->SetWordWrap(false);  // not consulted
    FShow->SetAlignment(taRightJustify);
    AddSlides(1);
    FShow->Slides()->Items(0)->SetStyle(kSlideText);
    FShow->Slides()->Items(0)->SetText("one");
    ShowForm();
    FShow->DoOneSlide(0);
    // One short word gives the extent of a single line, which the longer text is then measured
    // against.
    std::optional<TRect> line = Ink(FShow, clRed);
    ASSERT_TRUE(line);
    FShow->Slides()->Items(0)->SetText("one two three four five six seven");
    FShow->DoOneSlide(0);
    EXPECT_EQ(Px(FShow, 2, 48), Rgb(clYellow));  // the page
    std::optional<TRect> ink = Ink(FShow, clRed);
    ASSERT_TRUE(ink);
    EXPECT_GE(ink->Right, 95);  // right-aligned
    // The same right edge for a short and a long text shows that the alignment is applied to the
    // lines and is not a matter of how much text there is.
    EXPECT_EQ(ink->Right, line->Right);
    EXPECT_GT(ink->Left, 5);
    EXPECT_LT(ink->Top, line->Bottom);  // from the top
    // Taller than two single lines means at least three, although WordWrap was switched off above.
    EXPECT_GT(ink->Height(), 2 * line->Height());  // three lines: broken at words
    // A repaint shows the page again, not the slide.
    FShow->Invalidate();
    Pump();
    EXPECT_FALSE(Ink(FShow, clRed));
}

TEST_F(PresentationTest, ABitmapSlideIsCentredWithEvenRoundingOrShownFromItsCorner) {
    FShow->SetColor(clYellow);
    AddSlides(2);
    TKELSlide* small = FShow->Slides()->Items(0);
    small->SetStyle(kSlideBitmap);
    // The bitmap is a temporary that dies at the end of this statement, so the drawing below
    // relies on the slide having its own copy of the pixels.
    small->SetBitmap(Filled(40, 30, clBlue).get());
    TKELSlide* large = FShow->Slides()->Items(1);
    large->SetStyle(kSlideBitmap);
    auto big = Filled(300, 200, clGreen);
    big->MutableSurface().At(0, 0) = Rgb(clRed);
    large->SetBitmap(big.get());
    ShowForm();

    // X = rnd(50.5) - rnd(20) = 30, Y = rnd(25.5) - rnd(15) = 11; the same
    // picture whichever transition brings it (0: a random one).
    for (int effect : {1, 0, 2, 24, 46}) {
        small->SetEffect(effect);
        // The large slide fills the control with green before each pass, so any part of it that
        // the transition fails to cover is found below.
        FShow->DoOneSlide(1);
        FShow->DoOneSlide(0);
        // The halves go to the even neighbour: 50.5 becomes 50 and 25.5 becomes 26. With the 40 by
        // 30 picture starting at (30, 11), the right edge is 70 and the bottom 41.
        EXPECT_EQ(Ink(FShow, clBlue), (TRect{30, 11, 70, 41})) << effect;
        EXPECT_EQ(Px(FShow, 29, 11), Rgb(clYellow)) << effect;
        EXPECT_FALSE(Ink(FShow, clGreen)) << effect;
    }

    FShow->DoOneSlide(1);
    // A picture larger than the control is not centred: its own corner lands at (0, 0) and it
    // reaches the control's last pixel at (100, 50).
    EXPECT_EQ(Px(FShow, 0, 0), Rgb(clRed));
    EXPECT_EQ(Px(FShow, 100, 50), Rgb(clGreen));
    EXPECT_FALSE(Ink(FShow, clYellow));

    // Outside the list nothing is drawn.
    FShow->DoOneSlide(2);
    FShow->DoOneSlide(-1);
    EXPECT_EQ(Px(FShow, 0, 0), Rgb(clRed));
}

TEST_F(PresentationTest, AFormFreedWhileATransitionPumpsStopsTheTransitionAndTheTick) {
    AddSlides(1, 2);  // a wipe: it pumps between its rows
    FShow->SetSpeed(10);
    int pumps = 0;
    int pumpsAfterFree = 0;
    bool freed = false;
    // Called from inside the running transition. The third call deletes the form, and with it the
    // presentation that is still drawing, so the code that returns from the pump must not use the
    // control again.
    FShow->TransitionPump = [&] {
        if (freed) ++pumpsAfterFree;
        if (++pumps == 3) {
            freed = true;
            delete FForm;
        }
    };
    ShowForm();
    FShow->LoopSlides();
    ASSERT_TRUE(RunUntil(FClock, 10, [&] { return freed; }));
    // The form is already gone, so the fixture must not be left with a pointer to it. FShow went
    // with it, and from here on just the clock, the locals and the log are used.
    FForm = nullptr;
    // Runs past several intervals of 10, so that a tick left behind by the freed timer would have
    // its chance to show up in the counts or the log.
    for (int i = 0; i < 5; ++i) {
        FClock.Advance(100);
        CheckSynchronize(0);
    }
    EXPECT_EQ(pumps, 3);
    EXPECT_EQ(pumpsAfterFree, 0);
    EXPECT_EQ(FLog, (Strings{"show 0"}));  // no OnSlideDone from a freed control
}

TEST_F(PresentationTest, ATickWhoseSlideFailsIsReportedInTheMainThreadAndTheShowGoesOn) {
    // Collects errors that come up in threads. It has to stay empty, which shows that the failure
    // went to the application's handler.
    TExceptionRecorder threadErrors;
    Strings reported;
    FApp->OnException = [&](TObject* Sender, const std::exception& e) {
        reported.push_back(std::string(Sender == FShow ? "" : "?") + e.what());
    };
    AddSlides(3);
    FShow->FailAt = 1;
    FShow->SetSpeed(20);
    FShow->LoopSlides();
    ASSERT_TRUE(LogReaches(7));
    // The failing slide still gets its "done" and the show moves on to slide 2, so one bad slide
    // does not hold it up.
    EXPECT_EQ(FLog, (Strings{"show 0", "done", "show 1", "done", "show 2", "done", "loop"}));
    EXPECT_EQ(reported, (Strings{"Invalid bitmap"}));
    EXPECT_TRUE(threadErrors.Messages().empty());

    // The control freed inside its own tick: nothing follows.
    FLog.clear();
    // Failing is switched off again so that just the freeing is tested. The earlier pass ended at
    // slide 0, which is why "show 0" is the entry expected.
    FShow->FailAt = -1000;
    FShow->FreeFormAt = FForm;
    FShow->LoopSlides();
    ASSERT_TRUE(LogReaches(1));
    FForm = nullptr;
    for (int i = 0; i < 5; ++i) {
        FClock.Advance(100);
        CheckSynchronize(0);
    }
    EXPECT_EQ(FLog, (Strings{"show 0"}));
}

// ---- the slide editor ----------------------------------------------------------

class SlideEditorTest : public PresentationTest {
protected:
    static TMultiptf* Editor(THeadlessDialog& d) { return dynamic_cast<TMultiptf*>(d.Form()); }
    static void Click(THeadlessDialog& d, TControl* c) { d.Backend().Click(TMouseTarget(c)); }
    // Works out the point from the line's rectangle at the moment of the click, so the line must
    // already be in the list.
    static void ClickLine(THeadlessDialog& d, int line) {
        TListBox* list = Editor(d)->ListBox1;
        const TRect r = list->ItemRect(line);
        d.Backend().Click({list, r.Left + 10, (r.Top + r.Bottom) / 2});
    }
    static void ClickTab(THeadlessDialog& d, int tab) {
        TPageControl* pages = Editor(d)->PageControl1;
        const TRect r = pages->TabRect(tab);
        d.Backend().Click({pages, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    }
    // Reads the identifiers from the slides themselves, whereas Lines reads what the list box
    // shows. Comparing both catches an editor whose list no longer agrees with the slides.
    Strings Ids() const {
        Strings ids;
        for (int i = 0; i < FShow->Slides()->Count(); ++i) ids.push_back(FShow->Slides()->Items(i)->ID());
        return ids;
    }
    static Strings Lines(TListBox* list) {
        Strings lines;
        for (int i = 0; i < list->Items()->Count(); ++i) lines.push_back(list->Items()->Get(i));
        return lines;
    }
};

TEST_F(SlideEditorTest, AddsTypesMovesAndDeletesSlidesThroughItsControls) {
    bool scriptRan = false;
    Strings afterAdd, afterDelete;
    std::string typed, memoAfterDelete;
    int movedUpTo = -1, movedDownTo = -1;
    // The script is registered first and runs inside KELEditSlides, which returns once the dialog
    // has closed. The editor cannot be read after that, so the script copies what it sees into the
    // locals above.
    FBackend.OnDialog("Slide Configuration", [&](THeadlessDialog& d) {
        TMultiptf* e = Editor(d);
        EXPECT_EQ(Multiptf, e);
        for (int i = 0; i < 3; ++i) d.PressButton("Add Slide");
        afterAdd = Lines(e->ListBox1);

        // Slide 1: a text slide, typed on the Text page.
        ClickLine(d, 1);
        Click(d, e->RadioGroup1->Buttons(1));
        ClickTab(d, 1);
        d.TypeInto("Memo1", "Hello");
        ClickTab(d, 0);
        // Read after going back to the first page, since leaving the memo is what writes its text
        // into the slide.
        typed = FShow->Slides()->Items(1)->Text();
        // Slide 2: effect 2, chosen in the combo box.
        ClickLine(d, 2);
        e->ComboBox1->SetFocus();
        // Two presses take the combo box from entry 0 to entry 2, and with it the slide's effect
        // to 2.
        d.Keys("Down");
        d.Keys("Down");
        // Up: contents swap, the lines keep their names, the selection
        // follows, so the next effect lands on the moved slide; then down.
        Click(d, e->ArrowBtn1);
        movedUpTo = e->ListBox1->ItemIndex();
        e->ComboBox1->SetFocus();
        // The selection went up with the slide, so this press changes its effect from 2 to 3. If
        // the selection had stayed behind, another slide would get the change.
        d.Keys("Down");
        Click(d, e->ArrowBtn2);
        movedDownTo = e->ListBox1->ItemIndex();

        // Delete the text slide (line 1): the fields show slide 0 afterwards,
        // so leaving the memo cannot write the deleted text into it.
        ClickLine(d, 1);
        d.PressButton("Delete Slide");
        afterDelete = Lines(e->ListBox1);
        memoAfterDelete = e->Memo1->Text();
        ClickTab(d, 1);
        e->Memo1->SetFocus();
        ClickTab(d, 0);
        // Set near the end of the script. Without it the test could not tell a script that never
        // ran, and so checked nothing, from one that passed.
        scriptRan = true;
        Click(d, e->Button1);
    });
    KELEditSlides(FShow);
    ASSERT_TRUE(scriptRan);
    EXPECT_EQ(Multiptf, nullptr);
    EXPECT_EQ(afterAdd, (Strings{"Slide - 0", "Slide - 1", "Slide - 2"}));
    EXPECT_EQ(typed, "Hello");
    EXPECT_EQ(movedUpTo, 1);
    EXPECT_EQ(movedDownTo, 2);
    EXPECT_EQ(afterDelete, (Strings{"Slide - 0", "Slide - 1"}));
    EXPECT_EQ(memoAfterDelete, "");
    ASSERT_EQ(FShow->Slides()->Count(), 2);
    EXPECT_EQ(Ids(), (Strings{"Slide - 0", "Slide - 1"}));
    EXPECT_EQ(FShow->Slides()->Items(0)->Text(), "");
    EXPECT_EQ(FShow->Slides()->Items(0)->Effect(), 0);
    EXPECT_EQ(FShow->Slides()->Items(1)->Text(), "");
    // This is the slide that was numbered 2. It was moved up and down with its effect raised to 3,
    // and became slide 1 when the text slide was deleted.
    EXPECT_EQ(FShow->Slides()->Items(1)->Effect(), 3);
    EXPECT_EQ(FShow->Slides()->Items(1)->Style(), kSlideEmpty);
}

TEST_F(SlideEditorTest, KeepsTheTextTypedIntoASlide) {
    FBackend.OnDialog("Slide Configuration", [&](THeadlessDialog& d) {
        TMultiptf* e = Editor(d);
        d.PressButton("Add Slide");
        d.PressButton("Add Slide");
        ClickLine(d, 0);
        ClickTab(d, 1);
        d.TypeInto("Memo1", "Hello");
        // The Enter key becomes a carriage return and line feed in the stored text, so two typed
        // lines are joined by "\r\n".
        d.Keys("Enter");
        d.Type("world");
        ClickTab(d, 0);
        Click(d, e->Button1);
    });
    KELEditSlides(FShow);
    ASSERT_EQ(FShow->Slides()->Count(), 2);
    EXPECT_EQ(FShow->Slides()->Items(0)->Text(), "Hello\r\nworld");
    // The other slide must stay empty, which shows that the memo's text went to the selected slide
    // alone.
    EXPECT_EQ(FShow->Slides()->Items(1)->Text(), "");
}

TEST_F(SlideEditorTest, WithoutASlideTheSlideButtonsDoNothing) {
    bool ran = false;
    // Cancels the file dialog if Insert Bitmap brings it up, so no file is chosen while there is
    // no slide to receive it.
    FBackend.OnDialog("Open", [&](THeadlessDialog& d) { d.PressButton("Cancel"); });
    FBackend.OnDialog("Slide Configuration", [&](THeadlessDialog& d) {
        TMultiptf* e = Editor(d);
        d.PressButton("Delete Slide");
        Click(d, e->ArrowBtn1);
        Click(d, e->ArrowBtn2);
        Click(d, e->RadioGroup1->Buttons(2));
        e->ComboBox1->SetFocus();
        d.Keys("Down");
        ClickTab(d, 2);
        d.PressButton("Insert Bitmap");
        ClickTab(d, 0);
        // Add one and delete it: the list is empty again, the fields cleared.
        d.PressButton("Add Slide");
        d.PressButton("Delete Slide");
        // -1 stands for no current slide. The second delete below then has nothing to act on and
        // must leave the list empty.
        EXPECT_EQ(FShow->Slides()->CurrentIndex(), -1);
        d.PressButton("Delete Slide");
        ran = true;
        Click(d, e->Button1);
    });
    KELEditSlides(FShow);
    EXPECT_TRUE(ran);
    EXPECT_EQ(FShow->Slides()->Count(), 0);
}

TEST_F(SlideEditorTest, InsertBitmapOffersTheLoadableFormatsAndLeavesTheSlideWhenAFileDoesNotLoad) {
    const std::string good = FScratch.File("card.png");
    Filled(6, 5, clRed)->SaveToFile(good);
    const std::string bad = FScratch.File("broken.bmp");
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the dialog gets to open it.
    std::ofstream(bad) << "BM not really a bitmap";
    Strings offered;
    // The file dialog's script reads this by reference, so the editor's script can change the file
    // between the two times the dialog opens.
    std::string choose = good;
    FBackend
        .OnDialog("Open",
                  [&](THeadlessDialog& d) {
                      auto* f = dynamic_cast<TFileDialogForm*>(d.Form());
                      offered.clear();
                      for (int i = 0; i < f->FilterCombo()->Items()->Count(); ++i)
                          offered.push_back(f->FilterCombo()->Items()->Get(i));
                      // The name field is emptied before typing, so the chosen path is all it
                      // contains.
                      f->FileNameEdit()->SetText("");
                      d.TypeInto("FileNameEdit", choose);
                      d.PressButton("&Open");
                  })
        .Repeating();
    Strings errors;
    // Answers the error boxes and collects their texts. Exactly one is expected, from the file
    // that does not load.
    AcknowledgeMessages(FBackend, errors, "Error");
    FBackend.OnDialog("Slide Configuration", [&](THeadlessDialog& d) {
        TMultiptf* e = Editor(d);
        d.PressButton("Add Slide");
        ClickTab(d, 2);
        d.PressButton("Insert Bitmap");
        EXPECT_EQ(e->Image3->Picture()->Width(), 6);
        choose = bad;
        // The script goes on after the failed load, and the slide must still have the 6 pixel wide
        // red picture from the first file.
        d.PressButton("Insert Bitmap");
        ClickTab(d, 0);
        Click(d, e->Button1);
    });
    KELEditSlides(FShow);
    EXPECT_EQ(offered, (Strings{"All (*.bmp;*.png)", "Bitmaps (*.bmp)", "PNG Images (*.png)"}));
    ASSERT_EQ(errors.size(), 1u);
    ASSERT_EQ(FShow->Slides()->Count(), 1);
    TBitmap* kept = FShow->Slides()->Items(0)->Bitmap();
    ASSERT_EQ(kept->Width(), 6);
    EXPECT_EQ(kept->Surface().At(2, 2) & 0xFFFFFF, Rgb(clRed));
}

TEST_F(SlideEditorTest, PreviewAlternatesBetweenTheTwoSamples) {
    std::uint32_t first = 0, second = 0, sampleA = 0, sampleB = 0, onScreen = 0;
    FBackend.OnDialog("Slide Configuration", [&](THeadlessDialog& d) {
        TMultiptf* e = Editor(d);
        sampleA = e->Image1->Picture()->Bitmap()->Surface().At(2, 2) & 0xFFFFFF;
        sampleB = e->Image2->Picture()->Bitmap()->Surface().At(2, 2) & 0xFFFFFF;
        e->ComboBox1->SetItemIndex(1);
        Click(d, e->SpeedButton4);
        // Shown gives the picture the paint box holds, while the probe below reads the editor
        // window, so both the picture and its drawing are checked.
        first = e->PaintBox1->Shown()->Surface().At(2, 2) & 0xFFFFFF;
        // The probe takes the editor's coordinates, so the point (2, 2) of the paint box is
        // converted by way of the screen.
        const TPoint p = e->ScreenToClient(e->PaintBox1->ClientToScreen({2, 2}));
        onScreen = TPixelProbe(e).At(p.x, p.y);
        Click(d, e->SpeedButton4);
        second = e->PaintBox1->Shown()->Surface().At(2, 2) & 0xFFFFFF;
        Click(d, e->Button1);
    });
    KELEditSlides(FShow);
    // The two samples have to differ at this point, or the checks below could not show that the
    // preview changes from one to the other.
    EXPECT_NE(sampleA, sampleB);
    EXPECT_EQ(first, sampleA);
    EXPECT_EQ(onScreen, sampleA);
    EXPECT_EQ(second, sampleB);
}

}  // namespace
}  // namespace tamarin::testing

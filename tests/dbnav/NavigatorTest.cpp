// The database navigator over real SQLite files: layout, enabled states,
// actions and their events, auto-repeat, delete confirmation, keyboard.
#include <gtest/gtest.h>

#include "data/KELTDBNavigator.h"
#include "render/KELTBackground.h"
#include "host/core/FormFiles.h"
#include "host/dialogs/MessageDialogs.h"
#include "host/user/VirtualKeys.h"
#include "tests/dbnav/DbNavFixture.h"

namespace tamarin::testing {
namespace {

// Drives a TKELDBNavigator on a form against a table in a scratch SQLite file. NavOnPeople fills
// and opens the table and then attaches the navigator through FSource, so a test starts on P1;
// tests about layout, hints or painting take NewNavigator alone. Simulated clicks and keys need
// ShowForm first, while layout can be checked on a form not yet shown. Outcomes are read from the
// buttons, from the dataset's current row and from the file itself, and FLog keeps events in the
// order they fire.
class NavigatorTest : public DbFormTest {
protected:
    TKELDBNavigator* NewNavigator() {
        FNav = new TKELDBNavigator(FForm);
        FNav->SetName("Nav");
        FNav->SetParent(FForm);
        return FNav;
    }
    // The table is open before the navigator is attached, so the buttons take their first state
    // from a dataset already on P1. MakePeople issues a plain CREATE TABLE, so a test can call
    // this only once.
    TKELDBNavigator* NavOnPeople(int rows) {
        MakePeople(rows);
        NewTable()->Open();
        NewNavigator()->SetDataSource(FSource);
        return FNav;
    }
    // One letter a button, '.' where it is disabled: first, prior, next,
    // last, insert, delete, edit, post, cancel, refresh.
    std::string EnabledButtons() const {
        // A letter's place in the string is the button's ordinal, so the order of TKELNavigateBtn
        // matters here. On the first of three records the result is "..NLIDE..R": nothing lies
        // before the row, and there is no edit to post or cancel.
        std::string out;
        for (int i = 0; i < kNavButtonCount; ++i)
            out += FNav->Button(TKELNavigateBtn(i))->Enabled() ? "FPNLIDEOCR"[i] : '.';
        return out;
    }
    // Clicks a button as a user does (the form must be showing).
    void ClickButton(TKELNavigateBtn kind) {
        // The click lands in the middle, at 12, 12 for a default button of 24 by 25.
        TKELNavButton* b = FNav->Button(kind);
        ClickAt(b, b->Width() / 2, b->Height() / 2);
    }
    // On a freshly inserted row NAME is still null and this gives an empty string, which the
    // refused post below relies on.
    std::string CurrentName() const { return FTable->FieldByName("NAME")->AsString(); }

    TKELDBNavigator* FNav = nullptr;
};

TEST_F(NavigatorTest, EnabledButtonsFollowTheDatasetThroughEveryState) {
    NavOnPeople(3);
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* expected;
    };
    // The steps share one table and run in this order, each starting from the state the one before
    // left, so a step can't be moved or dropped alone. Editing on the last row turns post and
    // cancel on and leaves first and prior usable. Reopened read-only, the table is on its first
    // row and only next and last remain. Emptied, it has nothing to move to or delete, but insert,
    // edit and refresh stay on.
    const Step steps[] = {
        {"open, on the first record", [] {}, "..NLIDE..R"},
        {"in the middle", [&] { FTable->Next(); }, "FPNLIDE..R"},
        {"on the last", [&] { FTable->Last(); }, "FP..IDE..R"},
        {"editing", [&] { FTable->Edit(); }, "FP..ID.OCR"},
        {"cancelled", [&] { FTable->Cancel(); }, "FP..IDE..R"},
        {"inserting", [&] { FTable->Insert(); }, "FP..ID.OCR"},
        {"insert cancelled", [&] { FTable->Cancel(); }, "FP..IDE..R"},
        {"navigator disabled", [&] { FNav->SetEnabled(false); }, ".........."},
        {"navigator enabled", [&] { FNav->SetEnabled(true); }, "FP..IDE..R"},
        {"source disabled", [&] { FSource->SetEnabled(false); }, ".........."},
        {"source enabled", [&] { FSource->SetEnabled(true); }, "FP..IDE..R"},
        {"closed", [&] { FTable->Close(); }, ".........."},
        {"read-only", [&] { FTable->SetReadOnly(true); FTable->Open(); }, "..NL......"},
        {"emptied", [&] { FTable->Close(); FTable->SetReadOnly(false); Sql("DELETE FROM people"); FTable->Open(); },
         "....I.E..R"},
        {"no source", [&] { FNav->SetDataSource(nullptr); }, ".........."},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(EnabledButtons(), step.expected) << step.what;
    }
}

TEST_F(NavigatorTest, LaysOutItsButtonsAlongTheLongSide) {
    NewNavigator();
    // Ten visible buttons share the default 240 pixels, 24 each, so button 9 spans 216 to 240.
    EXPECT_EQ(FNav->Width(), 240);
    EXPECT_EQ(FNav->Height(), 25);
    for (int i = 0; i < kNavButtonCount; ++i) {
        TKELNavButton* b = FNav->Button(TKELNavigateBtn(i));
        EXPECT_EQ(b->BoundsRect(), (TRect{24 * i, 0, 24 * (i + 1), 25})) << i;
    }

    // Parent for the aligned cases. It is 241 wide, one more than ten buttons of 24 fill, so an
    // uneven division shows up; the outer bevel is off because it would take pixels from the width
    // an aligned child gets.
    auto* holder = new TPanel(FForm);
    holder->SetParent(FForm);
    holder->SetBevelOuter(bvNone);
    holder->SetBounds(0, 100, 241, 80);

    struct Case {
        const char* what;
        TKELButtonSet visible;
        TKELKind direction;
        TAlign align;
        // Right and Bottom carry a width and a height here, as SetBounds takes them.
        TRect asked;                // bounds given to SetBounds
        TSize size;                 // what the navigator becomes
        std::vector<TRect> shown;   // the visible buttons' bounds, in order
    };
    // A free navigator gives up pixels that don't divide: 241 over two buttons is 120 each, so it
    // shrinks to 240. An aligned one must keep 241, so the odd pixel goes to a button, the second
    // of two or the middle one of three (80, 81, 80). Below the minimum it grows: 5 by 5 with
    // nothing visible becomes 20 by 18, and ten buttons stacked need 10 * 18 = 180, not the 100
    // asked for.
    const Case cases[] = {
        {"two of ten, free", {nbFirst, nbLast}, kHorizontal, alNone, {0, 0, 241, 25}, {240, 25},
         {{0, 0, 120, 25}, {120, 0, 240, 25}}},
        {"two of ten, aligned to the top", {nbFirst, nbLast}, kHorizontal, alTop, {0, 0, 241, 25}, {241, 25},
         {{0, 0, 120, 25}, {120, 0, 241, 25}}},
        {"three, leftover spread", {nbFirst, nbNext, nbPost}, kHorizontal, alTop, {0, 0, 241, 30}, {241, 30},
         {{0, 0, 80, 30}, {80, 0, 161, 30}, {161, 0, 241, 30}}},
        {"none visible, kept at the minimum", {}, kHorizontal, alNone, {0, 0, 5, 5}, {20, 18}, {}},
        {"vertical, grown to the minimum", kAllNavButtons, kVertical, alNone, {0, 0, 30, 100}, {30, 180},
         {{0, 0, 30, 18}, {0, 18, 30, 36}, {0, 36, 30, 54}, {0, 54, 30, 72}, {0, 72, 30, 90},
          {0, 90, 30, 108}, {0, 108, 30, 126}, {0, 126, 30, 144}, {0, 144, 30, 162}, {0, 162, 30, 180}}},
        {"taller than before: buttons take the new height", {nbPrior, nbNext}, kHorizontal, alNone,
         {0, 0, 100, 40}, {100, 40}, {{0, 0, 50, 40}, {50, 0, 100, 40}}},
    };
    for (const Case& c : cases) {
        // A new navigator for each case keeps an earlier size or direction out of the result. The
        // delete at the end of the loop also frees the panel, so the next alTop navigator doesn't
        // have to share it.
        auto* nav = new TKELDBNavigator(FForm);
        nav->SetVisibleButtons(c.visible);
        nav->SetDirection(c.direction);
        if (c.align != alNone) {
            nav->SetParent(holder);
            nav->SetAlign(c.align);
        } else {
            nav->SetParent(FForm);
        }
        nav->SetBounds(c.asked.Left, c.asked.Top, c.asked.Right, c.asked.Bottom);
        EXPECT_EQ(nav->Width(), c.size.cx) << c.what;
        EXPECT_EQ(nav->Height(), c.size.cy) << c.what;
        std::vector<TRect> shown;
        for (int i = 0; i < kNavButtonCount; ++i) {
            TKELNavButton* b = nav->Button(TKELNavigateBtn(i));
            // Hidden buttons are parked one pixel beyond the far end instead of keeping their old
            // place: in a navigator 240 wide their left edge is 241.
            if (b->Visible()) shown.push_back(b->BoundsRect());
            else if (c.direction == kHorizontal) EXPECT_EQ(b->Left(), nav->Width() + 1) << c.what << " hidden " << i;
            else EXPECT_EQ(b->Top(), nav->Height() + 1) << c.what << " hidden " << i;
        }
        EXPECT_EQ(shown, c.shown) << c.what;
        delete nav;
    }
}

TEST_F(NavigatorTest, ResizingTheShownNavigatorLaysItOutAgain) {
    NewNavigator();
    ShowForm();
    FNav->SetBounds(0, 0, 300, 40);
    EXPECT_EQ(FNav->Width(), 300);
    // Ten buttons on 300 pixels get 30 each, so the tenth starts at 270.
    EXPECT_EQ(FNav->Button(nbRefresh)->BoundsRect(), (TRect{270, 0, 300, 40}));
    FNav->SetDirection(kVertical);
    // Upright, the buttons stack along the height, and 40 is too little for ten of at least 18, so
    // it grows to 180. The fourth button then starts at 3 * 18 = 54 and is as wide as the whole
    // navigator.
    EXPECT_EQ(FNav->Height(), 180);
    EXPECT_EQ(FNav->Button(nbLast)->BoundsRect(), (TRect{0, 54, 300, 72}));
}

TEST_F(NavigatorTest, ActionsFireBeforeActionThenActThenFireOnClick) {
    NavOnPeople(3);
    // The dataset writes to the same log as the navigator's two events, so the log shows where the
    // move falls between them.
    FTable->AfterScroll = [&](TDataSet*) { FLog.push_back("scrolled to " + CurrentName()); };
    FNav->BeforeAction = [&](TObject* sender, TKELNavigateBtn b) {
        // Adding the current name proves that the row has not moved yet: for nbNext it is still
        // P1.
        FLog.push_back(std::string("before ") + TypeInfoOf<TKELNavigateBtn>().Names[std::size_t(b)] + " on " + CurrentName());
        EXPECT_EQ(sender, FNav);
    };
    FNav->OnClick = [&](TObject*, TKELNavigateBtn b) {
        FLog.push_back(std::string("click ") + TypeInfoOf<TKELNavigateBtn>().Names[std::size_t(b)]);
    };
    ShowForm();
    ClickButton(nbNext);
    ClickButton(nbLast);
    EXPECT_EQ(FLog, (Strings{"before nbNext on P1", "scrolled to P2", "click nbNext", "before nbLast on P2",
                             "scrolled to P3", "click nbLast"}));

    // Insert, edit and post through the buttons land in the file.
    ClickButton(nbInsert);
    EXPECT_EQ(FTable->State(), dsInsert);
    // ID is left unset; SQLite gives an INTEGER PRIMARY KEY the next free number, here 4, so
    // Newcomer comes last when NamesInFile sorts by ID.
    FTable->FieldByName("NAME")->SetAsString("Newcomer");
    ClickButton(nbPost);
    EXPECT_EQ(FTable->State(), dsBrowse);
    EXPECT_EQ(NamesInFile(), "P1,P2,P3,Newcomer");
    ClickButton(nbEdit);
    FTable->FieldByName("NAME")->SetAsString("Changed");
    // The edit is dropped before it is posted, so the file keeps the old name.
    ClickButton(nbCancel);
    EXPECT_EQ(NamesInFile(), "P1,P2,P3,Newcomer");

    // A refused post passes its error on, and OnClick is not fired.
    FLog.clear();
    // NAME is declared NOT NULL and stays unset, so the database refuses the row. BeforeAction has
    // already fired by then, with an empty current name.
    FTable->Insert();
    EXPECT_THROW(FNav->BtnClick(nbPost), EDatabaseError);
    EXPECT_EQ(FLog, (Strings{"before nbPost on "}));
    // The failed post leaves the row pending; cancelling drops it before the table is closed.
    FTable->Cancel();

    // Without an active source only OnClick fires; in the designer the
    // dataset moves but neither event fires.
    FLog.clear();
    FTable->Close();
    FNav->BtnClick(nbFirst);
    EXPECT_EQ(FLog, (Strings{"click nbFirst"}));
    // Reopening puts the cursor back on the first row, so nbLast has somewhere to go, and the log
    // is cleared afterwards to hold that one move alone.
    FTable->Open();
    FLog.clear();
    FNav->SetDesigning(true);
    FNav->BtnClick(nbLast);
    EXPECT_EQ(FLog, (Strings{"scrolled to Newcomer"}));
}

// Twenty rows leave room for the repeats, so Next isn't disabled at the end of the data in
// mid-test. Time passes only through FBackend.Advance, which makes the counts exact.
TEST_F(NavigatorTest, HeldPriorAndNextRepeatOnTheClock) {
    NavOnPeople(20);
    int clicks = 0;
    FNav->OnClick = [&](TObject*, TKELNavigateBtn) { ++clicks; };
    ShowForm();
    TKELNavButton* next = FNav->Button(nbNext);
    Press(next, 5, 5);
    EXPECT_EQ(clicks, 0);
    // The press alone does nothing; the first repeat comes 400 ms after it, so 399 is still too
    // early.
    FBackend.Advance(399);
    EXPECT_EQ(clicks, 0);
    FBackend.Advance(1);
    EXPECT_EQ(clicks, 1);
    FBackend.Advance(100);
    EXPECT_EQ(clicks, 2);
    // After the first repeat one follows every 100 ms. With these three there have been five
    // clicks, which take the cursor from P1 to P6.
    for (int i = 0; i < 3; ++i) FBackend.Advance(100);
    EXPECT_EQ(clicks, 5);
    EXPECT_EQ(CurrentName(), "P6");
    Release(next, 5, 5);  // the release is a click of its own
    EXPECT_EQ(clicks, 6);
    // Ten intervals without another click show that the release stopped the timer.
    FBackend.Advance(1000);
    EXPECT_EQ(clicks, 6);
    EXPECT_EQ(CurrentName(), "P7");

    // Last does not repeat.
    TKELNavButton* last = FNav->Button(nbLast);
    // Held for the same time, this button gives nothing until the release, which brings the count
    // from 6 to 7.
    Press(last, 5, 5);
    FBackend.Advance(1000);
    EXPECT_EQ(clicks, 6);
    Release(last, 5, 5);
    EXPECT_EQ(clicks, 7);
}

TEST_F(NavigatorTest, DeleteAsksFirstAndKeepsTheRowOnCancel) {
    NavOnPeople(3);
    int clicks = 0;
    FNav->OnClick = [&](TObject*, TKELNavigateBtn) { ++clicks; };
    ShowForm();
    // Moves to P2, so a deletion leaves a row on either side and the one taken can be told from
    // the file.
    FTable->Next();
    std::vector<std::string> asked;
    FBackend.OnDialog("Confirm", [&](THeadlessDialog& d) {
        asked.push_back(d.Text());
        d.PressButton("Cancel");
    });
    // OnClick fires even though the user declined, so a handler can't take it as proof that the
    // row is gone.
    ClickButton(nbDelete);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find(SDeleteRecordQuestion), std::string::npos) << asked[0];
    EXPECT_EQ(NamesInFile(), "P1,P2,P3");
    EXPECT_EQ(clicks, 1);

    // Each script answers one dialog, so the second deletion needs its own. With P2 gone, the
    // cursor stands on the row after it, P3.
    FBackend.OnDialog("Confirm", [&](THeadlessDialog& d) { d.PressButton("OK"); });
    ClickButton(nbDelete);
    EXPECT_EQ(NamesInFile(), "P1,P3");
    EXPECT_EQ(CurrentName(), "P3");
    EXPECT_EQ(clicks, 2);

    // Without ConfirmDelete no dialog comes (an unanswered one would fail).
    FNav->SetConfirmDelete(false);
    ClickButton(nbDelete);
    EXPECT_EQ(NamesInFile(), "P1");
    EXPECT_EQ(clicks, 3);
}

TEST_F(NavigatorTest, FocusMarkMovesOnlyAmongVisibleButtons) {
    NavOnPeople(5);
    FNav->SetTabStop(true);
    std::vector<TKELNavigateBtn> clicked;
    FNav->OnClick = [&](TObject*, TKELNavigateBtn b) { clicked.push_back(b); };
    FNav->SetVisibleButtons({nbPrior, nbNext, nbLast, nbInsert});
    EXPECT_EQ(FNav->FocusedButton(), nbPrior);  // the first was marked and went away
    ShowForm();
    FNav->SetFocus();
    Pump();
    // The mark is on the leftmost visible button and stays there; it doesn't wrap round.
    Key(VK_LEFT);
    EXPECT_EQ(FNav->FocusedButton(), nbPrior);
    Key(VK_RIGHT);
    EXPECT_EQ(FNav->FocusedButton(), nbNext);
    // Space clicks the marked button, here Next, so the row moves from P1 to P2.
    Key(VK_SPACE);
    EXPECT_EQ(CurrentName(), "P2");
    // Five presses are more than the two steps from Next over Last to Insert, and the mark stops
    // at the last visible button.
    for (int i = 0; i < 5; ++i) Key(VK_RIGHT);
    EXPECT_EQ(FNav->FocusedButton(), nbInsert);
    Key(VK_SPACE);
    EXPECT_EQ(FTable->State(), dsInsert);
    FTable->Cancel();
    // Arrow keys move the mark without clicking, so only the two uses of Space are recorded.
    EXPECT_EQ(clicked, (std::vector<TKELNavigateBtn>{nbNext, nbInsert}));

    // A press moves the mark to the pressed button; the mark is drawn
    // inside the marked button only.
    ClickButton(nbLast);
    EXPECT_EQ(FNav->FocusedButton(), nbLast);
    EXPECT_EQ(CurrentName(), "P5");
    Pump();
    TKELNavButton* last = FNav->Button(nbLast);
    TKELNavButton* next = FNav->Button(nbNext);
    // Compares the button's pixel row 3 with row 2 above it and counts the columns that differ,
    // leaving out three at either side. The top edge of the mark shows up as such a difference; a
    // plain face gives 0. Positions are the navigator's, hence b->Left().
    auto markPixels = [&](TKELNavButton* b) {
        int dark = 0;
        for (int x = 3; x < b->Width() - 3; ++x)
            if (Px(FNav, b->Left() + x, 3) != Px(FNav, b->Left() + x, 2)) ++dark;
        return dark;
    };
    EXPECT_GT(markPixels(last), 0);
    EXPECT_EQ(markPixels(next), 0);

    // A hidden marked button is never clicked by Space.
    FNav->SetVisibleButtons({nbFirst, nbPrior});
    // The mark was on nbLast, which is now hidden, and has passed to the first visible button.
    // Space therefore goes to nbFirst and moves from P5 to P1.
    clicked.clear();
    Key(VK_SPACE);
    EXPECT_EQ(clicked, (std::vector<TKELNavigateBtn>{nbFirst}));
    EXPECT_EQ(CurrentName(), "P1");
}

TEST_F(NavigatorTest, FlatButtonsShowTheBackgroundThroughTheirFaces) {
    NewNavigator();
    auto* back = new TKELBackground(FForm);
    back->SetBackgroundStyle(bSolidcolor);
    back->SetSolidColor(clRed);
    FNav->SetBackground(back);
    ShowForm();
    // The pixel at 3, 3 within this button stands for its face in the checks below.
    const TKELNavButton* last = FNav->Button(nbLast);
    EXPECT_EQ(Px(FNav, last->Left() + 3, 3), ColorToRGB(clBtnFace));  // raised buttons cover it
    FNav->SetFlat(true);
    Pump();
    EXPECT_EQ(Px(FNav, last->Left() + 3, 3), ColorToRGB(clRed));
    back->SetSolidColor(clBlue);  // a change of the background repaints the buttons
    Pump();
    EXPECT_EQ(Px(FNav, last->Left() + 3, 3), ColorToRGB(clBlue));
    // The navigator must forget a background that is destroyed before it. Flat stays on, yet the
    // faces return to the button colour, as there is nothing left to show through.
    delete back;
    Pump();
    EXPECT_EQ(FNav->Background(), nullptr);
    EXPECT_EQ(Px(FNav, last->Left() + 3, 3), ColorToRGB(clBtnFace));
}

TEST_F(NavigatorTest, AFocusedNavigatorCanGoWithItsForm) {
    NavOnPeople(2);
    FNav->SetTabStop(true);
    ShowForm();
    FNav->SetFocus();
    Pump();
    ASSERT_TRUE(FNav->Focused());
    // Freed while it has the focus and is linked to a live source. Pump then handles whatever
    // messages are still waiting, which must not reach the freed control.
    delete FNav;
    Pump();
    FTable->Next();  // the source no longer tells the navigator anything
    EXPECT_EQ(FSource->LinkCount(), 0);
}

TEST_F(NavigatorTest, HintsReplaceDefaultsLineByLine) {
    NewNavigator();
    EXPECT_EQ(FNav->Button(nbFirst)->Hint(), "First Record");
    EXPECT_EQ(FNav->Button(nbCancel)->Hint(), "Cancel Edit");
    TStringList hints;
    for (const char* line : {"Top", "", "Onward", "", "", "", "", "", "", "Reload", "Eleventh"}) hints.Add(line);
    FNav->SetHints(&hints);
    EXPECT_EQ(FNav->Button(nbFirst)->Hint(), "Top");
    EXPECT_EQ(FNav->Button(nbPrior)->Hint(), "Previous Record");
    EXPECT_EQ(FNav->Button(nbNext)->Hint(), "Onward");
    EXPECT_EQ(FNav->Button(nbRefresh)->Hint(), "Reload");
    // Clearing the navigator's own list is enough to bring the defaults back, without another
    // SetHints.
    FNav->Hints()->Clear();
    EXPECT_EQ(FNav->Button(nbFirst)->Hint(), "First Record");
}

TEST_F(NavigatorTest, FormFileKeepsItsPropertiesAndNotItsButtons) {
    NavOnPeople(2);
    // References are written by name, so the source needs one before the form is saved.
    FSource->SetName("Source1");
    FTable->SetName("Table1");
    FNav->SetVisibleButtons({nbFirst, nbLast, nbRefresh});
    FNav->SetFlat(true);
    FNav->SetConfirmDelete(false);
    FNav->Hints()->Add("Go to the top");
    const std::string text = WriteComponentText(*FForm);
    // The buttons belong to the navigator, which makes them itself; written out as well, they
    // would be there twice after reading.
    EXPECT_EQ(text.find("TKELNavButton"), std::string::npos) << text;
    EXPECT_NE(text.find("VisibleButtons = [nbFirst, nbLast, nbRefresh]"), std::string::npos) << text;
    EXPECT_NE(text.find("DataSource = Source1"), std::string::npos) << text;

    std::unique_ptr<TComponent> read(ReadComponentText(text, nullptr));
    auto* copy = dynamic_cast<TForm*>(read.get());
    ASSERT_NE(copy, nullptr);
    auto* nav = dynamic_cast<TKELDBNavigator*>(copy->FindComponent("Nav"));
    ASSERT_NE(nav, nullptr);
    EXPECT_EQ(nav->VisibleButtons(), (TKELButtonSet{nbFirst, nbLast, nbRefresh}));
    EXPECT_TRUE(nav->Flat());
    EXPECT_TRUE(nav->Button(nbLast)->Flat());
    EXPECT_FALSE(nav->ConfirmDelete());
    EXPECT_EQ(nav->Button(nbFirst)->Hint(), "Go to the top");
    // The reference must lead to the source inside the copy, not to the one on the original form.
    EXPECT_EQ(nav->DataSource(), copy->FindComponent("Source1"));
    EXPECT_EQ(nav->Width(), 240);
    // Three visible buttons share 240 pixels, 80 each, so the second shown spans 80 to 160: the
    // layout is redone from the properties read.
    EXPECT_EQ(nav->Button(nbLast)->BoundsRect(), (TRect{80, 0, 160, 25}));
    EXPECT_EQ(WriteComponentText(*copy), text);
}

}  // namespace
}  // namespace tamarin::testing

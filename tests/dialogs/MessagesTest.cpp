// The message box, the text query and the selection query, answered by
// dialog scripts in the headless backend as a user answers them.
#include <gtest/gtest.h>

#include "dialogs/KELTMessages.h"
#include "host/core/FormFiles.h"
#include "tests/support/FormFixture.h"

namespace tamarin::testing {
namespace {

// Runs the three dialog components against scripts that look at the open form and press its
// buttons. A script is registered under the dialog's caption before Execute is called, and Execute
// returns once the script has answered; tests then check the result, the stored answer and the
// events. Note records an event's name in FLog and its sender in FSenders, so both lists grow in
// step. MsgSelectTest adds a prepared selection query and hands its controls to each script.
class MessagesTest : public VclTest {
protected:
    // A template, because the three components are separate types that merely have OnOk and
    // OnCancel in common.
    template <class D>
    void LogOkCancel(D& dialog) {
        dialog.OnOk = [this](TObject* Sender) { Note("Ok", Sender); };
        dialog.OnCancel = [this](TObject* Sender) { Note("Cancel", Sender); };
    }
    // The handlers hold a pointer to the fixture, so the box must not fire them after the test has
    // ended; a box local to the test body meets that.
    void LogBoxEvents(TKELMsgBox& box) {
        LogOkCancel(box);
        box.OnYes = [this](TObject* Sender) { Note("Yes", Sender); };
        box.OnNo = [this](TObject* Sender) { Note("No", Sender); };
        box.OnAbort = [this](TObject* Sender) { Note("Abort", Sender); };
        box.OnRetry = [this](TObject* Sender) { Note("Retry", Sender); };
        box.OnIgnore = [this](TObject* Sender) { Note("Ignore", Sender); };
        box.OnAll = [this](TObject* Sender) { Note("All", Sender); };
    }
    void Note(const char* what, TObject* Sender) {
        FLog.push_back(what);
        FSenders.push_back(Sender);
    }
    std::vector<TObject*> FSenders;
};

TEST_F(MessagesTest, MessageBoxFiresTheEventOfTheButtonPressed) {
    struct TCase {
        TMsgDlgButtons buttons;
        const char* press;  // a caption, or "close" for the close box
        int result;
        Strings log;
    };
    // Closing the box by its close box counts as Cancel, in result and event alike. "Yes to All"
    // fires nothing although both OnYes and OnAll are assigned: only Return tells that answer.
    const TCase cases[] = {
        {mbYesNoCancel, "Yes", mrYes, {"Yes"}},
        {mbYesNoCancel, "No", mrNo, {"No"}},
        {mbOKCancel, "OK", mrOk, {"Ok"}},
        {mbOKCancel, "Cancel", mrCancel, {"Cancel"}},
        {mbAbortRetryIgnore, "Abort", mrAbort, {"Abort"}},
        {mbAbortRetryIgnore, "Retry", mrRetry, {"Retry"}},
        {mbAbortRetryIgnore, "Ignore", mrIgnore, {"Ignore"}},
        {TMsgDlgButtons{mbAll, mbCancel}, "All", mrAll, {"All"}},
        {mbOKCancel, "close", mrCancel, {"Cancel"}},
        // No event belongs to these answers.
        {mbYesAllNoAllCancel, "Yes to All", mrYesToAll, {}},
    };
    // One box serves all the cases, so handlers and text stay while the buttons change, and a
    // result left from the case before would show.
    TKELMsgBox box(nullptr);
    LogBoxEvents(box);
    box.Caption()->Add("Go on?");
    for (const TCase& c : cases) {
        FLog.clear();
        FSenders.clear();
        box.SetButtons(c.buttons);
        // The caption comes from the message type, which is left at its default here. A script is
        // used up by one dialog, so each case registers its own.
        FBackend.OnDialog("Information", [&c](THeadlessDialog& d) {
            if (std::string(c.press) == "close") d.Close();
            else d.PressButton(c.press);
        });
        // True even after Cancel, unlike the two queries further down, whose Execute gives false
        // then. Callers learn the answer from Return.
        EXPECT_TRUE(box.Execute());
        EXPECT_EQ(box.Return(), c.result) << c.press;
        EXPECT_EQ(FLog, c.log) << c.press;
        // Handlers get the component as sender, not the button or the form that was pressed.
        for (TObject* sender : FSenders) EXPECT_EQ(sender, &box);
    }
    // An unassigned handler is skipped.
    box.OnYes = nullptr;
    box.SetButtons(mbYesNoCancel);
    FLog.clear();
    FBackend.OnDialog("Information", [](THeadlessDialog& d) { d.PressButton("Yes"); });
    box.Execute();
    EXPECT_EQ(box.Return(), mrYes);
    EXPECT_TRUE(FLog.empty());
    // A script left over would mean that a box never opened and its checks proved nothing.
    EXPECT_TRUE(FBackend.UnusedScripts().empty());
}

TEST_F(MessagesTest, MessageBoxShowsEachLineEndedByACarriageReturnWithItsIconAndButtons) {
    TKELMsgBox box(nullptr);
    // Each line is followed by a carriage return, the last one too, so "A" and "B" become
    // "A\rB\r".
    box.Caption()->Add("A");
    box.Caption()->Add("B");
    box.SetMessageType(mtWarning);
    box.SetButtons(TMsgDlgButtons{mbYes, mbNo});
    box.SetSound(bExclamation);
    std::string shown;
    // Starts at a value the test doesn't expect, as does the flag below, so a script that never
    // ran can't pass.
    TMsgDlgType icon = mtCustom;
    bool noCancel = false;
    FBackend.OnDialog("Warning", [&](THeadlessDialog& d) {
        shown = static_cast<TLabel*>(d.Form()->FindComponent("Message"))->Caption();
        icon = static_cast<TMessageForm*>(d.Form())->DialogType();
        // True only if Yes and No exist and Cancel doesn't, which checks the button set in both
        // directions.
        noCancel = d.Form()->FindComponent("Cancel") == nullptr && d.Form()->FindComponent("Yes") &&
                   d.Form()->FindComponent("No");
        d.PressButton("No");
    });
    box.Execute();
    EXPECT_EQ(shown, "A\rB\r");
    EXPECT_EQ(box.MessageText(), "A\rB\r");
    EXPECT_EQ(icon, mtWarning);
    EXPECT_TRUE(noCancel);
    // The component's sound comes before the box's own beep.
    ASSERT_FALSE(FBackend.Sounds().empty());
    EXPECT_EQ(FBackend.Sounds().front(), KELBeepCode(bExclamation));

    // An empty Caption shows an empty text.
    box.Caption()->Clear();
    FBackend.OnDialog("Warning", [](THeadlessDialog& d) { d.PressButton("Yes"); });
    box.Execute();
    // The text is built anew by each Execute; otherwise "A\rB\r" would still be here.
    EXPECT_EQ(box.MessageText(), "");
}

TEST_F(MessagesTest, MessageBoxIsPlacedOnlyWhenYPositionIsSet) {
    TKELMsgBox box(nullptr);
    box.Caption()->Add("Where am I?");
    TPoint at;
    TSize size;
    // Shows the box once and keeps its position and size, which are read while the form is open.
    auto answer = [&] {
        FBackend.OnDialog("Information", [&](THeadlessDialog& d) {
            at = {d.Form()->Left(), d.Form()->Top()};
            size = {d.Form()->Width(), d.Form()->Height()};
            d.PressButton("OK");
        });
        box.Execute();
    };
    // A function rather than a value, since it needs the size that the latest call of answer
    // stored. A box 200 wide on a screen of 800 would start at 300.
    const auto centred = [&] { return TPoint{(FBackend.ScreenWidth() - size.cx) / 2, (FBackend.ScreenHeight() - size.cy) / 2}; };

    box.SetXPos(40);
    box.SetYPos(70);
    answer();
    EXPECT_EQ(at, (TPoint{40, 70}));

    // XPosition alone does not place the box.
    box.SetYPos(-1);
    // Setting YPosition to -1 resets XPosition as well, from 40 to -1, so the 40 has to be set
    // again for the check that follows.
    EXPECT_EQ(box.XPosition(), -1);
    box.SetXPos(40);
    EXPECT_EQ(box.YPosition(), -1);
    answer();
    // One pixel of slack allows for halves being rounded differently.
    EXPECT_NEAR(at.x, centred().x, 1);
    EXPECT_NEAR(at.y, centred().y, 1);

    // YPosition alone keeps the centred left edge.
    box.SetXPos(-1);
    box.SetYPos(15);
    answer();
    EXPECT_NEAR(at.x, centred().x, 1);
    EXPECT_EQ(at.y, 15);
}

TEST_F(MessagesTest, MessageBoxHoldsTheSampleLineOnlyWhenMadeInTheDesigner) {
    TComponent designed(nullptr);
    // Must come before the box is made: the sample line depends on the owner's state at
    // construction.
    designed.SetDesigning(true);
    // Declared after its owner and so destroyed first, which lets it leave the owner's list before
    // the owner frees what it still holds.
    TKELMsgBox inDesigner(&designed);
    EXPECT_EQ(inDesigner.Caption()->Text(), "Place your message here\r\n");
    TKELMsgBox atRunTime(nullptr);
    EXPECT_EQ(atRunTime.Caption()->Count(), 0);
}

TEST_F(MessagesTest, TextQueryStoresTheAnswerOnOkOnly) {
    TKELMsgDlg query(nullptr);
    LogOkCancel(query);
    query.SetHeader("Name");
    query.SetQuestion("Your name:");
    query.SetReturn("Ann");
    std::string prompt, start;
    // The header becomes the dialog's caption, which is how the script is matched.
    FBackend.OnDialog("Name", [&](THeadlessDialog& d) {
        prompt = static_cast<TLabel*>(d.Form()->FindComponent("Prompt"))->Caption();
        start = static_cast<TEdit*>(d.Form()->FindComponent("Value"))->Text();
        d.Type("Bob");  // the text starts selected: typing replaces it
        d.PressButton("OK");
    });
    EXPECT_TRUE(query.Execute());
    EXPECT_EQ(prompt, "Your name:");
    EXPECT_EQ(start, "Ann");
    EXPECT_EQ(query.Return(), "Bob");
    EXPECT_EQ(FLog, (Strings{"Ok"}));

    // Both ways out must act alike: Execute gives false, OnCancel fires and "Eve" is thrown away.
    // Return still holds "Bob" from the accepted run.
    for (const char* how : {"Cancel", "Escape"}) {
        FLog.clear();
        FBackend.OnDialog("Name", [how](THeadlessDialog& d) {
            d.Type("Eve");
            if (std::string(how) == "Cancel") d.PressButton("Cancel");
            else d.Keys("Escape");
        });
        EXPECT_FALSE(query.Execute());
        EXPECT_EQ(query.Return(), "Bob") << how;
        EXPECT_EQ(FLog, (Strings{"Cancel"})) << how;
    }
}

// Fixture for the selection query, with three items deliberately not in alphabetical order so that
// sorting can be seen. FSelect has no owner and lives as long as the test, and its events go to
// the inherited log.
class MsgSelectTest : public MessagesTest {
protected:
    MsgSelectTest() {
        FSelect.SetHeader("Colour");
        FSelect.SetQuestion("Pick a colour:");
        FSelect.Items()->SetVector({"Red", "Green", "Blue"});
        LogOkCancel(FSelect);
    }
    // Runs the query; look sees the form as it opens, then act answers it.
    bool Run(const std::function<void(THeadlessDialog&, TMsgSelectParts&)>& act) {
        // Capturing act by reference is fine, as the script runs inside the Execute call below,
        // before Run returns.
        FBackend.OnDialog("Colour", [&](THeadlessDialog& d) {
            TMsgSelectParts parts;
            parts.Label = static_cast<TLabel*>(d.Form()->FindComponent("Question"));
            parts.Combo = static_cast<TComboBox*>(d.Form()->FindComponent("Answer"));
            parts.OkButton = static_cast<TBitBtn*>(d.Form()->FindComponent("OkButton"));
            parts.CancelButton = static_cast<TBitBtn*>(d.Form()->FindComponent("CancelButton"));
            // On failure ASSERT_TRUE returns from this lambda, so act never gets a null control.
            // It has to stand here: the macro needs a function returning void, and Run returns
            // bool.
            ASSERT_TRUE(parts.Label && parts.Combo && parts.OkButton && parts.CancelButton);
            act(d, parts);
        });
        return FSelect.Execute();
    }
    TKELMsgSelect FSelect{nullptr};
};

TEST_F(MsgSelectTest, OpensWithTheMatchingItemSelectedOrTheTextInTheField) {
    struct TCase {
        const char* start;
        bool sorted;
        int itemIndex;
        Strings items;
    };
    // "Green" is at index 1 in both orders, so the list is compared as well. The third case turns
    // sorting off again and expects Red, Green, Blue, so showing a sorted list must not reorder
    // the stored items. "Purple" and the empty text match nothing and give -1, but the text still
    // appears in the field.
    for (const TCase& c : {TCase{"Green", false, 1, {"Red", "Green", "Blue"}},
                           TCase{"Green", true, 1, {"Blue", "Green", "Red"}},
                           TCase{"Purple", false, -1, {"Red", "Green", "Blue"}},
                           TCase{"", false, -1, {"Red", "Green", "Blue"}}}) {
        FSelect.SetReturn(c.start);
        FSelect.SetSorted(c.sorted);
        std::string text;
        // Not -1, which is a valid outcome here; -2 can only mean that the script never ran.
        int index = -2;
        Strings items;
        bool focused = false;
        FLog.clear();
        EXPECT_FALSE(Run([&](THeadlessDialog& d, TMsgSelectParts& p) {
            text = p.Combo->Text();
            index = p.Combo->ItemIndex();
            items = p.Combo->Items()->ToVector();
            focused = d.Form()->ActiveControl() == p.Combo;
            d.PressButton("Cancel");
        }));
        EXPECT_EQ(text, c.start);
        EXPECT_EQ(index, c.itemIndex) << c.start;
        EXPECT_EQ(items, c.items);
        EXPECT_TRUE(focused);
        // Cancelling leaves the starting text in place, even when it isn't in the list.
        EXPECT_EQ(FSelect.Return(), c.start);
        EXPECT_EQ(FLog, (Strings{"Cancel"}));
    }
}

TEST_F(MsgSelectTest, OkReturnsTheTypedOrPickedText) {
    FSelect.SetReturn("Red");
    // Typed over the selected text: free text is allowed.
    EXPECT_TRUE(Run([](THeadlessDialog& d, TMsgSelectParts&) {
        d.Type("Teal");
        // Enter acts as the OK button, so no press is needed.
        d.Keys("Enter");
    }));
    EXPECT_EQ(FSelect.Return(), "Teal");
    // Picked from the list with the keyboard.
    EXPECT_TRUE(Run([](THeadlessDialog& d, TMsgSelectParts& p) {
        // From index 0 two presses of Down lead over Green to Blue at index 2. The selection is
        // set first because "Teal", the current text, is no item to start from.
        p.Combo->SetItemIndex(0);
        d.Keys("Down");
        d.Keys("Down");
        d.PressButton("OK");
    }));
    EXPECT_EQ(FSelect.Return(), "Blue");
    // Nothing clears the log between the two runs, so it holds one entry for each.
    EXPECT_EQ(FLog, (Strings{"Ok", "Ok"}));
    // Escape cancels and keeps the last answer.
    EXPECT_FALSE(Run([](THeadlessDialog& d, TMsgSelectParts&) {
        d.Type("Black");
        d.Keys("Escape");
    }));
    EXPECT_EQ(FSelect.Return(), "Blue");
    // The field takes at most 127 characters.
    EXPECT_TRUE(Run([](THeadlessDialog& d, TMsgSelectParts&) {
        // Of the 130 characters typed the last three are dropped without an error, and OK still
        // accepts the rest.
        d.Type(std::string(130, 'x'));
        d.PressButton("OK");
    }));
    EXPECT_EQ(FSelect.Return(), std::string(127, 'x'));
}

TEST_F(MsgSelectTest, FormIsLaidOutAroundTheCentredButtonPair) {
    TRect label, combo, ok, cancel;
    TSize client, outer;
    TPoint at;
    std::string caption;
    bool bold = false;
    // Collects the measurements while the form is open and checks them after it has closed. The
    // answer doesn't matter, so the result of Run is ignored.
    Run([&](THeadlessDialog& d, TMsgSelectParts& p) {
        label = p.Label->BoundsRect();
        combo = p.Combo->BoundsRect();
        ok = p.OkButton->BoundsRect();
        cancel = p.CancelButton->BoundsRect();
        client = {d.Form()->ClientWidth(), d.Form()->ClientHeight()};
        outer = {d.Form()->Width(), d.Form()->Height()};
        at = {d.Form()->Left(), d.Form()->Top()};
        caption = d.Caption();
        bold = p.Label->Font()->Style().Contains(fsBold) && p.Combo->Font()->Style().Contains(fsBold);
        d.PressButton("Cancel");
    });
    EXPECT_EQ(caption, "Colour");
    EXPECT_TRUE(bold);
    // The constant is the outer width, frame included; the controls below are placed by the client
    // area, which is narrower wherever the frame takes space.
    EXPECT_EQ(outer.cx, kMsgSelectFormWidth);
    EXPECT_EQ((TPoint{label.Left, label.Top}), (TPoint{10, 10}));
    EXPECT_EQ(combo.Left, 10);
    EXPECT_EQ(combo.Top, label.Bottom + 5);
    // Ten pixels of margin on either side make up the 20.
    EXPECT_EQ(combo.Right - combo.Left, client.cx - 20);
    EXPECT_EQ(ok.Top, combo.Bottom + 10);
    EXPECT_EQ(cancel.Top, ok.Top);
    EXPECT_EQ((TSize{ok.Right - ok.Left, ok.Bottom - ok.Top}), (TSize{77, 27}));
    // The pair takes 77 + 10 + 77 = 164 pixels, so starting half of that, 82, left of the middle
    // centres it.
    EXPECT_EQ(ok.Left, client.cx / 2 - 82);
    EXPECT_EQ(cancel.Left, ok.Right + 10);
    // The height follows from the content: a taller label pushes the field, the buttons and the
    // bottom edge down with it.
    EXPECT_EQ(client.cy, ok.Bottom + 10);
    EXPECT_NEAR(at.x, (FBackend.ScreenWidth() - outer.cx) / 2, 1);
    EXPECT_NEAR(at.y, (FBackend.ScreenHeight() - outer.cy) / 2, 1);
}

TEST_F(MessagesTest, FormFilesCarryWhatWasSet) {
    // The root of the saved tree. It owns the three components made with plain new below and frees
    // them, so they need no delete.
    auto owner = std::make_unique<TComponent>(nullptr);
    owner->SetName("Owner");
    auto* box = new TKELMsgBox(owner.get());
    box->SetName("Box");
    box->Caption()->SetVector({"First", "Second"});
    box->SetMessageType(mtError);
    box->SetButtons(TMsgDlgButtons{mbYes, mbNo, mbHelp});
    // These properties are set to distinct values, so that one lost or swapped in the text shows
    // after reading.
    box->SetHelpContext(42);
    box->SetXPos(5);
    box->SetYPos(6);
    box->SetSound(bQuestion);
    auto* query = new TKELMsgDlg(owner.get());
    query->SetName("Query");
    query->SetHeader("H");
    query->SetQuestion("Q?");
    query->SetReturn("");
    auto* select = new TKELMsgSelect(owner.get());
    select->SetName("Select");
    select->SetReturn("b");
    select->Items()->SetVector({"a", "b"});
    select->SetSorted(true);
    const std::string text = WriteComponentText(*owner);
    // The box's numeric Return is the outcome of a run, and this box has not run: its 0 must not
    // end up in the file.
    EXPECT_EQ(text.find("Return = 0"), std::string::npos) << text;

    auto back = std::unique_ptr<TComponent>(ReadComponentText(text, nullptr));
    auto* box2 = dynamic_cast<TKELMsgBox*>(back->FindComponent("Box"));
    auto* query2 = dynamic_cast<TKELMsgDlg*>(back->FindComponent("Query"));
    auto* select2 = dynamic_cast<TKELMsgSelect*>(back->FindComponent("Select"));
    // A failed lookup or a wrong type gives null; stopping here keeps the checks below from
    // following it, and the text is printed to show why.
    ASSERT_TRUE(box2 && query2 && select2) << text;
    EXPECT_EQ(box2->Caption()->ToVector(), (Strings{"First", "Second"}));
    EXPECT_EQ(box2->MessageType(), mtError);
    EXPECT_EQ(box2->Buttons(), (TMsgDlgButtons{mbYes, mbNo, mbHelp}));
    EXPECT_EQ(box2->HelpContext(), 42);
    EXPECT_EQ((TPoint{box2->XPosition(), box2->YPosition()}), (TPoint{5, 6}));
    EXPECT_EQ(box2->Sound(), bQuestion);
    EXPECT_EQ(query2->Header(), "H");
    EXPECT_EQ(query2->Question(), "Q?");
    EXPECT_EQ(select2->Return(), "b");
    EXPECT_EQ(select2->Items()->ToVector(), (Strings{"a", "b"}));
    EXPECT_TRUE(select2->Sorted());
    // Writing the copy again must give the same text, which also covers properties not checked one
    // by one above.
    EXPECT_EQ(WriteComponentText(*back), text);
}

}  // namespace
}  // namespace tamarin::testing

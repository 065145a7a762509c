// Message dialogs and input queries answered by dialog scripts, as a user
// answers them: buttons, Enter, Escape, accelerators and the close box.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "host/backend/headless/HeadlessBackend.h"
#include "host/core/FormFiles.h"
#include "host/system/Sound.h"
#include "host/vcl/Vcl.h"
#include "tests/support/FontHome.h"
#include "tests/support/FormFixture.h"

namespace tamarin {
namespace {

using testing::Rgb;

// The fixture swaps in a sound recorder and a private clipboard, and answers dialogs through
// scripts registered with the backend. MessageDlg and InputQuery do not return until their dialog
// has closed, so a test registers its script first and the script runs inside the call. Whatever a
// test wants to know about the open dialog, it copies into locals from within the script, and it
// checks the result once the call is back.
class MessageDialogsTest : public testing::VclTest {
protected:
    TSoundRecorder FSounds;
    // Must stay below FSounds: members are built in order and destroyed in reverse, so the scope
    // ends while the recorder it was given still exists.
    TSoundServiceScope FSoundScope{FSounds};
    std::unique_ptr<TClipboard> FClipboard = std::make_unique<TClipboard>();
    // The initialiser also installs the new clipboard, so FClipboard has to be declared above it.
    // What SetClipboard returns is kept for TearDown.
    TClipboard* FPreviousClipboard = SetClipboard(FClipboard.get());

    // The title is what the mtCustom and ShowMessage checks expect as the caption.
    void SetUp() override { FApp->SetTitle("Ledger"); }
    // The earlier clipboard goes back before FClipboard is destroyed with the fixture; otherwise
    // the installed pointer would outlive its object.
    void TearDown() override {
        SetClipboard(FPreviousClipboard);
        VclTest::TearDown();
    }

    // Answers the next dialog with action, after letting check see it.
    void Answer(const std::function<void(THeadlessDialog&)>& action) { FBackend.OnDialog("TMessageForm", action); }

    // Gives null when the component of that name is not a C, so a test also checks the type by
    // checking for null.
    template <class C>
    static C* Find(TCustomForm* form, const std::string& name) {
        return dynamic_cast<C*>(form->FindComponent(name));
    }
};

struct TAnswerCase {
    const char* Label;
    TMsgDlgButtons Buttons;
    const char* Answer;  // "Key:<chord>", "Press:<caption>" or "Close"
    int Expected;
};

// One dialog per row. Closing and Escape are separate cases: with only Yes and No, Escape answers
// mrNo but the close box answers mrCancel, although no button has that result.
TEST_F(MessageDialogsTest, EachButtonSetAnswersWithTheModalResultOfTheWayTheUserChose) {
    const TAnswerCase cases[] = {
        {"Yes clicked", mbYesNoCancel, "Press:Yes", mrYes},
        {"No clicked", mbYesNoCancel, "Press:&No", mrNo},
        {"Enter on Yes/No/Cancel", mbYesNoCancel, "Key:Enter", mrYes},
        {"Alt+N", mbYesNoCancel, "Key:Alt+N", mrNo},
        {"N alone: a button has the focus", mbYesNoCancel, "Key:N", mrNo},
        {"Alt+O for No to All", mbYesAllNoAllCancel, "Key:Alt+O", mrNoToAll},
        {"Alt+A for Yes to All", mbYesAllNoAllCancel, "Key:Alt+A", mrYesToAll},
        {"Alt+R for Retry", mbAbortRetryIgnore, "Key:Alt+R", mrRetry},
        {"Escape on Yes/No/Cancel", mbYesNoCancel, "Key:Escape", mrCancel},
        {"Escape without Cancel", TMsgDlgButtons{mbYes, mbNo}, "Key:Escape", mrNo},
        {"Escape with OK alone", TMsgDlgButtons{mbOK}, "Key:Escape", mrOk},
        {"Enter on OK/Cancel", mbOKCancel, "Key:Enter", mrOk},
        {"Close on OK/Cancel", mbOKCancel, "Close", mrCancel},
        {"Close on Yes/No", TMsgDlgButtons{mbYes, mbNo}, "Close", mrCancel},
        {"Enter on Abort/Retry/Ignore", mbAbortRetryIgnore, "Key:Enter", mrRetry},
        {"Ignore clicked", mbAbortRetryIgnore, "Press:Ignore", mrIgnore},
        {"Abort clicked", mbAbortIgnore, "Press:Abort", mrAbort},
        {"Yes to All clicked", mbYesAllNoAllCancel, "Press:Yes to All", mrYesToAll},
        {"No to All clicked", mbYesAllNoAllCancel, "Press:No to All", mrNoToAll},
        {"All clicked", TMsgDlgButtons{mbAll, mbCancel}, "Press:All", mrAll},
        // The Help button asks for help and leaves the dialog open.
        {"Help, then Cancel", TMsgDlgButtons{mbOK, mbCancel, mbHelp}, "Press:Help", mrCancel},
    };
    for (const TAnswerCase& c : cases) {
        SCOPED_TRACE(c.Label);
        // A std::string, so that the comparisons below look at the text and not at pointers.
        const std::string answer = c.Answer;
        Answer([&](THeadlessDialog& d) {
            // rfind with position 0 can match only at the start, which makes it a prefix test. The
            // prefix is then cut off: "Key:Alt+N" sends "Alt+N", and "Press:&No" presses "&No".
            if (answer.rfind("Key:", 0) == 0) d.Keys(answer.substr(4));
            else if (answer.rfind("Press:", 0) == 0) d.PressButton(answer.substr(6));
            else d.Close();
            // Help does not end the modal loop, so a second press has to; it is Cancel that gives
            // this row its mrCancel.
            if (answer == "Press:Help") d.PressButton("Cancel");
        });
        EXPECT_EQ(MessageDlg("Go on?", mtConfirmation, c.Buttons, 0), c.Expected);
        // Checked in every row, so that a script no dialog took is reported under its own label
        // and not in a later row.
        EXPECT_TRUE(FBackend.UnusedScripts().empty());
    }
}

TEST_F(MessageDialogsTest, TheHelpButtonAsksTheApplicationForTheDialogsHelpContext) {
    std::vector<std::intptr_t> asked;
    // Command and data go into one flat list, so a single comparison covers both values, their
    // order and the number of calls: {1, 4711} is one call with command 1 and the context passed
    // to MessageDlg.
    FApp->OnHelp = [&](WORD command, std::intptr_t data, bool&) {
        asked.push_back(command);
        asked.push_back(data);
        return true;
    };
    Answer([](THeadlessDialog& d) {
        d.PressButton("Help");
        d.PressButton("OK");
    });
    EXPECT_EQ(MessageDlg("Read the manual", mtInformation, TMsgDlgButtons{mbOK, mbHelp}, 4711), mrOk);
    EXPECT_EQ(asked, (std::vector<std::intptr_t>{1, 4711}));
}

TEST_F(MessageDialogsTest, TypesGiveTheirCaptionAndBeepAndTheDialogIsFreedAfterItsLoop) {
    struct TTypeCase {
        TMsgDlgType Type;
        const char* Caption;
        std::uint32_t Beep;
    };
    const TTypeCase cases[] = {
        {mtWarning, "Warning", MB_ICONEXCLAMATION}, {mtError, "Error", MB_ICONHAND},
        {mtInformation, "Information", MB_ICONASTERISK}, {mtConfirmation, "Confirm", MB_ICONQUESTION},
        {mtCustom, "Ledger", MB_OK},
    };
    // Taken before the first dialog. A count back at this value after a call shows that no dialog
    // form is left among the application's components.
    const int owned = FApp->ComponentCount();
    for (const TTypeCase& c : cases) {
        SCOPED_TRACE(c.Caption);
        // The beeps are compared as a whole list, so one left from the row before would fail this
        // row.
        FSounds.Clear();
        std::string text;
        Answer([&](THeadlessDialog& d) {
            text = d.Text();
            // Checked while the dialog is still open: the beep has to come before the user
            // answers, not after.
            EXPECT_EQ(FSounds.Beeps(), std::vector<std::uint32_t>{c.Beep});
            d.PressButton("OK");
        });
        EXPECT_EQ(MessageDlg("Disk almost full", c.Type, mbOKCancel, 0), mrOk);
        // Text gives the caption, the message and then each button on its own line. For mtCustom
        // the first line is the application's title, "Ledger".
        EXPECT_EQ(text, std::string(c.Caption) + "\nDisk almost full\nOK\nCancel");
        EXPECT_EQ(FApp->ComponentCount(), owned);
    }

    // ShowMessage: the application's title, OK only.
    std::string text;
    Answer([&](THeadlessDialog& d) {
        text = d.Text();
        d.Keys("Enter");
    });
    ShowMessage("Saved.");
    EXPECT_EQ(text, "Ledger\nSaved.\nOK");
    EXPECT_EQ(FApp->ComponentCount(), owned);

    // An unanswered dialog still frees its form when the loop fails.
    EXPECT_THROW(MessageDlg("Nobody there", mtError, {mbOK}, 0), EInvalidOperation);
    EXPECT_EQ(FApp->ComponentCount(), owned);
}

TEST_F(MessageDialogsTest, MessageDlgPosPutsTheTopLeftAtThePointAndMinusOneKeepsTheCentre) {
    struct TPosCase {
        int X, Y;
    };
    // The points cover both axes given, each one left at -1 alone, and both at -1, since X and Y
    // fall back to the centre independently.
    for (const TPosCase p : {TPosCase{100, 50}, TPosCase{-1, 70}, TPosCase{30, -1}, TPosCase{-1, -1}}) {
        SCOPED_TRACE(std::to_string(p.X) + "," + std::to_string(p.Y));
        TRect bounds;
        Answer([&](THeadlessDialog& d) {
            TCustomForm* f = d.Form();
            // Copied as numbers because the form is gone by the time MessageDlgPos returns.
            bounds = {f->Left(), f->Top(), f->Left() + f->Width(), f->Top() + f->Height()};
            d.Keys("Escape");
        });
        EXPECT_EQ(MessageDlgPos("Where am I?", mtInformation, mbOKCancel, 0, p.X, p.Y), mrCancel);
        // The centre is worked out from the size the dialog really had, which depends on its text
        // and font. For (-1, 70) Left must equal this value while Top must be 70.
        const int centredX = (FBackend.ScreenWidth() - (bounds.Right - bounds.Left)) / 2;
        const int centredY = (FBackend.ScreenHeight() - (bounds.Bottom - bounds.Top)) / 2;
        EXPECT_EQ(bounds.Left, p.X >= 0 ? p.X : centredX);
        EXPECT_EQ(bounds.Top, p.Y >= 0 ? p.Y : centredY);
    }
}

TEST_F(MessageDialogsTest, TheDialogShowsTheIconOfItsTypeAndItsButtonsInACentredRow) {
    struct TIconCase {
        TMsgDlgType Type;
        // Main is the colour expected over the larger part of the icon, Mark that of the smaller
        // sign on it; the thresholds below are 150 and 15 of the 32 x 32 = 1024 pixels.
        TColor Main, Mark;
    };
    const TIconCase cases[] = {
        {mtWarning, clYellow, clBlack}, {mtError, clRed, clWhite},
        {mtInformation, clBlue, clWhite}, {mtConfirmation, clWhite, clBlue},
    };
    for (const TIconCase& c : cases) {
        SCOPED_TRACE(MessageDialogCaption(c.Type));
        // Created without a modal loop, so no script is needed; the test owns the form and shows
        // it itself.
        std::unique_ptr<TForm> form(CreateMessageDialog("Three buttons below", c.Type, mbYesNoCancel));
        form->Show();
        // Lets pending messages run before the probe reads the form's pixels.
        FBackend.Pump();
        testing::TPixelProbe probe(form.get());
        TControl* icon = Find<TControl>(form.get(), "Image");
        ASSERT_NE(icon, nullptr);
        const TRect iconRect{icon->Left(), icon->Top(), icon->Left() + 32, icon->Top() + 32};
        EXPECT_GT(probe.Count(iconRect, c.Main), 150);
        EXPECT_GT(probe.Count(iconRect, c.Mark), 15);

        // The message sits right of the icon, the buttons below both.
        auto* message = Find<TLabel>(form.get(), "Message");
        ASSERT_NE(message, nullptr);
        EXPECT_GE(message->Left(), icon->Left() + 32);
        // Ink looks for pixels that differ from the given background, so a value here means that
        // the message was drawn and not merely placed.
        auto ink = probe.Ink({message->Left(), message->Top(), message->Left() + message->Width(),
                              message->Top() + message->Height()},
                             clBtnFace);
        EXPECT_TRUE(ink.has_value());

        TButton* yes = Find<TButton>(form.get(), "Yes");
        TButton* no = Find<TButton>(form.get(), "No");
        TButton* cancel = Find<TButton>(form.get(), "Cancel");
        ASSERT_TRUE(yes && no && cancel);
        EXPECT_EQ(yes->Top(), no->Top());
        EXPECT_EQ(no->Top(), cancel->Top());
        EXPECT_GE(yes->Top(), std::max(icon->Top() + 32, message->Top() + message->Height()));
        EXPECT_LT(yes->Left() + yes->Width(), no->Left());
        EXPECT_LT(no->Left() + no->Width(), cancel->Left());
        const int leftGap = yes->Left(), rightGap = form->ClientWidth() - (cancel->Left() + cancel->Width());
        // One pixel of difference is allowed because an odd remainder cannot be halved: a 200
        // pixel row in a 301 pixel client area leaves 50 and 51.
        EXPECT_LE(std::abs(leftGap - rightGap), 1);
        // Yes is the default: the black frame of the active button.
        EXPECT_TRUE(yes->Default());
        EXPECT_EQ(probe.At(yes->Left(), yes->Top() + yes->Height() / 2), Rgb(clWindowFrame));
        EXPECT_TRUE(cancel->Cancel());
        EXPECT_FALSE(no->Cancel());
    }
}

TEST_F(MessageDialogsTest, ALongMessageWrapsWithinHalfTheScreenAndAmpersandsStayText) {
    std::string msg;
    // Gives 270 characters: ten words of 6 and thirty of 7, each counted with its space.
    for (int i = 0; i < 40; ++i) msg += "word" + std::to_string(i) + " ";
    std::unique_ptr<TForm> form(CreateMessageDialog(msg, mtWarning, {mbOK}));
    auto* message = Find<TLabel>(form.get(), "Message");
    ASSERT_NE(message, nullptr);
    EXPECT_LE(message->Width(), FBackend.ScreenWidth() / 2);
    // Taller than three lines of its own font, so the text must have wrapped and not just been cut
    // at the width limit.
    EXPECT_GT(message->Height(), 3 * FontTextHeight(message->Font()));
    EXPECT_LE(form->Width(), message->Width() + 100);

    // A message is not a caption: every '&' is drawn.
    auto inkWidth = [&](const std::string& text) {
        std::unique_ptr<TForm> f(CreateMessageDialog(text, mtCustom, {mbOK}));
        f->Show();
        FBackend.Pump();
        auto* m = Find<TLabel>(f.get(), "Message");
        auto ink = testing::TPixelProbe(f.get()).Ink(
            {m->Left(), m->Top(), m->Left() + m->Width(), m->Top() + m->Height()}, clBtnFace);
        // The width of the drawn pixels, not of the label; 0 if nothing was drawn.
        return ink ? ink->Right - ink->Left : 0;
    };
    // A ratio above 1.7 in whole numbers: with 28 pixels for four and 56 for eight, 560 is
    // compared with 476.
    EXPECT_GT(inkWidth("&&&&&&&&") * 10, inkWidth("&&&&") * 17);
}

TEST_F(MessageDialogsTest, CtrlCCopiesTheDialogText) {
    Answer([](THeadlessDialog& d) {
        // Copying leaves the dialog open, so Escape has to end it; without a Cancel button that
        // answers mrNo.
        d.Keys("Ctrl+C");
        d.Keys("Escape");
    });
    EXPECT_EQ(MessageDlg("Overwrite report.txt?", mtConfirmation, TMsgDlgButtons{mbYes, mbNo}, 0), mrNo);
    EXPECT_EQ(FClipboard->AsText(),
              "---------------------------\nConfirm\n---------------------------\nOverwrite report.txt?\n"
              "---------------------------\nYes   No   \n---------------------------\n");
}

TEST_F(MessageDialogsTest, ADialogLaidOutOnAFormSurvivesAFormFileRoundTrip) {
    auto* form = new TForm(FApp.get());
    form->SetName("Confirm1");
    // Lays the controls out on an existing form and returns the client size they need, which is
    // applied here so that the written text includes it.
    const TSize client = LayOutMessageDialog(form, "Keep the old version?", mtWarning, mbYesNoCancel);
    form->SetClientWidthValue(client.cx);
    form->SetClientHeightValue(client.cy);
    const std::string text = WriteComponentText(*form);
    EXPECT_NE(text.find("IconType = mtWarning"), std::string::npos) << text;

    std::unique_ptr<TForm> copy(new TForm(nullptr));
    // The name is part of the written text, so the copy needs the same one for the final
    // comparison to hold.
    copy->SetName("Confirm1");
    ReadComponentTextInto(text, copy.get());
    auto* icon = Find<TMessageIcon>(copy.get(), "Image");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->IconType(), mtWarning);
    ASSERT_NE(Find<TButton>(copy.get(), "Cancel"), nullptr);
    EXPECT_TRUE(Find<TButton>(copy.get(), "Cancel")->Cancel());
    EXPECT_EQ(WriteComponentText(*copy), text);
    delete form;
}

// ---- input queries -------------------------------------------------------------

TEST_F(MessageDialogsTest, InputQueryGivesTheEditedTextOnOkAndKeepsTheValueOtherwise) {
    struct TQueryCase {
        const char* Label;
        const char* Typed;  // typed over the selected value
        const char* Answer;
        bool Expected;
        const char* Value;
    };
    const TQueryCase cases[] = {
        {"OK clicked", "Bob", "Press:OK", true, "Bob"},
        {"Enter", "Carol", "Key:Enter", true, "Carol"},
        {"OK untouched", "", "Press:OK", true, "Alice"},
        {"Cancel clicked", "Bob", "Press:Cancel", false, "Alice"},
        {"Escape", "Bob", "Key:Escape", false, "Alice"},
        {"Closed", "Bob", "Close", false, "Alice"},
    };
    for (const TQueryCase& c : cases) {
        SCOPED_TRACE(c.Label);
        const std::string answer = c.Answer;
        std::string text;
        // Input queries are scripted by their caption, while Answer uses "TMessageForm" for
        // message dialogs.
        FBackend.OnDialog("Sign in", [&](THeadlessDialog& d) {
            // Read before typing, so every row expects the initial "Alice" here, whatever is typed
            // afterwards.
            text = d.Text();
            d.Type(c.Typed);
            if (answer.rfind("Key:", 0) == 0) d.Keys(answer.substr(4));
            else if (answer.rfind("Press:", 0) == 0) d.PressButton(answer.substr(6));
            else d.Close();
        });
        // Set anew in each row, because InputQuery writes an accepted answer back into it.
        std::string value = "Alice";
        EXPECT_EQ(InputQuery("Sign in", "User name:", value), c.Expected);
        EXPECT_EQ(value, c.Value);
        EXPECT_EQ(text, "Sign in\nUser name:\nAlice\nOK\nCancel");
    }

    // A value longer than a classic edit limit comes back whole.
    std::string longValue(1000, 'x');
    FBackend.OnDialog("Sign in", [](THeadlessDialog& d) { d.PressButton("OK"); });
    EXPECT_TRUE(InputQuery("Sign in", "User name:", longValue));
    EXPECT_EQ(longValue, std::string(1000, 'x'));

    FBackend.OnDialog("Rename", [](THeadlessDialog& d) { d.Keys("Escape"); });
    // InputBox returns the text itself and no success flag, so a cancelled box gives back the
    // default.
    EXPECT_EQ(InputBox("Rename", "New name:", "draft.txt"), "draft.txt");
    FBackend.OnDialog("Rename", [](THeadlessDialog& d) {
        // End drops the initial selection and moves the caret behind the text; without it ".bak"
        // would replace "draft.txt" instead of extending it.
        d.Keys("End");
        d.Type(".bak");
        d.Keys("Enter");
    });
    EXPECT_EQ(InputBox("Rename", "New name:", "draft.txt"), "draft.txt.bak");
}

TEST_F(MessageDialogsTest, TheMaskedQueryShowsOnlyThePasswordCharAndReturnsTheSecret) {
    // The dialog holding the secret must look exactly as one holding the
    // same number of '*' in plain text.
    auto capture = [&](std::string value, char32_t passwordChar, const std::string& typed) {
        TSurface pixels;
        FBackend.OnDialog("Unlock", [&](THeadlessDialog& d) {
            d.Type(typed);
            // Captured after typing and before OK, while the form still exists and shows the new
            // text.
            pixels = FBackend.CaptureForm(d.Form());
            d.PressButton("OK");
        });
        // Zero stands for the call without a password character, so the plain captures use the
        // ordinary query.
        if (passwordChar) EXPECT_TRUE(InputQuery("Unlock", "Pass phrase:", value, passwordChar));
        else EXPECT_TRUE(InputQuery("Unlock", "Pass phrase:", value));
        return std::make_pair(pixels, value);
    };
    auto [masked, secret] = capture("old", U'*', "hunter2");
    // Seven stars for the seven characters typed into the masked dialog; another length would
    // differ in the picture even with correct masking.
    auto [plain, stars] = capture("old", 0, "*******");
    EXPECT_EQ(secret, "hunter2");
    EXPECT_EQ(stars, "*******");
    ASSERT_EQ(masked.Width, plain.Width);
    EXPECT_TRUE(masked.Pixels == plain.Pixels);
    // And the plain dialog with the secret itself differs, so the check can fail.
    auto [shown, same] = capture("old", 0, "hunter2");
    EXPECT_FALSE(shown.Pixels == plain.Pixels);

    // Selecting the secret and copying gives the clipboard nothing.
    FClipboard->SetAsText("before");
    FBackend.OnDialog("Unlock", [](THeadlessDialog& d) {
        // Home and then Shift+End select the whole text, and both copy chords are tried on it.
        // "before" must survive, so the clipboard may be neither overwritten nor emptied.
        d.Keys("Home");
        d.Keys("Shift+End");
        d.Keys("Ctrl+C");
        d.Keys("Ctrl+Insert");
        d.Keys("Enter");
    });
    std::string value = "hunter2";
    EXPECT_TRUE(InputQuery("Unlock", "Pass phrase:", value, U'*'));
    EXPECT_EQ(value, "hunter2");
    EXPECT_EQ(FClipboard->AsText(), "before");
}

}  // namespace
}  // namespace tamarin

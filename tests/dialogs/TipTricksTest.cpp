// The tips dialog answered by dialog scripts: its dressing from the
// component, the cycling of tips, the buttons' events and the check box.
#include <gtest/gtest.h>

#include <set>

#include "dialogs/KELTTipTrickDlg.h"
#include "host/core/FormFiles.h"
#include "host/vcl/Screen.h"
#include "tests/support/FormFixture.h"

namespace tamarin::testing {
namespace {

// The component stands alone without an owner. A test registers its answer first and then calls
// Execute, which shows the dialog and runs the answer against the live form.
class TipTricksTest : public VclTest {
protected:
    TipTricksTest() {
        // A fixed seed makes the choice of tips the same in each run of the tests.
        FTips.SetRandomSeed(7);
        FTips.Tips()->SetVector({"Tip one", "Tip two", "Tip three"});
        // This caption is also the key under which Answer registers its script, so the two texts
        // have to stay equal.
        FTips.SetTipDlgCaption("Tip of the Day");
        FTips.Custom1BitBtn()->SetCaption("Help me");
        FTips.Custom2BitBtn()->SetCaption("More");
        // Pairs a name with the address of each event field, so that one loop can set all five
        // handlers. The name is copied into a std::string because a C++17 lambda cannot capture a
        // structured binding directly.
        for (auto [name, event] : {std::pair{"Ok", &FTips.OnOk}, std::pair{"Next", &FTips.OnNext},
                                   std::pair{"Custom1", &FTips.OnCustom1}, std::pair{"Custom2", &FTips.OnCustom2},
                                   std::pair{"Check", &FTips.OnCheckClick}})
            *event = [this, name = std::string(name)](TObject* Sender) {
                FLog.push_back(name);
                FSenders.insert(Sender);
                // The extra entry makes every exact comparison of FLog fail if an event comes from
                // something other than the dialog.
                if (!dynamic_cast<TTipDialog*>(Sender)) FLog.push_back("not from the form");
            };
    }
    // Answers the dialog with act, given the form.
    void Answer(std::function<void(THeadlessDialog&, TTipDialog&)> act) {
        // The script runs later, inside Execute, so it takes its own copy of act. What act itself
        // captures by reference has to live until then.
        FBackend.OnDialog("Tip of the Day", [act](THeadlessDialog& d) { act(d, *static_cast<TTipDialog*>(d.Form())); });
    }
    TKELTipTricks FTips{nullptr};
    std::set<TObject*> FSenders;
};

TEST_F(TipTricksTest, DressesTheFormFromTheComponent) {
    FTips.SetDidYouKnow("Did you know?");
    FTips.Fonts()->SetSize(10);
    FTips.SetupCheckbox()->SetChecked(false);
    FTips.SetupCheckbox()->SetCaption("Show at start");
    FTips.NextTipBitBtn()->SetEnabled(false);
    FTips.SetSound(bAsterix);
    // Values are copied out of the form because it is gone once Execute returns. The defaults of
    // checked, nextEnabled and glyph are the opposite of what is expected, so a script that did
    // not run cannot pass.
    struct TSeen {
        std::string heading, tip, ok, next, other1, other2, check;
        bool checked = true, nextEnabled = true, glyph = false;
        int fontSize = 0;
    } seen;
    auto glyph = std::make_unique<TBitmap>();
    glyph->SetSize(16, 16);
    FTips.OkBitBtn()->SetGlyph(glyph.get());
    Answer([&](THeadlessDialog& d, TTipDialog& f) {
        // The fields are filled by position, so this list has to keep the order of the struct:
        // BitBtn1 is OK, BitBtn2 is the next tip, BitBtn3 and BitBtn4 are the two custom buttons.
        seen = {f.Label1->Caption(), f.TipLabel->Caption(), f.BitBtn1->Caption(), f.BitBtn2->Caption(),
                f.BitBtn3->Caption(), f.BitBtn4->Caption(), f.CheckBox1->Caption(), f.CheckBox1->Checked(),
                f.BitBtn2->Enabled(), f.BitBtn1->HasGlyph(), f.Font()->Size()};
        d.PressButton("Ok");
    });
    EXPECT_TRUE(FTips.Execute());
    EXPECT_EQ(seen.heading, "Did you know?");
    // The first tip is picked at random, so only its place in the list can be checked.
    EXPECT_TRUE(FTips.Tips()->IndexOf(seen.tip) >= 0) << seen.tip;
    EXPECT_EQ(seen.ok, "Ok");
    EXPECT_EQ(seen.next, "Next Tip");
    EXPECT_EQ(seen.other1, "Help me");
    EXPECT_EQ(seen.other2, "More");
    EXPECT_EQ(seen.check, "Show at start");
    EXPECT_FALSE(seen.checked);
    EXPECT_FALSE(seen.nextEnabled);
    EXPECT_TRUE(seen.glyph);
    EXPECT_EQ(seen.fontSize, 10);
    // Dressing the check box is no click; OK fires OnOk and closes.
    EXPECT_EQ(FLog, (Strings{"Ok"}));
    ASSERT_FALSE(FBackend.Sounds().empty());
    EXPECT_EQ(FBackend.Sounds().front(), KELBeepCode(bAsterix));
    EXPECT_EQ(FTips.TipForm(), nullptr);
}

// Takes the first tip and then one after each of 30 presses, 31 in all, which is plenty for three
// tips to turn up. The same vector is filled again by the second run.
TEST_F(TipTricksTest, NextTipCyclesThroughRandomTipsOfTheList) {
    std::vector<std::string> shown;
    Answer([&](THeadlessDialog& d, TTipDialog& f) {
        shown.push_back(f.TipLabel->Caption());
        for (int i = 0; i < 30; ++i) {
            d.PressButton("Next Tip");
            shown.push_back(f.TipLabel->Caption());
        }
        d.PressButton("Ok");
    });
    const int forms = Screen->FormCount();
    FTips.Execute();
    EXPECT_EQ(Screen->FormCount(), forms);
    std::set<std::string> distinct(shown.begin(), shown.end());
    EXPECT_EQ(distinct, (std::set<std::string>{"Tip one", "Tip two", "Tip three"}));
    EXPECT_EQ(std::count(FLog.begin(), FLog.end(), "Next"), 30);
    EXPECT_EQ(FLog.back(), "Ok");

    // The same seed picks the same tips.
    std::vector<std::string> first = shown;
    shown.clear();
    // Puts the generator back to where the first run began; the second run would otherwise not
    // have to repeat the first one's picks.
    FTips.SetRandomSeed(7);
    Answer([&](THeadlessDialog& d, TTipDialog& f) {
        shown.push_back(f.TipLabel->Caption());
        for (int i = 0; i < 30; ++i) {
            d.PressButton("Next Tip");
            shown.push_back(f.TipLabel->Caption());
        }
        // Ends with the close box instead of OK, which has no bearing on the tips shown.
        d.Close();
    });
    FTips.Execute();
    EXPECT_EQ(shown, first);
}

// The text is read at the start and after each of two presses, so three equal strings are
// expected.
TEST_F(TipTricksTest, AnEmptyListSaysSoAtFirstAndAfterEveryNextTip) {
    FTips.Tips()->Clear();
    Strings shown;
    Answer([&](THeadlessDialog& d, TTipDialog& f) {
        shown.push_back(f.TipLabel->Caption());
        d.PressButton("Next Tip");
        shown.push_back(f.TipLabel->Caption());
        d.PressButton("Next Tip");
        shown.push_back(f.TipLabel->Caption());
        d.PressButton("Ok");
    });
    FTips.Execute();
    EXPECT_EQ(shown, (Strings(3, "No more Tips found")));
}

TEST_F(TipTricksTest, OtherButtonsAndTheCheckBoxFireTheirEventsAndKeepTheBoxOpen) {
    // Both start as the opposite of what is expected, so they prove that the script ran.
    bool openAfter = false, checkedAfter = true;
    Answer([&](THeadlessDialog& d, TTipDialog& f) {
        d.PressButton("Help me");
        d.PressButton("More");
        // The component's check box is checked by default, so this one click clears it.
        d.Backend().Click(f.CheckBox1);
        // A modal result other than mrNone would end the dialog, so it is checked together with
        // the form still being visible.
        openAfter = f.Visible() && f.ModalResult() == mrNone;
        checkedAfter = f.CheckBox1->Checked();
        d.Close();
    });
    // Execute answers true although the dialog was closed without OK, and FLog shows no "Ok"
    // either.
    EXPECT_TRUE(FTips.Execute());
    EXPECT_EQ(FLog, (Strings{"Custom1", "Custom2", "Check"}));
    EXPECT_TRUE(openAfter);
    EXPECT_FALSE(checkedAfter);
    // The box's state is not copied back; every event had the form as Sender.
    EXPECT_TRUE(FTips.SetupCheckbox()->Checked());
    // The set holds addresses, so a single entry means that all three events had the same sender.
    EXPECT_EQ(FSenders.size(), 1u);
}

TEST_F(TipTricksTest, HiddenButtonsLeaveTheCloseBoxToEndTheDialog) {
    FTips.OkBitBtn()->SetVisible(false);
    FTips.SetupCheckbox()->SetVisible(false);
    bool okShown = true, checkShown = true;
    // -1 is not mrNone, so the check below fails if the script did not get as far as the keys.
    TModalResult afterKeys = -1;
    Answer([&](THeadlessDialog& d, TTipDialog& f) {
        okShown = f.BitBtn1->Visible();
        checkShown = f.CheckBox1->Visible();
        // No Cancel or default button: neither key ends it.
        d.Keys("Escape");
        d.Keys("Enter");
        afterKeys = f.ModalResult();
        d.Close();
    });
    FTips.Execute();
    EXPECT_FALSE(okShown);
    EXPECT_FALSE(checkShown);
    EXPECT_EQ(afterKeys, mrNone);
    EXPECT_TRUE(std::find(FLog.begin(), FLog.end(), "Ok") == FLog.end());
    // A script left over would mean that the dialog never came up and that nothing above was
    // tried.
    EXPECT_TRUE(FBackend.UnusedScripts().empty());
}

TEST_F(TipTricksTest, FormShowsTheTipOnWhiteBesideTheButtons) {
    // With a single tip the random pick is certain, so the text measured does not depend on the
    // seed.
    FTips.Tips()->SetVector({"One tip only"});
    std::optional<TRect> tipInk, headingInk;
    std::uint32_t white = 0;
    TRect tipArea;
    Answer([&](THeadlessDialog& d, TTipDialog& f) {
        // The probe reads the form's own pixels, so the panel's corner is first turned into client
        // coordinates of the form. The label's Left and Top count from the panel and are added to
        // it below.
        const TPoint origin = f.ScreenToClient(f.Panel2->ClientToScreen({0, 0}));
        TPixelProbe probe(&f);
        white = probe.At(origin.x + 4, origin.y + 168);
        tipArea = {origin.x + f.TipLabel->Left(), origin.y + f.TipLabel->Top(),
                   origin.x + f.TipLabel->Left() + f.TipLabel->Width(), origin.y + f.TipLabel->Top() + f.TipLabel->Height()};
        tipInk = probe.Ink(tipArea, clWhite);
        headingInk = probe.Ink({origin.x + 8, origin.y + 40, origin.x + 288, origin.y + 58}, clWhite);
        d.PressButton("Ok");
    });
    FTips.Execute();
    EXPECT_EQ(white, Rgb(clWhite));
    // Both have to hold a rectangle before tipInk is followed in the next check.
    ASSERT_TRUE(tipInk && headingInk);
    // The tip is centred in its label.
    EXPECT_NEAR((tipInk->Left + tipInk->Right) / 2, (tipArea.Left + tipArea.Right) / 2, 3);
}

TEST_F(TipTricksTest, FormFilesCarryDetailsTipsAndFont) {
    // Uses an owner and a component of its own, because the fixture's FTips has no owner whose
    // form file could carry it.
    auto owner = std::make_unique<TComponent>(nullptr);
    owner->SetName("Owner");
    auto* tips = new TKELTipTricks(owner.get());
    tips->SetName("Tips");
    tips->Tips()->SetVector({"a", "b"});
    tips->SetDidYouKnow("Hint:");
    tips->SetTipDlgCaption("Tips");
    tips->Fonts()->SetSize(12);
    tips->SetupCheckbox()->SetChecked(false);
    tips->SetupCheckbox()->SetCaption("Again?");
    tips->OkBitBtn()->SetCaption("Close");
    tips->NextTipBitBtn()->SetVisible(false);
    tips->Custom1BitBtn()->SetHint("first");
    tips->Custom2BitBtn()->SetEnabled(false);
    const std::string text = WriteComponentText(*owner);

    std::unique_ptr<TComponent> back(ReadComponentText(text, nullptr));
    auto* read = dynamic_cast<TKELTipTricks*>(back->FindComponent("Tips"));
    ASSERT_NE(read, nullptr) << text;
    EXPECT_EQ(read->Tips()->ToVector(), (Strings{"a", "b"}));
    EXPECT_EQ(read->DidYouKnow(), "Hint:");
    EXPECT_EQ(read->TipDlgCaption(), "Tips");
    EXPECT_EQ(read->Fonts()->Size(), 12);
    EXPECT_FALSE(read->SetupCheckbox()->Checked());
    EXPECT_EQ(read->SetupCheckbox()->Caption(), "Again?");
    EXPECT_EQ(read->OkBitBtn()->Caption(), "Close");
    EXPECT_FALSE(read->NextTipBitBtn()->Visible());
    // This caption was not set above; hiding the button must leave its default text as it was.
    EXPECT_EQ(read->NextTipBitBtn()->Caption(), "Next Tip");
    EXPECT_EQ(read->Custom1BitBtn()->Hint(), "first");
    EXPECT_FALSE(read->Custom2BitBtn()->Enabled());
    // The second writing must match the first, so nothing may be lost or added on the way.
    EXPECT_EQ(WriteComponentText(*back), text);
}

}  // namespace
}  // namespace tamarin::testing

// The about box and the quick-information box: their layouts in pixels,
// their buttons answered by dialog scripts, and their form files.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialogs/KELTAboutDialog.h"
#include "dialogs/KELTQuickInfo.h"
#include "host/core/FormFiles.h"
#include "tests/support/FormFixture.h"

namespace tamarin::testing {
namespace {

using InfoDialogsTest = VclTest;

// Opens the two information boxes under scripts that sample captions, sizes and pixels while the
// form exists, and compares the samples after Execute. A script is registered under the dialog's
// caption before Execute and ends by closing the box. The about box shows one of two string lists
// in a single list box, and ListLines copies its rows so that a sample outlives the next switch.
// The quick-information box shows ten lines, which its fixture checks by the ink in each row. Two
// further tests write a component to text, read it back and compare.
Strings ListLines(TKELAboutInfoForm& f) { return f.ListBox1->Items()->ToVector(); }

TEST_F(InfoDialogsTest, AboutBoxSwitchesBetweenItsTwoSetsOfLines) {
    // The about box takes its title line from the application, so this has to be set before
    // Execute.
    FApp->SetTitle("Ledger");
    TKELAboutDialog about(nullptr);
    about.ActualInformation()->SetVector({"Ledger keeps the books", "of a small shop"});
    about.SystemInformation()->SetVector({"Memory: plenty"});
    about.SetVersionDescription("Version 2.5");
    about.SetSound(bExclamation);
    // Each sample pairs the switch button's caption with the rows shown at that moment.
    std::vector<std::pair<std::string, Strings>> seen;
    std::string title, version, caption;
    FBackend.OnDialog("About", [&](THeadlessDialog& d) {
        auto& f = *static_cast<TKELAboutInfoForm*>(d.Form());
        // The form can be reached through the component only while the box is open; after Execute
        // the pointer is null again.
        EXPECT_EQ(about.AboutInfoForm(), &f);
        title = f.Label1->Caption();
        version = f.Label2->Caption();
        EXPECT_EQ(f.ClientWidth(), 314);
        EXPECT_EQ(f.ClientHeight(), 247);
        seen.emplace_back(f.BitBtn2->Caption(), ListLines(f));
        // Buttons are found by caption, so the second press works only if the first one renamed
        // the button.
        d.PressButton("System Information");
        seen.emplace_back(f.BitBtn2->Caption(), ListLines(f));
        d.PressButton("About Information");
        seen.emplace_back(f.BitBtn2->Caption(), ListLines(f));
        d.PressButton("Ok");
    });
    EXPECT_TRUE(about.Execute());
    EXPECT_EQ(about.AboutInfoForm(), nullptr);
    EXPECT_EQ(title, "Ledger");
    EXPECT_EQ(version, "Version 2.5");
    const Strings actual{"Ledger keeps the books", "of a small shop"};
    // The caption names the set a press would bring up and not the one on show: "System
    // Information" goes with the actual lines, and the other way round.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, Strings>>{{"System Information", actual},
                                                                     {"About Information", {"Memory: plenty"}},
                                                                     {"System Information", actual}}));
    // Opening the box makes the one sound; switching the lines twice adds none.
    EXPECT_EQ(FBackend.Sounds().size(), 1u);
}

TEST_F(InfoDialogsTest, AboutBoxWithoutSystemLinesShowsAnEmptyList) {
    TKELAboutDialog about(nullptr);
    about.ActualInformation()->Add("only this");
    Strings after;
    FBackend.OnDialog("About", [&](THeadlessDialog& d) {
        d.PressButton("System Information");
        after = ListLines(*static_cast<TKELAboutInfoForm*>(d.Form()));
        d.PressButton("Ok");
    });
    EXPECT_TRUE(about.Execute());
    // Switching to a set without lines has to clear the rows of the other set.
    EXPECT_TRUE(after.empty());
    // No sound was chosen here, so the box opens silently.
    EXPECT_TRUE(FBackend.Sounds().empty());
}

TEST_F(InfoDialogsTest, AboutBoxLayoutInPixels) {
    TKELAboutDialog about(nullptr);
    about.ActualInformation()->SetVector({"First line", "Second line"});
    FBackend.OnDialog("About", [&](THeadlessDialog& d) {
        auto& f = *static_cast<TKELAboutInfoForm*>(d.Form());
        const TPixelProbe probe(&f);
        // The lowered faces: shadow on the top and left edges.
        for (TControl* panel : {static_cast<TControl*>(f.Panel1), static_cast<TControl*>(f.Panel4)}) {
            // The panels may sit inside other controls, so both origins are turned into screen
            // points and subtracted to give form coordinates. The sample is taken 20 pixels down
            // to stay clear of the corner.
            const TPoint o = panel->ClientToScreen({0, 0});
            const TPoint form = f.ClientToScreen({0, 0});
            EXPECT_EQ(probe.At(o.x - form.x, o.y - form.y + 20), Rgb(clBtnShadow)) << panel->Name();
        }
        const TPoint form = f.ClientToScreen({0, 0});
        // Gives a control's rectangle in the form's coordinates, the ones the probe reads in.
        auto area = [&](TControl* c) {
            const TPoint o = c->ClientToScreen({0, 0});
            return TRect{o.x - form.x, o.y - form.y, o.x - form.x + c->Width(), o.y - form.y + c->Height()};
        };
        // The picture is drawn inside its panel; the title and version
        // are centred in theirs.
        EXPECT_TRUE(probe.Ink(area(f.Image1), clBtnFace));
        const std::optional<TRect> version = probe.InkOf(area(f.Panel3), clBtnText);
        ASSERT_TRUE(version);
        const TRect panel3 = area(f.Panel3);
        // Letters do not fill their box evenly, so the middle of the ink may be off by up to 3
        // pixels.
        EXPECT_NEAR((version->Left + version->Right) / 2, (panel3.Left + panel3.Right) / 2, 3);
        EXPECT_GT(version->Top, panel3.Top + 12);
        // Two list rows of 16 pixels, the third empty.
        const TRect list = area(f.ListBox1);
        for (int row = 0; row < 3; ++row) {
            // Skips 2 pixels at the top, then takes 16 for each row: row 1 runs from list.Top + 18
            // to list.Top + 34. The sides are drawn in by 3 so that the list's edge is not taken
            // for text.
            const TRect r{list.Left + 3, list.Top + 2 + 16 * row, list.Right - 3, list.Top + 2 + 16 * row + 16};
            EXPECT_EQ(probe.InkOf(r, clWindowText).has_value(), row < 2) << row;
        }
        d.PressButton("Ok");
    });
    about.Execute();
}

TEST_F(InfoDialogsTest, AboutDialogThroughAFormFile) {
    TDataModule module(nullptr);
    module.SetName("Module1");
    auto* about = new TKELAboutDialog(&module);
    about->SetName("About1");
    // A property still at its default is left out of the text.
    EXPECT_EQ(WriteComponentText(module).find("VersionDescription"), std::string::npos);
    // The empty line in the middle has to come back as a line of its own and must not be skipped.
    about->ActualInformation()->SetVector({"a", "", "c"});
    about->SystemInformation()->SetVector({"s"});
    // Empty differs from the default, so it has to be written, or reading would bring the default
    // text back.
    about->SetVersionDescription("");
    about->Fonts()->SetSize(12);
    const std::string text = WriteComponentText(module);
    std::unique_ptr<TComponent> loaded(ReadComponentText(text, nullptr));
    auto* back = dynamic_cast<TKELAboutDialog*>(loaded->FindComponent("About1"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->ActualInformation()->ToVector(), (Strings{"a", "", "c"}));
    EXPECT_EQ(back->SystemInformation()->ToVector(), (Strings{"s"}));
    EXPECT_EQ(back->VersionDescription(), "");
    EXPECT_EQ(back->Fonts()->Size(), 12);
    // Writing the loaded copy must give the same text, which also covers properties not compared
    // one by one.
    EXPECT_EQ(WriteComponentText(*loaded), text);
}

// Keeps one FInfo for the whole test, so a test can change a property and call Run again to see
// its effect on a newly opened box.
class QuickInfoTest : public VclTest {
protected:
    // The rows of the box's ten labels that show ink, and the ink's box.
    struct TRows {
        std::vector<int> inked;
        std::optional<TRect> first;
    };
    // Opens the box with FInfo's current settings, notes what is drawn and closes it with OK. The
    // script is registered under the caption of the moment, so a caption changed beforehand is
    // followed.
    TRows Run() {
        TRows rows;
        FBackend.OnDialog(FInfo.InfoboxCaption(), [&](THeadlessDialog& d) {
            auto& f = *static_cast<TKELQuickInfoForm*>(d.Form());
            EXPECT_EQ(FInfo.QuickInfoForm(), &f);
            const TPixelProbe probe(&f);
            for (int i = 0; i < kQuickInfoLines; ++i) {
                // Row i starts at 8 + 16 * i, so row 2 covers 40 to 56. All rows run from 8 to 321
                // across.
                const TRect r{8, 8 + 16 * i, 8 + 313, 8 + 16 * i + 16};
                if (auto ink = probe.Ink(r, clBtnFace)) {
                    rows.inked.push_back(i);
                    if (!rows.first) rows.first = ink;
                }
            }
            // Copied into members because the form is gone when the test looks at them.
            FClientSize = {f.ClientWidth(), f.ClientHeight()};
            FStatusTop = f.StatusBar1->Top();
            FBevelPixel = probe.At(4, 60);
            d.PressButton("OK");
        });
        EXPECT_TRUE(FInfo.Execute());
        EXPECT_EQ(FInfo.QuickInfoForm(), nullptr);
        return rows;
    }
    // The lines start with the banner's texts, so the other nine have to be emptied one by one.
    void OnlyFirstLine(const std::string& text) {
        FInfo.SetLine1(text);
        FInfo.SetLine2("");
        FInfo.SetLine3("");
        FInfo.SetLine4("");
        FInfo.SetLine5("");
        FInfo.SetLine6("");
        FInfo.SetLine7("");
        FInfo.SetLine8("");
        FInfo.SetLine9("");
        FInfo.SetLine10("");
    }
    TKELQuickInfo FInfo{nullptr};
    TSize FClientSize{};
    int FStatusTop = 0;
    std::uint32_t FBevelPixel = 0;
};

TEST_F(QuickInfoTest, BannerLinesCaptionAndLayout) {
    EXPECT_EQ(FInfo.Line1(), "TKELQuickInfo");
    const TRows rows = Run();
    std::vector<int> expected;
    // A banner line that is an empty string must leave its row blank. The list is worked out from
    // the banner itself, so the two stay in step.
    for (int i = 0; i < kQuickInfoLines; ++i)
        if (*TKELQuickInfo::BannerLines[size_t(i)]) expected.push_back(i);
    EXPECT_EQ(rows.inked, expected);
    EXPECT_EQ(FClientSize.cx, 331);
    EXPECT_EQ(FClientSize.cy, 222);
    // The status bar is 19 pixels high and sits at the bottom edge, so its top is at 203.
    EXPECT_EQ(FStatusTop, 222 - 19);
    EXPECT_EQ(FBevelPixel, Rgb(clBtnShadow));
}

TEST_F(QuickInfoTest, OneLineCentredThenLeftAligned) {
    OnlyFirstLine("Just one line");
    FInfo.SetInfoboxCaption("About this shop");
    TRows rows = Run();
    EXPECT_EQ(rows.inked, (std::vector<int>{0}));
    ASSERT_TRUE(rows.first);
    // The middle of the row is 8 + 156 = 164, with 3 pixels allowed for uneven letters.
    EXPECT_NEAR((rows.first->Left + rows.first->Right) / 2, 8 + 313 / 2, 3);
    FInfo.SetAlignment(taLeftJustify);
    rows = Run();
    ASSERT_TRUE(rows.first);
    EXPECT_LE(rows.first->Left, 10);
    FInfo.SetAlignment(taRightJustify);
    rows = Run();
    ASSERT_TRUE(rows.first);
    // The row ends at 321, so the last ink has to reach 318 or beyond.
    EXPECT_GE(rows.first->Right, 8 + 313 - 3);
}

TEST_F(QuickInfoTest, FontsReachTheLabelsAndTheButton) {
    FInfo.Fonts()->SetColor(clRed);
    FInfo.Fonts()->SetSize(10);
    bool red = false;
    int buttonSize = 0;
    FBackend.OnDialog(FInfo.InfoboxCaption(), [&](THeadlessDialog& d) {
        auto& f = *static_cast<TKELQuickInfoForm*>(d.Form());
        // This is the first row's rectangle, the one Run computes for i = 0.
        red = TPixelProbe(&f).InkOf({8, 8, 321, 24}, clRed).has_value();
        buttonSize = f.BitBtn1->Font()->Size();
        // Closes the box from the keyboard; Execute has to return true just as after a press of
        // OK.
        d.Keys("Enter");
    });
    EXPECT_TRUE(FInfo.Execute());
    EXPECT_TRUE(red);
    EXPECT_EQ(buttonSize, 10);
}

TEST_F(QuickInfoTest, EmptiedBannerLinesSurviveAFormFile) {
    TDataModule module(nullptr);
    module.SetName("Module1");
    auto* info = new TKELQuickInfo(&module);
    info->SetName("Info1");
    // All ten lines still hold the banner's texts, so none of them is written.
    EXPECT_EQ(WriteComponentText(module).find("Line"), std::string::npos);
    // An emptied line differs from the banner and has to be stored, or the banner's text would
    // return on loading.
    info->SetLine1("");
    info->SetLine4("Open 9 to 5");
    info->SetAlignment(taRightJustify);
    info->SetInfoboxCaption("Shop");
    const std::string text = WriteComponentText(module);
    std::unique_ptr<TComponent> loaded(ReadComponentText(text, nullptr));
    auto* back = dynamic_cast<TKELQuickInfo*>(loaded->FindComponent("Info1"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Line1(), "");
    EXPECT_EQ(back->Line2(), TKELQuickInfo::BannerLines[1]);
    EXPECT_EQ(back->Line4(), "Open 9 to 5");
    EXPECT_EQ(back->Alignment(), taRightJustify);
    EXPECT_EQ(back->InfoboxCaption(), "Shop");
}

}  // namespace
}  // namespace tamarin::testing

// The button details mirror the button they were made with; the check-box
// details only store.
#include <gtest/gtest.h>

#include "foundation/KELButtonDetails.h"
#include "host/core/Exceptions.h"
#include "host/stdctrls/Buttons.h"

namespace tamarin::testing {
namespace {

// A bitmap with a size and no drawing; the glyph tests depend only on how many square cells fit
// its width.
std::unique_ptr<TBitmap> Strip(int w, int h) {
    auto bmp = std::make_unique<TBitmap>();
    bmp->SetSize(w, h);
    return bmp;
}

TEST(KELButtonDetails, SettersReachTheMirroredButton) {
    TSpeedButton speed(nullptr);
    TBitBtn bit(nullptr);
    // Declared after the buttons they mirror, and so destroyed before them.
    TKELButtonDetails onSpeed(&speed), onBit(&bit);
    for (TKELButtonDetails* d : {&onSpeed, &onBit}) {
        d->SetCaption("...");
        d->SetVisible(false);
        d->SetEnabled(false);
        d->SetHint("Pick");
        d->SetShowHint(true);
    }
    for (TControl* c : {static_cast<TControl*>(&speed), static_cast<TControl*>(&bit)}) {
        EXPECT_EQ(c->Caption(), "...");
        EXPECT_FALSE(c->Visible());
        EXPECT_FALSE(c->Enabled());
        EXPECT_EQ(c->Hint(), "Pick");
    }
    EXPECT_TRUE(bit.ShowHint());
    EXPECT_FALSE(speed.ShowHint());  // only a bitmap button takes ShowHint

    // The cell count is width by height: 48 / 16 gives 3. The strip is a temporary that is gone
    // after this statement, so the button has to keep a picture of its own for the width check
    // below.
    onSpeed.SetGlyph(Strip(48, 16).get());
    EXPECT_EQ(speed.NumGlyphs(), 3);
    EXPECT_EQ(speed.Glyph()->Width(), 48);
    // An empty bitmap, or none, is one cell again.
    TBitmap empty;
    onSpeed.SetGlyph(&empty);
    EXPECT_EQ(speed.NumGlyphs(), 1);
    // Two cells first, so that the fall back to one on a null glyph can be seen.
    onSpeed.SetGlyph(Strip(32, 16).get());
    onSpeed.SetGlyph(nullptr);
    EXPECT_EQ(speed.NumGlyphs(), 1);
    EXPECT_TRUE(speed.Glyph()->Empty());
    // 80 / 16 would be 5 cells and 8 / 16 none; both counts are out of range and are refused with
    // an exception.
    EXPECT_THROW(onSpeed.SetGlyph(Strip(80, 16).get()), ERangeError);
    EXPECT_THROW(onSpeed.SetGlyph(Strip(8, 16).get()), ERangeError);
}

TEST(KELButtonDetails, WithoutAButtonOnlyStoresAndAssignCopiesAll) {
    TComponent owner(nullptr);
    // The owner is a plain component, not a button, so there is nothing to mirror and the setters
    // below only store their values.
    TKELButtonDetails from(&owner);
    EXPECT_EQ(from.Button(), nullptr);
    EXPECT_TRUE(from.Visible());
    EXPECT_TRUE(from.Enabled());
    EXPECT_FALSE(from.ConfirmOnPress());
    EXPECT_FALSE(from.ShowHint());
    from.SetConfirmOnPress(true);
    from.SetConfirmMessage("Sure?");
    from.SetCaption("Go");
    from.SetHint("h");
    from.SetShowHint(true);
    from.SetVisible(false);
    from.SetGlyph(Strip(16, 16).get());
    TSpeedButton speed(nullptr);
    TKELButtonDetails to(&speed);
    // Assign has to pass the values on as the setters do: caption and visibility are checked on
    // the speed button as well as on the details.
    to.Assign(&from);
    EXPECT_TRUE(to.ConfirmOnPress());
    EXPECT_EQ(to.ConfirmMessage(), "Sure?");
    EXPECT_EQ(to.Caption(), "Go");
    EXPECT_EQ(speed.Caption(), "Go");
    EXPECT_FALSE(speed.Visible());
    EXPECT_EQ(to.Glyph()->Width(), 16);
    // The details keep ShowHint themselves, even though a speed button does not take it over.
    EXPECT_TRUE(to.ShowHint());

    TKELCheckBoxInfo box, copy;
    EXPECT_EQ(box.Caption(), "Show Tips At Startup");
    EXPECT_TRUE(box.Checked() && box.Visible() && box.Enabled());
    box.SetChecked(false);
    box.SetCaption("Again");
    // Both values were changed from their defaults first, so a copy that did nothing would fail
    // the checks.
    copy.Assign(&box);
    EXPECT_FALSE(copy.Checked());
    EXPECT_EQ(copy.Caption(), "Again");
}

}  // namespace
}  // namespace tamarin::testing

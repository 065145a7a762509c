/*
 * Takes a fill control through its life on a lime form: without a background it lets the form
 * show, with one it shows what that background draws by itself, and once the background is deleted
 * the form shows again. The steps build on one another, and the two objects refer to each other,
 * so deleting either must clear the link.
 */
#include "render/KELTFillBackground.h"

#include "render/KELTBackground.h"
#include "tests/support/FormFixture.h"

namespace tamarin::testing {
namespace {

// Form1 on clLime, where nothing else paints.
class KELFillBackgroundTest : public FormTest {
protected:
    KELFillBackgroundTest() { FForm->SetColor(clLime); }
};

TEST_F(KELFillBackgroundTest, PaintsItsBackgroundOverItsWholeAreaOrNothing) {
    auto* fill = new TKELFillBackground(FForm);
    EXPECT_EQ(fill->Width(), 150);
    EXPECT_EQ(fill->Height(), 150);
    fill->SetName("Fill1");
    fill->SetParent(FForm);
    fill->SetBounds(40, 30, 60, 50);
    ShowForm();
    EXPECT_EQ(Ink(fill, clLime), Rect(0, 0, 60, 50));  // nothing painted: the form shows

    auto* back = new TKELBackground(FForm);
    back->Gradient()->SetBeginColor(clRed);
    back->Gradient()->SetEndColor(clBlue);
    fill->SetBackground(back);
    // Setting the same background twice must not list the control twice.
    fill->SetBackground(back);
    EXPECT_EQ(back->Clients(), (std::vector<TComponent*>{fill}));
    Pump();
    TBitmap expected(60, 50);
    back->Draw(expected.Canvas()->Handle(), 60, 50, true);
    // With equal rows a shifted or stretched gradient would go unnoticed, so the comparison needs
    // top and bottom to differ.
    ASSERT_NE(expected.Surface().At(30, 0), expected.Surface().At(30, 49));
    TSurface shown = CaptureWindowPixels(FForm->Handle(), false);
    int differing = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 60; ++x) differing += (shown.At(40 + x, 30 + y) & 0xFFFFFF) != expected.Surface().At(x, y);
    EXPECT_EQ(differing, 0);

    back->SetBackgroundStyle(bSolidcolor);  // the background repaints its clients
    back->SetSolidColor(clYellow);
    Pump();
    EXPECT_EQ(Ink(fill, clYellow), Rect(0, 0, 60, 50));

    delete back;
    EXPECT_EQ(fill->Background(), nullptr);
    fill->Invalidate();
    Pump();
    EXPECT_EQ(Ink(fill, clLime), Rect(0, 0, 60, 50));

    auto* other = new TKELBackground(FForm);
    fill->SetBackground(other);
    delete fill;
    EXPECT_TRUE(other->Clients().empty());
}

}  // namespace
}  // namespace tamarin::testing

/*
 * Checks the centring helper: a child is centred in its parent's client area, a form on the
 * screen, and a control without a parent stays put.
 */
#include "render/KELCenterControl.h"
#include "tests/support/FormFixture.h"

using namespace tamarin;
using namespace tamarin::testing;

using KELCenterControl_ = VclTest;

TEST_F(KELCenterControl_, CentresInTheParentAndOnTheScreen) {
    TForm* form = NewForm(300, 200);
    auto* child = Add<TLogging<TCustomControl>>(form, "Child", 5, 5, 100, 50);
    KELCenterControl(child);
    EXPECT_EQ(child->Left(), (form->ClientWidth() - 100) / 2);
    EXPECT_EQ(child->Top(), (form->ClientHeight() - 50) / 2);
    EXPECT_EQ(child->Width(), 100);

    // Larger than the parent on one axis: placed at 0 on that axis.
    child->SetBounds(0, 0, 400, 20);
    KELCenterControl(child);
    // Plain centring would give a negative Left here, (ClientWidth - 400) / 2 with a parent about
    // 300 wide, so this pins the lower limit of 0.
    EXPECT_EQ(child->Left(), 0);
    EXPECT_EQ(child->Top(), (form->ClientHeight() - 20) / 2);

    KELCenterControl(form);
    EXPECT_EQ(form->Left(), (Screen->Width() - form->Width()) / 2);
    EXPECT_EQ(form->Top(), (Screen->Height() - form->Height()) / 2);

    // A control without a parent keeps its place.
    TLogging<TGraphicControl> loose(nullptr);
    loose.SetBounds(7, 9, 10, 10);
    KELCenterControl(&loose);
    EXPECT_EQ(loose.Left(), 7);
    EXPECT_EQ(loose.Top(), 9);
}

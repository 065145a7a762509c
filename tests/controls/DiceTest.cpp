/*
 * Exercises a dice control through its setters and checks both the values it reports and the
 * pixels it draws. SetUp puts a new dice on the form for each test. The drawing tests show the
 * form first, then change a property and sample points in the dice's own coordinates, with
 * ShownPips turning seven samples into one comparable string. The others need no shown form: they
 * cover the fixed size, rolling and the trip through a form file.
 */
#include "controls/KELTDice.h"

#include <set>

#include "tests/controls/IndicatorFixture.h"

namespace tamarin::testing {
namespace {

class DiceTest : public IndicatorTest {
protected:
    TKELDice* FDice = nullptr;
    void SetUp() override {
        IndicatorTest::SetUp();
        FDice = Put<TKELDice>("Dice1", 20, 30);
    }
    // The middle of each pip box, in the order centre, top-left,
    // bottom-right, bottom-left, top-right, middle-left, middle-right.
    static constexpr TPoint kPips[7] = {{16, 16}, {8, 8}, {24, 24}, {8, 24}, {24, 8}, {8, 16}, {24, 16}};
    // Which pips show, as the letters of kPips' order ("C", "TL"...).
    std::string ShownPips() {
        // Must stay in step with kPips, since one index picks both the point and its name.
        static const char* names[7] = {"C", "TL", "BR", "BL", "TR", "ML", "MR"};
        std::string shown;
        for (int i = 0; i < 7; ++i)
            if (Px(FDice, kPips[i].x, kPips[i].y) == Rgb(FDice->DotColor())) shown += std::string(names[i]) + " ";
        // Each name brings a trailing space, so face 3 reads "C TL BR " and a blank face reads "".
        // The result means something only while DotColor differs from what is painted behind the
        // pips; with equal colours all seven would count as shown.
        return shown;
    }
};

TEST_F(DiceTest, PublishesItsPropertiesInOrder) {
    EXPECT_EQ(PublishedNames("TKELDice"),
              (Strings{"Left", "Top", "Width", "Height", "Cursor", "Hint", "Value", "Hold", "DotColor",
                       "NormalBackground", "HoldBackground", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver",
                       "OnEndDrag", "OnMouseDown", "OnMouseMove", "OnMouseUp", "About"}));
    EXPECT_EQ(FDice->Value(), 1);
    EXPECT_FALSE(FDice->Hold());
    EXPECT_EQ(FDice->DotColor(), clBlack);
}

TEST_F(DiceTest, ShowsEachFaceAndClampsTheValue) {
    struct TCase {
        int Set, Value;
        const char* Pips;
    };
    // Set lies outside 0 to 6 in the first and last rows: -2 must end as 0 and 9 as 6. Zero is a
    // legal value that shows no pip.
    const TCase cases[] = {
        {-2, 0, ""},
        {0, 0, ""},
        {1, 1, "C "},
        {2, 2, "TL BR "},
        {3, 3, "C TL BR "},
        {4, 4, "TL BR BL TR "},
        {5, 5, "C TL BR BL TR "},
        {6, 6, "TL BR BL TR ML MR "},
        {9, 6, "TL BR BL TR ML MR "},
    };
    FDice->SetDotColor(clRed);
    ShowForm();
    for (const TCase& c : cases) {
        FDice->SetValue(c.Set);  // drawn at once, no paint message needed
        EXPECT_EQ(FDice->Value(), c.Value) << c.Set;
        EXPECT_EQ(ShownPips(), c.Pips) << c.Set;
    }
    // The face is white inside a black rounded edge; the form shows round the corner.
    EXPECT_EQ(Px(FDice, 16, 4), Rgb(clWhite));
    EXPECT_EQ(Px(FDice, 16, 0), Rgb(clBlack));
    EXPECT_EQ(Px(FDice, 16, 31), Rgb(clBlack));
    // The dice covers columns 0 to 31, so column 32 is the first one outside it.
    EXPECT_EQ(Px(FDice, 32, 16), Rgb(clWhite));  // the form beside it
}

TEST_F(DiceTest, KeepsItsSizeWhateverItIsGiven) {
    FDice->SetBounds(5, 6, 50, 50);
    // The new position is taken but the size is not: 5 + 32 = 37 and 6 + 32 = 38.
    EXPECT_EQ(FDice->BoundsRect(), (TRect{5, 6, 37, 38}));
    FDice->SetWidth(10);
    EXPECT_EQ(FDice->Width(), 32);
}

TEST_F(DiceTest, RollsOnlyWhenNotHeld) {
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        FDice->Roll();
        seen.insert(FDice->Value());
    }
    // Comparing whole sets also proves that no roll gave 0 or 7. If the faces are equally likely,
    // the chance that 300 rolls miss one is about 1 in 10^23.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
    // Zero is a value the rolls above never gave, so a roll that got through the hold would show.
    FDice->SetValue(0);
    FDice->SetHold(true);
    for (int i = 0; i < 20; ++i) FDice->Roll();
    EXPECT_EQ(FDice->Value(), 0);
}

TEST_F(DiceTest, PaintsTheBackgroundOfItsState) {
    auto* normal = new TKELBackground(FForm);
    normal->SetSolidColor(clRed);
    normal->SetBackgroundStyle(bSolidcolor);
    auto* held = new TKELBackground(FForm);
    held->SetSolidColor(clBlue);
    held->SetBackgroundStyle(bSolidcolor);
    FDice->SetNormalBackground(normal);
    FDice->SetHoldBackground(held);
    FDice->SetDotColor(clYellow);
    EXPECT_EQ(normal->Clients(), (std::vector<TComponent*>{FDice}));
    EXPECT_EQ(held->Clients(), (std::vector<TComponent*>{FDice}));
    ShowForm();
    // Column 3 lies inside the edge and left of the pip centred on column 8, so it samples the
    // background.
    EXPECT_EQ(Px(FDice, 3, 16), Rgb(clRed));
    EXPECT_EQ(ShownPips(), "C ");
    FDice->SetHold(true);
    // There is no Pump after SetHold, so the switch of background has to be drawn at once.
    EXPECT_EQ(Px(FDice, 3, 16), Rgb(clBlue));
    EXPECT_EQ(ShownPips(), "C ");

    // A background's change repaints the dice; a freed one is forgotten.
    held->SetSolidColor(clGreen);
    Pump();
    EXPECT_EQ(Px(FDice, 3, 16), Rgb(clGreen));
    delete held;
    EXPECT_EQ(FDice->HoldBackground(), nullptr);
    EXPECT_EQ(FDice->NormalBackground(), normal);
    Pump();
    // Hold is still set, so losing its background gives the plain white face and not the red
    // normal background.
    EXPECT_EQ(Px(FDice, 3, 16), Rgb(clWhite));

    FDice->SetNormalBackground(nullptr);
    EXPECT_TRUE(normal->Clients().empty());
    FDice->SetNormalBackground(normal);
    // Deleting the dice must take it off the client list just as setting nullptr did. FDice is
    // invalid afterwards, so this has to stay the last use.
    delete FDice;
    EXPECT_TRUE(normal->Clients().empty());
}

TEST_F(DiceTest, FormFileRoundTrip) {
    auto* back = new TKELBackground(FForm);
    back->SetName("Back1");
    FDice->SetValue(5);
    FDice->SetHold(true);
    FDice->SetDotColor(clWhite);
    FDice->SetHoldBackground(back);
    // The second dice keeps its defaults, while the first one gets values that differ from them.
    auto* plain = new TKELDice(FForm);
    plain->SetName("Dice2");
    plain->SetParent(FForm);
    auto again = RoundTrip();
    auto* dice = dynamic_cast<TKELDice*>(again->FindComponent("Dice1"));
    auto* plain2 = dynamic_cast<TKELDice*>(again->FindComponent("Dice2"));
    auto* back2 = dynamic_cast<TKELBackground*>(again->FindComponent("Back1"));
    ASSERT_TRUE(dice && plain2 && back2);
    EXPECT_EQ(dice->Value(), 5);
    EXPECT_TRUE(dice->Hold());
    EXPECT_EQ(dice->DotColor(), clWhite);
    // The reference must lead to the background loaded with the new form, not to the original,
    // which still exists.
    EXPECT_EQ(dice->HoldBackground(), back2);
    EXPECT_EQ(dice->NormalBackground(), nullptr);
    EXPECT_EQ(back2->Clients(), (std::vector<TComponent*>{dice}));
    EXPECT_EQ(plain2->Value(), 1);
    EXPECT_EQ(plain2->DotColor(), clBlack);  // the default survives: it is what a new dice has
}

}  // namespace
}  // namespace tamarin::testing

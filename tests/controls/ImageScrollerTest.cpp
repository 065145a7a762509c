/*
 * Runs an image scroller on a small white form and compares its offset, strip size, timer and
 * pixels with numbers worked out by hand. A bitmap is tiled, or a text drawn, into a strip; a tick
 * moves the offset by the step and wraps it at the strip's length. Tests either let FClock drive
 * the timer through ScrollUntil or call ScrollTick directly where time does not matter. A tick
 * draws at once, while property changes are given a Pump before their pixels are read. The last
 * test saves and reloads the form to see settings and layout come back.
 */
#include "controls/KELTImageScroller.h"

#include <climits>

#include "tests/controls/IndicatorFixture.h"
#include "tests/support/ThreadTesting.h"

namespace tamarin::testing {
namespace {

class ImageScrollerTest : public IndicatorTest {
protected:
    TKELImageScroller* FScroller = nullptr;
    void SetUp() override {
        IndicatorTest::SetUp();
        FScroller = Put<TKELImageScroller>("Scroller1", 10, 20);
    }
    // A 40 x 30 blue tile whose first column is red and first row green
    // (the corner red).
    static std::unique_ptr<TBitmap> Tile() {
        auto tile = std::make_unique<TBitmap>();
        TSurface s(40, 30, Rgb(clBlue));
        // The green row goes in before the red column, so the shared corner (0, 0) ends up red and
        // column 0 is red from top to bottom.
        for (int x = 0; x < 40; ++x) s.At(x, 0) = Rgb(clLime);
        for (int y = 0; y < 30; ++y) s.At(0, y) = Rgb(clRed);
        tile->AssignSurface(std::move(s));
        return tile;
    }
    void UseTile() {
        // The local tile is destroyed when this returns, so the tests that go on to show it rely
        // on the scroller having pixels of its own by then.
        auto tile = Tile();
        FScroller->SetBitmap(tile.get());
    }
    // Scrolls until the offset along the direction is the given one; the
    // milliseconds that took.
    std::uint64_t ScrollUntil(int offset) {
        const std::uint64_t start = FClock.TickCount();
        const bool horizontal = FScroller->ScrollDirection() == kHorizontal;
        // Waits for equality rather than "at least", because an inverse scroll counts down and a
        // wrap jumps from 119 to 0. A timeout is reported with the wanted offset but does not stop
        // the test.
        EXPECT_TRUE(RunUntil(FClock, 10, [&] {
            return (horizontal ? FScroller->OffsetX() : FScroller->OffsetY()) == offset;
        })) << offset;
        return FClock.TickCount() - start;
    }
    // The screen columns of the first 100 x 5 band below the top row that show red.
    std::vector<int> RedColumns(int y = 10) {
        // Scans the single row y. At 10 it lies below the tile's green row, so red there marks
        // column 0 of a tile: screen column x is red when (x + offset) % 40 is 0, as long as the
        // strip has not wrapped.
        std::vector<int> columns;
        for (int x = 0; x < FScroller->Width(); ++x)
            if (Px(FScroller, x, y) == Rgb(clRed)) columns.push_back(x);
        return columns;
    }
};

TEST_F(ImageScrollerTest, PublishesItsPropertiesInOrder) {
    // The comparison includes the order, so moving a property in the published list fails here as
    // much as dropping one.
    EXPECT_EQ(PublishedNames("TKELImageScroller"),
              (Strings{"Left", "Top", "Width", "Height", "Cursor", "Hint", "Color", "ParentColor", "Font",
                       "Scrolling", "Text", "Bitmap", "AutoSize", "ScrollDirection", "ScrollInterval", "ScrollStep",
                       "ScrollInverse", "Font3D", "ParentCenter", "Pause", "TextWindowLeft", "TextWindowTop",
                       "TextToCenter", "Align", "Visible", "ShowHint", "ParentShowHint", "PopupMenu", "About",
                       "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown",
                       "OnMouseMove", "OnMouseUp", "OnStartDrag"}));
    EXPECT_EQ(FScroller->Width(), 100);
    EXPECT_EQ(FScroller->Height(), 100);
    EXPECT_TRUE(FScroller->ParentColor());
    EXPECT_FALSE(FScroller->Timer().Enabled());
    EXPECT_EQ(FScroller->Timer().Interval(), 50);
    // Centring is on, yet the place is still the initial 10: no text has been set.
    // CentresTheTextWindow shows the computed value.
    EXPECT_EQ(FScroller->TextWindowLeft(), 10);
    EXPECT_TRUE(FScroller->TextToCenter());
    EXPECT_TRUE(FScroller->ControlStyle().Contains(csOpaque));
    EXPECT_TRUE(FScroller->ControlStyle().Contains(csFramed));
}

// A 40-pixel tile in a 100-pixel scroller makes a strip of three tiles
// (120 pixels) each way; one pixel a tick wraps after 120 ticks.
TEST_F(ImageScrollerTest, ScrollsATiledBitmapAndWraps) {
    UseTile();
    EXPECT_EQ(FScroller->WrapWidth(), 120);
    // Down the control the tile is 30 high, so 120 stands for four rows, the fewest that cover 100
    // pixels; across, it stands for three columns of 40.
    EXPECT_EQ(FScroller->WrapHeight(), 120);
    ShowForm();
    EXPECT_EQ(RedColumns(), (std::vector<int>{0, 40, 80}));
    EXPECT_EQ(Px(FScroller, 10, 30), Rgb(clLime));  // the second row of tiles
    FScroller->SetScrolling(true);
    EXPECT_EQ(ScrollUntil(1), 50u);
    EXPECT_EQ(RedColumns(), (std::vector<int>{39, 79}));  // drawn by the tick itself
    EXPECT_EQ(ScrollUntil(30), 29u * 50);
    EXPECT_EQ(RedColumns(), (std::vector<int>{10, 50, 90}));
    // At offset 119 screen column x shows strip column (x + 119) % 120, so column 1 shows 0,
    // column 41 shows 40 and column 81 shows 80.
    EXPECT_EQ(ScrollUntil(119), 89u * 50);
    EXPECT_EQ(RedColumns(), (std::vector<int>{1, 41, 81}));  // the strip's end joined to its start
    EXPECT_EQ(ScrollUntil(0), 50u);
    EXPECT_EQ(RedColumns(), (std::vector<int>{0, 40, 80}));

    // Inverse runs the other way from where it stands.
    FScroller->SetScrollInverse(true);
    // One step back from 0 gives -1, which wraps to 119 within a single tick.
    EXPECT_EQ(ScrollUntil(119), 50u);
    EXPECT_EQ(RedColumns(), (std::vector<int>{1, 41, 81}));

    // A new direction starts again at 0 and moves the rows.
    FScroller->SetScrollInverse(false);
    FScroller->SetScrollDirection(kVertical);
    EXPECT_EQ(FScroller->OffsetX(), 0);
    EXPECT_EQ(ScrollUntil(1), 50u);
    // At offset 1 screen row 29 shows strip row 30, the green top of the second row of tiles, and
    // row 30 shows the blue row below it.
    EXPECT_EQ(Px(FScroller, 10, 29), Rgb(clLime));
    EXPECT_EQ(Px(FScroller, 10, 30), Rgb(clBlue));
    EXPECT_EQ(ScrollUntil(100), 99u * 50);  // the strip's end and start together
    // Row 20 shows strip row (20 + 100) % 120 = 0 and row 50 shows strip row 30, both of them
    // green first rows of a tile.
    EXPECT_EQ(Px(FScroller, 10, 20), Rgb(clLime));
    EXPECT_EQ(Px(FScroller, 10, 50), Rgb(clLime));
}

// Steps of any sign and size land inside the strip; with no strip to wrap
// around (content but no size) the offset stays at 0.
TEST_F(ImageScrollerTest, DegenerateStepsAndSizesNeitherLoopNorCrash) {
    struct TCase {
        int Step;
        bool Inverse;
        int Offset;
    };
    // Expected offsets are the signed step modulo 120, brought into 0..119. So -250 + 360 = 110,
    // and INT_MAX = 120 * 17895697 + 7 leaves 7. Inverting INT_MIN gives 2147483648, which no
    // 32-bit int holds, yet the result must be its true remainder, 8; uninverted it is 120 - 8 =
    // 112.
    const TCase cases[] = {{-1, false, 119}, {-1, true, 1}, {-250, false, 110}, {INT_MAX, false, 7},
                           {INT_MIN, true, 8}, {INT_MIN, false, 112}, {0, false, 0}};
    UseTile();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Step);
        // Going to vertical and back makes two real changes of direction, so each case starts from
        // 0 and not from where the previous one ended.
        FScroller->SetScrollDirection(kVertical);
        FScroller->SetScrollDirection(kHorizontal);  // back to 0
        FScroller->SetScrollStep(c.Step);
        FScroller->SetScrollInverse(c.Inverse);
        // Called by hand: Scrolling is off, so the timer adds no ticks of its own.
        FScroller->ScrollTick(nullptr);
        EXPECT_EQ(FScroller->OffsetX(), c.Offset);
    }
    FScroller->SetScrollStep(-1);
    FScroller->SetScrollInverse(false);
    ShowForm();
    // The last case moved by 0, so this tick starts at 0 and a step of -1 lands on 119, the same
    // picture as an inverse step of 1.
    FScroller->ScrollTick(nullptr);
    EXPECT_EQ(RedColumns(), (std::vector<int>{1, 41, 81}));

    // Text, but a scroller of no width: nothing to wrap around.
    auto* empty = Put<TKELImageScroller>("Scroller2", 200, 20);
    empty->SetBounds(200, 20, 0, 0);
    empty->SetText("Text");
    for (bool inverse : {false, true}) {
        empty->SetScrollInverse(inverse);
        // A wrap length of 0 cannot serve as a divisor, so the tick has to leave the offset alone
        // in either direction.
        empty->ScrollTick(nullptr);
        EXPECT_EQ(empty->OffsetX(), 0);
        EXPECT_EQ(empty->WrapWidth(), 0);
    }
    empty->Invalidate();
    // Lets a paint of the 0 x 0 control run too; getting past it is the check.
    Pump();

    // No parent: the parent's colour and centre are not there to follow.
    auto orphan = std::make_unique<TKELImageScroller>(nullptr);
    orphan->SetText("Text");
    orphan->SetParentCenter(true);
    // ParentColor starts out true, so it is switched off first to make switching it on a real
    // change.
    orphan->SetParentColor(false);
    orphan->SetParentColor(true);
    orphan->ScrollTick(nullptr);
    EXPECT_EQ(orphan->BoundsRect(), (TRect{0, 0, 100, 100}));
    EXPECT_EQ(orphan->OffsetX(), 1);
    EXPECT_EQ(orphan->WrapWidth(), 100);
}

TEST_F(ImageScrollerTest, ScrollsTextInItsColour) {
    // Choosing a colour of its own detaches the scroller from its parent's colour.
    FScroller->SetColor(clYellow);
    EXPECT_FALSE(FScroller->ParentColor());
    FScroller->Font()->SetColor(clRed);
    FScroller->Font()->SetSize(14);
    // Plain letters in one colour, so that the red ink box measures the text alone.
    FScroller->Font3D()->SetThreeDimensional(false);
    FScroller->SetText("Hi");
    // Text is not tiled: its strip is as wide as the control.
    EXPECT_EQ(FScroller->WrapWidth(), 100);
    ShowForm();
    EXPECT_EQ(Px(FScroller, 0, 0), Rgb(clYellow));
    std::optional<TRect> ink = Ink(FScroller, clRed);
    ASSERT_TRUE(ink);
    // The tolerance allows for the ink box differing from the text's extent, which includes blank
    // space around the letters.
    EXPECT_NEAR((ink->Left + ink->Right) / 2, 50, 3);  // centred
    EXPECT_NEAR((ink->Top + ink->Bottom) / 2, 50, 4);
    FScroller->SetScrolling(true);
    ScrollUntil(20);
    std::optional<TRect> moved = Ink(FScroller, clRed);
    ASSERT_TRUE(moved);
    // Twenty ticks of one pixel shift the word left by exactly 20; being centred, it does not
    // reach the edge yet.
    EXPECT_EQ(moved->Left, ink->Left - 20);

    // Following the parent's colour again.
    FScroller->SetParentColor(true);
    EXPECT_TRUE(FScroller->ParentColor());
    EXPECT_EQ(FScroller->Color(), clWhite);
    Pump();
    EXPECT_EQ(Px(FScroller, 0, 0), Rgb(clWhite));
    // With ParentColor on again, a later change of the form's colour reaches the scroller as well.
    FForm->SetColor(clAqua);
    Pump();
    EXPECT_EQ(Px(FScroller, 0, 0), Rgb(clAqua));
}

TEST_F(ImageScrollerTest, ABitmapTakesPrecedenceOverTheText) {
    FScroller->SetText("Text");
    UseTile();
    ShowForm();
    EXPECT_EQ(RedColumns(), (std::vector<int>{0, 40, 80}));
    FScroller->SetColor(clYellow);  // rebuilds the text picture, yet the tiles show
    Pump();
    EXPECT_EQ(RedColumns(), (std::vector<int>{0, 40, 80}));
    EXPECT_EQ(FScroller->WrapWidth(), 120);
    // Empties the bitmap in place, without SetBitmap. The scroller has to notice, fall back to the
    // text picture and take its 100-pixel wrap width.
    FScroller->Bitmap()->Assign(nullptr);
    Pump();
    EXPECT_EQ(Px(FScroller, 0, 0), Rgb(clYellow));
    EXPECT_EQ(FScroller->WrapWidth(), 100);
}

TEST_F(ImageScrollerTest, PauseAndScrollingDriveTheTimer) {
    UseTile();
    FScroller->SetPause(true);
    EXPECT_FALSE(FScroller->Timer().Enabled());
    FScroller->SetPause(false);
    EXPECT_TRUE(FScroller->Timer().Enabled());  // even though Scrolling is false
    // Two ticks of 50 ms, counted from the moment the pause ended.
    EXPECT_EQ(ScrollUntil(2), 100u);
    FScroller->SetScrolling(true);
    FScroller->SetPause(true);
    EXPECT_FALSE(FScroller->Timer().Enabled());
    // Scrolling is already true, so it goes off first to make the next call a change. The timer
    // then runs without a SetPause(false): the setter called last decides.
    FScroller->SetScrolling(false);
    FScroller->SetScrolling(true);
    EXPECT_TRUE(FScroller->Timer().Enabled());

    FScroller->SetScrollInterval(200);
    EXPECT_EQ(FScroller->Timer().Interval(), 200);
    // 65536 is one more than 16 bits can hold. A refused value throws and leaves the interval at
    // 200.
    EXPECT_THROW(FScroller->SetScrollInterval(65536), ERangeError);
    EXPECT_THROW(FScroller->SetScrollInterval(-1), ERangeError);
    EXPECT_EQ(FScroller->ScrollInterval(), 200);
}

TEST_F(ImageScrollerTest, SizesAndPlacesItself) {
    FScroller->SetAutoSize(true);
    UseTile();
    EXPECT_EQ(FScroller->Width(), 40);
    EXPECT_EQ(FScroller->Height(), 30);
    // The control now has the tile's size, so the strip is a single tile.
    EXPECT_EQ(FScroller->WrapWidth(), 40);
    FScroller->SetAlign(alTop);  // an aligned scroller keeps the size its alignment gives
    // Setting the tile again would shrink an unaligned scroller to 40 x 30. Here the form's width
    // of 320 stays, and the strip is eight tiles.
    UseTile();
    EXPECT_EQ(FScroller->Width(), 320);
    EXPECT_EQ(FScroller->WrapWidth(), 320);

    auto* centred = Put<TKELImageScroller>("Scroller2", 0, 0);
    centred->SetParentCenter(true);
    EXPECT_EQ(centred->Left(), (FForm->ClientWidth() - 100) / 2);
    EXPECT_EQ(centred->Top(), (FForm->ClientHeight() - 100) / 2);
}

TEST_F(ImageScrollerTest, CentresTheTextWindow) {
    FScroller->Font()->SetSize(12);
    FScroller->SetText("Centred");
    FScroller->SetTextToCenter(true);
    // Measures the caption on a separate canvas with the same font, so the expected place does not
    // come from the scroller itself.
    TBitmap measure(1, 1);
    measure.Canvas()->SetFont(FScroller->Font());
    const TSize size = measure.Canvas()->TextExtent("Centred");
    EXPECT_EQ(FScroller->TextWindowLeft(), (100 - size.cx) / 2);
    EXPECT_EQ(FScroller->TextWindowTop(), (100 - size.cy) / 2);
    FScroller->SetTextWindowLeft(-4);  // ignored
    EXPECT_TRUE(FScroller->TextToCenter());
    // An accepted place turns centring off, whereas the refused -4 left both the place and
    // TextToCenter as they were.
    FScroller->SetTextWindowLeft(3);
    EXPECT_EQ(FScroller->TextWindowLeft(), 3);
    EXPECT_FALSE(FScroller->TextToCenter());
}

TEST_F(ImageScrollerTest, FormFileRoundTrip) {
    UseTile();
    FScroller->SetText("Moving");
    FScroller->SetScrollDirection(kVertical);
    FScroller->SetScrollInterval(80);
    FScroller->SetScrollStep(3);
    FScroller->SetScrollInverse(true);
    FScroller->SetScrolling(true);
    FScroller->Font3D()->SetStyle3D(fontInset);
    // A centred text window is stored with its place and stays centred.
    auto* text = Put<TKELImageScroller>("Scroller2", 150, 20);
    text->SetColor(clYellow);
    text->SetText("Centred");
    text->SetTextToCenter(true);
    auto* placed = Put<TKELImageScroller>("Scroller3", 150, 120);
    // Sets only the top, which is enough to end centring; the reloaded copy must stay uncentred at
    // 4.
    placed->SetTextWindowTop(4);
    // Left at its defaults, to show that loading does not change what was never set.
    Put<TKELImageScroller>("Scroller4", 260, 120);

    auto again = RoundTrip();
    auto* scroller = dynamic_cast<TKELImageScroller*>(again->FindComponent("Scroller1"));
    auto* text2 = dynamic_cast<TKELImageScroller*>(again->FindComponent("Scroller2"));
    auto* placed2 = dynamic_cast<TKELImageScroller*>(again->FindComponent("Scroller3"));
    auto* plain2 = dynamic_cast<TKELImageScroller*>(again->FindComponent("Scroller4"));
    // dynamic_cast gives null for a missing component or a wrong type; stopping here keeps the
    // lines below from dereferencing it.
    ASSERT_TRUE(scroller && text2 && placed2 && plain2);
    EXPECT_EQ(scroller->Bitmap()->Width(), 40);
    EXPECT_EQ(scroller->WrapHeight(), 120);  // the tiles laid out again
    EXPECT_EQ(scroller->Text(), "Moving");
    EXPECT_EQ(scroller->ScrollDirection(), kVertical);
    EXPECT_EQ(scroller->Timer().Interval(), 80);
    EXPECT_EQ(scroller->ScrollStep(), 3);
    EXPECT_TRUE(scroller->ScrollInverse());
    EXPECT_TRUE(scroller->Timer().Enabled());
    EXPECT_EQ(scroller->Font3D()->Style3D(), fontInset);
    EXPECT_TRUE(text2->TextToCenter());
    // Setting a place normally ends centring, so the stored place must come back without switching
    // TextToCenter off.
    EXPECT_EQ(text2->TextWindowLeft(), text->TextWindowLeft());
    EXPECT_EQ(text2->Color(), clYellow);
    EXPECT_FALSE(text2->ParentColor());
    EXPECT_FALSE(placed2->TextToCenter());
    EXPECT_EQ(placed2->TextWindowTop(), 4);
    EXPECT_TRUE(plain2->TextToCenter());
    EXPECT_TRUE(plain2->ParentColor());
    EXPECT_FALSE(plain2->Timer().Enabled());
}

}  // namespace
}  // namespace tamarin::testing

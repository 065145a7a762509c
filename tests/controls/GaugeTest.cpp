#include "controls/KELTGauge.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/KELOwner.h"
#include "host/gdi/Text.h"
#include "tests/controls/IndicatorFixture.h"

namespace tamarin::testing {
namespace {

class GaugeTest : public IndicatorTest {
protected:
    TKELGauge* FGauge = nullptr;
    void SetUp() override {
        IndicatorTest::SetUp();
        FGauge = new TKELGauge(FForm);
        FGauge->SetName("Gauge1");
        FGauge->SetParent(FForm);
        FGauge->SetLeft(10);
        FGauge->SetTop(20);
    }
    std::uint32_t Px(int x, int y) const { return IndicatorTest::Px(FGauge, x, y); }
    std::uint32_t Navy() const { return Rgb(clNavy); }
    std::uint32_t White() const { return Rgb(clWhite); }
    // The first column (or row) from..to whose pixel at the fixed coordinate
    // is not the expected colour of the segment pattern, filled up to
    // lastFilled (from firstFilled), or -1. The inside colour that follows a
    // filled part also covers its computed end column.
    int FirstWrongColumn(int row, int from, int to, int lastFilled) const {
        for (int x = from; x <= to; ++x) {
            std::uint32_t want = x <= lastFilled && x % 10 <= 8 ? Navy() : White();
            if (Px(x, row) != want) return x;
        }
        return -1;
    }
    int FirstWrongRow(int column, int from, int to, int firstFilled) const {
        for (int y = from; y <= to; ++y) {
            std::uint32_t want = y >= firstFilled && y % 10 <= 8 ? Navy() : White();
            if (Px(column, y) != want) return y;
        }
        return -1;
    }
    // The gauge's pixels as the screen shows them now, in gauge coordinates.
    struct TShot {
        TSurface Form;
        TPoint Origin;
        std::uint32_t At(int x, int y) const { return Form.At(Origin.x + x, Origin.y + y); }
    };
    TShot Shot() const {
        return {CaptureWindowPixels(FForm->Handle(), false), TPoint{FGauge->Left(), FGauge->Top()}};
    }
    // The bounding box of the pixels in colour inside the bar (empty: none).
    TRect InkBox(const TShot& shot, std::uint32_t colour) const {
        const TRect bar = FGauge->BarRect();
        TRect box{bar.Right, bar.Bottom, bar.Left, bar.Top};
        for (int y = bar.Top; y < bar.Bottom; ++y)
            for (int x = bar.Left; x < bar.Right; ++x)
                if (shot.At(x, y) == colour) box = {std::min(box.Left, x), std::min(box.Top, y),
                                                    std::max(box.Right, x + 1), std::max(box.Bottom, y + 1)};
        return box;
    }
    // The text sits in the middle of the bar (its ink centred within a
    // pixel, as large as the font makes it), and every bar pixel away from
    // it and its raised copies shows the segment pattern filled up to
    // lastFilled. Returns the ink box.
    TRect ExpectTextCentredOnTheBar(const std::string& text, int lastFilled) {
        const TShot shot = Shot();
        const TRect bar = FGauge->BarRect();
        const TRect ink = InkBox(shot, Rgb(clRed));
        EXPECT_FALSE(IsRectEmpty(ink)) << "no text in the bar";
        if (IsRectEmpty(ink)) return ink;
        EXPECT_LE(std::abs((ink.Left + ink.Right) - (bar.Left + bar.Right)), 2) << "horizontal centre";
        EXPECT_LE(std::abs((ink.Top + ink.Bottom) - (bar.Top + bar.Bottom)), 2) << "vertical centre";
        TBitmap measure(1, 1);
        measure.Canvas()->Font()->Assign(FGauge->Font());
        const TSize extent = measure.Canvas()->TextExtent(text);
        EXPECT_LE(ink.Right - ink.Left, extent.cx);
        EXPECT_GE(ink.Right - ink.Left, extent.cx * 3 / 4);
        EXPECT_LE(ink.Bottom - ink.Top, extent.cy);
        EXPECT_GE(ink.Bottom - ink.Top, extent.cy / 2);
        TRect nearText = ink;
        InflateRect(nearText, 2, 2);
        int wrong = 0;
        for (int y = bar.Top; y < bar.Bottom; ++y)
            for (int x = bar.Left; x < bar.Right; ++x) {
                if (PtInRect(nearText, TPoint{x, y})) continue;
                const std::uint32_t want = x <= lastFilled && x % 10 <= 8 ? Navy() : White();
                if (shot.At(x, y) != want && wrong++ == 0) ADD_FAILURE() << "first wrong pixel at " << x << "," << y;
            }
        EXPECT_EQ(wrong, 0) << "bar pixels away from the text";
        return ink;
    }
};

TEST_F(GaugeTest, PublishesItsPropertiesInOrder) {
    EXPECT_EQ(PublishedNames("TKELGauge"),
              (Strings{"Left", "Top", "Width", "Height", "Cursor", "Hint", "Percentage", "Kind", "SegmentWidth",
                       "SegmentGap", "SegmentColor", "InsideBackColor", "Borderwidth", "Picture", "PicturePosition",
                       "BevelOuter", "BevelInner", "Font3D", "Background", "Align", "Font", "ParentShowhint",
                       "Showhint", "OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp", "About"}));
    EXPECT_EQ(FGauge->Width(), 140);
    EXPECT_EQ(FGauge->Height(), 36);
    EXPECT_EQ(FGauge->BevelOuter()->FrameStyle(), frameRaised);
    EXPECT_EQ(FGauge->BevelInner()->FrameStyle(), frameLowered);
}

TEST_F(GaugeTest, HalfFilledHorizontalBarWithItsFrames) {
    FGauge->SetPercentage(50);
    ShowForm();
    EXPECT_EQ(FGauge->BarRect(), (TRect{7, 7, 132, 28}));
    // Segments are nine columns thick with one column gap, anchored at the
    // control's left edge; 50 % ends at column 69.
    EXPECT_EQ(FirstWrongColumn(8, 7, 131, 68), -1);
    EXPECT_EQ(Px(7, 8), Navy());
    EXPECT_EQ(Px(9, 8), White());
    EXPECT_EQ(Px(68, 27), Navy());
    // Raised outer ring, lowered inner ring around the bar.
    EXPECT_EQ(Px(0, 10), Rgb(clBtnHighlight));
    EXPECT_EQ(Px(139, 10), Rgb(clBtnShadow));
    EXPECT_EQ(Px(6, 10), Rgb(clBtnShadow));
    EXPECT_EQ(Px(132, 10), Rgb(clBtnHighlight));
    // Without a background the margin shows the form.
    EXPECT_EQ(Px(3, 10), White());
}

TEST_F(GaugeTest, EmptyAndFullBarsBothWays) {
    ShowForm();
    struct TCase {
        TKELKind Kind;
        int Percentage;
    } cases[] = {{kHorizontal, 0}, {kHorizontal, 100}, {kVertical, 0}, {kVertical, 100}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.Kind)) + "/" + std::to_string(c.Percentage));
        FGauge->SetKind(c.Kind);
        FGauge->SetPercentage(c.Percentage);
        Pump();
        if (c.Kind == kHorizontal) EXPECT_EQ(FirstWrongColumn(8, 7, 131, c.Percentage ? 131 : -1), -1);
        else EXPECT_EQ(FirstWrongRow(8, 7, 27, c.Percentage ? 7 : 28), -1);
    }
}

// Where the filled part ends is rounded with halves to the even neighbour:
// 126 x 75 % = 94.5 columns gives 94, 22 x 75 % = 16.5 rows gives 16.
TEST_F(GaugeTest, TheFilledEndRoundsHalvesToEven) {
    FGauge->SetWidth(142);
    FGauge->SetPercentage(75);
    ShowForm();
    EXPECT_EQ(FirstWrongColumn(8, 7, 133, 7 + 94 - 1), -1);
    EXPECT_EQ(Px(100, 8), Navy());
    EXPECT_EQ(Px(101, 8), White());

    FGauge->SetKind(kVertical);
    FGauge->SetHeight(38);
    Pump();
    EXPECT_EQ(FGauge->BarRect(), (TRect{7, 7, 134, 30}));
    EXPECT_EQ(FirstWrongRow(8, 7, 29, 29 - 16), -1);
    EXPECT_EQ(Px(8, 12), White());
    EXPECT_EQ(Px(8, 13), Navy());
}

TEST_F(GaugeTest, GapsOfZeroOrOneGiveOneBlock) {
    ShowForm();
    for (int gap : {0, 1}) {
        FGauge->SetSegmentGap(gap);
        FGauge->SetPercentage(100);
        Pump();
        for (int x = 7; x <= 131; ++x) ASSERT_EQ(Px(x, 8), Navy()) << "gap " << gap << " column " << x;
    }
    FGauge->SetSegmentWidth(0);   // ignored
    FGauge->SetSegmentGap(-1);    // ignored
    FGauge->SetBorderwidth(0);    // ignored
    EXPECT_EQ(FGauge->SegmentWidth(), 8);
    EXPECT_EQ(FGauge->SegmentGap(), 1);
    EXPECT_EQ(FGauge->Borderwidth(), 6);
}

TEST_F(GaugeTest, PercentageIsClampedAndWrittenOverTheBar) {
    FGauge->Font()->SetColor(clRed);
    ShowForm();
    FGauge->SetPercentage(-5);
    EXPECT_EQ(FGauge->Percentage(), 0);
    ExpectTextCentredOnTheBar("0 %", -1);
    FGauge->SetPercentage(150);
    EXPECT_EQ(FGauge->Percentage(), 100);
    const TRect hundred = ExpectTextCentredOnTheBar("100 %", 131);
    FGauge->SetPercentage(5);
    const TRect five = ExpectTextCentredOnTheBar("5 %", 7 + 6 - 1);
    EXPECT_GT(hundred.Right - hundred.Left, five.Right - five.Left) << "the text follows the percentage";
}

TEST_F(GaugeTest, ANewPercentageShowsAtOnceOnlyWhenTheGaugeCanDraw) {
    // Hidden: nothing to draw on, the gauge just waits for its paint.
    EXPECT_NO_THROW(FGauge->SetPercentage(30));
    ShowForm();
    EXPECT_EQ(FirstWrongColumn(8, 7, 131, 7 + 37 - 1), -1);
    // Shown: the bar changes without a paint message.
    FGauge->SetPercentage(60);
    EXPECT_EQ(FirstWrongColumn(8, 7, 131, 7 + 74 - 1), -1);
    // Without a parent there is nothing to draw on either.
    FGauge->SetParent(nullptr);
    EXPECT_NO_THROW(FGauge->SetPercentage(10));
    EXPECT_NO_THROW(FGauge->UpdateProgress());
}

// The picture's side gets the picture's width beside the bar and its height
// above or below it.
TEST_F(GaugeTest, ThePictureReservesItsSizeOnItsSide) {
    TBitmap picture;
    picture.AssignSurface(TSurface(16, 32, Rgb(clRed)));
    FGauge->SetBounds(10, 20, 140, 90);
    FGauge->SetPicture(&picture);
    struct TCase {
        TKELPosition Position;
        TRect Bar;
        TPoint PictureAt;
    } cases[] = {
        {pLeft, {23, 7, 132, 82}, {5, 29}},
        {pRight, {7, 7, 116, 82}, {121, 29}},
        {pTop, {7, 39, 132, 82}, {62, 5}},
        {pBottom, {7, 7, 132, 50}, {63, 54}},
    };
    ShowForm();
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Position));
        FGauge->SetPicturePosition(c.Position);
        Pump();
        EXPECT_EQ(FGauge->BarRect(), c.Bar);
        EXPECT_EQ(Px(c.PictureAt.x, c.PictureAt.y), Rgb(clRed));
        EXPECT_EQ(Px(c.PictureAt.x + 15, c.PictureAt.y + 31), Rgb(clRed));
        EXPECT_EQ(Px(c.Bar.Left, c.Bar.Top), White());  // 0 %: the inside colour
    }
}

TEST_F(GaugeTest, BackgroundClientProtocol) {
    auto* back1 = new TKELBackground(FForm);
    auto* back2 = new TKELBackground(FForm);
    back1->SetSolidColor(clRed);
    back1->SetBackgroundStyle(bSolidcolor);
    FGauge->SetBackground(back1);
    EXPECT_EQ(back1->Clients(), (std::vector<TComponent*>{FGauge}));
    ShowForm();
    EXPECT_EQ(Px(3, 10), Rgb(clRed));

    // A change of the background repaints the gauge, then OnChanged fires.
    std::vector<std::string> order;
    KELInvalidateObserver = [&](TComponent* c) { order.push_back(c->Name()); };
    back1->OnChanged = [&](TObject*) { order.push_back("OnChanged"); };
    back1->SetSolidColor(clLime);
    KELInvalidateObserver = nullptr;
    EXPECT_EQ(order, (Strings{"Gauge1", "OnChanged"}));
    Pump();
    EXPECT_EQ(Px(3, 10), Rgb(clLime));

    FGauge->SetBackground(back2);
    EXPECT_TRUE(back1->Clients().empty());
    EXPECT_EQ(back2->Clients(), (std::vector<TComponent*>{FGauge}));

    // The background goes: the gauge forgets it and paints without it.
    delete back2;
    EXPECT_EQ(FGauge->Background(), nullptr);
    FGauge->Invalidate();
    Pump();
    EXPECT_EQ(Px(3, 10), White());

    // The gauge goes: it leaves the list.
    FGauge->SetBackground(back1);
    delete FGauge;
    EXPECT_TRUE(back1->Clients().empty());
}

TEST_F(GaugeTest, FormFileRoundTrip) {
    auto* back = new TKELBackground(FForm);
    back->SetName("Back1");
    TBitmap picture;
    picture.AssignSurface(TSurface(4, 6, Rgb(clBlue)));
    FGauge->SetBackground(back);
    FGauge->SetPercentage(40);
    FGauge->SetKind(kVertical);
    FGauge->SetSegmentColor(clRed);
    FGauge->SetPicture(&picture);
    FGauge->SetPicturePosition(pTop);
    FGauge->BevelOuter()->SetFrameStyle(frameFramedUp);
    FGauge->BevelInner()->SetFrameStyle(frameRaised);  // the plain painter's default
    FGauge->Font3D()->SetStyle3D(fontInset);
    FGauge->SetBounds(10, 20, 100, 18);  // another developer's designer size
    auto* plain = new TKELGauge(FForm);
    plain->SetName("Gauge2");
    plain->SetParent(FForm);
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("Percentage = 40"), std::string::npos);
    EXPECT_NE(text.find("Picture.Data"), std::string::npos);
    EXPECT_NE(text.find("Width = 100"), std::string::npos);

    auto again = RoundTrip();
    auto* gauge = dynamic_cast<TKELGauge*>(again->FindComponent("Gauge1"));
    auto* back2 = dynamic_cast<TKELBackground*>(again->FindComponent("Back1"));
    auto* plain2 = dynamic_cast<TKELGauge*>(again->FindComponent("Gauge2"));
    ASSERT_TRUE(gauge && back2 && plain2);
    EXPECT_EQ(gauge->Width(), 100);
    EXPECT_EQ(gauge->Height(), 18);
    EXPECT_EQ(plain2->Width(), 140);
    EXPECT_EQ(plain2->Height(), 36);
    EXPECT_EQ(gauge->Percentage(), 40);
    EXPECT_EQ(gauge->BevelInner()->FrameStyle(), frameRaised);
    EXPECT_EQ(plain2->BevelInner()->FrameStyle(), frameLowered);
    EXPECT_EQ(gauge->Picture()->Width(), 4);
    EXPECT_EQ(gauge->Background(), back2);
    EXPECT_EQ(back2->Clients(), (std::vector<TComponent*>{gauge}));
}

}  // namespace
}  // namespace tamarin::testing

/*
 * Checks a status bar at the foot of a 300 by 200 form, both by the rectangles it reports and by
 * the pixels it paints. The fixture places a new bar for each test; a test then adds panels or
 * changes properties, pumps messages so that the bar is painted, and reads the form through a
 * pixel probe. Panel rectangles are in bar coordinates while the probe works in form pixels, so
 * the pixel checks go through BarPixel or OnForm. The last test writes the form to text and reads
 * it back.
 */
#include "host/core/FormFiles.h"
#include "host/vcl/ControlText.h"
#include "host/stdctrls/StatusBar.h"
#include "tests/support/FormFixture.h"
#include "tests/support/PixelProbe.h"

namespace tamarin::testing {
namespace {

class StatusBarTest : public FormTest {
protected:
    StatusBarTest() : FormTest(300, 200) {}
    TStatusBar* FBar = nullptr;
    void SetUp() override {
        FormTest::SetUp();
        FForm->Show();
        // Of these bounds only the height of 22 lasts: the bar aligns itself to the bottom, which
        // sets its left, top and width.
        FBar = Put<TStatusBar>("StatusBar1", 0, 0, 100, 22);
        FBar->Font()->SetColor(clBlack);
        FBar->Font()->SetHeight(-12);
        Pump();
    }
    // Works on whichever bar FBar points to at that moment. The panel belongs to the bar's
    // collection, and the pointer is returned so that callers can chain further setters.
    TStatusPanel* AddPanel(const std::string& text, int width, TAlignment alignment = taLeftJustify) {
        TStatusPanel* p = FBar->Panels()->Add();
        p->SetText(text);
        p->SetWidth(width);
        p->SetAlignment(alignment);
        return p;
    }
    // Bar coordinates to form pixels.
    std::uint32_t BarPixel(const TPixelProbe& p, int x, int y) { return p.At(FBar->Left() + x, FBar->Top() + y); }
    // The rectangle is taken by value, so the caller's copy stays in bar coordinates. With the bar
    // at 0, 178, Rect(1, 3, 59, 21) becomes Rect(1, 181, 59, 199).
    TRect OnForm(TRect r) {
        OffsetRect(r, FBar->Left(), FBar->Top());
        return r;
    }
};

TEST_F(StatusBarTest, StandsAtTheBottomAcrossTheForm) {
    EXPECT_EQ(FBar->Align(), alBottom);
    EXPECT_EQ(FBar->BoundsRect(), Rect(0, 178, 300, 200));
    FForm->SetBounds(10, 10, 250, 150);
    // The bar must follow the resize at once, with no Pump between: 150 - 22 gives the new top of
    // 128.
    EXPECT_EQ(FBar->BoundsRect(), Rect(0, 128, 250, 150));
}

TEST_F(StatusBarTest, PanelsWithDividersAndTexts) {
    AddPanel("One", 60);
    AddPanel("Two", 80, taRightJustify);
    AddPanel("Three", 50, taCenter);
    Pump();
    // Panels start two pixels below the bar's top, and each begins two pixels after the one
    // before: 0 to 60, 62 to 142, then 144 onwards.
    EXPECT_EQ(FBar->PanelRect(0), Rect(0, 2, 60, 22));
    EXPECT_EQ(FBar->PanelRect(1), Rect(62, 2, 142, 22));
    EXPECT_EQ(FBar->PanelRect(2), Rect(144, 2, 300, 22));  // the last one takes the rest

    TPixelProbe p(FForm);
    // Each panel has a sunken one-pixel edge; the two pixels between are face.
    EXPECT_EQ(BarPixel(p, 0, 10), Rgb(clBtnShadow));
    EXPECT_EQ(BarPixel(p, 30, 2), Rgb(clBtnShadow));
    // Right and bottom are exclusive, so a panel ending at 60 and 22 has its highlight in column
    // 59 and row 21.
    EXPECT_EQ(BarPixel(p, 59, 10), Rgb(clBtnHighlight));
    EXPECT_EQ(BarPixel(p, 30, 21), Rgb(clBtnHighlight));
    EXPECT_EQ(BarPixel(p, 60, 10), Rgb(clBtnFace));
    EXPECT_EQ(BarPixel(p, 61, 10), Rgb(clBtnFace));
    EXPECT_EQ(BarPixel(p, 62, 10), Rgb(clBtnShadow));
    EXPECT_EQ(BarPixel(p, 30, 0), Rgb(clBtnFace));

    const TSize one = MeasureText(FBar->Font(), "One"), two = MeasureText(FBar->Font(), "Two"),
                three = MeasureText(FBar->Font(), "Three");
    // The rectangle shrinks by one pixel on each side to leave out the sunken edge, which would
    // otherwise count as ink because it is not face coloured.
    auto inkIn = [&](int index) {
        TRect r = FBar->PanelRect(index);
        InflateRect(r, -1, -1);
        return p.Ink(OnForm(r), clBtnFace);
    };
    auto ink0 = inkIn(0), ink1 = inkIn(1), ink2 = inkIn(2);
    ASSERT_TRUE(ink0 && ink1 && ink2);
    EXPECT_TRUE(Inside(*ink0, OnForm(Bounds(3, 0, one.cx, 22))));
    // The panel ends at 142, so its inside ends at 141, and the text keeps two more pixels clear
    // of that.
    EXPECT_TRUE(Inside(*ink1, OnForm(Bounds(141 - 2 - two.cx, 0, two.cx, 22))));
    // The text is centred between the inner edges 145 and 299, with one pixel of slack on both
    // sides for rounding. A text 30 wide may lie anywhere from 206 to 238.
    EXPECT_TRUE(Inside(*ink2, OnForm(Bounds((145 + 299 - three.cx) / 2 - 1, 0, three.cx + 2, 22))));
    // Lying inside the box would also hold for a text that was cut short, so the ink must cover
    // more than half of the measured width.
    EXPECT_GT(ink1->Width(), two.cx / 2);

    // A change of a panel repaints the bar.
    FBar->Panels()->Items(0)->SetText("");
    Pump();
    EXPECT_FALSE(TPixelProbe(FForm).Ink(OnForm(Rect(1, 3, 59, 21)), clBtnFace));
}

TEST_F(StatusBarTest, SimplePanelShowsOneTextOverThePanels) {
    AddPanel("Hidden", 200);
    FBar->SetSimpleText("Ready");
    FBar->SetSimplePanel(true);
    Pump();
    // The panel stays in the collection but has no area while the simple text is shown.
    EXPECT_TRUE(IsRectEmpty(FBar->PanelRect(0)));
    TPixelProbe p(FForm);
    EXPECT_EQ(BarPixel(p, 199, 10), Rgb(clBtnFace));  // no divider of the hidden panel
    EXPECT_EQ(BarPixel(p, 299, 10), Rgb(clBtnHighlight));
    const TSize ready = MeasureText(FBar->Font(), "Ready");
    auto ink = p.Ink(OnForm(Rect(1, 3, 299, 21)), clBtnFace);
    ASSERT_TRUE(ink);
    EXPECT_TRUE(Inside(*ink, OnForm(Bounds(3, 0, ready.cx, 22))));
}

TEST_F(StatusBarTest, OwnerDrawnPanelsAreDrawnByTheEvent) {
    AddPanel("", 40);
    TStatusPanel* drawn = AddPanel("", 40);
    drawn->SetStyle(psOwnerDraw);
    std::vector<TRect> rects;
    FBar->OnDrawPanel = [&](TStatusBar* bar, TStatusPanel* panel, const TRect& r) {
        EXPECT_EQ(panel, drawn);
        rects.push_back(r);
        bar->Canvas()->Brush()->SetColor(clRed);
        bar->Canvas()->FillRect(Rect(0, 0, 1000, 1000));  // clipped to the panel
    };
    FBar->Invalidate();
    Pump();
    ASSERT_FALSE(rects.empty());
    // The first panel ends at 40, so the second spans 42 to 300, and the event gets that area
    // without its one-pixel edge. The last call is checked because the bar may paint more than
    // once.
    EXPECT_EQ(rects.back(), Rect(43, 3, 299, 21));
    TPixelProbe p(FForm);
    EXPECT_EQ(BarPixel(p, 100, 10), Rgb(clRed));
    // The oversized red fill must leave both the panel's own edge and the neighbouring panel
    // untouched.
    EXPECT_EQ(BarPixel(p, 42, 10), Rgb(clBtnShadow));
    EXPECT_EQ(BarPixel(p, 20, 10), Rgb(clBtnFace));
}

TEST_F(StatusBarTest, SizeGripOnASizeableFormResizesIt) {
    EXPECT_TRUE(IsRectEmpty(FBar->GripRect()));  // a borderless form has no grip
    FForm->Hide();
    FForm = NewForm(300, 200);
    FForm->SetBorderStyle(bsSizeable);
    FForm->Show();
    // The bar made in SetUp belongs to the hidden form, so FBar has to be pointed at a bar on the
    // new one before AddPanel is used.
    FBar = Put<TStatusBar>("StatusBar2", 0, 0, 100, 22);
    AddPanel("Only", 50);
    Pump();
    const TRect grip = FBar->GripRect();
    const int w = FBar->ClientWidth(), h = FBar->ClientHeight();
    EXPECT_EQ(grip, Rect(w - 16, h - 16, w, h));
    // The last panel takes the rest only as far as the grip, not to the bar's right end.
    EXPECT_EQ(FBar->PanelRect(0).Right, grip.Left);
    TPixelProbe p(FForm);
    // The ridges run across the corner: highlight then two shadow lines.
    EXPECT_EQ(BarPixel(p, w - 1, h - 2), Rgb(clBtnHighlight));
    // Pixels of one ridge share the same x + y. Counted from w + h, -3 is highlight, -4 and -5 are
    // shadow, and -6 is face again.
    EXPECT_EQ(BarPixel(p, w - 1, h - 3), Rgb(clBtnShadow));
    EXPECT_EQ(BarPixel(p, w - 3, h - 2), Rgb(clBtnShadow));
    EXPECT_EQ(BarPixel(p, w - 1, h - 5), Rgb(clBtnFace));

    const int formW = FForm->Width(), formH = FForm->Height();
    Press(FBar, w - 4, h - 4);
    MoveTo(FBar, w - 4 + 30, h - 4 + 20);
    Release(FBar, w - 4 + 30, h - 4 + 20);
    EXPECT_EQ(FForm->Width(), formW + 30);
    EXPECT_EQ(FForm->Height(), formH + 20);
    EXPECT_EQ(FBar->Width(), FForm->ClientWidth());

    FBar->SetSizeGrip(false);
    EXPECT_TRUE(IsRectEmpty(FBar->GripRect()));
}

TEST_F(StatusBarTest, FormFileRoundTripWithPanels) {
    AddPanel("Line 1", 70, taCenter)->SetBevel(pbRaised);
    AddPanel("", 30)->SetStyle(psOwnerDraw);
    FBar->SetSimpleText("Idle");
    FBar->SetSizeGrip(false);
    FForm->Hide();
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("Panels = <"), std::string::npos) << text;
    EXPECT_NE(text.find("Bevel = pbRaised"), std::string::npos) << text;
    EXPECT_EQ(text.find("Align ="), std::string::npos) << text;  // alBottom is the default
    std::unique_ptr<TForm> copy(new TForm(nullptr));
    copy->SetName("Form1");
    ReadComponentTextInto(text, copy.get());
    auto* read = dynamic_cast<TStatusBar*>(copy->FindComponent("StatusBar1"));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->Panels()->Count(), 2);
    EXPECT_EQ(read->Panels()->Items(0)->Text(), "Line 1");
    EXPECT_EQ(read->Panels()->Items(0)->Alignment(), taCenter);
    EXPECT_EQ(read->Panels()->Items(1)->Style(), psOwnerDraw);
    // Align was not in the text, so this value comes from the new bar's own default.
    EXPECT_EQ(read->Align(), alBottom);
    // Equal text also covers the properties not compared one by one, such as the bevel, the widths
    // and the size grip.
    EXPECT_EQ(WriteComponentText(*copy), text);
}

}  // namespace
}  // namespace tamarin::testing

/*
 * Paints a TKELFrame into small memory bitmaps and compares the pixels, the rectangle that Draw
 * leaves over and the reported TotalWidth with values worked out by hand. The basic styles run
 * through one parameterized body, fed by a table whose expected images are drawn as text and
 * decoded with kLegend. Separate tests cover sizes the table does not reach, the pen selected in
 * the DC, change notification, copying between frames and the button rings. Draw and Drawbutton
 * shrink the rectangle they are given, so a rectangle has to be set up afresh for each paint.
 */
#include <gtest/gtest.h>

#include <climits>

#include "host/user/Geometry.h"
#include "render/KELFrame.h"
#include "tests/support/MemoryDC.h"

using namespace tamarin;
using namespace tamarin::testing;
using tamarin::testing::TPaperDC;

namespace {

// White, gray and black are what the classic system colours give.
const std::map<char, COLORREF> kLegend = {
    {'.', TPaperDC::Paper}, {'H', 0xFFFFFF}, {'S', 0x808080}, {'K', 0x000000},
    {'R', 0x0000FF},          {'Y', 0x00FFFF}, {'B', 0xFF0000},
};

// One row of the style table. The fields are filled by position, so a new field or a changed order
// affects every row below. Inside is the rectangle expected after Draw, and TotalWidth the amount
// taken off each side: with width 1, offset 1 and a framed style that is 1 + 1 + 1 = 3, which
// turns 0..8 into 3..5.
struct TFrameCase {
    const char* Name;
    TKELFrameStyle Style;
    int FrameWidth, Offset;
    TColor Highlight;
    TRect Inside;
    int TotalWidth;
    std::vector<std::string> Picture;
};

class FrameStyles : public ::testing::TestWithParam<TFrameCase> {};

}  // namespace

TEST_P(FrameStyles, PaintTheirRingsAndShrinkTheRectangle) {
    const TFrameCase& c = GetParam();
    TKELFrame frame(nullptr);
    frame.SetFrameStyle(c.Style);
    frame.SetFrameWidth(c.FrameWidth);
    frame.SetOffset(c.Offset);
    frame.SetHighlight(c.Highlight);
    // Red occurs in no other setting used by the table, so an R in a picture can only come from
    // the solid colour; the other styles must show none.
    frame.SetSolid(clRed);
    // The number of lines serves as both width and height, so a picture must be square: as many
    // characters in each string as there are strings.
    const int size = int(c.Picture.size());
    TPaperDC paper(size, size);
    TRect r = Rect(0, 0, size, size);
    frame.Draw(paper.Dc, r);
    EXPECT_EQ(paper.Picture(kLegend), c.Picture);
    EXPECT_EQ(r, c.Inside);
    EXPECT_EQ(frame.TotalWidth(), c.TotalWidth);
}

// The Name of a row becomes part of the test name, so it must be unique and made of letters and
// digits. A dot in a picture is a pixel that was never painted, which is how PanelDown shows that
// its inner ring and outer ring leave the last row and column mostly alone.
INSTANTIATE_TEST_SUITE_P(
    Frames, FrameStyles,
    ::testing::Values(
        // The top-left corner of a ring takes the top-left colour, the
        // other three corners the bottom-right colour.
        TFrameCase{"RaisedDefaults", frameRaised, 1, 0, clBtnHighlight, Rect(1, 1, 9, 9), 1,
                   {"HHHHHHHHHS",
                    "H........S",
                    "H........S",
                    "H........S",
                    "H........S",
                    "H........S",
                    "H........S",
                    "H........S",
                    "H........S",
                    "SSSSSSSSSS"}},
        TFrameCase{"Lowered", frameLowered, 1, 0, clBtnHighlight, Rect(1, 1, 7, 7), 1,
                   {"SSSSSSSH",
                    "S......H",
                    "S......H",
                    "S......H",
                    "S......H",
                    "S......H",
                    "S......H",
                    "HHHHHHHH"}},
        TFrameCase{"SolidTwoRings", frameSolid, 2, 0, clBtnHighlight, Rect(2, 2, 6, 6), 2,
                   {"RRRRRRRR",
                    "RRRRRRRR",
                    "RR....RR",
                    "RR....RR",
                    "RR....RR",
                    "RR....RR",
                    "RRRRRRRR",
                    "RRRRRRRR"}},
        TFrameCase{"FramedDownWithGap", frameFramedDown, 1, 1, clBtnHighlight, Rect(3, 3, 5, 5), 3,
                   {"SSSSSSSH",
                    "S......H",
                    "S.HHHS.H",
                    "S.H..S.H",
                    "S.H..S.H",
                    "S.SSSS.H",
                    "S......H",
                    "HHHHHHHH"}},
        // Outer ring highlight and black; the inner ring only its shaded edges.
        TFrameCase{"PanelUp", framePanelUp, 1, 0, clBtnHighlight, Rect(2, 2, 6, 6), 2,
                   {"HHHHHHHK",
                    "H.....SK",
                    "H.....SK",
                    "H.....SK",
                    "H.....SK",
                    "H.....SK",
                    "HSSSSSSK",
                    "KKKKKKKK"}},
        TFrameCase{"PanelDown", framePanelDown, 1, 0, clBtnHighlight, Rect(2, 2, 6, 6), 2,
                   {"SSSSSSS.",
                    "SKKKKKH.",
                    "SK....H.",
                    "SK....H.",
                    "SK....H.",
                    "SK....H.",
                    "SHHHHHH.",
                    "S......."}},
        TFrameCase{"LightBordered", frameLightBordered, 1, 0, clBtnHighlight, Rect(2, 2, 6, 6), 2,
                   {".......S",
                    ".HHHHHHS",
                    ".H....HS",
                    ".H....HS",
                    ".H....HS",
                    ".H....HS",
                    ".HHHHHHS",
                    "SSSSSSSS"}},
        // clNone edges stay unpainted while the rectangle still shrinks.
        TFrameCase{"RaisedWithoutHighlight", frameRaised, 1, 0, clNone, Rect(1, 1, 7, 7), 1,
                   {".......S",
                    ".......S",
                    ".......S",
                    ".......S",
                    ".......S",
                    ".......S",
                    ".......S",
                    "SSSSSSSS"}},
        TFrameCase{"None", frameNone, 3, 2, clBtnHighlight, Rect(0, 0, 4, 4), 0,
                   {"....",
                    "....",
                    "....",
                    "...."}}),
    [](const ::testing::TestParamInfo<TFrameCase>& info) { return std::string(info.param.Name); });

// Both bevels count towards the total: 2 + 3 + 2 = 7 on each side, so 40 x 20 leaves columns 7 to
// 32 and rows 7 to 12.
TEST(Frame, FramedUpLeavesTheGapBetweenItsBevels) {
    TKELFrame frame(nullptr);
    frame.SetFrameStyle(frameFramedUp);
    frame.SetFrameWidth(2);
    frame.SetOffset(3);
    EXPECT_EQ(frame.TotalWidth(), 7);
    TPaperDC paper(40, 20);
    TRect r = Rect(0, 0, 40, 20);
    frame.Draw(paper.Dc, r);
    EXPECT_EQ(r, Rect(7, 7, 33, 13));
    // Along row 10: two raised rings, three pixels of gap, two sunken rings.
    const COLORREF white = 0xFFFFFF, gray = 0x808080, paperColor = TPaperDC::Paper;
    // Row 10 lies inside the remaining rectangle's rows, so it crosses vertical edges only. The
    // right half mirrors the left at 39 - x with the two colours exchanged: x = 5 is shadow, x =
    // 34 highlight.
    const std::vector<std::pair<int, COLORREF>> row10 = {
        {0, white},       {1, white},       {2, paperColor}, {4, paperColor}, {5, gray},
        {6, gray},        {7, paperColor},  {32, paperColor}, {33, white},    {34, white},
        {35, paperColor}, {37, paperColor}, {38, gray},       {39, gray}};
    for (auto [x, color] : row10) EXPECT_EQ(paper.Px(x, 10), color) << "x = " << x;
    // The inner bevel's top row is shadow, its bottom row highlight.
    EXPECT_EQ(paper.Px(20, 5), gray);
    // Row 14 is the mirror of row 5, as 19 - 5 = 14.
    EXPECT_EQ(paper.Px(20, 14), white);
    EXPECT_EQ(paper.Px(20, 7), paperColor);
}

TEST(Frame, WidthsBeyondTheRectanglePaintLikeTheWidthThatFillsIt) {
    // Rings past the middle still paint lines across the rectangle (their
    // edges have crossed); from the ring beyond both sides on, nothing shows.
    // Widths a form file may give draw as fast as those.
    for (TKELFrameStyle style : {frameRaised, frameFramedDown, framePanelUp}) {
        TKELFrame fills(nullptr), huge(nullptr);
        for (TKELFrame* f : {&fills, &huge}) {
            f->SetFrameStyle(style);
            f->SetOffset(3);
        }
        // 40 is the longer side of the bitmap, so the rings run from one side right across to the
        // other.
        fills.SetFrameWidth(40);
        huge.SetFrameWidth(INT_MAX);
        TPaperDC expected(40, 20), got(40, 20);
        // Each frame gets its own copy, because Draw changes the rectangle it receives.
        TRect r = Rect(0, 0, 40, 20), hugeRect = r;
        fills.Draw(expected.Dc, r);
        huge.Draw(got.Dc, hugeRect);
        EXPECT_EQ(got.Pixels(), expected.Pixels()) << int(style);
        // The width is held in the window layer's range; the rectangle
        // shrinks by the whole of it.
        EXPECT_EQ(huge.FrameWidth(), kMaxCoord);
        // A lower bound rather than an equality, because the styles add up differently: raised
        // counts the width once, panel-up twice, and framed-down twice plus the offset.
        EXPECT_GE(huge.TotalWidth(), kMaxCoord);
        EXPECT_EQ(hugeRect.Left, huge.TotalWidth());
        // The result is not clamped: Right goes far below zero and ends up left of Left, so
        // callers can get an inverted rectangle back.
        EXPECT_EQ(hugeRect.Right, 40 - huge.TotalWidth());
    }
}

TEST(Frame, DrawPutsThePreviousPenBack) {
    TPaperDC paper(10, 10);
    HPEN mine = CreatePen(PS_SOLID, 1, 0x00FF00);
    SelectObject(paper.Dc, mine);
    TKELFrame frame(nullptr);
    TRect r = Rect(0, 0, 10, 10);
    frame.Draw(paper.Dc, r);
    EXPECT_EQ(GetCurrentObject(paper.Dc, OBJ_PEN), HGDIOBJ(mine));
    // GDI does not delete a pen properly while it is selected in a DC, so a stock pen takes its
    // place first.
    SelectObject(paper.Dc, GetStockObject(BLACK_PEN));
    DeleteObject(mine);
}

TEST(Frame, AcceptedSettersNotifyOnceAndIgnoredOnesNotAtAll) {
    TKELFrame frame(nullptr);
    EXPECT_TRUE(bool(frame.OnChange));  // repaints its owner by default
    int changes = 0;
    frame.OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, &frame);
        ++changes;
    };

    // Rejected values are dropped, not clamped, and the earlier ones stay. The limits differ: a
    // width must be at least 1, while an offset of 0 is accepted further down.
    frame.SetFrameWidth(0);
    frame.SetOffset(-1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(frame.FrameWidth(), 1);
    EXPECT_EQ(frame.Offset(), 0);

    // No setter compares with the old value: the same value notifies too.
    frame.SetFrameStyle(frameRaised);
    frame.SetHighlight(clBtnHighlight);
    frame.SetShadow(clRed);
    frame.SetSolid(clBlue);
    frame.SetOffset(0);
    frame.SetFrameWidth(4);
    EXPECT_EQ(changes, 6);
    EXPECT_EQ(frame.TotalWidth(), 4);
    frame.SetFrameStyle(framePanelDown);
    // A panel style draws two rings for the one width, so the same setting of 4 now gives 4 + 4 =
    // 8.
    EXPECT_EQ(frame.TotalWidth(), 8);
}

// The colours differ from one another, as do the two numbers, so a copy that mixed up two fields
// would be noticed.
TEST(Frame, AssignCopiesEverySettingAndNotifiesOnce) {
    TKELFrame source(nullptr);
    source.SetFrameStyle(frameFramedDown);
    source.SetHighlight(clYellow);
    source.SetShadow(clNavy);
    source.SetOffset(5);
    source.SetSolid(clLime);
    source.SetFrameWidth(3);

    TKELFrame frame(nullptr);
    int changes = 0;
    // The handler sits on the receiving frame, so the setter calls on the source are not counted.
    frame.OnChange = [&](TObject*) { ++changes; };
    frame.Assign(&source);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(frame.FrameStyle(), frameFramedDown);
    EXPECT_EQ(frame.Highlight(), clYellow);
    EXPECT_EQ(frame.Shadow(), clNavy);
    EXPECT_EQ(frame.Offset(), 5);
    EXPECT_EQ(frame.Solid(), clLime);
    EXPECT_EQ(frame.FrameWidth(), 3);
    // The total follows from the copied values: 3 + 5 + 3 = 11.
    EXPECT_EQ(frame.TotalWidth(), 11);

    TPen pen;
    // A source of an unrelated class is refused with an exception instead of being ignored.
    EXPECT_THROW(frame.Assign(&pen), EConvertError);
}

TEST(Frame, DrawbuttonPaintsTheFixedButtonRings) {
    TKELFrame frame(nullptr);
    // Yellow and blue set the configurable edges apart from the fixed white and black ones.
    // Raised, the outer ring is white and black and the inner one highlight and shadow; pressed,
    // the outer ring is shadow and highlight and the inner one black and white.
    frame.SetHighlight(clYellow);
    frame.SetShadow(clBlue);
    frame.SetFrameStyle(frameNone);  // the style plays no part
    for (bool down : {false, true}) {
        TPaperDC paper(8, 8);
        TCanvas canvas;
        canvas.SetHandle(paper.Dc);
        TRect r = Rect(0, 0, 8, 8);
        frame.Drawbutton(&canvas, r, down);
        // Two rings of one pixel each, in either state: 0 + 2 = 2 and 8 - 2 = 6.
        EXPECT_EQ(r, Rect(2, 2, 6, 6));
        // The canvas is detached before the bitmap is read. The pen colour checked at the end is
        // still available, since it is asked of the canvas and not of the DC.
        canvas.SetHandle(nullptr);
        std::vector<std::string> expected =
            down ? std::vector<std::string>{"BBBBBBBY", "BKKKKKHY", "BK....HY", "BK....HY",
                                            "BK....HY", "BK....HY", "BHHHHHHY", "YYYYYYYY"}
                 : std::vector<std::string>{"HHHHHHHK", "HYYYYYBK", "HY....BK", "HY....BK",
                                            "HY....BK", "HY....BK", "HBBBBBBK", "KKKKKKKK"};
        EXPECT_EQ(paper.Picture(kLegend), expected) << (down ? "down" : "up");
        // The canvas pen keeps the last colour set.
        EXPECT_EQ(canvas.Pen()->Color(), down ? clWhite : clBlue);
    }
}

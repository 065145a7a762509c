/*
 * Drives a header bar with resizable sections, and a list box that splits its lines into that
 * header's columns, through simulated mouse input. Results are read back as section widths, event
 * lines collected in FLog, screen pixels and form file text. Each of the two fixtures builds a
 * control with known section widths, so the expected pixel positions follow from simple sums.
 * Tests that look at pixels or the cursor call ShowForm first, because there is nothing painted to
 * probe before that. The last test needs no form and compares published property names with fixed
 * lists.
 */
#include <climits>

#include "controls/KELTHeaderList.h"
#include "controls/KELTMultiCtrls.h"
#include "host/core/FormFiles.h"
#include "tests/controls/ControlsFixture.h"

namespace tamarin::testing {
namespace {

// A title with its stored width, comparable as a whole so that one EXPECT_EQ can check a complete
// list. The stored width is not always the width on screen: Three is stored as 50 but fills 160
// pixels as the last section.
struct Section {
    std::string title;
    int width;
    bool operator==(const Section&) const = default;
};

// Reads the stored widths through SectionList rather than GetWidth, so the last section comes back
// with the width it was given and not with what is left of the bar.
std::vector<Section> SectionsOf(const TKELHeader& h) {
    std::vector<Section> out;
    for (int i = 0; i < h.SectionList()->Count(); ++i)
        out.push_back({h.SectionList()->Section(i).Title, h.SectionList()->Section(i).Width});
    return out;
}

// Replaces all the sections. The width has to be set after Add, because adding a title gives the
// new section a width of its own; Count() - 1 is the index of the section just added.
void SetSections(TKELHeader* h, const std::vector<Section>& sections) {
    h->Sections()->Clear();
    for (const Section& s : sections) {
        h->Sections()->Add(s.title);
        h->SetWidth(h->Sections()->Count() - 1, s.width);
    }
}

// The width a new section gets for its title: the title's width in the
// header's font plus 8.
int TitleWidth(TKELHeader* h, const std::string& title) {
    // One pixel is enough, since the bitmap is needed for its canvas and not for drawing. The font
    // must be assigned before measuring, or the result would be in the canvas's own font and not
    // match the header.
    TBitmap scratch(1, 1);
    scratch.Canvas()->Font()->Assign(h->Font());
    return scratch.Canvas()->TextWidth(title) + 8;
}

// Counts the calls to Modified, so a test can tell whether a resize was reported to the designer
// as a change of the form.
class RecordingDesigner : public TFormDesigner {
public:
    int Changes = 0;
    void Modified() override { ++Changes; }
};

// A header 302 pixels wide with its one-pixel border, so 300 of client
// width, with the sections One (60), Two (80) and Three (50).
class HeaderTest : public ControlsTest {
protected:
    TKELHeader* FHeader = nullptr;
    void SetUp() override {
        ControlsTest::SetUp();
        FForm->SetBounds(10, 10, 400, 200);
        FHeader = Put<TKELHeader>("Header1", 10, 10, 302, 25);
        SetSections(FHeader, {{"One", 60}, {"Two", 80}, {"Three", 50}});
        // Both handlers log the event, the section and the width, as in "Sizing 0 90". A wrong
        // sender changes the text to "(other)", so comparing the log strings checks the sender as
        // well.
        FHeader->OnSizing = [this](TObject* sender, int section, int width) {
            FLog.push_back((sender == FHeader ? "Sizing " : "Sizing(other) ") + std::to_string(section) + " " +
                           std::to_string(width));
        };
        FHeader->OnSized = [this](TObject* sender, int section, int width) {
            FLog.push_back((sender == FHeader ? "Sized " : "Sized(other) ") + std::to_string(section) + " " +
                           std::to_string(width));
        };
    }
    // A pixel of the header in its client coordinates (inside the border).
    TColor ClientPixel(int x, int y) const { return PixelAt(FHeader, x + 1, y + 1); }
    // The mouse move is what makes the header choose a cursor, so this moves first and then
    // returns the resource id of the cursor now set. Row 12 is about the middle of the bar.
    UINT CursorAt(int x) {
        MoveTo(FHeader, x, 12);
        return CursorId(GetCursor());
    }
    // A complete drag with a button of choice: move, press, move, release. It goes to the start
    // point first, so the header can pick the section to resize before the button goes down. The
    // injected events take screen points, which At works out.
    void Drag(int from, int to, TInputButton button = TInputButton::Left) {
        MoveTo(FHeader, from, 12);
        TPoint p = At(FHeader, from, 12);
        InjectMouseDown(button, p.x, p.y);
        // Lets the press be handled before the mouse moves on; the header takes its offset from
        // the border at the press.
        Pump();
        MoveTo(FHeader, to, 12);
        p = At(FHeader, to, 12);
        InjectMouseUp(button, p.x, p.y);
        Pump();
    }
};

// The last section takes what the others leave, 300 - 60 - 80 = 160, whatever width is stored for
// it. An index outside the list, such as 3 or -1, gives 0 and does not throw.
TEST_F(HeaderTest, SectionsSitSideBySideAndTheLastFillsTheBar) {
    ShowForm();
    ASSERT_EQ(FHeader->ClientWidth(), 300);
    EXPECT_EQ(FHeader->GetWidth(0), 60);
    EXPECT_EQ(FHeader->GetWidth(1), 80);
    EXPECT_EQ(FHeader->GetWidth(2), 160);
    EXPECT_EQ(FHeader->GetWidth(3), 0);
    EXPECT_EQ(FHeader->GetWidth(-1), 0);

    // Each section has a raised inner edge: light on its left, shadow on its right.
    const struct {
        int x;
        TColor colour;
    } edges[] = {{0, clBtnHighlight}, {59, clBtnShadow}, {60, clBtnHighlight}, {139, clBtnShadow},
                 {140, clBtnHighlight}, {299, clBtnShadow}, {30, clBtnFace}, {200, clBtnFace}};
    // A section from a to b owns the pixels a to b - 1. One therefore ends in shadow at 59 and Two
    // starts with light at 60, while 30 and 200 lie inside sections and show the plain face.
    for (const auto& e : edges) EXPECT_EQ(ClientPixel(e.x, 20), RGBOf(e.colour)) << "x = " << e.x;
    // The client area is 25 - 2 = 23 rows high, so row 0 is the top edge and row 22 the bottom
    // one.
    EXPECT_EQ(ClientPixel(100, 0), RGBOf(clBtnHighlight));
    EXPECT_EQ(ClientPixel(100, 22), RGBOf(clBtnShadow));

    // Each title is centred in its own section.
    const struct {
        int left, right;
    } spans[] = {{0, 60}, {60, 140}, {140, 300}};
    for (const auto& s : spans) {
        TPixelProbe probe(FForm);
        // The probe works in form coordinates, so the header's position and its one-pixel border
        // are added. For the first section this gives 10 + 1 + 0 = 11 and 10 + 1 + 60 = 71.
        const int x0 = FHeader->Left() + 1 + s.left, x1 = FHeader->Left() + 1 + s.right;
        auto ink = probe.InkOf({x0 + 1, FHeader->Top() + 2, x1 - 1, FHeader->Top() + 23}, clBlack);
        ASSERT_TRUE(ink) << s.left;
        // The centres are compared with a tolerance of two pixels, because the ink is the box of
        // the glyphs and not of the measured text, and because halves get rounded.
        EXPECT_NEAR((ink->Left + ink->Right) / 2.0, (x0 + x1) / 2.0, 2.0) << s.left;
    }
}

// Without sections the bar is painted as if one untitled section ran from 0 to 299. GetWidth(0)
// still gives 0, since that section is not in the list.
TEST_F(HeaderTest, AnEmptyHeaderShowsOneEmptySection) {
    FHeader->Sections()->Clear();
    ShowForm();  // painting an empty header used to loop for ever
    EXPECT_EQ(ClientPixel(0, 12), RGBOf(clBtnHighlight));
    EXPECT_EQ(ClientPixel(299, 12), RGBOf(clBtnShadow));
    EXPECT_EQ(ClientPixel(150, 0), RGBOf(clBtnHighlight));
    TPixelProbe probe(FForm);
    EXPECT_FALSE(probe.InkOf({FHeader->Left() + 2, FHeader->Top() + 2, FHeader->Left() + 300, FHeader->Top() + 23},
                             clBlack));
    EXPECT_EQ(FHeader->GetWidth(0), 0);
}

// A border that counts as b catches the mouse from b - 5 to b + 1, which is 57 to 63 for the first
// and 137 to 143 for the second. The last section has no border to drag, as its width follows from
// the others, so 296 and 298 near the right end keep the arrow.
TEST_F(HeaderTest, TheSizingCursorShowsFromFiveLeftToOneRightOfABorder) {
    ShowForm();
    // The first border counts as x = 62 (2 + 60), the second as 142.
    const struct {
        int x;
        int section;  // -1: the arrow
    } spots[] = {{56, -1}, {57, 0}, {60, 0}, {63, 0}, {64, -1}, {100, -1}, {137, 1}, {143, 1},
                 {144, -1}, {296, -1}, {298, -1}};
    for (const auto& s : spots) {
        const UINT cursor = CursorAt(s.x);
        EXPECT_EQ(cursor, UINT(s.section < 0 ? IDC_ARROW : IDC_SIZEWE)) << "x = " << s.x;
        // Read after CursorAt on purpose: the move made there is what updates ResizeSection, with
        // -1 standing for no border under the mouse.
        EXPECT_EQ(FHeader->ResizeSection(), s.section) << "x = " << s.x;
    }

    // The same spot gave the sizing cursor for x = 60 above, so the arrow here comes from the
    // switch alone.
    FHeader->SetAllowResize(false);
    EXPECT_EQ(CursorAt(60), UINT(IDC_ARROW));
    EXPECT_FALSE(FHeader->Resizing());
}

// The header keeps the distance between border and mouse from the press: 60 - 61 = -1. With the
// mouse at 91 the border lands at 91 - 1 = 90, which is also the new width.
TEST_F(HeaderTest, DraggingABorderResizesWithOnSizingAndOnSized) {
    ShowForm();
    // Pressed one pixel left of the border: the border stays one pixel right of the mouse.
    MoveTo(FHeader, 61, 12);
    ASSERT_EQ(CursorId(GetCursor()), UINT(IDC_SIZEWE));
    Press(FHeader, 61, 12);
    // Capture lets the header follow the mouse even when it leaves the bar; the release has to
    // give it back, which is checked below.
    EXPECT_EQ(GetCaptureControl(), FHeader);
    MoveTo(FHeader, 91, 12);
    EXPECT_EQ(CursorId(GetCursor()), UINT(IDC_SIZEWE));
    EXPECT_EQ(FHeader->GetWidth(0), 90);
    EXPECT_EQ(ClientPixel(89, 20), RGBOf(clBtnShadow));
    EXPECT_EQ(ClientPixel(90, 20), RGBOf(clBtnHighlight));
    Release(FHeader, 91, 12);
    EXPECT_EQ(GetCaptureControl(), nullptr);
    // One move with the button down gives one Sizing line. The release at the same place adds no
    // further Sizing, just Sized with the final width.
    EXPECT_EQ(FLog, (Strings{"Sizing 0 90", "Sized 0 90"}));
    // Two keeps its 80 pixels and moves right; the last section pays for the growth and drops from
    // 160 to 130.
    EXPECT_EQ(FHeader->GetWidth(2), 300 - 90 - 80);
    // No longer resizing: moving on changes nothing.
    MoveTo(FHeader, 200, 12);
    EXPECT_EQ(FHeader->GetWidth(0), 90);
}

TEST_F(HeaderTest, DraggingFarLeftNeverGivesANegativeWidth) {
    // The mouse stops at 2 for the first section and at the left edge + 2
    // for the others; the width keeps the offset the press had from the border.
    const struct {
        int press, section, width;
    } cases[] = {
        {57, 0, 5},   // offset 3: 2 + 3
        {62, 0, 0},   // offset -2: 2 - 2
        {63, 0, 0},   // offset -3 would give -1
        {141, 1, 3},  // offset -1: 4 - 1
    };
    ShowForm();
    // In the last case Two starts at 62 as the header counts, so the mouse stops at 62 + 2 = 64.
    // The offset is 140 - 141 = -1, the border lands at 63, and the width is 63 - 60 = 3.
    for (const auto& c : cases) {
        // The drag of the case before has changed the widths, so each case starts from the same
        // ones again.
        SetSections(FHeader, {{"One", 60}, {"Two", 80}, {"Three", 50}});
        // Cleared after the sections are set, so that back() below is an event of this drag and
        // not of an earlier case.
        FLog.clear();
        // The target is left of the header itself; the capture taken at the press is what still
        // brings the move to it.
        Drag(c.press, -40);
        EXPECT_EQ(FHeader->GetWidth(c.section), c.width) << "press at " << c.press;
        EXPECT_EQ(FLog.back(), "Sized " + std::to_string(c.section) + " " + std::to_string(c.width));
    }
}

// The mouse is held at the client width less 2, here 300 - 2 = 298. The sections to the right do
// not limit the drag: the first grows to 296 although Two still has its 80.
TEST_F(HeaderTest, DraggingRightStopsTwoPixelsShortOfTheEnd) {
    ShowForm();
    Drag(62, 500);  // offset -2: the border at the mouse, clamped to 298
    EXPECT_EQ(FHeader->GetWidth(0), 298 - 2);
    EXPECT_EQ(FHeader->GetWidth(2), 300 - 296 - 80 < 0 ? 300 - 296 - 80 : 300 - 296 - 80);
}

// x = 100 is inside Two and well away from the borders counted at 62 and 142, so the press starts
// no resize. The stored widths stay as SetUp made them, including the 50 of the last section.
TEST_F(HeaderTest, AClickOnASectionResizesNothing) {
    ShowForm();
    MoveTo(FHeader, 100, 12);
    ClickAt(FHeader, 100, 12);
    EXPECT_TRUE(FLog.empty());
    EXPECT_EQ(GetCaptureControl(), nullptr);
    EXPECT_EQ(SectionsOf(*FHeader), (std::vector<Section>{{"One", 60}, {"Two", 80}, {"Three", 50}}));
}

// At run time the right button leaves the widths alone. With the form in design mode the same drag
// works: the offset is 60 - 61 = -1, so 81 gives a width of 80.
TEST_F(HeaderTest, TheRightButtonResizesOnlyInDesignModeAndMarksTheFormModified) {
    RecordingDesigner designer;
    ShowForm();
    Drag(61, 81, TInputButton::Right);
    EXPECT_EQ(FHeader->GetWidth(0), 60);
    EXPECT_EQ(designer.Changes, 0);

    FForm->SetDesigner(&designer);
    FForm->SetDesigning(true);
    FHeader->SetAllowResize(false);  // the designer resizes regardless
    FLog.clear();
    Drag(61, 81, TInputButton::Right);
    EXPECT_EQ(FHeader->GetWidth(0), 80);
    EXPECT_EQ(FLog.back(), "Sized 0 80");
    // The whole drag, with its move and its release, counts as one change of the form.
    EXPECT_EQ(designer.Changes, 1);
    // The designer is a local of this test while the form lives on until TearDown, so the form
    // must let go of it before the test returns.
    FForm->SetDesigner(nullptr);
}

// Sections of the old and the new list are matched by title and in order. Dropping B keeps both
// other widths, and a new X in between is measured without disturbing C. When C and A change
// places, just one of them can keep its order: A stays at 100 and C is measured afresh.
TEST_F(HeaderTest, AssigningKeepsTheWidthsOfSectionsThatSurviveInOrder) {
    const struct {
        Strings assigned;
        std::vector<Section> expected;  // width -1: the title's own width
    } cases[] = {
        {{"A", "C"}, {{"A", 100}, {"C", 70}}},
        {{"C", "A"}, {{"C", -1}, {"A", 100}}},
        {{"A", "X", "C"}, {{"A", 100}, {"X", -1}, {"C", 70}}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        SetSections(FHeader, {{"A", 100}, {"B", 50}, {"C", 70}});
        TStringList source;
        for (const std::string& s : c.assigned) source.Add(s);
        FHeader->SetSections(&source);
        // The table is const and its -1 entries depend on the header's font, so they are filled in
        // on a copy once the header exists.
        std::vector<Section> expected = c.expected;
        for (Section& s : expected)
            if (s.width < 0) s.width = TitleWidth(FHeader, s.title);
        EXPECT_EQ(SectionsOf(*FHeader), expected) << ::testing::PrintToString(c.assigned);
    }
}

// Put replaces a title, measures the section again and keeps the object attached to it. Insert
// measures too, and deleting the inserted section brings One back to index 0 with its width of 60.
TEST_F(HeaderTest, EditingSectionsMeasuresTitlesAndChecksIndexes) {
    TObject marker;
    FHeader->Sections()->PutObject(1, &marker);
    FHeader->Sections()->Put(1, "A much longer title");
    EXPECT_EQ(FHeader->SectionList()->Section(1).Width, TitleWidth(FHeader, "A much longer title"));
    EXPECT_EQ(FHeader->Sections()->Objects(1), &marker);
    FHeader->Sections()->Insert(0, "Zero");
    EXPECT_EQ(FHeader->SectionList()->Section(0).Width, TitleWidth(FHeader, "Zero"));
    FHeader->Sections()->Delete(0);
    EXPECT_EQ(FHeader->Sections()->Get(0), "One");

    FHeader->SetWidth(-1, 10);  // ignored
    EXPECT_EQ(SectionsOf(*FHeader)[0].width, 60);
    // The two ends differ: -1 is ignored, but 3 is one past the last of the three sections and
    // throws.
    EXPECT_THROW(FHeader->SetWidth(3, 10), EStringListError);
    // A list created on its own has no header whose font could measure the title, so it falls back
    // to the fixed default width.
    TKELHeaderStrings loose;
    loose.Add("Alone");
    EXPECT_EQ(loose.Section(0).Width, TKELHeaderStrings::DefaultWidth);
}

// A section is written as one string made of a zero character, the width, another zero character
// and the title, as in #0'120'#0'Name'. The strings go out as Sections and not also as Strings, so
// titles are not stored twice.
TEST_F(HeaderTest, SectionsGoThroughTheFormFileWithTheirWidths) {
    SetSections(FHeader, {{"Name", 120}, {"Size", 60}});
    // The fixture's handlers are bare lambdas without a handler name that a form file could refer
    // to, so they are taken off before writing.
    FHeader->OnSizing = nullptr;
    FHeader->OnSized = nullptr;
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("Sections.Sections = (\n      #0'120'#0'Name'\n      #0'60'#0'Size')"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("Sections.Strings"), std::string::npos);

    // An empty list writes no entry at all rather than an empty one.
    FHeader->Sections()->Clear();
    EXPECT_EQ(WriteComponentText(*FForm).find("Sections.Sections"), std::string::npos);

    // The text already holds the old name. Both forms belong to FApp, and two components of one
    // owner cannot share a name, so the original gives its name up before the copy is read.
    FForm->SetName("Original");
    std::unique_ptr<TComponent> copy(ReadComponentText(text, FApp.get()));
    auto* header = dynamic_cast<TKELHeader*>(copy->FindComponent("Header1"));
    ASSERT_TRUE(header);
    EXPECT_EQ(SectionsOf(*header), (std::vector<Section>{{"Name", 120}, {"Size", 60}}));
}

// A string without the zero characters is a plain title and gets 75. So does a width that is no
// number or does not fit an int, such as 99999999999. A negative number is a valid int and is
// kept, and a width without a title after it leaves the title empty.
TEST_F(HeaderTest, ReadingSectionsAcceptsPlainTitlesAndBadWidths) {
    const struct {
        const char* value;
        std::vector<Section> expected;
    } cases[] = {
        {"Sections.Sections = ('Plain' #0'40'#0'Forty')", {{"Plain", 75}, {"Forty", 40}}},
        {"Sections.Sections = (#0'wide'#0'Bad' #0'99999999999'#0'Huge' #0'-5'#0'Neg')",
         {{"Bad", 75}, {"Huge", 75}, {"Neg", -5}}},
        {"Sections.Sections = (#0'30')", {{"", 30}}},
        {"Sections.Strings = ('A' 'B')", {{"A", 75}, {"B", 75}}},
    };
    for (const auto& c : cases) {
        const std::string text = std::string("object Form2: TForm\n  object H: TKELHeader\n    ") + c.value +
                                 "\n  end\nend\n";
        // The form is freed at the end of each round, which makes the name Form2 available to the
        // next one.
        std::unique_ptr<TComponent> form(ReadComponentText(text, FApp.get()));
        auto* header = dynamic_cast<TKELHeader*>(form->FindComponent("H"));
        ASSERT_TRUE(header) << c.value;
        std::vector<Section> expected = c.expected;
        // A plain line read through the list's Add is measured in the header's font.
        if (std::string(c.value).starts_with("Sections.Strings"))
            for (Section& s : expected) s.width = TitleWidth(header, s.title);
        EXPECT_EQ(SectionsOf(*header), expected) << c.value;
    }
}

// The first two widths add up to 4294967294, more than an int can hold. The last section would get
// 300 - 4294967294 = -4294966994, which is below INT_MIN and is therefore clamped to it.
TEST_F(HeaderTest, HugeWidthsNeitherOverflowPaintingNorTheLastWidth) {
    SetSections(FHeader, {{"A", INT_MAX}, {"B", INT_MAX}, {"C", 10}});
    ShowForm();
    EXPECT_EQ(FHeader->GetWidth(2), INT_MIN);  // what the others leave, clamped
    // The first section runs far past the bar, yet its shadow edge is still painted on the last
    // visible column.
    EXPECT_EQ(ClientPixel(299, 12), RGBOf(clBtnShadow));
    // With borders this far out, none may turn up by wrap-around in the visible part of the bar.
    EXPECT_EQ(CursorAt(150), UINT(IDC_ARROW));
}

// ---- the header list ---------------------------------------------------------

// A header list whose header has the sections First (60) and Second (the rest).
class HeaderListTest : public ControlsTest {
protected:
    TKELHeaderList* FList = nullptr;
    // The titles are handed over in a local list that is gone after SetUp, so the control has to
    // keep copies of them.
    void SetUp() override {
        ControlsTest::SetUp();
        FList = Put<TKELHeaderList>("List1", 10, 10, 250, 150);
        TStringList sections;
        sections.Add("First");
        sections.Add("Second");
        FList->SetHeaderSections(&sections);
        // Set after the sections are assigned, because assigning gives new titles a measured width
        // and would replace the 60.
        FList->Header()->SetWidth(0, 60);
    }
    // The box of the black ink in row `row` of the list box between the
    // list box's client x0 and x1, inside the line's focus rectangle.
    std::optional<TRect> InkInRow(int row, int x0, int x1) const {
        TListBox* box = FList->ListBox();
        const int h = box->ItemHeight();
        // Takes the row's corner in form coordinates. The row is simply multiplied by the item
        // height, so this holds as long as the list box is not scrolled.
        const int left = FList->Left() + box->Left(), top = FList->Top() + box->Top() + row * h;
        x0 = std::max(x0, 1);
        x1 = std::min(x1, box->ClientWidth() - 1);
        TPixelProbe probe(FForm);
        auto ink = probe.InkOf({left + x0, top + 1, left + x1, top + h - 1}, clBlack);
        // Moves the result back so that it is relative to the row's own corner. Ink from different
        // rows can then be compared directly, as the tests do with rows 0 and 2.
        if (ink) OffsetRect(*ink, -left, -top);
        return ink;
    }
};

// The bevel takes 3 pixels on each side, leaving 250 - 6 = 244 for the header. The list box is one
// pixel further in at the left, right and bottom. Hiding the header gives it those pixels back,
// but its top stays at 28.
TEST_F(HeaderListTest, TheHeaderSitsOverTheListInsideTheBevel) {
    ShowForm();
    EXPECT_EQ(FList->Header()->BoundsRect(), (TRect{3, 3, 3 + 244, 28}));
    EXPECT_EQ(FList->ListBox()->BoundsRect(), (TRect{4, 28, 4 + 242, 150 - 4}));
    FList->SetHeaderVisible(false);
    Pump();
    EXPECT_EQ(FList->ListBox()->BoundsRect(), (TRect{3, 28, 3 + 244, 150 - 3}));
}

TEST_F(HeaderListTest, LinesSplitIntoTheHeadersColumns) {
    // Longer than 255 characters, so that a field beyond that length has to pass through splitting
    // and drawing.
    const std::string longField(270, 'i');
    FList->Items()->Add("a;b;c");
    FList->Items()->Add("x");
    FList->Items()->Add("a;b");
    FList->Items()->Add(longField + ";M");
    // A line of blanks must leave no ink in any column; it is row 4 below.
    FList->Items()->Add("   ");
    ShowForm();
    // Columns: 0 to 60, then 60 to the end of the list box.
    const int end = FList->ListBox()->ClientWidth();
    auto first = InkInRow(0, 0, 60), second = InkInRow(0, 60, end);
    ASSERT_TRUE(first && second);
    EXPECT_GE(first->Left, 2);
    // A field starts at least two pixels inside its column: 60 + 2 = 62 here, as 0 + 2 = 2 for the
    // first.
    EXPECT_GE(second->Left, 62);
    // Only the fields of the two sections are drawn: row 0 shows what a;b shows.
    EXPECT_EQ(second, InkInRow(2, 60, end));
    EXPECT_EQ(first, InkInRow(2, 0, 60));
    // x fills the first column only.
    EXPECT_TRUE(InkInRow(1, 0, 60));
    EXPECT_FALSE(InkInRow(1, 60, end));
    // A line longer than 255 characters splits like any other: its first
    // field is clipped to the first column and M shows in the second.
    EXPECT_TRUE(InkInRow(3, 0, 60));
    auto m = InkInRow(3, 60, end);
    ASSERT_TRUE(m);
    // M must start close to the column's left edge at 60. If the long first field pushed it along,
    // it would lie far beyond 75.
    EXPECT_LT(m->Left, 75);
    EXPECT_FALSE(InkInRow(4, 0, end));
}

// Pressed at 61, the border keeps an offset of -1, so releasing at 121 gives a width of 120. The
// text b leaves the stretch from 60 to 120 and is drawn beyond it. The event's sender is the inner
// header and not the list.
TEST_F(HeaderListTest, ResizingAColumnMovesTheFieldsAndTellsOnHeaderSized) {
    FList->Items()->Add("a;b");
    FList->OnHeaderSized = [this](TObject* sender, int section, int width) {
        FLog.push_back(std::string(sender == FList->Header() ? "Header" : "?") + " " + std::to_string(section) +
                       " " + std::to_string(width));
    };
    ShowForm();
    const int end = FList->ListBox()->ClientWidth();
    ASSERT_TRUE(InkInRow(0, 60, end));
    TKELHeader* header = FList->Header();
    MoveTo(header, 61, 10);
    Press(header, 61, 10);
    MoveTo(header, 121, 10);
    Release(header, 121, 10);
    EXPECT_EQ(FLog, (Strings{"Header 0 120"}));
    EXPECT_FALSE(InkInRow(0, 60, 120));
    EXPECT_TRUE(InkInRow(0, 120, end));
}

// With no sections there is no column to place a field in. The line must show all the same, with
// the two-pixel indent of a first field.
TEST_F(HeaderListTest, LinesWithoutSectionsShowWhole) {
    FList->HeaderSections()->Clear();
    FList->Items()->Add("a;b");
    ShowForm();
    auto whole = InkInRow(0, 0, FList->ListBox()->ClientWidth());
    ASSERT_TRUE(whole);
    EXPECT_GE(whole->Left, 2);
}

// AddLine joins its parts with the current delimiter and returns the index of the new line; a line
// with no parts is refused with ERangeError. Changing the delimiter does not touch lines already
// stored.
TEST_F(HeaderListTest, PartsJoinAndSplitAtTheDelimiter) {
    EXPECT_EQ(FList->AddLine({"a", "b", "c"}), 0);
    EXPECT_EQ(FList->AddLine({"x"}), 1);
    FList->SetDelimiter('|');
    EXPECT_EQ(FList->AddLine({"p", "", "q"}), 2);
    EXPECT_EQ(FList->Items()->Get(2), "p||q");
    EXPECT_THROW(FList->AddLine({}), ERangeError);

    FList->SetDelimiter(';');
    const struct {
        int line, part;
        const char* text;
    } parts[] = {{0, 0, "a"}, {0, 1, "b"}, {0, 2, "c"}, {0, 3, ""}, {1, 0, "x"}, {1, 1, ""}, {2, 0, "p||q"}};
    for (const auto& p : parts) EXPECT_EQ(FList->ItemPart(p.line, p.part), p.text) << p.line << "," << p.part;

    const std::string longField(300, 'w');
    const struct {
        std::string line;
        Strings fields;
    } splits[] = {{"a;b;c", {"a", "b", "c"}}, {"a;;b", {"a", "", "b"}}, {"a;", {"a"}}, {";a", {"", "a"}},
                  {"", {}},                   {longField + ";z;" + longField, {longField, "z", longField}}};
    // Empty fields count at the start and in the middle, but a delimiter at the very end adds
    // none: "a;" splits into a alone. An empty line has no fields, so splitting does not always
    // undo a join.
    for (const auto& s : splits) EXPECT_EQ(KELSplitLine(s.line, ';'), s.fields) << s.line.substr(0, 20);
}

TEST_F(HeaderListTest, OwnerDrawnStylesHandTheDrawingToOnDrawItem) {
    FList->Items()->Add("a;b");
    FList->OnDrawItem = [this](TWinControl* control, int index, TRect, TOwnerDrawState) {
        FLog.push_back((control == FList->ListBox() ? "box " : "? ") + std::to_string(index));
    };
    ShowForm();
    EXPECT_TRUE(FLog.empty());  // lbStandard draws the columns itself
    FList->SetListBoxStyle(lbOwnerDrawFixed);
    FList->SetItemHeight(30);
    EXPECT_EQ(FList->ItemHeight(), 30);
    // Exactly one entry is expected, so changing the style and the height may mark the box for
    // painting but not draw it at once. Repaint then draws the single row once.
    FList->ListBox()->Repaint();
    EXPECT_EQ(FLog, (Strings{"box 0"}));

    FList->SetListBoxStyle(lbStandard);
    // The inner list box stays owner-drawn even with lbStandard, because the list has to draw the
    // columns itself.
    EXPECT_EQ(FList->ListBox()->Style(), lbOwnerDrawFixed);
    // Going back to lbStandard drops the 30 set for the owner-drawn style and returns to a height
    // the list works out itself.
    const int natural = FList->ItemHeight();
    EXPECT_NE(natural, 30);
    FList->SetItemHeight(40);  // no effect with lbStandard
    EXPECT_EQ(FList->ItemHeight(), natural);
}

TEST_F(HeaderListTest, TheFormFileKeepsSectionsItemsAndItemHeight) {
    FList->Items()->Add("a;b");
    FList->SetListBoxStyle(lbOwnerDrawFixed);
    FList->SetItemHeight(22);
    // One hint set on the list reaches both children, and both have it again after reading.
    FList->SetChildrenHint("tip");
    // Set on the inner list box directly; it has to come back although the list box is not written
    // as a component.
    FList->ListBox()->SetColor(clYellow);
    std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("HeaderSections.Sections = (\n      #0'60'#0'First'"), std::string::npos) << text;
    EXPECT_NE(text.find("ItemHeight = 22"), std::string::npos) << text;

    FForm->SetName("Original");
    std::unique_ptr<TComponent> copy(ReadComponentText(text, FApp.get()));
    auto* list = dynamic_cast<TKELHeaderList*>(copy->FindComponent("List1"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->HeaderSections()->Get(1), "Second");
    EXPECT_EQ(list->Header()->SectionList()->Section(0).Width, 60);
    EXPECT_EQ(list->Items()->Get(0), "a;b");
    EXPECT_EQ(list->ItemHeight(), 22);
    EXPECT_EQ(list->ListBox()->Hint(), "tip");
    EXPECT_EQ(list->Header()->Hint(), "tip");
    EXPECT_EQ(list->ListBox()->Color(), clYellow);
    // The header and the list box are parts of the list, not components of the form.
    EXPECT_EQ(text.find("TListBox"), std::string::npos);

    // A height that lbStandard does not use is left out of the file.
    FList->SetListBoxStyle(lbStandard);
    EXPECT_EQ(WriteComponentText(*FForm).find("ItemHeight"), std::string::npos);
}

TEST_F(HeaderListTest, EventsAndChildPropertiesLiveOnTheChildren) {
    // Maps the handler name in the text to a real handler; the resolver made from it is passed to
    // the reader.
    TEventTable events;
    events.Add("ListClick", TNotifyEvent([](TObject*) {}));
    const std::string text =
        "object Form2: TForm\n  object L: TKELHeaderList\n    Enabled = False\n    AllowResize = False\n"
        "    OnClick = ListClick\n  end\nend\n";
    std::unique_ptr<TComponent> form(ReadComponentText(text, FApp.get(), {events.Resolver()}));
    auto* list = dynamic_cast<TKELHeaderList*>(form->FindComponent("L"));
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->ListBox()->Enabled());
    EXPECT_FALSE(list->Header()->Enabled());
    EXPECT_FALSE(list->Header()->AllowResize());
    // The handler read for the list ends up on the inner list box, and the list's own OnClick
    // stays empty. Writing still shows it as a property of the list, so the round trip is
    // complete.
    ASSERT_TRUE(list->ListBox()->OnClick);
    EXPECT_FALSE(list->OnClick);
    EXPECT_NE(WriteComponentText(*form).find("OnClick = ListClick"), std::string::npos);
}

// The names are compared in order, so a property that is added, removed or moved fails here.
TEST(HeaderClasses, PublishInTheirOrder) {
    auto names = [](const TClassInfo& cls) {
        Strings out;
        for (const TPropInfo* p : cls.Properties()) out.push_back(p->Name);
        return out;
    };
    const Strings common{"Name", "Tag", "Left", "Top", "Width", "Height", "Cursor", "Hint"};
    // Puts the eight common names in front of a class's own, the order in which Properties() has
    // to give them.
    auto with = [&](Strings own) {
        Strings all = common;
        all.insert(all.end(), own.begin(), own.end());
        return all;
    };
    EXPECT_EQ(names(TKELHeader::StaticClass()),
              with({"Sections", "AllowResize", "BorderStyle", "Font3D", "Background", "OnSizing", "OnSized", "Align",
                    "Enabled", "Font", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "TabStop",
                    "Visible", "About"}));
    EXPECT_EQ(names(TKELHeaderList::StaticClass()),
              with({"Delimiter",     "ListBoxStyle",   "SelectedColor", "Color",          "Items",
                    "HeaderSections", "HeaderHeight",  "ItemHeight",    "HeaderVisible",  "AllowResize",
                    "Enabled",       "ExtendedSelect", "MultiSelect",   "Sorted",         "ShowHint",
                    "ParentShowHint", "TabStop",       "Font",          "HeaderFont",     "HeaderFont3D",
                    "HeaderBackground", "HeaderBorderStyle", "DragCursor", "DragMode",    "Align",
                    "BevelInner",    "BevelOuter",     "PopupMenu",     "TabOrder",       "Visible",
                    "About",         "OnClick",        "OnDblClick",    "OnEnter",        "OnExit",
                    "OnDragDrop",    "OnDragOver",     "OnEndDrag",     "OnStartDrag",    "OnMeasureItem",
                    "OnMouseDown",   "OnMouseMove",    "OnMouseUp",     "OnKeyDown",      "OnKeyUp",
                    "OnKeyPress",    "OnHeaderSizing", "OnHeaderSized", "OnDrawItem",     "OnResize"}));
    EXPECT_EQ(names(TKELHeaderStrings::StaticClass()), (Strings{"Strings", "Sections"}));
}

}  // namespace
}  // namespace tamarin::testing

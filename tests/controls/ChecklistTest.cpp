// The check list (glyphs, toggling by mouse, state access, floating, item
// height, form files) and the bevel with its own colours.
#include "controls/KELTBevel.h"
#include "controls/KELTChecklist.h"
#include "host/core/FormFiles.h"
#include "host/vcl/ControlText.h"
#include "tests/controls/ControlsFixture.h"

namespace tamarin::testing {
namespace {

// The three glyphs as drawn by hand: W white, S silver, K black.
const char* const kCheckedArt[11] = {"WWWWWWWWWWW", "WSSSSSSSSSK", "WSWWWWWWKSK", "WSWWWWWKKSK",
                                     "WSKWWWKKKSK", "WSKKWKKKWSK", "WSKKKKKWWSK", "WSWKKKWWWSK",
                                     "WSWWKWWWWSK", "WSSSSSSSSSK", "KKKKKKKKKKK"};
// The bottom left corner is W here and in the unchecked glyph but K in the checked one, so the
// three frames are not interchangeable. Inside, this glyph has silver where the checked one has
// white.
const char* const kGrayedArt[11] = {"WWWWWWWWWWW", "WSSSSSSSSSK", "WSSSSSSSKSK", "WSSSSSSKKSK",
                                    "WSKSSSKKKSK", "WSKKSKKKSSK", "WSKKKKKSSSK", "WSSKKKSSSSK",
                                    "WSSSKSSSSSK", "WSSSSSSSSSK", "WKKKKKKKKKK"};
const char* const kUncheckedArt[11] = {"WWWWWWWWWWW", "WSSSSSSSSSK", "WSWWWWWWWSK", "WSWWWWWWWSK",
                                       "WSWWWWWWWSK", "WSWWWWWWWSK", "WSWWWWWWWSK", "WSWWWWWWWSK",
                                       "WSWWWWWWWSK", "WSSSSSSSSSK", "WKKKKKKKKKK"};

class ChecklistTest : public ControlsTest {
protected:
    // An embedded (not floating) list of three items.
    TKELChecklist* PutList(const std::string& name = "List1", int y = 10) {
        auto* list = Put<TKELChecklist>(name, 10, y, 160, 80);
        // A new list floats with a caption and frame of its own. Clearing that makes the client
        // area as high as the control, as the floating test below checks.
        list->Setfloat(false);
        for (const char* s : {"Apples", "Pears", "Plums"}) list->Items()->Add(s);
        // Logs every press, whether or not it toggles an item, so a test can tell a press that was
        // delivered without effect from one that never arrived.
        list->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState, int, int) {
            FLog.push_back(b == mbLeft ? "down left" : "down other");
        };
        return list;
    }
    // A press and release at x of item index's row.
    void ClickItem(TKELChecklist* list, int index, int x, TInputButton b = TInputButton::Left) {
        const TRect r = list->ItemRect(index);
        // The middle of the row keeps the click away from the neighbouring items; only x decides
        // whether glyph, text or empty space is hit.
        const int y = (r.Top + r.Bottom) / 2;
        InjectPress(list, x, y, b);
        InjectRelease(list, x, y, b);
        Pump();
    }
    // The left edge of the glyph: the row's left edge plus the gap set by Offset.
    int GlyphX(TKELChecklist* list, int index) { return list->ItemRect(index).Left + list->Offset(); }
};

TEST_F(ChecklistTest, EachStateShowsItsGlyphBeforeTheItemsText) {
    auto* list = PutList();
    // Item 0 is left alone, so its unchecked glyph also tests the state that an item has without
    // any call.
    list->SetState(1, cbChecked);
    list->SetState(2, cbGrayed);
    ShowForm();
    // In item order: 0 unchecked, 1 checked, 2 greyed. It has to match the states set above.
    const char* const* arts[] = {kUncheckedArt, kCheckedArt, kGrayedArt};
    for (int item = 0; item < 3; ++item) {
        const TRect r = list->ItemRect(item);
        // The 11 pixel glyph is centred in the row, and integer division puts an odd spare pixel
        // below it: a row 16 high leaves 2 above and 3 below. It starts 4 pixels in, the gap of a
        // list whose Offset was not changed.
        const int top = r.Top + (r.Height() - 11) / 2, left = r.Left + 4;
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 11; ++x) {
                const char c = arts[item][y][x];
                const TColor want = c == 'W' ? clWhite : c == 'S' ? clSilver : clBlack;
                // An assertion, so the first wrong pixel ends the test instead of being followed
                // by up to 120 more for the same glyph.
                ASSERT_EQ(PixelAt(list, left + x, top + y), want) << "item " << item << " at " << x << "," << y;
            }
        // The gap before the glyph is the list's colour, not the highlight.
        EXPECT_EQ(PixelAt(list, r.Left + 1, top + 5), RGBOf(clBtnFace)) << item;
    }
    // The text stands after the glyph and the second gap, in the font's colour.
    const TRect r0 = list->ItemRect(0);
    const TColor text = RGBOf(list->Font()->Color());
    int first = -1;
    // Goes column by column, so the first hit is the leftmost text pixel. The search starts right
    // behind the glyph, at 4 + 11 = 15, while the text may begin no earlier than 19, so text that
    // runs into the second gap is caught. If nothing is found, first stays -1 and the check fails.
    for (int x = r0.Left + 4 + 11; x < r0.Right && first < 0; ++x)
        for (int y = r0.Top; y < r0.Bottom; ++y)
            if (PixelAt(list, x, y) == text) {
                first = x;
                break;
            }
    EXPECT_GE(first, r0.Left + 4 + 11 + 4);
}

TEST_F(ChecklistTest, AnOwnDrawItemHandlerReplacesTheDrawing) {
    auto* list = PutList();
    list->SetState(0, cbChecked);
    // The handler fills the whole row and draws nothing else, so any trace of a glyph would have
    // to come from the list itself.
    list->OnDrawItem = [this](TWinControl* c, int index, TRect rect, TOwnerDrawState) {
        auto* box = static_cast<TKELChecklist*>(c);
        box->Canvas()->Brush()->SetColor(clRed);
        box->Canvas()->FillRect(rect);
        FLog.push_back("draw " + std::to_string(index));
    };
    ShowForm();
    const TRect r = list->ItemRect(0);
    // This spot is in the middle of the glyph's place. Item 0 is checked, so a list that still
    // drew its own glyph over the handler's work would not show red here.
    EXPECT_EQ(PixelAt(list, GlyphX(list, 0) + 5, r.Top + r.Height() / 2), clRed);
    // Looks for one entry instead of comparing the whole log, since the number of repaints is not
    // fixed.
    EXPECT_NE(std::find(FLog.begin(), FLog.end(), "draw 2"), FLog.end());
}

TEST_F(ChecklistTest, ClicksOnTheGlyphOrTextToggleAndOtherClicksOnlyReachOnMouseDown) {
    auto* list = PutList();
    ShowForm();
    const int glyph = GlyphX(list, 0) + 3;
    // Without the grayed state two clicks come back to unchecked.
    ClickItem(list, 0, glyph);
    EXPECT_TRUE(list->Checked(0));
    EXPECT_EQ(list->State(0), cbChecked);
    const TRect r = list->ItemRect(0);
    const int top = r.Top + (r.Height() - 11) / 2;
    // Column 8 of row 2 tells the two glyphs apart: the checked art has K there, the tip of the
    // tick, and the unchecked art has W.
    EXPECT_EQ(PixelAt(list, GlyphX(list, 0) + 8, top + 2), clBlack) << "the checked glyph shows";
    ClickItem(list, 0, glyph);
    EXPECT_FALSE(list->Checked(0));
    EXPECT_EQ(PixelAt(list, GlyphX(list, 0) + 8, top + 2), clWhite);

    // The text toggles as well, up to its width and the 3D offset.
    const int textEnd = GlyphX(list, 1) + 11 + MeasureText(list->Font(), "Pears").cx + list->Font3D()->Offset();
    ClickItem(list, 1, textEnd - 1);
    EXPECT_TRUE(list->Checked(1));

    // Left of the glyph, beyond the text, or another button: nothing toggles.
    FLog.clear();
    ClickItem(list, 2, GlyphX(list, 2) - 1);
    // The limit was measured for "Pears" but the click goes to "Plums", so 20 pixels are added to
    // be clear of the difference in width.
    ClickItem(list, 2, textEnd + 20);
    ClickItem(list, 2, GlyphX(list, 2) + 3, TInputButton::Right);
    EXPECT_EQ(list->State(2), cbUnchecked);
    // All three presses reach OnMouseDown although none of them changed the item.
    EXPECT_EQ(FLog, (Strings{"down left", "down left", "down other"}));

    // With the grayed state three clicks cycle through it.
    list->SetAllowGrayed(true);
    std::vector<TCheckBoxState> seen;
    for (int i = 0; i < 3; ++i) {
        ClickItem(list, 2, GlyphX(list, 2) + 3);
        seen.push_back(list->State(2));
    }
    EXPECT_EQ(seen, (std::vector<TCheckBoxState>{cbGrayed, cbChecked, cbUnchecked}));
}

TEST_F(ChecklistTest, TheKeyboardMovesTheSelectionButTogglesNothing) {
    auto* list = PutList();
    ShowForm();
    list->SetFocus();
    // Sets a known start, so that one Down press must end on item 1. The space bar is then pressed
    // with that item selected and must leave all three states alone.
    list->SetItemIndex(0);
    Pump();
    Key(VK_DOWN);
    Key(VK_SPACE);
    EXPECT_EQ(list->ItemIndex(), 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list->State(i), cbUnchecked) << i;
}

TEST_F(ChecklistTest, StateAccessKeepsTheFlagAndTheStateTogetherAndIgnoresBadIndexes) {
    auto* list = PutList();
    list->SetState(0, cbGrayed);
    EXPECT_FALSE(list->Checked(0));
    list->SetState(0, cbChecked);
    EXPECT_TRUE(list->Checked(0));
    // Clearing the flag gives cbUnchecked and setting it gives cbChecked; the greyed state can be
    // reached only through SetState.
    list->SetChecked(0, false);
    EXPECT_EQ(list->State(0), cbUnchecked);
    list->SetChecked(1, true);
    EXPECT_EQ(list->State(1), cbChecked);

    // Covers a negative index, the first one past the end (3 items, so 3) and one far beyond.
    // Writes are ignored, and reads answer as for an unchecked item.
    for (int bad : {-1, 3, 1000}) {
        list->SetChecked(bad, true);
        list->SetState(bad, cbGrayed);
        EXPECT_FALSE(list->Checked(bad)) << bad;
        EXPECT_EQ(list->State(bad), cbUnchecked) << bad;
    }
    EXPECT_EQ(list->Items()->Count(), 3);

    // A state goes with its item: deleting, clearing and overwriting a slot
    // release the list's own object, and new items start unchecked.
    list->Items()->Delete(0);
    EXPECT_TRUE(list->Checked(0)) << "Pears moved up with its state";
    // The state is kept in the item's object slot, so storing null there takes the check away
    // while the text stays.
    list->Items()->PutObject(0, nullptr);
    EXPECT_FALSE(list->Checked(0));
    list->SetState(1, cbGrayed);
    list->Items()->Clear();
    list->Items()->Add("New");
    EXPECT_EQ(list->State(0), cbUnchecked);

    // Items assigned from another list do not share its state objects.
    auto* other = PutList("List2", 100);
    other->SetChecked(0, true);
    // The source's first item is checked, yet the copy must read unchecked: the text is taken
    // over, the state is not.
    list->Items()->Assign(other->Items());
    EXPECT_FALSE(list->Checked(0));
    // Deleting the source first makes the next calls meaningful: a state object still shared
    // between the lists would be gone by now.
    delete other;
    list->SetChecked(0, true);
    EXPECT_TRUE(list->Checked(0));
}

TEST_F(ChecklistTest, ANewListFloatsAndEmbedsWhenFloatIsCleared) {
    // Put is used directly because PutList would already have cleared Float. The check is set
    // before the form is shown, so it also has to survive the creation of the window.
    auto* list = Put<TKELChecklist>("List1", 10, 10, 160, 100);
    list->Items()->Add("Kept");
    list->SetChecked(0, true);
    ShowForm();
    EXPECT_TRUE(list->Float());
    // In Windows' terms 0xC40000 is WS_CAPTION (0xC00000) together with WS_THICKFRAME (0x40000).
    // Comparing with the full mask demands all of these bits, where a plain non-zero test would
    // accept any one of them.
    EXPECT_EQ(list->CreatedStyle() & 0xC40000u, 0xC40000u);
    EXPECT_EQ(list->CreatedExStyle() & WS_EX_TOOLWINDOW, DWORD(WS_EX_TOOLWINDOW));
    // Asks the live window as well, since the creation style alone does not show what the window
    // has now.
    EXPECT_EQ(GetWindowLongA(list->Handle(), GWL_STYLE) & WS_CAPTION, LONG(WS_CAPTION));
    EXPECT_LT(list->ClientHeight(), list->Height()) << "the caption takes its place";

    list->Setfloat(false);
    Pump();
    EXPECT_EQ(list->CreatedStyle() & 0xC40000u, 0u);
    EXPECT_EQ(list->CreatedExStyle() & WS_EX_TOOLWINDOW, 0u);
    EXPECT_EQ(GetWindowLongA(list->Handle(), GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME), 0);
    EXPECT_EQ(list->ClientHeight(), list->Height());
    // The change of style must not cost the list its contents: text and check state are both read
    // again afterwards.
    EXPECT_EQ(list->Items()->Get(0), "Kept");
    EXPECT_TRUE(list->Checked(0));
}

TEST_F(ChecklistTest, TheItemHeightFollowsTheFontButNeverGoesBelowTheGlyph) {
    auto* list = PutList();
    list->Font()->SetHeight(-20);
    // The row is the height of the text plus the 3D offset. The check after it makes sure this
    // font is above the 11 pixel minimum, so the sum is really tested and not the limit.
    EXPECT_EQ(list->ItemHeight(), MeasureText(list->Font(), "W").cy + list->Font3D()->Offset());
    EXPECT_GT(list->ItemHeight(), 11);
    // Text this small needs less than the glyph's 11 pixels, so the minimum takes over.
    list->Font()->SetHeight(-5);
    EXPECT_EQ(list->ItemHeight(), 11);
}

TEST_F(ChecklistTest, FormFilesKeepTheListsSettings) {
    auto* list = PutList();
    list->SetAllowGrayed(true);
    list->SetOffset(6);
    list->Font3D()->SetShadow(clRed);
    list->SetColumns(2);
    // Removes the handler that PutList attached, so the form is written without one.
    list->OnMouseDown = nullptr;

    const std::string written = WriteComponentText(*FForm);
    // 'Pears' is indented by six spaces, not four, because the strings are nested one level deeper
    // than the list's properties.
    for (const char* line : {"    AllowGrayed = True\n", "    Offset = 6\n", "    Font3D.Shadow = clRed\n",
                             "    Float = False\n", "    Columns = 2\n", "      'Pears'\n"})
        EXPECT_NE(written.find(line), std::string::npos) << line << "in\n" << written;

    // Frees the name for the loaded copy, which carries the one in the text written above.
    FForm->SetName("Original");
    std::unique_ptr<TComponent> loaded(ReadComponentText(written, FApp.get()));
    auto* form = dynamic_cast<TForm*>(loaded.get());
    ASSERT_NE(form, nullptr);
    auto* back = dynamic_cast<TKELChecklist*>(form->FindComponent("List1"));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->AllowGrayed());
    EXPECT_FALSE(back->Float());
    EXPECT_EQ(back->Offset(), 6);
    EXPECT_EQ(back->Font3D()->Shadow(), clRed);
    EXPECT_EQ(back->Items()->Count(), 3);
    EXPECT_EQ(WriteComponentText(*form), written);

    // A new list stores only what differs, and Float always.
    TKELChecklist fresh(nullptr);
    const std::string plain = WriteComponentText(fresh);
    // Float is written even though true is the value a new list starts with; the other settings
    // appear only once they differ from their defaults.
    EXPECT_NE(plain.find("  Float = True\n"), std::string::npos) << plain;
    EXPECT_EQ(plain.find("AllowGrayed"), std::string::npos) << plain;
    EXPECT_EQ(plain.find("Color"), std::string::npos) << plain;
}

// ---- bevel ------------------------------------------------------------------

class BevelTest : public ControlsTest {
protected:
    TKELBevel* PutBevel(TBevelShape shape, TBevelStyle style) {
        auto* b = Put<TKELBevel>("Bevel1", 20, 20, 40, 30);
        // Red and blue replace the default white and black, so a line drawn in a fixed colour
        // cannot pass by coincidence.
        b->SetHighlight(clRed);
        b->SetShadow(clBlue);
        b->SetShape(shape);
        b->SetStyle(style);
        return b;
    }
};

TEST_F(BevelTest, EachShapeDrawsItsLinesInTheBevelsOwnColours) {
    // L: the colour of the lowered bevel's top-left lines (Shadow); H the
    // other; a raised bevel swaps them.
    struct TProbe {
        int X, Y;
        char Lowered;  // 'S' shadow, 'H' highlight, '-' untouched
    };
    struct TCase {
        TBevelShape Shape;
        std::vector<TProbe> Probes;
    };
    // The size PutBevel uses, so the last column is W - 1 = 39 and the last row H - 1 = 29. A
    // change there has to be made here too.
    const int W = 40, H = 30;
    // The frame is two rectangles shifted by one pixel: the first runs from (0, 0) to (W - 2, H -
    // 2), the second from (1, 1) to (W - 1, H - 1). That is why (1, 1) belongs to the second one
    // and (2, 2) to neither.
    const TCase cases[] = {
        {bsBox, {{0, 10, 'S'}, {10, 0, 'S'}, {0, H - 1, 'S'}, {W - 1, 0, 'H'}, {W - 1, 10, 'H'}, {10, H - 1, 'H'},
                 {1, 1, '-'}}},
        {bsFrame, {{0, 0, 'S'}, {10, 0, 'S'}, {W - 2, 10, 'S'}, {10, H - 2, 'S'}, {1, 1, 'H'}, {1, 10, 'H'},
                   {W - 1, 10, 'H'}, {10, H - 1, 'H'}, {2, 2, '-'}}},
        {bsTopLine, {{0, 0, 'S'}, {W - 1, 0, 'S'}, {0, 1, 'H'}, {W - 1, 1, 'H'}, {5, 2, '-'}}},
        {bsBottomLine, {{0, H - 2, 'S'}, {W - 1, H - 2, 'S'}, {0, H - 1, 'H'}, {5, H - 3, '-'}}},
        {bsLeftLine, {{0, 0, 'S'}, {0, H - 1, 'S'}, {1, 0, 'H'}, {1, H - 1, 'H'}, {2, 5, '-'}}},
        {bsRightLine, {{W - 2, 0, 'S'}, {W - 2, H - 1, 'S'}, {W - 1, 5, 'H'}, {W - 3, 5, '-'}}},
    };
    auto* bevel = PutBevel(bsBox, bsLowered);
    ShowForm();
    for (const TCase& c : cases)
        for (TBevelStyle style : {bsLowered, bsRaised}) {
            // The same bevel is reused, so the untouched probes also catch lines left over from
            // the previous shape.
            bevel->SetShape(c.Shape);
            bevel->SetStyle(style);
            Pump();
            for (const TProbe& p : c.Probes) {
                // Stays the expected colour for '-' probes, where the bevel must not draw. For the
                // others the style picks the side: at (0, 10) the box is blue when lowered and red
                // when raised.
                TColor want = clLime;
                if (p.Lowered == 'S') want = style == bsLowered ? clBlue : clRed;
                if (p.Lowered == 'H') want = style == bsLowered ? clRed : clBlue;
                EXPECT_EQ(PixelAt(bevel, p.X, p.Y), want)
                    << "shape " << int(c.Shape) << " style " << int(style) << " at " << p.X << "," << p.Y;
            }
        }
}

TEST_F(BevelTest, ColoursStartWhiteAndBlackAndAnyOtherValueSurvivesAFormFile) {
    auto* bevel = Put<TKELBevel>("Bevel1", 20, 20, 40, 30);
    ShowForm();
    EXPECT_EQ(PixelAt(bevel, 0, 10), clBlack);
    EXPECT_EQ(PixelAt(bevel, 39, 10), clWhite);
    // White is the default highlight and so is not written to the file.
    EXPECT_EQ(WriteComponentText(*bevel).find("Highlight"), std::string::npos);

    // Set to the system colours, the bevel keeps them through a form file.
    bevel->SetHighlight(clBtnHighlight);
    // System colours are values of their own, distinct from clWhite and clBlack even where they
    // look the same on the screen. They must be written by name and come back as the same
    // constants, not as fixed RGB values.
    bevel->SetShadow(clBtnShadow);
    bevel->SetShape(bsFrame);
    const std::string written = WriteComponentText(*FForm);
    for (const char* line : {"    Highlight = clBtnHighlight\n", "    Shadow = clBtnShadow\n", "    Shape = bsFrame\n"})
        EXPECT_NE(written.find(line), std::string::npos) << line << "in\n" << written;
    FForm->SetName("Original");
    std::unique_ptr<TComponent> loaded(ReadComponentText(written, FApp.get()));
    auto* back = dynamic_cast<TKELBevel*>(static_cast<TForm*>(loaded.get())->FindComponent("Bevel1"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Highlight(), clBtnHighlight);
    EXPECT_EQ(back->Shadow(), clBtnShadow);
    EXPECT_EQ(back->Shape(), bsFrame);
}

}  // namespace
}  // namespace tamarin::testing

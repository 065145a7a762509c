/*
 * Checks that a list box and a string grid appear on their form as floating tool windows. PutBoth
 * creates the pair and hands them back as plain window controls, so the same checks run on each:
 * dragging by the caption, deletion while shown, and a form file written, read back and shown.
 */
#include <functional>

#include "controls/KELTWinListbox.h"
#include "controls/KELTWinStringGrid.h"
#include "host/core/FormFiles.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/support/FloatingWindow.h"

namespace tamarin::testing {
namespace {

class FloatingListsTest : public ControlsTest {
protected:
    FloatingListsTest() { FForm->SetBounds(10, 10, 400, 300); }

    std::vector<TWinControl*> PutBoth() {
        auto* grid = Put<TKELWinStringGrid>("Grid1", 20, 20, 200, 120);
        grid->SetCells(1, 1, "cell");
        auto* list = Put<TKELWinListbox>("List1", 240, 20, 120, 100);
        list->Items()->Add("first");
        list->Items()->Add("second");
        return {grid, list};
    }
};

TEST_F(FloatingListsTest, ShowAToolWindowCaptionAndMoveByIt) {
    std::vector<TWinControl*> controls = PutBoth();
    ShowForm();
    for (TWinControl* c : controls) {
        SCOPED_TRACE(c->ClassName());
        ExpectFloatingToolWindow(*c);
        // The caption bar is drawn in a caption colour, never the form's.
        const std::uint32_t bar = Px(c, c->Width() / 2, 10);
        EXPECT_TRUE(bar == Rgb(clActiveCaption) || bar == Rgb(clInactiveCaption)) << std::hex << bar;

        const int left = c->Left(), top = c->Top();
        const TPoint caption = At(c, 0, 0);  // the client origin; the caption is above it
        // The press lands 8 pixels above the client area, on the caption. The pointer travels 40 -
        // 30 = 10 across and 7 - (-8) = 15 down, and the control must move by just that.
        FBackend.Drag(TPoint{caption.x + 30, caption.y - 8}, TPoint{caption.x + 40, caption.y + 7});
        EXPECT_EQ(c->Left(), left + 10);
        EXPECT_EQ(c->Top(), top + 15);
    }
}

TEST_F(FloatingListsTest, ClosingOneTakesItsWindowAndShowsTheFormBeneath) {
    std::vector<TWinControl*> controls = PutBoth();
    ShowForm();
    for (TWinControl* c : controls) {
        HWND h = c->Handle();
        // Handle and position have to be read before the delete. The point lies in the area the
        // control covered, where the form's own lime must show once Pump has let it repaint.
        const int x = c->Left() + 10, y = c->Top() + 10;
        delete c;
        Pump();
        EXPECT_FALSE(IsWindow(h));
        EXPECT_EQ(PixelOf(FForm, x, y), Rgb(clLime));
    }
}

TEST_F(FloatingListsTest, RoundTripThroughAFormFileAsFloatingWindows) {
    PutBoth();
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("object Grid1: TKELWinStringGrid"), std::string::npos) << text;
    EXPECT_NE(text.find("object List1: TKELWinListbox"), std::string::npos) << text;
    delete FForm;
    // The original form is gone before the text is read, so what follows can come only from the
    // text. The loaded form belongs to the unique_ptr below.
    FForm = nullptr;
    std::unique_ptr<TComponent> loaded(ReadComponentText(text, FApp.get()));
    auto* form = dynamic_cast<TForm*>(loaded.get());
    ASSERT_NE(form, nullptr);
    auto* list = dynamic_cast<TKELWinListbox*>(form->FindComponent("List1"));
    auto* grid = dynamic_cast<TKELWinStringGrid*>(form->FindComponent("Grid1"));
    ASSERT_TRUE(list && grid);
    EXPECT_EQ(list->Items()->Count(), 2);
    // Writing the loaded form must give the identical text, so a property changed or dropped by
    // reading would show here even without a check of its own.
    EXPECT_EQ(WriteComponentText(*form), text);
    form->Show();
    Pump();
    ExpectFloatingToolWindow(*list);
    ExpectFloatingToolWindow(*grid);
}

}  // namespace
}  // namespace tamarin::testing

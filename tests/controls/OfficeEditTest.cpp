// The office edit: its three-pixel border idle and hot (hover and focus),
// the height that follows the font, the colour that follows Enabled, and
// form files.
#include "controls/KELTOfficeEdit.h"
#include "data/KELTDBOfficeEdit.h"
#include "host/core/FormFiles.h"
#include "host/gdi/Text.h"
#include "tests/controls/ControlsFixture.h"

namespace tamarin::testing {
namespace {

class OfficeEditTest : public ControlsTest {
protected:
    // The three rings from the outside in, read at the middle of the left
    // and the top edge and at the bottom-right corner.
    struct TRings {
        TColor TopLeft[3];
        TColor BottomRight[3];
    };
    // Ring i lies i pixels in from each edge. The left edge is compared with the top and the right
    // with the bottom, so a ring that differs between them fails here with its number, and callers
    // need to look at one value per side.
    TRings RingsOf(TControl* c) {
        TRings r{};
        for (int i = 0; i < 3; ++i) {
            r.TopLeft[i] = PixelAt(c, i, c->Height() / 2);
            EXPECT_EQ(PixelAt(c, c->Width() / 2, i), r.TopLeft[i]) << "top ring " << i;
            r.BottomRight[i] = PixelAt(c, c->Width() - 1 - i, c->Height() / 2);
            EXPECT_EQ(PixelAt(c, c->Width() / 2, c->Height() - 1 - i), r.BottomRight[i]) << "bottom ring " << i;
        }
        return r;
    }
    // Idle means flat: the two outer rings have the button face colour on all sides, and the
    // innermost has the window colour, so it merges with the text area.
    void ExpectIdle(TControl* c) {
        const TRings r = RingsOf(c);
        const TColor face = RGBOf(clBtnFace), window = RGBOf(clWindow);
        EXPECT_EQ(r.TopLeft[0], face);
        EXPECT_EQ(r.BottomRight[0], face);
        EXPECT_EQ(r.TopLeft[1], face);
        EXPECT_EQ(r.BottomRight[1], face);
        EXPECT_EQ(r.TopLeft[2], window);
        EXPECT_EQ(r.BottomRight[2], window);
    }
    // Hot means sunken: the outermost ring is dark at the top left and light at the bottom right.
    // The middle ring stays as in the idle state, so the outer ring is what tells the two apart.
    void ExpectHot(TControl* c) {
        const TRings r = RingsOf(c);
        EXPECT_EQ(r.TopLeft[0], RGBOf(clBtnShadow));
        EXPECT_EQ(r.BottomRight[0], RGBOf(clBtnHighlight));
        EXPECT_EQ(r.TopLeft[1], RGBOf(clBtnFace));
        EXPECT_EQ(r.BottomRight[1], RGBOf(clBtnFace));
        EXPECT_EQ(r.TopLeft[2], RGBOf(clWindow));
    }
    // Measures the font on a screen device context. The old font must be selected again before the
    // context is released, and the font's handle stays with the TFont, so it is not deleted here.
    static int FontTextHeight(TFont* font) {
        HDC dc = GetDC(nullptr);
        HGDIOBJ old = SelectObject(dc, font->Handle());
        TEXTMETRIC tm;
        GetTextMetricsA(dc, &tm);
        SelectObject(dc, old);
        ReleaseDC(nullptr, dc);
        return tm.tmHeight;
    }
};

TEST_F(OfficeEditTest, TheBorderIsFlatUntilTheMouseIsOverTheEditOrItHasTheFocus) {
    auto* edit = Put<TKELOfficeEdit>("Edit1", 20, 20, 120, 19);
    auto* other = Put<TEdit>("Other", 20, 80, 120, 24);
    edit->SetText("Hello");
    ShowForm();
    // The focus goes to the plain edit first, because an office edit that has it would be drawn
    // hot.
    other->SetFocus();
    Pump();
    // Three rings on each side take 2 * 3 = 6 pixels from both the width and the height.
    EXPECT_EQ(edit->ClientWidth(), edit->Width() - 6);
    EXPECT_EQ(edit->ClientHeight(), edit->Height() - 6);
    ExpectIdle(edit);

    // Hovering shows the sunken edge at once (no paint pass in between).
    TPoint p = At(edit, 10, 5);
    InjectMouseMove(p.x, p.y);
    DispatchInput();
    EXPECT_TRUE(edit->MouseInside());
    ExpectHot(edit);
    MoveTo(other, 5, 5);
    EXPECT_FALSE(edit->MouseInside());
    ExpectIdle(edit);

    // The focus keeps it hot after the mouse has gone.
    edit->SetFocus();
    Pump();
    ExpectHot(edit);
    // The mouse comes and goes again while the focus stays. Leaving must not flatten the border
    // then.
    MoveTo(edit, 10, 5);
    MoveTo(other, 5, 5);
    ExpectHot(edit);
    other->SetFocus();
    Pump();
    ExpectIdle(edit);
}

TEST_F(OfficeEditTest, AnotherEditOfTheSameClassStaysFlatWhileOneHasTheFocus) {
    auto* first = Put<TKELOfficeEdit>("Edit1", 20, 20, 120, 19);
    auto* second = Put<TKELOfficeEdit>("Edit2", 20, 50, 120, 19);
    auto* dbEdit = Put<TKELDBOfficeEdit>("DBEdit1", 20, 80, 120, 19);
    ShowForm();
    first->SetFocus();
    Pump();
    MoveTo(second, 10, 5);
    EXPECT_TRUE(second->MouseInside());
    // The mouse is inside, but the first edit has the focus and is of the same class, so this one
    // does not turn hot. The data edit below does, since its class is different.
    EXPECT_FALSE(second->Hot());
    ExpectIdle(second);
    MoveTo(dbEdit, 10, 5);
    EXPECT_TRUE(dbEdit->Hot()) << "an edit of the other class";
    ExpectHot(dbEdit);
}

TEST_F(OfficeEditTest, InTheDesignerTheBorderIsHotWhileEnabledAndReadingKeepsTheStoredHeight) {
    auto* edit = Put<TKELOfficeEdit>("Edit1", 20, 20, 120, 19);
    edit->SetDesigning(true);
    ShowForm();
    // In design mode neither the mouse nor the focus is needed: being enabled is enough to make
    // the border hot, and disabling ends it.
    EXPECT_TRUE(edit->Hot());
    ExpectHot(edit);
    edit->SetEnabled(false);
    EXPECT_FALSE(edit->Hot());

    // While the designer reads a form, a font change leaves the height alone.
    edit->SetLoadingState(true);
    edit->Font()->SetSize(18);
    EXPECT_EQ(edit->Height(), 19);
    edit->SetLoadingState(false);
    // Once loading is over, the same kind of font change resizes the edit again.
    edit->Font()->SetSize(20);
    EXPECT_GT(edit->Height(), 19);
}

TEST_F(OfficeEditTest, TheHeightFollowsTheFontAndTheColourFollowsEnabled) {
    auto* edit = Put<TKELOfficeEdit>("Edit1", 20, 20, 120, 19);
    // Has neither owner nor parent, so 19 is the height the constructor gives and not one that
    // came from Put.
    TKELOfficeEdit fresh(nullptr);
    EXPECT_EQ(fresh.Height(), 19);
    edit->Font()->SetSize(16);
    // The height is the font's text height plus the 6 pixels of border above and below.
    EXPECT_EQ(edit->Height(), FontTextHeight(edit->Font()) + 6);
    EXPECT_GT(edit->Height(), 19);

    // Yellow is there to show that the colour is not remembered: disabling sets the button face
    // colour, and enabling sets the window colour and does not bring yellow back.
    edit->SetColor(clYellow);
    edit->SetEnabled(false);
    EXPECT_EQ(edit->Color(), clBtnFace);
    ShowForm();
    // x 4 is just past the three border pixels, so it reads the text area.
    EXPECT_EQ(PixelAt(edit, 4, edit->Height() / 2), RGBOf(clBtnFace));
    edit->SetEnabled(true);
    EXPECT_EQ(edit->Color(), clWindow);
}

TEST_F(OfficeEditTest, TypingAndClickingWorkInsideTheBorder) {
    auto* edit = Put<TKELOfficeEdit>("Edit1", 20, 20, 120, 19);
    int clicks = 0;
    edit->OnClick = [&](TObject*) { ++clicks; };
    ShowForm();
    // A single click inside the border must both give the edit the focus and fire OnClick once.
    ClickAt(edit, 10, 5);
    EXPECT_TRUE(edit->Focused());
    EXPECT_EQ(clicks, 1);
    Type("abc");
    EXPECT_EQ(edit->Text(), "abc");
    EXPECT_TRUE(Ink(edit, RGBOf(clWindowText), 3).has_value()) << "the text shows inside the border";
}

TEST_F(OfficeEditTest, FormFilesHoldTheEditsPropertiesAndLoadingSetsTheHeight) {
    auto* edit = Put<TKELOfficeEdit>("Edit1", 20, 20, 120, 19);
    edit->SetText("Stored");
    edit->SetMaxLength(12);
    edit->Font()->SetSize(14);
    // 40 fits no font rule, so it shows which height wins on loading. Outside the designer the
    // stored value gives way to the font's, whereas the designer test above keeps the stored one.
    edit->SetHeight(40);
    const std::string written = WriteComponentText(*FForm);
    for (const char* line : {"    Text = 'Stored'\n", "    MaxLength = 12\n"})
        EXPECT_NE(written.find(line), std::string::npos) << line << "in\n" << written;
    const std::string own = WriteComponentText(*edit);
    // The leading space makes the search match the start of a property name and not the tail of a
    // longer one.
    for (const char* absent : {" AutoSize", " BorderStyle", " Ctl3D"})
        EXPECT_EQ(own.find(absent), std::string::npos) << absent << " in\n" << own;

    // Renamed after writing, so the form read back does not share its name with the one still
    // open.
    FForm->SetName("Original");
    std::unique_ptr<TComponent> loaded(ReadComponentText(written, FApp.get()));
    auto* back = dynamic_cast<TKELOfficeEdit*>(static_cast<TForm*>(loaded.get())->FindComponent("Edit1"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Text(), "Stored");
    EXPECT_EQ(back->MaxLength(), 12);
    EXPECT_EQ(back->Height(), FontTextHeight(back->Font()) + 6) << "loading at run time sizes it to the font";
}

}  // namespace
}  // namespace tamarin::testing

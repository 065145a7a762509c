/*
 * Checks how the KEL controls go through the text form format: which properties they publish and
 * in what order, what gets written, and what comes back after reading. One test reads widths near
 * the integer limit from text and then compares painted pixels, since limiting a value and
 * painting with it are separate steps. The last test goes full circle: it builds a form, saves it,
 * searches the file's text, loads it under a second form object, compares values and references,
 * writes it again and finally paints it. The form must be shown and messages pumped before its
 * pixels are captured.
 */
#include <fstream>
#include <sstream>

#include "controls/KELTButton.h"
#include "controls/KELTClock.h"
#include "controls/KELTLabel.h"
#include "controls/KELTOfficeButton.h"
#include "controls/KELTPanel.h"
#include "host/core/FormFiles.h"
#include "host/user/Geometry.h"
#include "render/KELTFillBackground.h"
#include "tests/controls/ControlsFixture.h"

namespace tamarin::testing {
namespace {

using KELFormFilesTest = ControlsTest;

// Keeps the order in which Properties() yields the entries, so comparing two results checks the
// order as well as the names.
Strings Names(const TClassInfo& cls) {
    Strings names;
    for (const TPropInfo* p : cls.Properties()) names.push_back(p->Name);
    return names;
}

// Searches the published list from the front and gives null when the name is not in it; the use
// below dereferences the result directly, so it must ask for a published name.
const TPropInfo* Prop(const TClassInfo& cls, const std::string& name) {
    for (const TPropInfo* p : cls.Properties())
        if (p->Name == name) return p;
    return nullptr;
}

TEST_F(KELFormFilesTest, PublishedInTheirOrder) {
    // The eight names each class below publishes first. The lambda appends a class's own names to
    // a copy, so this list stays the same from one check to the next.
    const Strings common{"Name", "Tag", "Left", "Top", "Width", "Height", "Cursor", "Hint"};
    auto with = [&](Strings own) {
        Strings all = common;
        all.insert(all.end(), own.begin(), own.end());
        return all;
    };
    // Vector equality makes a missing, an extra or a moved name fail alike. A property added to
    // one of these classes therefore needs its name at the matching place here.
    EXPECT_EQ(Names(TKELButton::StaticClass()),
              with({"Caption", "Bitmap", "Font3D", "Enabled", "WordWrap", "Background", "Font", "ParentFont",
                    "ShowHint", "ParentShowHint", "Visible", "PopupMenu", "DragCursor", "DragMode", "TabOrder",
                    "TabStop", "About", "OnClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnStartDrag",
                    "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnEnter",
                    "OnExit"}));
    EXPECT_EQ(Names(TKELOfficeButton::StaticClass()),
              with({"Caption", "BorderColor", "LedNormal", "LedIn", "LedOut", "RoundSize", "Font3D", "Background",
                    "About", "Font", "Enabled", "ShowHint", "Visible", "OnClick", "OnDblClick", "OnMouseDown",
                    "OnMouseMove", "OnMouseUp"}));
    EXPECT_EQ(Names(TKELFillBackground::StaticClass()),
              with({"AutoSize", "Background", "Align", "DragCursor", "DragMode", "Enabled", "ParentShowHint",
                    "PopupMenu", "ShowHint", "Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver",
                    "OnEndDrag", "OnMouseDown", "OnMouseMove", "OnMouseUp", "About"}));
    EXPECT_EQ(Names(TKELLabel::StaticClass()),
              with({"About", "Align", "Alignment", "Caption", "Color", "Enabled", "FocusControl", "FontBackground",
                    "Font", "Font3D", "Frame", "Background", "Transparent", "ShowHint", "Visible", "WordWrap",
                    "OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnDragDrop", "OnEndDrag",
                    "OnStartDrag", "OnDragOver", "DragCursor", "DragMode", "ParentColor", "ParentFont",
                    "ParentShowHint", "PopupMenu", "ShowAccelChar"}));
    EXPECT_EQ(Names(TKELPanel::StaticClass()),
              with({"Align", "About", "Alignment", "Font3D", "AutoSize", "Background", "DlgFrame", "FrameInner",
                    "FrameOuter", "Borderwidth", "DragCursor", "DragMode", "Enabled", "Caption", "Ctl3D", "Font",
                    "Locked", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder",
                    "TabStop", "Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag",
                    "OnEnter", "OnExit", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnResize", "OnStartDrag"}));

    // Fresh controls store nothing beyond their place and size.
    TKELButton button(nullptr);
    button.SetName("B");
    // TabStop is already true, yet the text below has no line for it: true is the value left out.
    // The round trip test covers the other side, where False is written.
    EXPECT_TRUE(button.TabStop());
    EXPECT_EQ(WriteComponentText(button),
              "object B: TKELButton\n  Left = 0\n  Top = 0\n  Width = 100\n  Height = 30\nend\n");
    TKELOfficeButton office(nullptr);
    office.SetName("O");
    // The initial value and the declared default have to agree, because a value equal to the
    // default is left out of the text. If the default were 15 while a new button starts at 20, a
    // button set to 15 would be written without the line and come back with 20.
    EXPECT_EQ(office.RoundSize(), 20);
    EXPECT_EQ(std::get<std::int64_t>(*Prop(TKELOfficeButton::StaticClass(), "RoundSize")->Default), 20);
    EXPECT_EQ(WriteComponentText(office), "object O: TKELOfficeButton\n  Left = 0\n  Top = 0\n  Width = 100\n  Height = 25\nend\n");
}

TEST_F(KELFormFilesTest, FrameAndBorderWidthsPastAnyControlPaintAsFarAsTheControlGoes) {
    // Wide: a frame far wider than the panel; Filled: one as wide as the
    // panel, past which no ring can reach a pixel of it (rings past the
    // middle still paint, their edges crossed).
    ReadComponentTextInto("object Form1: TForm\n"
                          "  object Wide: TKELPanel\n    Width = 60\n    Height = 40\n"
                          "    FrameOuter.FrameWidth = 2147483647\n  end\n"
                          "  object Filled: TKELPanel\n    Left = 100\n    Width = 60\n    Height = 40\n"
                          "    FrameOuter.FrameWidth = 60\n  end\n"
                          "  object Bordered: TKELPanel\n    Top = 50\n    Width = 60\n    Height = 40\n"
                          "    Borderwidth = 2147483647\n    FrameOuter.Offset = 2147483647\n"
                          "    object Inside: TKELPanel\n      Align = alClient\n    end\n  end\n"
                          "  object Clock: TKELClock\n    Left = 100\n    Top = 50\n    Borderwidth = 2147483647\n  end\n"
                          "end\n",
                          FForm);
    // A dynamic_cast gives null both for a name that was not found and for an object of another
    // class, so the single assertion below covers both before the pointers are used.
    auto* wide = dynamic_cast<TKELPanel*>(FForm->FindComponent("Wide"));
    auto* bordered = dynamic_cast<TKELPanel*>(FForm->FindComponent("Bordered"));
    auto* inside = dynamic_cast<TKELPanel*>(FForm->FindComponent("Inside"));
    auto* clock = dynamic_cast<TKELClock*>(FForm->FindComponent("Clock"));
    ASSERT_TRUE(wide && bordered && inside && clock);
    // The text asked for 2147483647 in each of these four; the values read back as kMaxCoord, so
    // later sums of widths and offsets start from the limited number.
    EXPECT_EQ(wide->FrameOuter()->FrameWidth(), kMaxCoord);
    EXPECT_EQ(bordered->Borderwidth(), kMaxCoord);
    EXPECT_EQ(bordered->FrameOuter()->Offset(), kMaxCoord);
    EXPECT_EQ(clock->Borderwidth(), kMaxCoord);
    // Inside fills what Bordered leaves free. The insets are far larger than 60 x 40, and the size
    // has to stop at 0 instead of turning negative.
    EXPECT_EQ(inside->Width(), 0);
    EXPECT_EQ(inside->Height(), 0);
    FForm->Show();
    Pump();
    // One capture of the whole form holds both panels, so they are compared from the same moment.
    const TSurface pixels = CaptureWindowPixels(FForm->Handle(), false);
    // Filled has the same size as Wide and lies 100 pixels to its right, so (5, 7) is compared
    // with (105, 7). ASSERT ends the test at the first difference; otherwise one wrong frame could
    // report up to 2400 pixels.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) ASSERT_EQ(pixels.At(x, y), pixels.At(100 + x, y)) << x << "," << y;
}

TEST_F(KELFormFilesTest, AButtonOnASharedBackgroundRoundTripsThroughAFile) {
    auto* back = new TKELBackground(FForm);
    // The name is what the controls' references are written as, here "Background = Back1".
    back->SetName("Back1");
    back->Gradient()->SetBeginColor(clRed);
    back->Gradient()->SetFillStyle(Vertical);
    auto* button = Put<TKELButton>("Button1", 10, 10, 120, 32);
    button->SetCaption("Go on");
    button->SetBackground(back);
    button->SetBitmap(RedGlyph(6, 5).get());
    // From here the button gets values that differ from its starting ones, since a value left at
    // its default would not appear in the file and the search below would miss it.
    button->Font3D()->SetStyle3D(fontInset);
    button->SetWordWrap(true);
    button->SetEnabled(false);
    button->SetTabStop(false);
    auto* office = Put<TKELOfficeButton>("Office1", 10, 50, 90, 25);
    office->SetCaption("Mail");
    office->SetRoundSize(15);
    office->SetLedNormal(clRed);
    office->SetBorderColor(clBlack);
    office->SetBackground(back);
    auto* fill = Put<TKELFillBackground>("Fill1", 0, 100, 300, 100);
    fill->SetAlign(alBottom);
    fill->SetAutoSize(true);
    fill->SetDragMode(dmAutomatic);
    fill->SetBackground(back);

    const std::string file = FilePath("styled.tfm");
    SaveFormFile(file, *FForm);
    // Binary mode hands over the bytes as saved, with no translation of line ends, so the text can
    // be compared with WriteComponentText further down.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string written = text.str();
    // Each object with its values in published order (windowless controls
    // are written before windowed ones, components last).
    const std::vector<Strings> objects{
        {"  object Back1: TKELBackground\n", "    Gradient.FillStyle = Vertical\n", "    Gradient.BeginColor = clRed\n"},
        {"  object Button1: TKELButton\n", "    Caption = 'Go on'\n", "    Bitmap.Data = {\n      89504E47",
         "    Font3D.Style3D = fontInset\n", "    Enabled = False\n", "    WordWrap = True\n",
         "    Background = Back1\n", "    TabStop = False\n"},
        {"  object Office1: TKELOfficeButton\n", "    Caption = 'Mail'\n", "    BorderColor = clBlack\n",
         "    LedNormal = clRed\n", "    RoundSize = 15\n", "    Background = Back1\n"},
        {"  object Fill1: TKELFillBackground\n", "    AutoSize = True\n", "    Background = Back1\n",
         "    Align = alBottom\n", "    DragMode = dmAutomatic\n"},
    };
    // The search runs from the object's header to the first "end" indented by two spaces, which
    // closes an object directly on the form; property lines are indented by four.
    for (const Strings& lines : objects) {
        std::size_t at = written.find(lines.front());
        ASSERT_NE(at, std::string::npos) << lines.front() << "\nin\n" << written;
        const std::size_t end = written.find("\n  end\n", at);
        for (const std::string& line : lines) {
            // Starting at the previous hit enforces the order: a line that comes too early is not
            // found again before the object's end. A line that is absent gives npos, the largest
            // size_t, which fails the comparison with the end too.
            const std::size_t found = written.find(line, at);
            ASSERT_LT(found, end) << line << "\nin\n" << written;
            at = found;
        }
    }

    // Renaming has to come after the save, or the file would carry the new name.
    FForm->SetName("Original");  // the loaded form takes the name Form1
    std::unique_ptr<TComponent> loaded(LoadFormFile(file, FApp.get()));
    auto* form = dynamic_cast<TForm*>(loaded.get());
    ASSERT_NE(form, nullptr);
    auto* back2 = dynamic_cast<TKELBackground*>(form->FindComponent("Back1"));
    auto* button2 = dynamic_cast<TKELButton*>(form->FindComponent("Button1"));
    auto* office2 = dynamic_cast<TKELOfficeButton*>(form->FindComponent("Office1"));
    auto* fill2 = dynamic_cast<TKELFillBackground*>(form->FindComponent("Fill1"));
    ASSERT_TRUE(back2 && button2 && office2 && fill2);
    // These compare with the loaded background, not with the one the first form still holds: a
    // reference must resolve inside the form being read.
    EXPECT_EQ(button2->Background(), back2);
    EXPECT_EQ(office2->Background(), back2);
    EXPECT_EQ(fill2->Background(), back2);
    // The button was created first but comes last, because it is windowed and the two windowless
    // controls are written ahead of it.
    EXPECT_EQ(back2->Clients(), (std::vector<TComponent*>{office2, fill2, button2}));  // in reading order
    EXPECT_EQ(button2->Caption(), "Go on");
    EXPECT_EQ(button2->Bitmap()->Surface().Pixels, button->Bitmap()->Surface().Pixels);
    EXPECT_EQ(button2->Font3D()->Style3D(), fontInset);
    EXPECT_FALSE(button2->Enabled());
    EXPECT_TRUE(button2->WordWrap());
    EXPECT_EQ(button2->TextFormat(), 0x15u);
    EXPECT_FALSE(button2->TabStop());
    EXPECT_EQ(office2->RoundSize(), 15);  // kept: the declared default is the initial 20
    EXPECT_EQ(office2->LedNormal(), clRed);
    EXPECT_EQ(fill2->Align(), alBottom);
    EXPECT_TRUE(fill2->AutoSize());
    EXPECT_EQ(fill2->DragMode(), dmAutomatic);
    // Writing the loaded form again catches differences in values not checked one by one above. It
    // comes before the border style is changed for painting, while the form is still as loaded.
    EXPECT_EQ(WriteComponentText(*form), written);

    // The loaded form paints: the button on the background's gradient.
    form->SetBorderStyle(bsNone);
    form->Show();
    Pump();
    TSurface shown = CaptureWindowPixels(form->Handle(), false);
    // Samples the form at (70, 12), which is (60, 2) inside the 120 x 32 button placed at (10,
    // 10). The mask drops the pixel's top byte so that just the colour is compared.
    EXPECT_EQ(shown.At(button2->Left() + 60, button2->Top() + 2) & 0xFFFFFF,
              std::uint32_t(BackgroundPixel(back2, 120, 32, 60, 2)));

    // Closing: the controls leave the list as they go.
    loaded.reset();
}

}  // namespace
}  // namespace tamarin::testing

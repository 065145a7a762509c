// The colour and font dialogs answered by headless scripts, checked by
// their results and by the pixels of their swatches, preview and sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "host/backend/headless/HeadlessBackend.h"
#include "host/core/FormFiles.h"
#include "host/gdi/FontEngine.h"
#include "host/system/Sound.h"
#include "host/vcl/Vcl.h"
#include "tests/support/DialogAnswers.h"
#include "tests/support/FontHome.h"
#include "tests/support/FormFixture.h"

namespace tamarin {
namespace {

using testing::Rgb;
using testing::TPixelProbe;

// In these tests a script is registered with FBackend.OnDialog before Execute, since Execute does
// not return until the dialog is closed. The script works the open dialog, stores what it sees in
// locals and presses a closing button. The checks on those locals follow after Execute.
class ColorFontDialogsTest : public testing::VclTest {
protected:
    // Declared before the scope that refers to it, so it is built first and destroyed last.
    TSoundRecorder FSounds;  // the warnings beep
    TSoundServiceScope FSoundScope{FSounds};

    // A point of a control, in its form's client coordinates.
    static TPoint OnForm(TControl* control, TPoint p) {
        // Goes by way of the screen, which works however deeply the control is nested in other
        // controls. Pixel probes of a form need its own client coordinates.
        return GetParentForm(control)->ScreenToClient(control->ClientToScreen(p));
    }
    static TPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }
    static void ClickItem(THeadlessDialog& d, TListBox* list, const std::string& text) {
        const int i = list->Items()->IndexOf(text);
        // A failed ASSERT returns from this helper only. The calling script goes on and still
        // closes its dialog.
        ASSERT_GE(i, 0) << text;
        // Must come before ItemRect is read, as the rectangle depends on the scroll position and
        // the click has to land on a visible row.
        list->SetTopIndex(i);  // scrolled to it, as with the scroll bar
        d.Backend().Click({list, 20, Centre(list->ItemRect(i)).y});
    }
};

TEST_F(ColorFontDialogsTest, ColorDialogChoosesABasicSwatchByClickAndArrowKeys) {
    TColorDialog dialog(nullptr);
    dialog.SetColor(clBlue);  // a basic colour: its swatch starts chosen
    // Starts at neither a swatch nor the usual -1 for none, so a script that did not run cannot
    // pass for a result.
    int startIndex = -2;
    std::uint32_t markPixel = 0, swatchPixel = 0, previewAfterClick = 0;
    std::string caption;
    FBackend.OnDialog("Color", [&](THeadlessDialog& d) {
        auto* f = As<TColorDialogForm>(d.Form());
        caption = d.Caption();
        TColorSwatchGrid* grid = f->BasicGrid();
        // Read before the click below moves the choice.
        startIndex = grid->ItemIndex();
        // The swatches stand in rows of eight, so 8 is the first of the second row. From there
        // Right leads to 9 and Down to 17.
        d.Backend().Click({grid, Centre(grid->SwatchRect(8)).x, Centre(grid->SwatchRect(8)).y});  // pure red
        const TRect r = grid->SwatchRect(8);
        TPixelProbe probe(f);
        // Two pixels up and left of the swatch's corner, outside the swatch itself, where the
        // frame of the chosen one is drawn.
        markPixel = probe.At(OnForm(grid, {r.Left - 2, r.Top - 2}).x, OnForm(grid, {r.Left - 2, r.Top - 2}).y);
        swatchPixel = probe.At(OnForm(grid, Centre(r)).x, OnForm(grid, Centre(r)).y);
        // The form's current colour follows the click at once, before OK hands anything to the
        // dialog component.
        previewAfterClick = ColorToRGB(f->CurrentColor());
        d.Keys("Right");  // yellow
        d.Keys("Down");   // the row below: FF8040
        d.PressButton("OK");
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(caption, "Color");
    EXPECT_EQ(startIndex, 28);  // 0000FF, fifth in the fourth row
    EXPECT_EQ(markPixel, Rgb(clBlack));
    EXPECT_EQ(swatchPixel, RGB(255, 0, 0));
    EXPECT_EQ(previewAfterClick, RGB(255, 0, 0));
    EXPECT_EQ(ColorToRGB(dialog.Color()), RGB(255, 128, 64));

    // Cancel leaves Color as it was.
    FBackend.OnDialog("Color", [&](THeadlessDialog& d) {
        // Moves the choice to another swatch, so that Cancel has a change to throw away.
        d.Keys("Left");
        d.PressButton("Cancel");
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(ColorToRGB(dialog.Color()), RGB(255, 128, 64));
}

TEST_F(ColorFontDialogsTest, ColorDialogDefinesACustomColorThroughTheRgbEdits) {
    TColorDialog dialog(nullptr);
    dialog.CustomColors()->Add("ColorB=0000FF");  // blue, green, red: red
    dialog.CustomColors()->Add("ColorC=nonsense");
    int collapsedWidth = 0, fullWidth = 0;
    bool editsHiddenFirst = false;
    std::uint32_t customB = 0, customC = 0, preview = 0;
    FBackend.OnDialog("Color", [&](THeadlessDialog& d) {
        auto* f = As<TColorDialogForm>(d.Form());
        collapsedWidth = f->ClientWidth();
        editsHiddenFirst = !f->RedEdit()->Visible();
        TColorSwatchGrid* custom = f->CustomGrid();
        TPixelProbe before(f);
        // ColorA belongs to swatch 0, so 1 and 2 show the entries ColorB and ColorC added above.
        const TPoint b = OnForm(custom, Centre(custom->SwatchRect(1))), c = OnForm(custom, Centre(custom->SwatchRect(2)));
        customB = before.At(b.x, b.y);
        customC = before.At(c.x, c.y);
        d.PressButton("&Define Custom Colors >>");
        fullWidth = f->ClientWidth();
        const std::pair<const char*, const char*> channels[] = {{"RedEdit", "12"}, {"GreenEdit", "34"}, {"BlueEdit", "56"}};
        for (auto [edit, value] : channels) {
            // With the old text selected, typing replaces it instead of adding digits to it.
            As<TEdit>(f->FindComponent(edit))->SelectAll();
            d.TypeInto(edit, value);
        }
        TPanel* p = f->Preview();
        const TPoint mid = OnForm(p, {p->Width() / 2, p->Height() / 2});
        preview = TPixelProbe(f).At(mid.x, mid.y);
        // The new colour goes into ColorA, which the list did not mention, and ColorB keeps its
        // red.
        d.PressButton("Add to Custom Colors");
        d.PressButton("OK");
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_TRUE(editsHiddenFirst);
    EXPECT_EQ(collapsedWidth, TColorDialogForm::CollapsedWidth);
    EXPECT_EQ(fullWidth, TColorDialogForm::FullWidth);
    EXPECT_EQ(customB, RGB(255, 0, 0));
    EXPECT_EQ(customC, RGB(255, 255, 255));  // unreadable: white
    EXPECT_EQ(preview, RGB(12, 34, 56));
    EXPECT_EQ(ColorToRGB(dialog.Color()), RGB(12, 34, 56));
    // The value is in hexadecimal with blue first: 56 is 38, 34 is 22 and 12 is 0C.
    EXPECT_EQ(dialog.CustomColors()->Values("ColorA"), "38220C");
    EXPECT_EQ(dialog.CustomColors()->Values("ColorB"), "0000FF");
    // Cells that were never given a colour are written back too, as white.
    EXPECT_EQ(dialog.CustomColors()->Values("ColorP"), "FFFFFF");

    // Fully open from the start, or never.
    dialog.SetOptions(TColorDialogOptions{cdFullOpen});
    bool open = false, defineEnabled = true;
    FBackend.OnDialog("Color", [&](THeadlessDialog& d) {
        open = As<TColorDialogForm>(d.Form())->FullOpen();
        d.PressButton("Cancel");
    });
    dialog.Execute();
    // With both options set, preventing wins: the dialog opens collapsed and its Define button is
    // disabled.
    dialog.SetOptions(TColorDialogOptions{cdFullOpen, cdPreventFullOpen});
    FBackend.OnDialog("Color", [&](THeadlessDialog& d) {
        defineEnabled = As<TColorDialogForm>(d.Form())->DefineButton()->Enabled();
        open = As<TColorDialogForm>(d.Form())->FullOpen();
        d.PressButton("Cancel");
    });
    dialog.Execute();
    EXPECT_FALSE(open);
    EXPECT_FALSE(defineEnabled);
}

TEST_F(ColorFontDialogsTest, ColorDialogHueSaturationAndLuminanceFollowTheRgbEditsBothWays) {
    TColorDialog dialog(nullptr);
    dialog.SetOptions(TColorDialogOptions{cdFullOpen});
    dialog.SetColor(clRed);
    std::string startHls, rgbAfterHls, hlsAfterRgb;
    FBackend.OnDialog("Color", [&](THeadlessDialog& d) {
        auto* f = As<TColorDialogForm>(d.Form());
        // The order is hue, saturation, luminance. Each runs on a scale up to about 240 instead of
        // 255 or 360 degrees.
        auto hls = [f] { return f->HueEdit()->Text() + "/" + f->SatEdit()->Text() + "/" + f->LumEdit()->Text(); };
        auto rgb = [f] { return f->RedEdit()->Text() + "/" + f->GreenEdit()->Text() + "/" + f->BlueEdit()->Text(); };
        startHls = hls();
        for (auto [edit, value] : {std::pair{"HueEdit", "120"}, std::pair{"SatEdit", "240"}, std::pair{"LumEdit", "60"}}) {
            As<TEdit>(f->FindComponent(edit))->SelectAll();
            d.TypeInto(edit, value);
        }
        rgbAfterHls = rgb();
        // The edits start at 0, 128, 128 from the step before, so the colour passes through 0, 0,
        // 128 before it becomes pure blue. The hue must follow to the last one.
        for (auto [edit, value] : {std::pair{"RedEdit", "0"}, std::pair{"GreenEdit", "0"}, std::pair{"BlueEdit", "255"}}) {
            As<TEdit>(f->FindComponent(edit))->SelectAll();
            d.TypeInto(edit, value);
        }
        hlsAfterRgb = hls();
        d.PressButton("OK");
    });
    ASSERT_TRUE(dialog.Execute());
    // Pure red has hue 0, full saturation and the middle luminance, half of 240.
    EXPECT_EQ(startHls, "0/240/120");
    // Hue 120 is halfway round the circle, which is cyan. Luminance 60 is a quarter of the scale,
    // and at full saturation that puts the strongest channels at half, 128.
    EXPECT_EQ(rgbAfterHls, "0/128/128");
    // Blue is two thirds of the way round: 240 * 2 / 3 = 160.
    EXPECT_EQ(hlsAfterRgb, "160/240/120");
    EXPECT_EQ(ColorToRGB(dialog.Color()), RGB(0, 0, 255));
}

TEST_F(ColorFontDialogsTest, ColorDialogPicturesPickHueAndSaturationThenLuminance) {
    TColorDialog dialog(nullptr);
    dialog.SetOptions(TColorDialogOptions{cdFullOpen});
    dialog.SetColor(clTeal);  // hue 120, luminance 60, saturation 240
    std::string afterSpectrum, afterBar;
    std::uint32_t topLeft = 0, bottomLeft = 0, crossArm = 0;
    bool backToPixel = false;
    FBackend.OnDialog("Color", [&](THeadlessDialog& d) {
        auto* f = As<TColorDialogForm>(d.Form());
        auto hls = [f] { return f->HueEdit()->Text() + "/" + f->SatEdit()->Text() + "/" + f->LumEdit()->Text(); };
        TColorSpacePicture* spectrum = f->Spectrum();
        TPixelProbe probe(f);
        // One pixel in from the corners. Hue runs from left to right, and saturation falls from
        // full at the top to none at the bottom.
        const TPoint tl = OnForm(spectrum, {1, 1}), bl = OnForm(spectrum, {1, spectrum->Height() - 2});
        topLeft = probe.At(tl.x, tl.y);
        bottomLeft = probe.At(bl.x, bl.y);
        // SpectrumPoint turns a hue and a saturation into a pixel of the picture. Four pixels to
        // the right of the current colour's point lies an arm of the cross, not the spectrum.
        const TPoint cross = spectrum->SpectrumPoint(120, 240), arm = OnForm(spectrum, {cross.x + 4, cross.y});
        crossArm = probe.At(arm.x, arm.y);
        // Green (hue 80) at half saturation; the luminance stays. The edits
        // show the values of the pixel clicked, which leads back to it.
        const TPoint green = spectrum->SpectrumPoint(80, 120);
        d.Backend().Click({spectrum, green.x, green.y});
        afterSpectrum = hls();
        backToPixel = spectrum->SpectrumPoint(std::stoi(f->HueEdit()->Text()), std::stoi(f->SatEdit()->Text())) == green;
        TColorSpacePicture* bar = f->LuminanceBar();
        // The full luminance of 240 is white whatever the hue, which is why the dialog ends with
        // 255, 255, 255.
        d.Backend().Click({bar, 5, bar->LuminanceY(240)});
        afterBar = hls();
        d.PressButton("OK");
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(topLeft, RGB(255, 0, 0)) << "hue 0, full saturation";
    EXPECT_EQ(bottomLeft, RGB(127, 127, 127)) << "no saturation: the middle grey";
    EXPECT_EQ(crossArm, RGB(0, 0, 0)) << "the cross marks the current colour";
    int hue = 0, sat = 0, lum = 0;
    // Parsed rather than compared as text, because a click picks the value of a whole pixel and
    // may miss the exact 80 and 120 by a little. An ASSERT, as the numbers are used below.
    ASSERT_EQ(std::sscanf(afterSpectrum.c_str(), "%d/%d/%d", &hue, &sat, &lum), 3) << afterSpectrum;
    EXPECT_NEAR(hue, 80, 2);
    EXPECT_NEAR(sat, 120, 3);
    EXPECT_EQ(lum, 60);
    EXPECT_TRUE(backToPixel) << afterSpectrum;
    // White has no hue or saturation of its own, so these two would be lost if the edits were
    // recomputed from the red, green and blue values. They must keep what the spectrum click gave
    // them.
    EXPECT_EQ(afterBar, std::to_string(hue) + "/" + std::to_string(sat) + "/240");
    EXPECT_EQ(ColorToRGB(dialog.Color()), RGB(255, 255, 255));
}

TEST_F(ColorFontDialogsTest, FontDialogCopiesFamilyStyleSizeAndEffectsIntoFont) {
    TFontDialog dialog(nullptr);
    dialog.Font()->SetName("Liberation Sans");
    dialog.Font()->SetSize(8);
    int sampleRed = 0;
    std::string caption, startName, startSize;
    FBackend.OnDialog("Font", [&](THeadlessDialog& d) {
        auto* f = As<TFontDialogForm>(d.Form());
        caption = d.Caption();
        startName = f->FontNameEdit()->Text();
        startSize = f->SizeEdit()->Text();
        ClickItem(d, f->FontList(), "Liberation Serif");
        ClickItem(d, f->StyleList(), "Bold Italic");
        ClickItem(d, f->SizeList(), "14");
        d.PressButton("Strikeout");
        // The keys go to the focused control, so the combo box needs the focus before it can be
        // stepped through.
        f->ColorCombo()->SetFocus();
        for (int i = 0; i < 9; ++i) d.Keys("Down");  // Black .. Red
        TFontSample* s = f->Sample();
        const TPoint topLeft = OnForm(s, {0, 0});
        // Counts over the whole sample, as the place of the letters depends on the font. For the
        // same reason the check below asks for a minimum and not an exact number.
        sampleRed = TPixelProbe(f).Count({topLeft.x, topLeft.y, topLeft.x + s->Width(), topLeft.y + s->Height()}, clRed);
        d.PressButton("OK");
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(caption, "Font");
    EXPECT_EQ(startName, "Liberation Sans");
    EXPECT_EQ(startSize, "8");
    EXPECT_GT(sampleRed, 20);
    EXPECT_EQ(dialog.Font()->Name(), "Liberation Serif");
    EXPECT_EQ(dialog.Font()->Size(), 14);
    // Bold and italic come from the style list and strikeout from its check box, and the result
    // joins the two.
    EXPECT_EQ(dialog.Font()->Style(), (TFontStyles{fsBold, fsItalic, fsStrikeOut}));
    EXPECT_EQ(dialog.Font()->Color(), clRed);

    // Typed values count too; Cancel copies nothing.
    FBackend.OnDialog("Font", [&](THeadlessDialog& d) {
        auto* f = As<TFontDialogForm>(d.Form());
        f->SizeEdit()->SelectAll();
        d.TypeInto("SizeEdit", "30");
        f->StyleEdit()->SelectAll();
        // The name is matched without regard to case. Regular takes away bold and italic, while
        // strikeout stays because the style text has no say in it.
        d.TypeInto("StyleEdit", "regular");
        // Enter stands for the OK button here, so Execute returns true.
        d.Keys("Enter");
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Font()->Size(), 30);
    EXPECT_EQ(dialog.Font()->Style(), TFontStyles{fsStrikeOut});
    FBackend.OnDialog("Font", [&](THeadlessDialog& d) {
        d.TypeInto("SizeEdit", "2");
        d.PressButton("Cancel");
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Font()->Size(), 30);
}

TEST_F(ColorFontDialogsTest, FontDialogApplyHandsOverTheFontAndStaysOpen) {
    TFontDialog dialog(nullptr);
    dialog.Font()->SetName("Liberation Sans");
    dialog.Font()->SetSize(8);
    dialog.SetOptions(TFontDialogOptions{fdEffects, fdApplyButton});
    std::vector<int> applied;
    bool openWhenApplied = false;
    HWND applyWindow = nullptr, dialogWindow = nullptr;
    dialog.OnApply = [&](TObject* sender, HWND wnd) {
        EXPECT_EQ(sender, &dialog);
        // Reads the component's own font, which must already hold the chosen size when the handler
        // runs.
        applied.push_back(dialog.Font()->Size());
        applyWindow = wnd;
    };
    FBackend.OnDialog("Font", [&](THeadlessDialog& d) {
        auto* f = As<TFontDialogForm>(d.Form());
        dialogWindow = f->Handle();
        ClickItem(d, f->SizeList(), "20");
        d.PressButton("Apply");
        // A modal result of mrNone means that Apply did not ask the dialog to close.
        openWhenApplied = f->Visible() && f->ModalResult() == mrNone;
        f->SizeEdit()->SelectAll();
        d.TypeInto("SizeEdit", "big");
        d.PressButton("Apply");  // refused with a message, nothing applied
        d.PressButton("Cancel");
    });
    std::vector<std::string> messages;
    // Set up before Execute, since the refusal opens a message box while the script is still
    // inside its button press. The helper answers it and keeps its text.
    testing::AcknowledgeMessages(FBackend, messages);
    EXPECT_FALSE(dialog.Execute());
    // One entry: the second Apply was refused before the handler could be called.
    EXPECT_EQ(applied, (std::vector<int>{20}));
    EXPECT_TRUE(openWhenApplied);
    EXPECT_EQ(applyWindow, dialogWindow);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(dialog.Font()->Size(), 20) << "the applied font stays after Cancel";
}

TEST_F(ColorFontDialogsTest, FontDialogRefusesBadSizesAndUnknownFamiliesAndFiltersByOptions) {
    TFontDialog dialog(nullptr);
    dialog.Font()->SetName("Liberation Sans");
    // fdLimitSize brings the minimum and maximum below into force, and fdFixedPitchOnly narrows
    // the family list. fdForceFontExist makes OK refuse a family that is not in that list.
    dialog.SetOptions(TFontDialogOptions{fdEffects, fdLimitSize, fdForceFontExist, fdFixedPitchOnly});
    dialog.SetMinFontSize(8);
    dialog.SetMaxFontSize(12);
    std::vector<std::string> messages, families, sizes;
    FBackend.OnDialog("Font", [&](THeadlessDialog& d) {
        auto* f = As<TFontDialogForm>(d.Form());
        for (int i = 0; i < f->FontList()->Items()->Count(); ++i) families.push_back(f->FontList()->Items()->Get(i));
        for (int i = 0; i < f->SizeList()->Items()->Count(); ++i) sizes.push_back(f->SizeList()->Items()->Get(i));
        d.PressButton("OK");  // "Liberation Sans" is not among the fixed-pitch families
        f->FontNameEdit()->SetText("Liberation Mono");
        f->SizeEdit()->SelectAll();
        d.TypeInto("SizeEdit", "abc");
        // A refused OK leaves the dialog open, so one run can collect the three messages in order:
        // family, text that is no number, size out of range.
        d.PressButton("OK");
        f->SizeEdit()->SelectAll();
        d.TypeInto("SizeEdit", "20");
        d.PressButton("OK");
        // Needed to end the dialog, as none of the OK presses was accepted.
        d.PressButton("Cancel");
    });
    testing::AcknowledgeMessages(FBackend, messages);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_NE(std::find(families.begin(), families.end(), "Liberation Mono"), families.end());
    for (const std::string& family : families) {
        // Asks the font engine for the real metrics of each listed family, so the filter is not
        // judged by names.
        TFontRequest request;
        request.Face = family;
        EXPECT_TRUE(ResolveFont(request)->Metrics().FixedPitch) << family;
    }
    // The list is cut to the limits, with both ends included.
    EXPECT_EQ(sizes, (std::vector<std::string>{"8", "9", "10", "11", "12"}));
    // An ASSERT, because the lines below index into the vector.
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_NE(messages[0].find("There is no font with that name."), std::string::npos) << messages[0];
    EXPECT_NE(messages[1].find("Size must be a number."), std::string::npos) << messages[1];
    EXPECT_NE(messages[2].find("Size must be between 8 and 12 points."), std::string::npos) << messages[2];
    // The family typed into the form was valid, but after Cancel it does not reach the component's
    // font.
    EXPECT_EQ(dialog.Font()->Name(), "Liberation Sans");
}

TEST_F(ColorFontDialogsTest, HelpButtonsAskTheApplicationForTheDialogsHelpContext) {
    std::vector<std::intptr_t> asked;
    // Returning true reports the request as handled. The data argument carries the help context of
    // the dialog that asked.
    FApp->OnHelp = [&](WORD command, std::intptr_t data, bool&) {
        EXPECT_EQ(command, 1);  // HELP_CONTEXT
        asked.push_back(data);
        return true;
    };
    TOpenDialog open(nullptr);
    open.SetOptions(TOpenOptions{ofHideReadOnly, ofShowHelp});
    open.SetHelpContext(11);
    TColorDialog color(nullptr);
    color.SetOptions(TColorDialogOptions{cdShowHelp});
    color.SetHelpContext(22);
    TFontDialog font(nullptr);
    font.SetOptions(TFontDialogOptions{fdShowHelp});
    font.SetHelpContext(33);
    // This script is found by the class name of the form, the two below by the caption of the
    // dialog.
    FBackend.OnDialog("TFileDialogForm", [](THeadlessDialog& d) {
        d.PressButton("Help");
        d.PressButton("Cancel");
    });
    FBackend.OnDialog("Color", [](THeadlessDialog& d) {
        d.PressButton("Help");
        d.PressButton("Cancel");
    });
    FBackend.OnDialog("Font", [](THeadlessDialog& d) {
        d.PressButton("Help");
        d.PressButton("Cancel");
    });
    // Runs them one after the other in this order, which fixes the order of the contexts below.
    // Help leaves each dialog open, and Cancel makes Execute return false.
    for (TCommonDialog* dialog : std::initializer_list<TCommonDialog*>{&open, &color, &font}) EXPECT_FALSE(dialog->Execute());
    EXPECT_EQ(asked, (std::vector<std::intptr_t>{11, 22, 33}));
}

TEST_F(ColorFontDialogsTest, ColorAndFontDialogsRoundTripThroughFormFiles) {
    TForm form(nullptr);
    form.SetName("Holder");
    // The form is the owner, so it frees the dialogs and takes them along when it is written.
    auto* color = new TColorDialog(&form);
    color->SetName("ColorDialog1");
    color->SetColor(clTeal);
    color->CustomColors()->Add("ColorA=123456");
    color->SetOptions(TColorDialogOptions{cdFullOpen, cdAnyColor});
    auto* font = new TFontDialog(&form);
    font->SetName("FontDialog1");
    font->Font()->SetName("Liberation Mono");
    font->Font()->SetStyle(TFontStyles{fsBold});
    font->SetMaxFontSize(40);
    font->SetOptions(TFontDialogOptions{fdEffects, fdLimitSize});
    font->SetHelpContext(7);
    const std::string text = WriteComponentText(form);
    // The colour is written by its name, the custom colours as quoted strings and the options as a
    // set of names.
    EXPECT_NE(text.find("Color = clTeal"), std::string::npos) << text;
    EXPECT_NE(text.find("'ColorA=123456'"), std::string::npos) << text;
    EXPECT_NE(text.find("Options = [fdEffects, fdLimitSize]"), std::string::npos) << text;
    // The component read back has no owner, so the pointer here must free it together with the
    // dialogs inside.
    std::unique_ptr<TComponent> again(ReadComponentText(text, nullptr));
    auto* font2 = dynamic_cast<TFontDialog*>(again->FindComponent("FontDialog1"));
    ASSERT_TRUE(font2);
    EXPECT_EQ(font2->Font()->Name(), "Liberation Mono");
    EXPECT_EQ(font2->MaxFontSize(), 40);
    EXPECT_EQ(font2->HelpContext(), 7);
    EXPECT_EQ(WriteComponentText(*again), text);
}

}  // namespace
}  // namespace tamarin

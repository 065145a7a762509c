// The flat toolbar button on "KEL Controls/1": its states, four layouts and
// three border looks.
#include "apps/gallery/Gallery.h"
#include "apps/gallery/GalleryBuild.h"
#include "controls/KELTIEButton.h"
#include "host/stdctrls/Buttons.h"
#include "host/vcl/Menus.h"

namespace tamarin::gallery {
namespace {

// A step of 70 leaves 6 pixels between buttons 64 wide.
constexpr int kWidth = 64, kHeight = 44, kStep = 70;

TKELIEButton* IEButton(TForm& form, TWinControl& area, int column, int y, const std::string& caption,
                       TBitBtnKind glyph) {
    auto* b = Captioned<TKELIEButton>(form, &area, 10 + column * kStep, y, kWidth, kHeight, caption);
    b->SetBitmap(MakeBitBtnGlyph(glyph).get());
    return b;
}

void BuildIEButtons(TForm& form, TWinControl& area) {
    // Room for six columns: 430 pixels, with the last button running from 360 to 424. The height
    // leaves 10 pixels below the bottom row, which ends at 174 + 30 = 204.
    area.SetClientWidth(10 + 6 * kStep);
    area.SetClientHeight(214);

    Note(form, &area, 10, 8, "TKELIEButton: at rest (grey), hot, pressed, down, disabled, drop-down");
    IEButton(form, area, 0, 26, "Rest", bkOK);
    IEButton(form, area, 1, 26, "Hot", bkOK)->SetName("HotIEButton");
    IEButton(form, area, 2, 26, "Pressed", bkRetry)->SetName("PressedIEButton");
    auto* down = IEButton(form, area, 3, 26, "Down", bkHelp);
    // The button gets a group before it is set down, since with speed buttons it is the group that
    // lets a button stay down.
    down->SetGroupIndex(1);
    down->SetDown(true);
    // A disabled glyph shows its black pixels embossed: the cross in black.
    auto* disabled = IEButton(form, area, 4, 26, "Disabled", bkCancel);
    TBitmap black;
    black.Assign(disabled->Bitmap());
    // The mask drops the top byte, so just the 24 colour bits are compared with red. The loop
    // works on a copy of the glyph, which is then handed back to the button.
    for (std::uint32_t& pixel : black.MutableSurface().Pixels)
        if ((pixel & 0xFFFFFF) == ColorToRGB(clRed)) pixel = 0;
    disabled->SetBitmap(&black);
    disabled->SetEnabled(false);
    // The form owns the menu and its item, so they are freed with it.
    auto* menu = new TPopupMenu(&form);
    auto* item = new TMenuItem(&form);
    item->SetCaption("&Open");
    menu->Items()->Add(item);
    IEButton(form, area, 5, 26, "Menu", bkAll)->SetDropDownMenu(menu);

    Note(form, &area, 10, 80, "Layouts: glyph on top, at the bottom, left, right (coloured: no opMonoDisplay)");
    const TKELPosition layouts[] = {pTop, pBottom, pLeft, pRight};
    const char* names[] = {"Top", "Bottom", "Left", "Right"};
    // Wider buttons than above, at x 10, 110, 210 and 310; the last ends at 404, inside the 430 of
    // the area.
    for (int i = 0; i < 4; ++i) {
        auto* b = Captioned<TKELIEButton>(form, &area, 10 + i * 100, 98, 94, 48, names[i]);
        b->SetBitmap(MakeBitBtnGlyph(bkYes).get());
        b->SetLayout(layouts[i]);
        // Assigns the whole set, so options not named here, opMonoDisplay among them, are off.
        b->SetOptions({opMenuArrow});
    }

    Note(form, &area, 10, 156, "Border looks, latched down: bk97, bkNormal, bkDeep");
    const TKELButtonKind kinds[] = {bk97, bkNormal, bkDeep};
    const char* kindNames[] = {"bk97", "bkNormal", "bkDeep"};
    for (int i = 0; i < 3; ++i) {
        auto* b = Captioned<TKELIEButton>(form, &area, 10 + i * kStep, 174, kWidth, 30, kindNames[i]);
        b->SetBevelLooks(kinds[i]);
        // Groups 2, 3 and 4, apart from group 1 above: buttons that share a group release one
        // another, and these must all stay down at once.
        b->SetGroupIndex(2 + i);
        b->SetDown(true);
    }
    auto* deep = Captioned<TKELIEButton>(form, &area, 10 + 3 * kStep, 174, kWidth, 30, "Deep, hot");
    deep->SetBevelLooks(bkDeep);
    deep->SetName("DeepIEButton");
}

// The page's own pose holds the mouse down on another button, so the pointer
// cannot come here: the hover and the press are sent to the buttons as the
// window would send them.
void PoseIEButtons(TForm& form, THeadlessBackend&) {
    // Perform hands the message straight to the control, so the pointer and any mouse capture stay
    // as they are. The point 10,10 lies inside these buttons, and a name that is not found is
    // skipped.
    auto send = [&](const char* name, UINT msg) {
        if (auto* b = dynamic_cast<TControl*>(form.FindComponent(name))) b->Perform(msg, 0, MAKELPARAM(10, 10));
    };
    send("HotIEButton", WM_MOUSEMOVE);
    send("DeepIEButton", WM_MOUSEMOVE);
    // No button-up follows, so the button is still pressed when the picture is taken.
    send("PressedIEButton", WM_LBUTTONDOWN);
}

TGallerySectionRegistration section({"kel-controls-1", "ie-button", BuildIEButtons, PoseIEButtons});

}  // namespace
}  // namespace tamarin::gallery

// The standard controls that were there first: labels and containers,
// buttons, edits, lists and menus.
#include "apps/gallery/GalleryBuild.h"
#include "apps/gallery/Gallery.h"
#include "host/backend/headless/HeadlessBackend.h"
#include "host/vcl/Vcl.h"

namespace tamarin::gallery {
namespace {

// A 16 x 16 glyph: a green disc on the transparent olive of its corner.
void FillGlyph(TBitmap& glyph, TColor colour) {
    glyph.SetSize(16, 16);
    TCanvas* c = glyph.Canvas();
    // The fill covers the whole square before the disc is drawn. The ellipse spans 2 to 14, which
    // leaves a two-pixel olive margin on each side, so the corner pixels stay olive whatever
    // colour is passed.
    c->Brush()->SetColor(clOlive);
    c->FillRect({0, 0, 16, 16});
    c->Brush()->SetColor(colour);
    c->Pen()->SetColor(clBlack);
    c->Ellipse(2, 2, 14, 14);
}

// Lays the page out in fixed pixel rows: labels from 10, panels and the group box from 80, bevels
// and images from 156. The page has no pose function, so everything it shows is set here.
void BuildLabels(TForm& form) {
    form.SetClientWidth(560);
    form.SetClientHeight(330);
    Captioned<TLabel>(form, 10, 10, 0, 0, "&Plain label with an accelerator");
    auto* l2 = Put<TLabel>(form, 10, 30, 160, 44);
    // AutoSize goes off before the caption is set. Otherwise the label would fit itself to its
    // text and lose the 160 x 44 box in which the words have to wrap.
    l2->SetAutoSize(false);
    l2->SetWordWrap(true);
    l2->SetCaption("A word-wrapped label that takes several lines");
    l2->SetColor(clInfoBk);
    // A transparent label does not paint its own Color, so the info colour shows only with this
    // off.
    l2->SetTransparent(false);
    auto* l3 = Put<TLabel>(form, 180, 30, 120, 44);
    // Right and bottom alignment can be seen only where the box is larger than the text, so this
    // label must not shrink to its caption.
    l3->SetAutoSize(false);
    l3->SetAlignment(taRightJustify);
    l3->SetLayout(tlBottom);
    l3->SetCaption("Right, bottom");
    auto* l4 = Captioned<TLabel>(form, 310, 30, 0, 0, "Disabled label");
    l4->SetEnabled(false);

    Captioned<TPanel>(form, 10, 84, 130, 60, "Panel");
    auto* p2 = Captioned<TPanel>(form, 150, 84, 130, 60, "Lowered inner");
    p2->SetBevelInner(bvLowered);
    p2->SetBorderWidth(3);
    auto* p3 = Captioned<TPanel>(form, 290, 84, 130, 60, "Single border");
    // The outer bevel is taken away so that the border is the edge one sees.
    p3->SetBevelOuter(bvNone);
    p3->SetBorderStyle(bsSingle);
    auto* g = Captioned<TGroupBox>(form, 430, 80, 120, 64, "Group box");
    // The group box is the parent here, so 10, 24 counts from its corner and not from the form's.
    Put<TLabel>(form, g, 10, 24, 0, 0)->SetCaption("inside");

    const TBevelShape shapes[] = {bsBox, bsFrame, bsTopLine, bsLeftLine};
    for (int i = 0; i < 4; ++i) {
        auto* b = Put<TBevel>(form, 10 + i * 70, 156, 60, 40);
        b->SetShape(shapes[i]);
        // Odd positions, the frame and the left line, are raised; the other two keep the default
        // style.
        if (i % 2) b->SetStyle(bsRaised);
    }
    auto* image = Put<TImage>(form, 300, 156, 48, 48);
    TBitmap glyph;
    FillGlyph(glyph, clLime);
    // Assign fills the image's own bitmap, so the one local glyph can serve both images and go
    // away when the function returns.
    image->Picture()->Bitmap()->Assign(&glyph);
    image->SetStretch(true);
    auto* centred = Put<TImage>(form, 360, 156, 48, 48);
    centred->Picture()->Bitmap()->Assign(&glyph);
    // The two images differ only in this: the 16-pixel glyph is stretched threefold to 48 in the
    // first, and here keeps its size with 16 pixels free on each side.
    centred->SetCenter(true);

    auto* status = new TStatusBar(&form);
    // No bounds are given, since a status bar aligns itself to the bottom of its parent.
    status->SetParent(&form);
    const char* texts[] = {"Ready", "Line 1", "Insert"};
    for (const char* text : texts) {
        TStatusPanel* panel = status->Panels()->Add();
        panel->SetText(text);
        panel->SetWidth(120);
    }
}

// Builds the buttons in their resting state. The held-down look of one push button needs mouse
// input, which PoseButtons supplies afterwards.
void BuildButtons(TForm& form) {
    form.SetClientWidth(560);
    form.SetClientHeight(300);
    auto* b1 = Captioned<TButton>(form, 10, 10, 90, 25, "&Default");
    b1->SetDefault(true);
    Captioned<TButton>(form, 110, 10, 90, 25, "Plain");
    auto* b3 = Captioned<TButton>(form, 210, 10, 90, 25, "Pressed");
    // PoseButtons finds the button by this name; change both together, or the pose silently does
    // nothing.
    b3->SetName("PressedButton");
    auto* b4 = Captioned<TButton>(form, 310, 10, 90, 25, "Disabled");
    b4->SetEnabled(false);

    const TBitBtnKind kinds[] = {bkOK, bkCancel, bkYes, bkNo, bkHelp, bkClose, bkAbort, bkRetry, bkIgnore, bkAll};
    for (int i = 0; i < 10; ++i) {
        // Five to a row: index 7 is column 2, row 1, so it lands at 226, 80. The last column ends
        // at 542, inside the 560-pixel form.
        auto* bb = Put<TBitBtn>(form, 10 + (i % 5) * 108, 48 + (i / 5) * 32, 100, 27);
        // The kind brings its own caption and glyph, so none is set.
        bb->SetKind(kinds[i]);
    }

    TBitmap glyph;
    FillGlyph(glyph, clLime);
    const char* captions[] = {"Up", "Down", "Flat", "Disabled"};
    for (int i = 0; i < 4; ++i) {
        auto* sb = Put<TSpeedButton>(form, 10 + i * 90, 124, 84, 26);
        sb->SetCaption(captions[i]);
        sb->SetGlyph(&glyph);
        if (i == 1) {
            // A speed button stays down only as part of a group, so the non-zero index has to come
            // before SetDown.
            sb->SetGroupIndex(1);
            sb->SetDown(true);
        }
        if (i == 2) sb->SetFlat(true);
        if (i == 3) sb->SetEnabled(false);
    }

    auto* c1 = Captioned<TCheckBox>(form, 10, 164, 120, 20, "&Checked");
    c1->SetChecked(true);
    Captioned<TCheckBox>(form, 10, 186, 120, 20, "Unchecked");
    auto* c3 = Captioned<TCheckBox>(form, 10, 208, 120, 20, "Grayed");
    c3->SetAllowGrayed(true);
    c3->SetState(cbGrayed);
    auto* c4 = Captioned<TCheckBox>(form, 10, 230, 120, 20, "Disabled");
    c4->SetEnabled(false);
    auto* r1 = Captioned<TRadioButton>(form, 140, 164, 120, 20, "Radio on");
    // Radio buttons exclude each other within one parent. These two share the form, while the
    // radio group below keeps its own choice.
    r1->SetChecked(true);
    Captioned<TRadioButton>(form, 140, 186, 120, 20, "Radio off");
    auto* group = Captioned<TRadioGroup>(form, 280, 160, 270, 100, "Radio group");
    group->SetColumns(2);
    for (const char* item : {"First", "Second", "Third", "Fourth", "Fifth"}) group->Items()->Add(item);
    // The index counts from 0, so 2 selects "Third". It follows the items because an empty group
    // has nothing to select.
    group->SetItemIndex(2);
}

// Presses without releasing, so that the button stays down for the picture. The cast gives null
// both for a missing component and for one that is not a control, and then nothing is pressed.
void PoseButtons(TForm& form, THeadlessBackend& backend) {
    if (auto* pressed = dynamic_cast<TControl*>(form.FindComponent("PressedButton"))) backend.PressMouse(pressed);
}

void BuildEdits(TForm& form) {
    form.SetClientWidth(520);
    form.SetClientHeight(300);
    auto* e1 = Captioned<TEdit>(form, 10, 10, 160, 24, "Focused, selected");
    // PoseEdits looks the edit up by this name to give it the focus and the selection.
    e1->SetName("FocusedEdit");
    auto* e2 = Captioned<TEdit>(form, 180, 10, 160, 24, "secret");
    e2->SetPasswordChar(U'*');
    auto* e3 = Captioned<TEdit>(form, 350, 10, 160, 24, "Disabled");
    e3->SetEnabled(false);
    auto* e4 = Captioned<TEdit>(form, 10, 44, 160, 24, "Flat");
    e4->SetCtl3D(false);
    auto* e5 = Captioned<TEdit>(form, 180, 44, 160, 24, "Read only");
    e5->SetReadOnly(true);
    e5->SetColor(clBtnFace);
    auto* m1 = Put<TMaskEdit>(form, 350, 44, 160, 24);
    // The mask comes before the text, so that the digits go into an edit that already has its
    // format. Its parts are split by semicolons: the pattern, 1 to keep the slashes in the text,
    // and the character shown for blanks.
    m1->SetEditMask("!99/99/0000;1;_");
    m1->SetText("24122026");

    auto* memo = Put<TMemo>(form, 10, 80, 240, 100);
    memo->Lines()->Add("A memo with lines");
    memo->Lines()->Add("and scroll bars,");
    // Counting starts at 3 because two lines are already there, so each number matches the line's
    // place in the memo.
    for (int i = 3; i <= 10; ++i) memo->Lines()->Add("line " + std::to_string(i));
    memo->SetScrollBars(ssBoth);
    auto* wrapped = Put<TMemo>(form, 260, 80, 250, 100);
    wrapped->SetWordWrap(true);
    wrapped->Lines()->Add("A word-wrapping memo breaks long lines at the edge of its area without changing its text.");
    auto* rich = Put<TRichEdit>(form, 10, 190, 500, 100);
    rich->Lines()->Add("A plain-text rich edit with the memo's surface.");
}

// The order matters: a click moves the caret and drops a selection, and setting SelStart resets
// the length. In "Focused, selected" position 9 is the "s" after the blank, and 8 characters cover
// "selected". Pumping afterwards lets the change reach the screen.
void PoseEdits(TForm& form, THeadlessBackend& backend) {
    if (auto* edit = dynamic_cast<TEdit*>(form.FindComponent("FocusedEdit"))) {
        backend.Click(edit);
        edit->SetSelStart(9);
        edit->SetSelLength(8);
        backend.Pump();
    }
}

void BuildLists(TForm& form) {
    form.SetClientWidth(540);
    form.SetClientHeight(260);
    auto* list = Put<TListBox>(form, 10, 10, 160, 120);
    for (int i = 1; i <= 12; ++i) list->Items()->Add("Item " + std::to_string(i));
    list->SetItemIndex(2);
    auto* multi = Put<TListBox>(form, 180, 10, 160, 120);
    // Several items can be selected only in this mode, so it is set before the SetSelected calls,
    // which pick Apples, Cherries and Dates.
    multi->SetMultiSelect(true);
    for (const char* item : {"Apples", "Bananas", "Cherries", "Dates", "Elderberries"}) multi->Items()->Add(item);
    multi->SetSelected(0, true);
    multi->SetSelected(2, true);
    multi->SetSelected(3, true);
    auto* colours = Put<TListBox>(form, 350, 10, 180, 120);
    colours->SetStyle(lbOwnerDrawFixed);
    // Runs parallel to the names below: the handler uses an item's index to pick its colour, so a
    // new name needs a colour at the same position.
    const TColor swatches[] = {clRed, clGreen, clBlue, clYellow, clFuchsia};
    for (const char* name : {"Red", "Green", "Blue", "Yellow", "Fuchsia"}) colours->Items()->Add(name);
    // The handler runs at each later paint, after this function has returned, so it captures the
    // array by value; a reference would dangle.
    colours->OnDrawItem = [colours, swatches](TWinControl*, int index, TRect rect, TOwnerDrawState state) {
        TCanvas* c = colours->Canvas();
        // Must come first, while the brush still has the colour the list prepared for a plain or
        // selected item; the next line replaces it with the swatch's.
        c->FillRect(rect);
        c->Brush()->SetColor(swatches[index]);
        c->Rectangle(rect.Left + 2, rect.Top + 2, rect.Left + 22, rect.Bottom - 2);
        // With a clear brush the text is drawn without a box of the swatch colour behind it.
        c->Brush()->SetStyle(bsClear);
        c->TextOut(rect.Left + 28, rect.Top + 1, colours->Items()->Strings(index));
        (void)state;
    };
    colours->SetItemIndex(1);

    auto* combo = Put<TComboBox>(form, 10, 150, 160, 24);
    for (const char* item : {"One", "Two", "Three"}) combo->Items()->Add(item);
    combo->SetItemIndex(1);
    auto* fixed = Put<TComboBox>(form, 180, 150, 160, 24);
    fixed->SetStyle(csDropDownList);
    for (const char* item : {"Dropped", "down", "list", "of", "items"}) fixed->Items()->Add(item);
    // This style takes no typed text, so the shown value has to be chosen by index.
    fixed->SetItemIndex(0);
    fixed->SetName("DroppedCombo");
    auto* disabled = Captioned<TComboBox>(form, 350, 150, 180, 24, "Disabled");
    disabled->SetEnabled(false);
}

void PoseLists(TForm& form, THeadlessBackend& backend) {
    // Drop the list down; the screen picture shows the pop-up over the form.
    if (auto* combo = dynamic_cast<TComboBox*>(form.FindComponent("DroppedCombo"))) {
        // Aims at the arrow button, 8 pixels in from the right edge and halfway down: x is 152 for
        // a combo 160 wide.
        backend.Click(TMouseTarget(combo, combo->Width() - 8, combo->Height() / 2));
    }
}

void BuildMenus(TForm& form) {
    form.SetClientWidth(360);
    form.SetClientHeight(120);
    auto* menu = new TMainMenu(&form);
    // The form owns each item and frees it, while parent decides where it appears. The item is
    // returned so that callers can set its state or hang a submenu on it.
    auto add = [&](TMenuItem* parent, const std::string& caption) {
        auto* item = new TMenuItem(&form);
        item->SetCaption(caption);
        parent->Add(item);
        return item;
    };
    TMenuItem* file = add(menu->Items(), "&File");
    add(file, "&Open...")->SetShortCut(ShortCut('O', {ssCtrl}));
    // A caption of a single dash makes a separator line.
    add(file, "-");
    add(file, "E&xit");
    TMenuItem* view = add(menu->Items(), "&View");
    add(view, "&Large")->SetChecked(true);
    add(view, "&Disabled")->SetEnabled(false);
    add(menu->Items(), "&Help");
    form.SetMenu(menu);
    Note(form, 10, 10, "A main menu in the window frame");
}

// These objects register their pages when they are constructed, before main is running its own
// code. The last member is the pose function, or nullptr where the built form needs no further
// input.
TGalleryPageRegistration labels({"std-labels", "Labels, panels, bevels, images, status bar", BuildLabels, nullptr});
TGalleryPageRegistration buttons({"std-buttons", "Buttons, check boxes, radio buttons", BuildButtons, PoseButtons});
TGalleryPageRegistration edits({"std-edits", "Edits, masked edit, memos", BuildEdits, PoseEdits});
TGalleryPageRegistration lists({"std-lists", "List boxes and combo boxes", BuildLists, PoseLists});
TGalleryPageRegistration menus({"std-menus", "Menus", BuildMenus, nullptr});

}  // namespace
}  // namespace tamarin::gallery

// Glyphs in a menu item's check column: chosen by the checked state,
// applied once the form is read, and safe whichever of item and glyph goes
// first.
#include <gtest/gtest.h>

#include "host/user/MenuObject.h"
#include "host/vcl/Menus.h"
#include "system/KELTMenuItemGlyph.h"
#include "tests/sysexit/SystemFixture.h"

namespace tamarin::testing {
namespace {

// Checks which bitmaps a glyph component gives to a menu item by comparing handles: MarksOf reads
// them from the menu's internal record, and the tests hold them against the component's own
// bitmaps. The fixture builds a form with a popup menu of two items, Save1 checked and Open1 not,
// and Glyph ties a new component to one of them. Two null marks stand for the standard ones.
struct TMarks {
    HBITMAP Unchecked = nullptr, Checked = nullptr;
};

// The bitmaps the item's menu draws in its check column.
TMarks MarksOf(TMenuItem* item) {
    const user_internal::TMenu* menu = user_internal::FindMenu(item->Parent()->Handle());
    if (!menu) return {};
    // Entries are matched by command number. No menu or no match gives two nulls, the same answer
    // as for an entry without bitmaps.
    for (const user_internal::TMenuItem& i : menu->Items)
        if (i.Id == item->Command()) return {i.Unchecked, i.Checked};
    return {};
}

std::unique_ptr<TBitmap> Filled(TColor colour) {
    auto b = std::make_unique<TBitmap>(13, 13);
    b->Canvas()->Brush()->SetColor(colour);
    // Right and bottom are exclusive, so this covers pixels 0 to 12 both ways; the tests later
    // read the centre, (6, 6).
    b->Canvas()->FillRect({0, 0, 13, 13});
    return b;
}

class MenuItemGlyphTest : public SystemTest {
protected:
    MenuItemGlyphTest() {
        FForm->SetName("Form1");
        auto* menu = new TPopupMenu(FForm);
        menu->SetName("Popup1");
        for (const char* name : {"Open1", "Save1"}) {
            auto* item = new TMenuItem(FForm);
            item->SetName(name);
            item->SetCaption(name);
            menu->Items()->Add(item);
        }
        Save1()->SetChecked(true);
    }
    // The form owns the items although they sit in the menu, so it finds them by name. Looking
    // them up on each call keeps no pointer to an item that a test deletes.
    TMenuItem* Open1() const { return static_cast<TMenuItem*>(FForm->FindComponent("Open1")); }
    TMenuItem* Save1() const { return static_cast<TMenuItem*>(FForm->FindComponent("Save1")); }
    TKELMenuItemGlyph* Glyph(TMenuItem* item, bool withCheck) {
        auto* glyph = new TKELMenuItemGlyph(FForm);
        // The bitmap made here is destroyed at the end of the statement, so the component has to
        // hold its own copy of the picture.
        glyph->SetItemGlyph(Filled(clRed).get());
        if (withCheck) glyph->SetCheckGlyph(Filled(clBlue).get());
        glyph->SetMenuItem(item);
        return glyph;
    }
    TForm* FForm = NewForm();
};

TEST_F(MenuItemGlyphTest, TheCheckedStateChoosesTheBitmaps) {
    TKELMenuItemGlyph* open = Glyph(Open1(), true);
    TKELMenuItemGlyph* save = Glyph(Save1(), true);
    open->Refresh();
    save->Refresh();
    EXPECT_EQ(MarksOf(Open1()).Unchecked, open->ItemGlyph()->Handle());
    // Open1 is not checked, so the item glyph fills both places and the check glyph is not used.
    EXPECT_EQ(MarksOf(Open1()).Checked, open->ItemGlyph()->Handle());
    EXPECT_EQ(MarksOf(Save1()).Unchecked, save->ItemGlyph()->Handle());
    EXPECT_EQ(MarksOf(Save1()).Checked, save->CheckGlyph()->Handle());
    // Without a check glyph the checked item shows the item glyph too.
    TKELMenuItemGlyph* plain = Glyph(Save1(), false);
    // A second component on the same item takes over with its Refresh, though save is still tied
    // to it.
    plain->Refresh();
    EXPECT_EQ(MarksOf(Save1()).Checked, plain->ItemGlyph()->Handle());
}

TEST_F(MenuItemGlyphTest, NothingToShowLeavesTheStandardMarks) {
    auto* glyph = new TKELMenuItemGlyph(FForm);
    // Tried first without an item, then with an item but no bitmap; neither may set a mark.
    glyph->Refresh();
    glyph->SetMenuItem(Open1());
    glyph->Refresh();
    EXPECT_EQ(MarksOf(Open1()).Unchecked, nullptr);
    EXPECT_EQ(MarksOf(Open1()).Checked, nullptr);
}

TEST_F(MenuItemGlyphTest, AFormFileAppliesTheGlyphsOnceRead) {
    // Nothing calls Refresh in this test, so the marks found on the item that was read come from
    // the reading itself.
    Glyph(Save1(), true)->SetName("Glyph1");
    const std::string text = WriteComponentText(*FForm);
    std::unique_ptr<TComponent> read(ReadComponentText(text, nullptr));
    auto* glyph = static_cast<TKELMenuItemGlyph*>(read->FindComponent("Glyph1"));
    ASSERT_NE(glyph, nullptr);
    auto* save = static_cast<TMenuItem*>(read->FindComponent("Save1"));
    EXPECT_EQ(glyph->MenuItem(), save);
    EXPECT_EQ(glyph->ItemGlyph()->Canvas()->Pixels(6, 6), clRed);
    EXPECT_EQ(glyph->CheckGlyph()->Canvas()->Pixels(6, 6), clBlue);
    EXPECT_EQ(MarksOf(save).Checked, glyph->CheckGlyph()->Handle());
    EXPECT_EQ(MarksOf(save).Unchecked, glyph->ItemGlyph()->Handle());
    EXPECT_EQ(WriteComponentText(*read), text);
}

TEST_F(MenuItemGlyphTest, AnItemFreedFirstIsForgotten) {
    TKELMenuItemGlyph* glyph = Glyph(Open1(), true);
    glyph->Refresh();
    delete Open1();
    EXPECT_EQ(glyph->MenuItem(), nullptr);
    // With the item gone this must do nothing, rather than reach for the freed object.
    glyph->Refresh();
    delete glyph;
}

TEST_F(MenuItemGlyphTest, AGlyphFreedFirstTakesItsBitmapsBack) {
    TKELMenuItemGlyph* glyph = Glyph(Save1(), true);
    glyph->Refresh();
    // Shows that there are bitmaps to take back; without it the null checks after the delete could
    // pass for no reason.
    ASSERT_NE(MarksOf(Save1()).Checked, nullptr);
    delete glyph;
    EXPECT_EQ(MarksOf(Save1()).Unchecked, nullptr);
    EXPECT_EQ(MarksOf(Save1()).Checked, nullptr);
}

}  // namespace
}  // namespace tamarin::testing

/*
 * Checks a list box that floats as a tool window while it is bound to the CITY field of the
 * current record. CityList fills and binds it for both tests; one moves the dataset and drags the
 * window, the other sends the form through its text and back. The selected item shows whether the
 * binding works, since record i has the city at index i % 4.
 */
#include "data/KELTWinDBListBox.h"
#include "host/core/FormFiles.h"
#include "tests/dbctrls/DBControlsFixture.h"
#include "tests/support/FloatingWindow.h"

namespace tamarin::testing {
namespace {

class FloatingDBList : public DBControlsTest {
protected:
    TKELWinDBListBox* CityList() {
        auto* list = Put<TKELWinDBListBox>("List1", 40, 40, 140, 120);
        for (const char* city : kCities) list->Items()->Add(city);
        // The items are in place before the list is bound, so the field's city finds its item.
        list->SetDataField("CITY");
        list->SetDataSource(FSource);
        return list;
    }
};

TEST_F(FloatingDBList, FloatsAsAToolWindowFollowingTheRecordAndMovesByItsCaption) {
    TKELWinDBListBox* list = CityList();
    ShowForm();
    ExpectFloatingToolWindow(*list);
    EXPECT_EQ(list->ItemIndex(), 1);  // P1 lives in Harwick
    FTable->Next();
    Pump();
    EXPECT_EQ(list->ItemIndex(), 2);

    const TPoint origin = At(list, 0, 0);
    // The drag starts 8 pixels above the client area, on the caption, and goes 20 right and 20
    // down, so the list moves from 40,40 to 60,60.
    FBackend.Drag(TPoint{origin.x + 40, origin.y - 8}, TPoint{origin.x + 60, origin.y + 12});
    EXPECT_EQ(list->Left(), 60);
    EXPECT_EQ(list->Top(), 60);
    EXPECT_EQ(list->ItemIndex(), 2) << "moving it changes no record";
}

TEST_F(FloatingDBList, ReadsBackFromAFormFileBoundToItsField) {
    CityList();
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("object List1: TKELWinDBListBox"), std::string::npos) << text;
    FForm->SetName("Original");
    std::unique_ptr<TComponent> read(ReadComponentText(text, FApp.get()));
    auto* list = dynamic_cast<TKELWinDBListBox*>(read->FindComponent("List1"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->DataSource(), read->FindComponent("Source1"));
    EXPECT_EQ(list->DataField(), "CITY");
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_EQ(WriteComponentText(*read), text);
}

}  // namespace
}  // namespace tamarin::testing

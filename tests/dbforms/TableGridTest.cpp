#include "data/KELDBTableGrid.h"
#include "host/user/VirtualKeys.h"
#include "tests/dbforms/DBFormsFixture.h"

namespace tamarin::testing {
namespace {

class TableGridTest : public DBFormsTest {
protected:
    TKELDBTableGrid* FGrid = nullptr;
    void SetUp() override {
        FGrid = Put<TKELDBTableGrid>("Grid1", 0, 0, 390, 200);
        FGrid->SetDataSource(FSource);
        FTable->SetIndexFieldNames("NAME");
        FTable->Open();
        ShowForm();
    }
    // The NAME column of the rows in view, the current one in brackets.
    std::string Shown() const {
        std::string out;
        for (std::size_t i = 0; i < FGrid->Rows().size(); ++i) {
            const std::string& name = FGrid->Rows()[i].at(1);
            out += (out.empty() ? "" : ",") + (int(i) == FGrid->ActiveRecord() ? "[" + name + "]" : name);
        }
        return out;
    }
};

TEST_F(TableGridTest, ShowsTheRecordsAroundTheCurrentOneUnderTheirLabels) {
    EXPECT_EQ(FGrid->CellText(2, 0), "NAME");  // column 0 is the indicator
    EXPECT_EQ(Shown(), "[Abel],Bert,Cleo,Dora");
    FTable->Next();
    EXPECT_EQ(Shown(), "Abel,[Bert],Cleo,Dora");
    // Found from the other end, the view still fills from the rows before.
    FTable->FindNearest({TFieldValue(std::string("D"))});
    EXPECT_EQ(Shown(), "Abel,Bert,Cleo,[Dora]");
    FTable->Last();
    EXPECT_EQ(Shown(), "Abel,Bert,Cleo,[Dora]");
    // Reading the rows leaves the dataset where it was and in browse mode.
    EXPECT_EQ(Current(), "Dora");
    EXPECT_EQ(FTable->State(), dsBrowse);
}

TEST_F(TableGridTest, KeysAndClicksMoveTheDataSet) {
    FGrid->SetFocus();
    Pump();
    Key(VK_DOWN);
    Key(VK_DOWN);
    EXPECT_EQ(Current(), "Cleo");
    Key(VK_UP);
    EXPECT_EQ(Current(), "Bert");
    const TRect last = FGrid->CellRect(2, 4);
    ClickAt(FGrid, last.Left + 2, last.Top + 2);
    EXPECT_EQ(Current(), "Dora");
    EXPECT_EQ(FGrid->ActiveRecord(), 3);
}

TEST_F(TableGridTest, AnEditShowsOnlyTheRecordBeingEdited) {
    FTable->Next();
    FTable->Edit();
    FTable->FieldByName("NAME")->SetAsString("Bertha");
    EXPECT_EQ(Shown(), "[Bertha]");
    EXPECT_EQ(FTable->State(), dsEdit);  // nothing moved, so nothing was posted
    FTable->Cancel();
    EXPECT_EQ(Shown(), "Abel,[Bert],Cleo,Dora");
}

}  // namespace
}  // namespace tamarin::testing

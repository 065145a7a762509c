// This program links the library's archive plainly, so the linker leaves out
// every unit nothing here names: the controls, and their registrations with them.
#include <gtest/gtest.h>

#include "host/core/FormFiles.h"

using namespace tamarin;

namespace {

std::string ReadError(const char* text) {
    try {
        std::unique_ptr<TComponent> root(ReadComponentText(text, nullptr));
    } catch (const EReadError& e) {
        return e.Message();
    }
    return "(no error)";
}

const std::string kNotLinked =
    ": it is one of Tamarin's own classes, but its registration was not linked into this program";

}  // namespace

TEST(PartialLink, AnOwnClassLeftOutByTheLinkerSaysSo) {
    ASSERT_EQ(GetClass("TKELGauge"), nullptr) << "the gauge's unit was linked: this program tests nothing";
    EXPECT_EQ(ReadError("object G: TKELGauge\nend\n").rfind("Line 1: Class TKELGauge not found" + kNotLinked, 0), 0u);
    // Nested, under a root whose unit is linked; the name is matched ignoring case.
    EXPECT_EQ(ReadError("object D: TDataModule\n  object B: tbutton\n  end\nend\n")
                  .rfind("Line 2: Class tbutton not found" + kNotLinked, 0),
              0u);
    try {
        FindClass("TKELLed");
        ADD_FAILURE() << "TKELLed found";
    } catch (const EClassNotFound& e) {
        EXPECT_NE(e.Message().find(kNotLinked), std::string::npos) << e.Message();
    }
}

TEST(PartialLink, AClassOfNobodyIsOnlyNotFound) {
    EXPECT_EQ(ReadError("object X: TNoSuchGauge\nend\n"), "Line 1: Class TNoSuchGauge not found");
}

// What the class registry tells about every registered class.
#include <gtest/gtest.h>

#include "host/core/TypInfo.h"

namespace tamarin {
namespace {

// Tools that list properties (tamarin classes) show each event's type by the
// name a programmer declares a handler with.
TEST(ClassRegistry, EveryPublishedEventNamesItsType) {
    int events = 0;
    for (const TClassInfo* cls : RegisteredClasses())
        for (const TPropInfo* p : cls->Properties()) {
            if (p->Kind() != TTypeKind::Method) continue;
            ++events;
            EXPECT_NE(p->Type->Name, MethodTypeInfo().Name) << cls->Name() << "." << p->Name;
            // The navigator's click events keep the name of their type in its interface.
            const bool named = (p->Type->Name.starts_with("T") && p->Type->Name.ends_with("Event")) ||
                               p->Type->Name == "ENavClick";
            EXPECT_TRUE(named) << cls->Name() << "." << p->Name << ": " << p->Type->Name;
        }
    EXPECT_GT(events, 20);
    EXPECT_EQ(FindClass("TForm").FindProperty("OnCreate")->Type->Name, "TNotifyEvent");
    EXPECT_EQ(FindClass("TForm").FindProperty("OnClose")->Type->Name, "TCloseEvent");
    EXPECT_EQ(FindClass("TEdit").FindProperty("OnKeyPress")->Type->Name, "TKeyPressEvent");
}

}  // namespace
}  // namespace tamarin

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
            // TNotifyEvent, TCloseEvent; a few library types keep the names of
            // their interfaces: TOn<What> (TOnSelectHintDirection), TKELOn<What>
            // (TKELOnDrop), ENavClick, TKELBeforeWrite.
            const std::string& type = p->Type->Name;
            const bool named = (type.starts_with("T") && type.ends_with("Event")) || type.starts_with("TOn") ||
                               type.starts_with("TKELOn") || type == "ENavClick" || type == "TKELBeforeWrite";
            EXPECT_TRUE(named) << cls->Name() << "." << p->Name << ": " << type;
        }
    EXPECT_GT(events, 20);
    EXPECT_EQ(FindClass("TForm").FindProperty("OnCreate")->Type->Name, "TNotifyEvent");
    EXPECT_EQ(FindClass("TForm").FindProperty("OnClose")->Type->Name, "TCloseEvent");
    EXPECT_EQ(FindClass("TEdit").FindProperty("OnKeyPress")->Type->Name, "TKeyPressEvent");
}

}  // namespace
}  // namespace tamarin

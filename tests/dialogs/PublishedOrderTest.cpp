// Each dialog component publishes its properties and events in the order
// the object inspector and form files show them, after its bases' own.
#include <gtest/gtest.h>

#include "dialogs/KELTMessages.h"
#include "dialogs/KELTSplashScreen.h"
#include "dialogs/KELTTipTrickDlg.h"

namespace tamarin::testing {
namespace {

using Strings = std::vector<std::string>;

TEST(DialogsPublished, InTheirOrder) {
    const Strings dialog = {"Name", "Tag", "About", "DesignExecute", "Sound"};
    struct TCase {
        const char* cls;
        Strings base, own;
    };
    const TCase cases[] = {
        {"TKELMsgBox", dialog,
         {"Caption", "MessageType", "Buttons", "Return", "HelpContext", "XPosition", "YPosition", "OnYes", "OnNo",
          "OnOk", "OnCancel", "OnAbort", "OnIgnore", "OnRetry", "OnAll"}},
        {"TKELMsgDlg", dialog, {"Header", "Question", "Return", "OnOk", "OnCancel"}},
        {"TKELMsgSelect", dialog, {"Header", "Question", "Return", "Items", "Sorted", "OnOk", "OnCancel"}},
        {"TKELSplashScreen", {"Name", "Tag", "About", "DesignExecute"},
         {"Image", "OnRun", "SplashWidth", "SplashHeight", "OnSplashDone", "DelayInMsec", "Background", "OutsideFrame",
          "InsideFrame", "Borderwidth", "Screencenter"}},
        {"TKELTipTricks", dialog,
         {"SetupCheckbox", "Custom1BitBtn", "Custom2BitBtn", "OkBitBtn", "NextTipBitBtn", "Tips", "OnCustom1",
          "OnCustom2", "OnOk", "OnNext", "OnCheckClick", "TipDlgCaption", "DidYouKnow", "Fonts"}},
    };
    for (const TCase& c : cases) {
        Strings names, expected = c.base;
        expected.insert(expected.end(), c.own.begin(), c.own.end());
        for (const TPropInfo* p : FindClass(c.cls).Properties()) names.push_back(p->Name);
        EXPECT_EQ(names, expected) << c.cls;
    }
    // Return of the message box is the result of the last Execute only.
    EXPECT_TRUE(FindClass("TKELMsgBox").FindProperty("Return")->IsReadOnly());
}

}  // namespace
}  // namespace tamarin::testing

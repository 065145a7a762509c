// Every class the registry can create starts with the declared default of
// each published property, so that what a form file leaves out because it
// equals the default reads back as it was written.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/core/Clock.h"
#include "host/core/Collections.h"
#include "host/core/FormFiles.h"
#include "host/user/User.h"
#include "host/vcl/Vcl.h"

namespace tamarin {
namespace {

struct TDeliberate {
    std::string Class, Property;
};

// Classes whose instances start away from a declared default on purpose.
// The dialog forms are built in code and never read from a form file; their
// table is TForm's, whose defaults the file of a designed form relies on.
const std::vector<TDeliberate> kDeliberate = {
    {"TColorDialogForm", "BorderIcons"}, {"TColorDialogForm", "BorderStyle"}, {"TColorDialogForm", "Position"},
    {"TFileDialogForm", "BorderIcons"},  {"TFileDialogForm", "BorderStyle"},  {"TFileDialogForm", "Position"},
    {"TFontDialogForm", "BorderIcons"},  {"TFontDialogForm", "BorderStyle"},  {"TFontDialogForm", "Position"},
    {"TMessageForm", "BorderStyle"},     {"TMessageForm", "KeyPreview"},
    {"TMultiptf", "BorderStyle"},        {"TMultiptf", "FormStyle"},       {"TMultiptf", "Position"},
    {"TKELHintEditForm", "BorderIcons"}, {"TKELHintEditForm", "BorderStyle"}, {"TKELHintEditForm", "Position"},
    // Starts from the running application's hint settings, declares the classic ones.
    {"TKELApplication", "HintColor"},    {"TKELApplication", "HintPause"},
    {"TPrintDialogForm", "BorderIcons"}, {"TPrintDialogForm", "BorderStyle"}, {"TPrintDialogForm", "Position"},
    {"TPrinterSetupForm", "BorderIcons"}, {"TPrinterSetupForm", "BorderStyle"}, {"TPrinterSetupForm", "Position"},
    {"TKELPageSetupForm", "BorderIcons"}, {"TKELPageSetupForm", "BorderStyle"}, {"TKELPageSetupForm", "Position"},
};

bool IsDeliberate(const std::string& cls, const std::string& property) {
    return std::any_of(kDeliberate.begin(), kDeliberate.end(),
                       [&](const TDeliberate& d) { return d.Class == cls && d.Property == property; });
}

class ClassDefaults : public ::testing::Test {
protected:
    TManualClock FClock;
    TClockScope FClockScope{FClock};
    std::unique_ptr<TApplication> FApp;
    void SetUp() override {
        ResetWindowLayer();
        FApp = std::make_unique<TApplication>(nullptr);
    }
    void TearDown() override {
        FApp.reset();
        ResetWindowLayer();
    }

    struct TDifference {
        std::string Property;  // Font.Name for a sub-object's
        std::string Text;      // "TEdit.Cursor: starts crIBeam, declared crDefault"
    };
    // The properties of obj (and of the sub-objects it owns) whose value is
    // not their declared default.
    static void CompareWithDefaults(const std::string& cls, const TObject& obj, const std::string& path,
                                    std::set<const TObject*>& seen, std::vector<TDifference>& differences) {
        if (!seen.insert(&obj).second) return;
        for (const TPropInfo* p : obj.ClassType().Properties()) {
            if (p->Kind() == TTypeKind::Class) {
                if (TObject* sub = std::get<TObject*>(p->Get(obj)))
                    CompareWithDefaults(cls, *sub, path + p->Name + ".", seen, differences);
                continue;
            }
            if (!p->Default || p->Kind() == TTypeKind::Method) continue;
            const TValue value = p->Get(obj);
            if (value == *p->Default) continue;
            const std::string property = path + p->Name;
            differences.push_back({property, cls + "." + property + ": starts " + FormValueText(*p->Type, value) +
                                                 ", declared " + FormValueText(*p->Type, *p->Default)});
        }
    }
};

TEST_F(ClassDefaults, EveryCreatableClassStartsWithTheDeclaredDefaultOfEachPublishedProperty) {
    auto* form = new TForm(FApp.get());
    std::vector<std::string> differences, deliberate, created;
    for (const TClassInfo* cls : RegisteredClasses()) {
        std::unique_ptr<TComponent> component;
        std::unique_ptr<TCollection> collection;
        const TObject* instance = nullptr;
        if (cls->CanCreateComponent()) {
            component.reset(cls->CreateComponent(form));
            instance = component.get();
        } else if (cls->CanCreateItem()) {
            collection = std::make_unique<TCollection>(*cls);
            instance = collection->Add();
        } else {
            continue;  // abstract, or made only by its owner (fonts, painters): seen inside their owners
        }
        created.push_back(cls->Name());
        std::set<const TObject*> seen;
        std::vector<TDifference> found;
        CompareWithDefaults(cls->Name(), *instance, "", seen, found);
        for (const TDifference& d : found) (IsDeliberate(cls->Name(), d.Property) ? deliberate : differences).push_back(d.Text);
    }
    delete form;
    std::string report;
    for (const std::string& d : differences) report += "\n  " + d;
    EXPECT_TRUE(differences.empty()) << "initial values away from the declared default:" << report;
    // The walk reached components, the library's controls and collection items.
    for (const char* name : {"TEdit", "TForm", "TKELGauge", "TKELLabel", "TStatusPanel"})
        EXPECT_NE(std::find(created.begin(), created.end(), name), created.end()) << name;
    // Each deliberate difference is still there (else its entry goes).
    EXPECT_EQ(deliberate.size(), kDeliberate.size());
}

}  // namespace
}  // namespace tamarin

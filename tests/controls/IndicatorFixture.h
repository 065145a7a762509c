#pragma once
// Form1 on white for the indicator controls, with a form-file round trip
// through a real file in a scratch folder.
#include <memory>
#include <string>
#include <vector>

#include "host/core/FormFiles.h"
#include "tests/support/FormFixture.h"
#include "tests/support/ScratchFolder.h"

namespace tamarin::testing {

class IndicatorTest : public FormTest {
protected:
    TScratchFolder FScratch;

    IndicatorTest() : FormTest(320, 220) { FForm->SetColor(clWhite); }

    // Saves the form, loads the file as a new form and checks it writes the
    // same text; returns the loaded form.
    std::unique_ptr<TComponent> RoundTrip(const std::string& fileName = "form.tfm") {
        const std::string text = WriteComponentText(*FForm);
        const std::string path = FScratch.File(fileName);
        SaveFormFile(path, *FForm);
        TFormReadOptions options;
        options.Resolver = AcceptAnyHandler();
        std::unique_ptr<TComponent> again(LoadFormFile(path, nullptr, options));
        EXPECT_EQ(WriteComponentText(*again), text);
        return again;
    }
    // The published properties after TComponent's Name and Tag.
    static std::vector<std::string> PublishedNames(const char* className) {
        std::vector<std::string> names;
        for (const TPropInfo* p : FindClass(className).Properties())
            if (p->Name != "Name" && p->Name != "Tag") names.push_back(p->Name);
        return names;
    }
};

}  // namespace tamarin::testing

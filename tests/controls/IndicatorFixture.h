#pragma once
// A form on the headless screen for the indicator controls, with pixel
// helpers in control coordinates and a form-file round trip through a real
// file in a temporary folder.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/core/FormFiles.h"
#include "tests/vcl/VclFixture.h"

namespace tamarin::testing {

class IndicatorTest : public VclTest {
protected:
    TForm* FForm = nullptr;
    std::filesystem::path FDir;

    void SetUp() override {
        VclTest::SetUp();
        char tmpl[] = "/tmp/tamarin-indicators-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        FDir = tmpl;
        FForm = NewForm(320, 220);
        FForm->SetName("Form1");
        FForm->SetColor(clWhite);
    }
    void TearDown() override {
        VclTest::TearDown();
        std::filesystem::remove_all(FDir);
    }
    void ShowForm() {
        FForm->Show();
        Pump();
    }
    // The pixel at (x, y) of control c, as the screen shows it now.
    std::uint32_t Px(TControl* c, int x, int y) const { return PixelOf(FForm, c->Left() + x, c->Top() + y); }
    static std::uint32_t Rgb(TColor c) { return ColorToRGB(c); }

    // Saves the form, loads the file as a new form and checks it writes the
    // same text; returns the loaded form.
    std::unique_ptr<TComponent> RoundTrip(const std::string& fileName = "form.tfm") {
        const std::string text = WriteComponentText(*FForm);
        const std::string path = (FDir / fileName).string();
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

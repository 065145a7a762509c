// The example form files stay readable as the library changes: each loads,
// writes back byte for byte, and a form among them shows something.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "host/backend/headless/HeadlessBackend.h"
#include "host/core/FormFiles.h"
#include "host/gdi/Colors.h"
#include "host/vcl/Application.h"
#include "host/vcl/Forms.h"

namespace tamarin {
namespace {

namespace fs = std::filesystem;

TEST(Examples, EveryExampleFormLoadsWritesBackAndShows) {
    // The test's own application (the global one would outlive the test).
    TApplication app(nullptr);
    int forms = 0, files = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(TAMARIN_SOURCE_DIR) / "examples")) {
        if (entry.path().extension() != ".tfm") continue;
        ++files;
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        THeadlessBackend backend;
        TFormReadOptions options;
        options.Resolver = AcceptAnyHandler();
        std::unique_ptr<TComponent> root(LoadFormFile(entry.path().string(), &app, options));
        EXPECT_EQ(WriteComponentText(*root), text);
        auto* form = dynamic_cast<TCustomForm*>(root.get());
        if (!form) continue;
        ++forms;
        form->Show();
        const TSurface shown = backend.CaptureForm(form);
        const auto face = std::uint32_t(ColorToRGB(form->Color()));
        int other = 0;
        for (std::uint32_t px : shown.Pixels) other += (px & 0xFFFFFF) != face;
        EXPECT_GT(other, int(shown.Pixels.size()) / 20) << "the form's controls cover part of it";
    }
    EXPECT_GE(files, 3);
    EXPECT_GE(forms, 2);
}

}  // namespace
}  // namespace tamarin

// The gallery renders every page to a PNG file that shows the page's form.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

#include "apps/gallery/Gallery.h"
#include "host/backend/headless/HeadlessBackend.h"
#include "host/core/Exceptions.h"
#include "host/vcl/Forms.h"
#include "host/gdi/Bitmap.h"
#include "host/gdi/Colors.h"

namespace tamarin::testing {
namespace {

class GalleryTest : public ::testing::Test {
protected:
    std::filesystem::path FDir;
    void SetUp() override {
        char tmpl[] = "/tmp/tamarin-gallery-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        FDir = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(FDir); }
};

TEST_F(GalleryTest, EveryPageRendersToAPictureOfItsForm) {
    const auto pages = gallery::GalleryPages();
    ASSERT_FALSE(pages.empty());
    const auto written = gallery::RenderGallery((FDir / "out").string());
    ASSERT_EQ(written.size(), pages.size());
    std::set<std::string> names;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_TRUE(names.insert(pages[i].Name).second) << "two pages named " << pages[i].Name;
        EXPECT_EQ(std::filesystem::path(written[i]).filename(), pages[i].Name + ".png");
        TBitmap bitmap;
        bitmap.LoadFromFile(written[i]);
        ASSERT_GT(bitmap.Width(), 100) << written[i];
        ASSERT_GT(bitmap.Height(), 60) << written[i];
        // Below the caption bar and inside the frame an empty form is all
        // face colour; a page shows its controls there.
        const auto face = std::uint32_t(ColorToRGB(clBtnFace));
        int other = 0, all = 0;
        for (int y = 30; y < bitmap.Height() - 4; ++y)
            for (int x = 4; x < bitmap.Width() - 4; ++x, ++all) other += (bitmap.Surface().At(x, y) & 0xFFFFFF) != face;
        EXPECT_GT(other, all / 200) << written[i];
    }
}

TEST_F(GalleryTest, AllPagesCanBeOpenAtOnce) {
    THeadlessBackend backend;
    std::vector<std::unique_ptr<TForm>> forms;
    for (const auto& page : gallery::GalleryPages()) forms.emplace_back(gallery::BuildGalleryForm(page));
    for (auto& form : forms) form->Show();
    backend.Pump();
    std::set<std::string> names;
    for (auto& form : forms) EXPECT_TRUE(names.insert(form->Name()).second) << form->Name();
}

TEST_F(GalleryTest, ChosenPagesOnlyAndUnknownNamesRefusedBeforeWriting) {
    const auto pages = gallery::GalleryPages();
    ASSERT_FALSE(pages.empty());
    const auto one = gallery::RenderGallery(FDir.string(), {pages.front().Name});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(one.front()));
    const std::filesystem::path other = FDir / "other";
    EXPECT_THROW(gallery::RenderGallery(other.string(), {pages.front().Name, "no-such-page"}), EInvalidOperation);
    EXPECT_FALSE(std::filesystem::exists(other));
}

}  // namespace
}  // namespace tamarin::testing

// The gallery renders every page to a PNG file that shows the page's form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>

#include "apps/gallery/Gallery.h"
#include "host/backend/headless/HeadlessBackend.h"
#include "host/core/Exceptions.h"
#include "host/gdi/Bitmap.h"
#include "host/gdi/Colors.h"
#include "host/stdctrls/ExtPanel.h"
#include "host/vcl/Forms.h"
#include "tests/support/EnvScope.h"
#include "tests/support/ScratchFolder.h"

namespace tamarin::testing {
namespace {

class GalleryTest : public ::testing::Test {
protected:
    TScratchFolder FScratch;
    // Refers into FScratch, so it has to stay declared after it: members are initialised in order
    // of declaration.
    const std::filesystem::path& FDir = FScratch.Path();
};

TEST_F(GalleryTest, EveryPageRendersToAPictureOfItsForm) {
    const auto pages = gallery::GalleryPages();
    ASSERT_FALSE(pages.empty());
    const auto written = gallery::RenderGallery((FDir / "out").string());
    // Paths and pages are paired by index from here on, so the counts must agree first.
    ASSERT_EQ(written.size(), pages.size());
    std::set<std::string> names;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The page name becomes the file name; two equal names would write to the same picture.
        EXPECT_TRUE(names.insert(pages[i].Name).second) << "two pages named " << pages[i].Name;
        EXPECT_EQ(std::filesystem::path(written[i]).filename(), pages[i].Name + ".png");
        TBitmap bitmap;
        bitmap.LoadFromFile(written[i]);
        // Also makes sure that the area scanned below is not empty once its margins are taken off.
        ASSERT_GT(bitmap.Width(), 100) << written[i];
        ASSERT_GT(bitmap.Height(), 60) << written[i];
        // Below the caption bar and inside the frame an empty form is all
        // face colour; a page shows its controls there.
        const auto face = std::uint32_t(ColorToRGB(clBtnFace));
        // Counts the pixels that are not face colour against all pixels scanned; the mask leaves
        // the top byte out of the comparison.
        int other = 0, all = 0;
        for (int y = 30; y < bitmap.Height() - 4; ++y)
            for (int x = 4; x < bitmap.Width() - 4; ++x, ++all) other += (bitmap.Surface().At(x, y) & 0xFFFFFF) != face;
        // More than half a percent must differ. A picture of 400 by 300 has 392 * 266 = 104272
        // pixels scanned, so at least 522 of them.
        EXPECT_GT(other, all / 200) << written[i];
    }
}

// A file that cannot be opened gives an empty string, not an error, so callers have to check for
// that.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Two runs give the same bytes, also where a page shows files from a
// temporary folder: each run here has a temporary folder of its own.
TEST_F(GalleryTest, EveryPageGivesTheSameBytesEveryRun) {
    std::vector<std::vector<std::string>> runs;
    for (const char* run : {"first", "second"}) {
        const std::filesystem::path temp = FDir / (std::string(run) + "-tmp");
        std::filesystem::create_directories(temp);
        // Lives for one turn of the loop, so it covers just the rendering below it.
        const TEnvScope tmpdir("TMPDIR", temp.c_str());
        runs.push_back(gallery::RenderGallery((FDir / run).string()));
    }
    ASSERT_EQ(runs[0].size(), runs[1].size());
    for (std::size_t i = 0; i < runs[0].size(); ++i) {
        const std::string first = ReadBytes(runs[0][i]);
        // Without this check two unreadable files would compare as equal.
        EXPECT_FALSE(first.empty()) << runs[0][i];
        // Compared inside EXPECT_TRUE so that a failure names the file and does not print the
        // bytes of both pictures.
        EXPECT_TRUE(first == ReadBytes(runs[1][i])) << std::filesystem::path(runs[0][i]).filename() << " differs";
    }
}

TEST_F(GalleryTest, AllPagesCanBeOpenAtOnce) {
    // Declared before the forms, so the forms are destroyed while the back end still exists.
    THeadlessBackend backend;
    std::vector<std::unique_ptr<TForm>> forms;
    for (const auto& page : gallery::GalleryPages()) forms.emplace_back(gallery::BuildGalleryForm(page));
    for (auto& form : forms) form->Show();
    backend.Pump();
    std::set<std::string> names;
    // The forms exist side by side here, so their names must differ among themselves, not only the
    // page names.
    for (auto& form : forms) EXPECT_TRUE(names.insert(form->Name()).second) << form->Name();
}

TEST_F(GalleryTest, ChosenPagesOnlyAndUnknownNamesRefusedBeforeWriting) {
    const auto pages = gallery::GalleryPages();
    ASSERT_FALSE(pages.empty());
    const auto one = gallery::RenderGallery(FDir.string(), {pages.front().Name});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(one.front()));
    // Only named here, not created. The first page asked for below is valid, so the folder's
    // absence at the end shows that all names are checked before anything is written.
    const std::filesystem::path other = FDir / "other";
    try {
        gallery::RenderGallery(other.string(), {pages.front().Name, "no-such-page"});
        ADD_FAILURE() << "an unknown page was accepted";
    } catch (const EInvalidOperation& e) {
        // The message names the valid pages.
        for (const auto& page : pages) EXPECT_NE(std::string(e.what()).find(page.Name), std::string::npos) << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(other));
}


// Sections of a page sit in rows, left to right, a new row when the next
// would pass kMaxPageWidth; each is posed after the page, in key order.
std::vector<std::string> sectionPoses;
// The name lets the test find the area again with FindComponent. Navy sets a panel apart from the
// face colour, which the picture test above does not count as content.
void SizedBand(TWinControl& area, int w, int h, const char* name) {
    area.SetName(name);
    area.SetBounds(0, 0, w, h);
    if (auto* panel = dynamic_cast<TPanel*>(&area)) panel->SetColor(clNavy);
}
gallery::TGalleryPageRegistration sectionPage({"test-sections", "Sections", nullptr,
                                               [](TForm&, THeadlessBackend&) { sectionPoses.push_back("page"); }});
// Registered before section "a" on purpose: key order and registration order then give different
// layouts, and the test can tell them apart.
gallery::TGallerySectionRegistration sectionB({"test-sections", "b", [](TForm&, TWinControl& a) { SizedBand(a, 700, 100, "B"); },
                                               [](TForm&, THeadlessBackend&) { sectionPoses.push_back("b"); }});
gallery::TGallerySectionRegistration sectionA({"test-sections", "a", [](TForm&, TWinControl& a) { SizedBand(a, 700, 80, "A"); },
                                               [](TForm&, THeadlessBackend&) { sectionPoses.push_back("a"); }});
// Has no pose function, so it takes up room on the page but adds nothing to sectionPoses.
gallery::TGallerySectionRegistration sectionC({"test-sections", "c", [](TForm&, TWinControl& a) { SizedBand(a, 200, 50, "C"); },
                                               nullptr});

TEST_F(GalleryTest, SectionsFillRowsInKeyOrder) {
    const auto pages = gallery::ChosenPages({"test-sections"});
    ASSERT_EQ(pages.size(), 1u);
    THeadlessBackend backend;
    std::unique_ptr<TForm> form(gallery::BuildGalleryForm(pages.front()));
    auto bounds = [&](const char* name) {
        // An unknown name gives a rectangle of -1s, which fails the comparison instead of using a
        // null pointer.
        auto* c = dynamic_cast<TControl*>(form->FindComponent(name));
        return c ? c->BoundsRect() : TRect{-1, -1, -1, -1};
    };
    // A and B fill the first row up to 700 + 700 = 1400. C would reach 1600, past the limit, so it
    // starts a new row at y = 100, below B, the taller of the two. The page is then 100 + 50 = 150
    // high.
    EXPECT_EQ(bounds("A"), (TRect{0, 0, 700, 80}));
    EXPECT_EQ(bounds("B"), (TRect{700, 0, 1400, 100}));
    EXPECT_EQ(bounds("C"), (TRect{0, 100, 200, 150}));
    EXPECT_EQ(form->ClientWidth(), 1400);
    EXPECT_EQ(form->ClientHeight(), 150);
    form.reset();
    // Forgets whatever building the form may have recorded, so that the order checked below comes
    // from RenderGallery alone.
    sectionPoses.clear();
    gallery::RenderGallery(FDir.string(), {"test-sections"});
    EXPECT_EQ(sectionPoses, (std::vector<std::string>{"page", "a", "b"}));
}

}  // namespace
}  // namespace tamarin::testing

// Drawing on the screen's DC shows over the real windows (the SDL backend's
// overlay on X11), read back from the X screen by another client.
#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "host/backend/sdl/SdlBackend.h"
#include "host/gdi/Gdi.h"
#include "host/user/User.h"
#include "host/vcl/Vcl.h"
#include "system/KELTFormExplode.h"
#include "tests/backend/SdlDisplayFixture.h"
#include "tests/backend/X11ScreenReader.h"
#include "tests/support/SamePixels.h"

namespace tamarin {
namespace {

using testing::SamePixels;
using testing::TX11ScreenReader;

constexpr std::uint32_t FormColour = 0x336699;
constexpr std::uint32_t InvertedFormColour = ~FormColour & 0xFFFFFF;
const TPixelRect FormArea{100, 100, 300, 250};

// r drawn inverted on the screen's DC, as the form explode draws its
// outlines; the DC is released at the end.
void DrawInverted(const TRect& r) {
    HDC dc = GetDC(nullptr);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    SetROP2(dc, R2_NOTXORPEN);
    Rectangle(dc, r.Left, r.Top, r.Right, r.Bottom);
    ReleaseDC(nullptr, dc);
}

bool OnOutline(const TRect& r, int x, int y) {
    const bool inX = x >= r.Left && x < r.Right, inY = y >= r.Top && y < r.Bottom;
    return (inY && (x == r.Left || x == r.Right - 1)) || (inX && (y == r.Top || y == r.Bottom - 1));
}

// A solid borderless form on the real (virtual) display, and another X
// client that reads the screen.
class SdlScreenOverlayTest : public SdlDisplayTest {
protected:
    void SetUp() override {
        SdlDisplayTest::SetUp();
        if (IsSkipped()) return;
        if (TSdlDisplay::DriverName() != "x11") GTEST_SKIP() << "the screen overlay runs on X11";
        ASSERT_TRUE(FScreen.Opened());
        ResetWindowLayer();
        FApp = std::make_unique<TApplication>(nullptr);
        FBackend = std::make_unique<TSdlBackend>();
        FForm = new TForm(FApp.get());
        FForm->SetBorderStyle(bsNone);
        FForm->SetColor(TColor(FormColour));
        FForm->SetBounds(FormArea.Left, FormArea.Top, FormArea.Width(), FormArea.Height());
    }
    void TearDown() override {
        delete FForm;
        FBackend.reset();
        FApp.reset();
        ResetWindowLayer();
    }

    bool PumpUntil(const std::function<bool()>& done) { return PumpSdlUntil(*FBackend, *FApp, done); }
    bool FormShows() {
        const TSurface shown = FScreen.Grab(FormArea);
        return std::all_of(shown.Pixels.begin(), shown.Pixels.end(), [](std::uint32_t p) { return p == FormColour; });
    }
    void ShowForm() {
        FForm->Show();
        ASSERT_TRUE(PumpUntil([&] { return FormShows(); }));
    }

    TX11ScreenReader FScreen;
    std::unique_ptr<TApplication> FApp;
    std::unique_ptr<TSdlBackend> FBackend;
    TForm* FForm = nullptr;
};

TEST_F(SdlScreenOverlayTest, AnInvertedOutlineShowsOverTheFormOnReleaseAndGoesWhenDrawnAgain) {
    ShowForm();
    const TRect outline{120, 130, 220, 200};
    DrawInverted(outline);
    // Shown without any loop waiting: the release brought it up to date.
    const TSurface drawn = FScreen.Grab(FormArea);
    int wrong = 0;
    for (int y = FormArea.Top; y < FormArea.Bottom; ++y)
        for (int x = FormArea.Left; x < FormArea.Right; ++x) {
            const std::uint32_t want = OnOutline(outline, x, y) ? InvertedFormColour : FormColour;
            if (drawn.At(x - FormArea.Left, y - FormArea.Top) != want) ++wrong;
        }
    EXPECT_EQ(wrong, 0);

    DrawInverted(outline);
    EXPECT_TRUE(SamePixels(FScreen.Grab(FormArea), TSurface(FormArea.Width(), FormArea.Height(), FormColour)));
}

TEST_F(SdlScreenOverlayTest, ThePointerOnAnOutlineReachesTheFormBelow) {
    ShowForm();
    std::vector<TPoint> moves;
    FForm->OnMouseMove = [&](TObject*, TShiftState, int x, int y) { moves.push_back({x, y}); };
    DrawInverted({120, 130, 220, 200});
    ASSERT_EQ(FScreen.At(120, 150), InvertedFormColour);
    auto reaches = [&](TPoint client) {
        return PumpUntil([&] { return !moves.empty() && moves.back() == client; });
    };
    FScreen.MovePointer(150, 160);  // inside the outline, where the overlay has no pixels
    ASSERT_TRUE(reaches({50, 60})) << moves.size() << " moves";
    FScreen.MovePointer(120, 150);  // on its left edge
    EXPECT_TRUE(reaches({20, 50})) << moves.size() << " moves";
    FScreen.MovePointer(170, 199);  // on its bottom edge
    EXPECT_TRUE(reaches({70, 99})) << moves.size() << " moves";
    DrawInverted({120, 130, 220, 200});
}

// The explode runs as the form is shown: its outlines are on the real
// screen while it pumps between them, and none are left once it ends.
TEST_F(SdlScreenOverlayTest, AFormExplodesOnTheRealScreen) {
    auto* explode = new TKELFormExplode(FForm);
    explode->SetNoOfSteps(10);
    // What the screen's DC starts from: the form is shown after its OnShow.
    ComposeScreen();
    const TSurface base = *GetScreenSurface();
    TSurface midScreen, midShown;
    int calls = 0;
    explode->OnGetPoints = [&](TObject*, int&, int&, int&, int&) {
        if (++calls == 2) {  // the first pass drawn, its DC still held
            midScreen = *GetScreenSurface();
            midShown = FScreen.Grab(FormArea);
        }
    };
    FForm->Show();
    ASSERT_EQ(calls, 2);
    int drawn = 0, wrong = 0;
    for (int y = FormArea.Top; y < FormArea.Bottom; ++y)
        for (int x = FormArea.Left; x < FormArea.Right; ++x) {
            if (midScreen.At(x, y) == base.At(x, y)) continue;
            ++drawn;
            if (midShown.At(x - FormArea.Left, y - FormArea.Top) != midScreen.At(x, y)) ++wrong;
        }
    EXPECT_GT(drawn, 200);
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(PumpUntil([&] { return FormShows(); }));
}

}  // namespace
}  // namespace tamarin

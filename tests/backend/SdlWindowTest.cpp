/*
 * Shows surfaces in real SDL windows and compares the pixels read back with those presented.
 * Present uploads the part marked by Invalidate, and LastUpload tells the tests which rectangle
 * that was. The SdlDisplay tests check the answer when no display can be opened. For that they
 * start this same program again with a changed environment, because the display is opened once per
 * process and the answer then stays.
 */
#include <array>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "host/backend/sdl/SdlWindow.h"
#include "host/core/Exceptions.h"
#include "tests/backend/SdlDisplayFixture.h"
#include "tests/support/SamePixels.h"

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace tamarin {
namespace {

// A colour that differs between neighbours, so a shifted or mirrored picture does not pass. Red
// follows x, green y and blue both: the point 1, 2 gives red 4, green 10 and blue 9, which is
// 0x090A04.
std::uint32_t Pattern(int x, int y) {
    return std::uint32_t((x * 4) & 0xFF) | std::uint32_t((y * 5) & 0xFF) << 8 | std::uint32_t((x ^ y) * 3 & 0xFF) << 16;
}

TSurface PatternSurface(int w, int h) {
    TSurface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.At(x, y) = Pattern(x, y);
    return s;
}

using testing::SamePixels;

// Adds nothing to the base but gives these tests their own suite name.
class SdlWindowTest : public SdlDisplayTest {};

TEST_F(SdlWindowTest, ShowsTheSurfaceOneToOne) {
    // The bounds are left, top, right and bottom: 104 - 40 by 78 - 30 is the 64 by 48 of the
    // surface.
    TSdlWindow window({"Pattern", {40, 30, 104, 78}});
    window.Show();
    TSurface surface = PatternSurface(64, 48);
    surface.At(0, 0) = 0x0000FF;    // red, in the surface's 0x00BBGGRR
    surface.At(63, 47) = 0xFF0000;  // blue
    ASSERT_TRUE(window.Present(surface));
    // The first Present uploads the whole surface without an Invalidate.
    EXPECT_EQ(window.LastUpload(), (TPixelRect{0, 0, 64, 48}));
    EXPECT_TRUE(SamePixels(window.ReadPixels(), surface));
    EXPECT_EQ(window.Bounds().Width(), 64);
    EXPECT_EQ(window.Bounds().Height(), 48);
    EXPECT_NE(window.Id(), 0u);
}

TEST_F(SdlWindowTest, PresentsOnlyTheUnionOfWhatWasInvalidated) {
    TSdlWindow window({"Dirty", {0, 0, 64, 48}});
    window.Show();
    TSurface before = PatternSurface(64, 48);
    ASSERT_TRUE(window.Present(before));
    EXPECT_FALSE(window.NeedsPresent());
    EXPECT_FALSE(window.Present(before));  // nothing changed, nothing done

    TSurface after(64, 48, 0x3366CC);
    // The two rectangles do not touch, and their union is 10, 5 to 40, 20. Points between them,
    // such as 25, 12, are uploaded as well, so a caller must have the surface right in the whole
    // union.
    window.Invalidate({10, 10, 20, 20});
    window.Invalidate({30, 5, 40, 15});
    window.Invalidate({0, 0, 0, 0});  // empty: ignored
    EXPECT_TRUE(window.NeedsPresent());
    ASSERT_TRUE(window.Present(after));
    EXPECT_EQ(window.LastUpload(), (TPixelRect{10, 5, 40, 20}));

    // Inside the union the new pixels, outside it the old ones stay.
    TSurface expected = before;
    for (int y = 5; y < 20; ++y)
        for (int x = 10; x < 40; ++x) expected.At(x, y) = 0x3366CC;
    EXPECT_TRUE(SamePixels(window.ReadPixels(), expected));

    // A rectangle reaching past the surface is cut to it.
    window.Invalidate({60, 40, 200, 200});
    ASSERT_TRUE(window.Present(after));
    EXPECT_EQ(window.LastUpload(), (TPixelRect{60, 40, 64, 48}));

    // A redraw shows the texture again without uploading anything.
    window.RequestRedraw();
    // Given the old surface on purpose: the picture must still come from the texture, so none of
    // these pixels may show.
    ASSERT_TRUE(window.Present(before));
    EXPECT_TRUE(window.LastUpload().IsEmpty());
    // Brings the expected picture up to date with the corner uploaded by the cut rectangle above.
    for (int y = 40; y < 48; ++y)
        for (int x = 60; x < 64; ++x) expected.At(x, y) = 0x3366CC;
    EXPECT_TRUE(SamePixels(window.ReadPixels(), expected));
}

TEST_F(SdlWindowTest, ANewSurfaceSizeUploadsEverythingAndLeavesTheRestBlack) {
    TSdlWindow window({"Sizes", {0, 0, 48, 32}});
    window.Show();
    ASSERT_TRUE(window.Present(TSurface(48, 32, 0xFFFFFF)));
    TSurface small = PatternSurface(20, 10);
    ASSERT_TRUE(window.Present(small));  // no Invalidate: the size change is enough
    EXPECT_EQ(window.LastUpload(), (TPixelRect{0, 0, 20, 10}));
    // Black and not white: what the larger surface had shown must not remain beside the smaller
    // one.
    TSurface expected(48, 32, 0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) expected.At(x, y) = small.At(x, y);
    EXPECT_TRUE(SamePixels(window.ReadPixels(), expected));

    window.Resize(30, 20);
    TSurface resized = PatternSurface(30, 20);
    ASSERT_TRUE(window.Present(resized));
    EXPECT_TRUE(SamePixels(window.ReadPixels(), resized));
}

TEST_F(SdlWindowTest, KeepsTitleAndBoundsAsAsked) {
    TSdlWindow window({"First", {120, 80, 320, 230}, TSdlWindowKind::Tool});
    EXPECT_FALSE(window.Visible());
    window.Show();
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(window.Title(), "First");
    window.SetTitle("Zweite Überschrift");
    EXPECT_EQ(window.Title(), "Zweite Überschrift");
    window.SetBounds({10, 20, 110, 70});
    // Only the size is compared; a window manager may choose another position.
    EXPECT_EQ(window.Bounds().Width(), 100);
    EXPECT_EQ(window.Bounds().Height(), 50);
    window.Raise();
    window.SetTopMost(true);
    window.Hide();
    EXPECT_FALSE(window.Visible());
}

TEST_F(SdlWindowTest, TwoWindowsHaveTheirOwnIdsAndPixels) {
    TSdlWindow a({"A", {0, 0, 16, 16}});
    TSdlWindow b({"B", {20, 0, 36, 16}, TSdlWindowKind::Popup});
    EXPECT_NE(a.Id(), b.Id());
    // Neither window has been shown, and Present and ReadPixels are expected to work all the same.
    a.Present(TSurface(16, 16, 0x0000FF));
    b.Present(TSurface(16, 16, 0x00FF00));
    EXPECT_TRUE(SamePixels(a.ReadPixels(), TSurface(16, 16, 0x0000FF)));
    EXPECT_TRUE(SamePixels(b.ReadPixels(), TSurface(16, 16, 0x00FF00)));
}

// Passes with or without a display, so it is not built on the fixture that skips. The test further
// down runs it in a child process and relies on this name.
TEST(SdlDisplay, AnswersWithoutAbortingAndNamesTheReason) {
    bool open = TSdlDisplay::Open();
    EXPECT_EQ(open, TSdlDisplay::Open());  // opened once, the same answer after
    if (open) {
        EXPECT_TRUE(TSdlDisplay::Reason().empty());
        EXPECT_FALSE(TSdlDisplay::DriverName().empty());
        EXPECT_FALSE(TSdlDisplay::ScreenBounds().IsEmpty());
        EXPECT_NE(TSdlDisplay::WakeEventType(), 0u);
        // This line and the one for the reason are searched for in the child's output, so their
        // wording must match the checks below.
        std::printf("display driver: %s\n", TSdlDisplay::DriverName().c_str());
    } else {
        // Finding the text at position 0 makes this a test for a prefix.
        EXPECT_EQ(TSdlDisplay::Reason().rfind("no display: ", 0), 0u) << TSdlDisplay::Reason();
        EXPECT_THROW(TSdlWindow({"x", {0, 0, 10, 10}}), EOSError);
        std::printf("display reason: %s\n", TSdlDisplay::Reason().c_str());
    }
}

// Runs the test above in a new process of this program, without the
// display variables (nor a session's XDG_RUNTIME_DIR) and with
// SDL_VIDEODRIVER as given (null: unset); returns what it printed on
// standard output and standard error.
std::string RunDisplayTestWithoutDisplay(const char* videoDriver) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        // The equals sign is part of the comparison, so a variable whose name merely begins the
        // same way is kept.
        if (v.rfind("DISPLAY=", 0) == 0 || v.rfind("WAYLAND_DISPLAY=", 0) == 0 || v.rfind("SDL_VIDEODRIVER=", 0) == 0 ||
            v.rfind("XDG_RUNTIME_DIR=", 0) == 0)
            continue;
        env.push_back(v);
    }
    if (videoDriver) env.push_back(std::string("SDL_VIDEODRIVER=") + videoDriver);
    // These pointers lead into the strings of env, which must not change until the child has been
    // started. The list ends with a null pointer, as posix_spawn requires.
    std::vector<char*> envp;
    for (std::string& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    // On Linux this path leads to the running program, so the child is this same test program
    // wherever it was built.
    std::string self = "/proc/self/exe", filter = "--gtest_filter=SdlDisplay.AnswersWithoutAbortingAndNamesTheReason";
    char* argv[] = {self.data(), filter.data(), nullptr};

    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both output streams go into one pipe, so messages from the libraries on standard error are
    // seen too.
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    pid_t child = 0;
    int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go, or the read loop below would never see the end
    // of the output.
    close(fds[1]);
    if (spawned != 0) return "spawn failed";
    std::string output;
    std::array<char, 4096> buffer;
    // Read to the end before waiting: a child with more output than the pipe holds would block,
    // and waiting first would then never finish.
    for (ssize_t n; (n = read(fds[0], buffer.data(), buffer.size())) > 0;) output.append(buffer.data(), std::size_t(n));
    close(fds[0]);
    int status = 0;
    // A crash by signal and a failed test both end here. The line put in front is none that
    // ExpectOnlyTheTestsLines accepts, so the caller fails and shows the output.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the test failed or crashed:\n" + output;
    return output;
}

// Nothing but the test's own lines: the libraries below SDL stay quiet.
void ExpectOnlyTheTestsLines(const std::string& output) {
    // Lines in brackets come from the test framework. A "display driver:" line is not on the list,
    // so a child that did open a display fails here.
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(line.empty() || line[0] == '[' || line.starts_with("Running main") || line.starts_with("Note:") ||
                    line.starts_with("display reason: "))
            << line;
}

TEST(SdlDisplay, WithoutDisplayTheAnswerIsNoDisplay) {
    // The driver is named but has no DISPLAY to connect to, so opening must fail with a reason.
    std::string output = RunDisplayTestWithoutDisplay("x11");
    EXPECT_NE(output.find("display reason: no display: "), std::string::npos) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    ExpectOnlyTheTestsLines(output);
    // Left to choose, SDL would take its in-memory driver: that is no display either.
    output = RunDisplayTestWithoutDisplay(nullptr);
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    EXPECT_EQ(output.find("display driver: offscreen"), std::string::npos) << output;
    EXPECT_EQ(output.find("display driver: dummy"), std::string::npos) << output;
    ExpectOnlyTheTestsLines(output);
}

}  // namespace
}  // namespace tamarin

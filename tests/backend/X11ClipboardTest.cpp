/*
 * Tests TX11DesktopClipboard against a peer with its own X connection. In each test one side takes
 * CLIPBOARD and the other fetches, and then the roles may change. The peer's Fetch blocks the
 * test's thread, so the clipboard has to answer it without any call from the test. Opening fails
 * as a null pointer, which the tests check before going on.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "host/backend/sdl/X11Clipboard.h"
#include "tests/backend/X11ClipboardPeer.h"

namespace tamarin {
namespace {

using testing::TX11ClipboardPeer;

// The selection service against another X client, without windows or the
// backend. Runs where an X display is there (run-tests.sh gives it Xvfb).
class X11ClipboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, where the peer would use a null
        // display.
        if (!FPeer.Opened()) GTEST_SKIP() << "no X display (run under xvfb-run)";
    }
    // The defaults are 64 MiB for an item and five seconds of waiting; tests pass smaller values
    // to reach a limit quickly.
    static std::unique_ptr<TX11DesktopClipboard> Open(std::size_t maxItemBytes = std::size_t(64) << 20,
                                                      std::chrono::milliseconds wait = std::chrono::seconds(5)) {
        TX11DesktopClipboard::TOptions options;
        options.FetchWait = wait;
        options.MaxItemBytes = maxItemBytes;
        return TX11DesktopClipboard::Open(std::move(options));
    }
    TX11ClipboardPeer FPeer;
};

// The alphabet repeats every 26 bytes, which does not divide a 65,536-byte chunk: the second piece
// starts with 'q', not 'a', so swapped or repeated pieces show up in the comparison.
std::string Filler(std::size_t n) {
    std::string s(n, ' ');
    for (std::size_t i = 0; i < n; ++i) s[i] = char('a' + i % 26);
    return s;
}

TEST_F(X11ClipboardTest, AnOwnerThatNeverAnswersCostsOnlyTheBoundedWait) {
    auto clipboard = Open(std::size_t(64) << 20, std::chrono::milliseconds(300));
    ASSERT_NE(clipboard, nullptr);
    ASSERT_TRUE(FPeer.Own({{"UTF8_STRING", "never sent"}}, TX11ClipboardPeer::TAnswer::NeverAnswers));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(clipboard->Fetch().empty());
    // The wait asked for is 300 ms. Three seconds leave room for a slow machine yet stay below the
    // default wait of five, so an ignored option would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    // It still answers others meanwhile and publishes afterwards.
    EXPECT_TRUE(clipboard->Publish({{MimeText, "ours again"}}));
    EXPECT_EQ(FPeer.Fetch("UTF8_STRING"), "ours again");
}

TEST_F(X11ClipboardTest, ItemsComeInWholeInOneAnswerOrInIncrStepsAndAreDroppedBeyondTheLimit) {
    // PeerChunk decides how the peer sends: 600,000 bytes exceed 65,536 and go in INCR steps,
    // while 200,000 fit into 1,048,576 and come at once. Limit is what the clipboard accepts for
    // an item.
    struct TCase {
        const char* Name;
        std::size_t Bytes;
        std::size_t PeerChunk;
        std::size_t Limit;
        bool Arrives;
    } cases[] = {
        {"one answer", 50'000, 1 << 20, 1 << 20, true},
        {"INCR steps", 600'000, 64 << 10, 1 << 20, true},
        {"one answer beyond the limit", 200'000, 1 << 20, 100'000, false},
        {"INCR beyond the limit", 600'000, 64 << 10, 100'000, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto clipboard = Open(c.Limit);
        ASSERT_NE(clipboard, nullptr);
        const std::string text = Filler(c.Bytes);
        ASSERT_TRUE(FPeer.Own({{"UTF8_STRING", text}, {"image/png", "small"}}, TX11ClipboardPeer::TAnswer::Answers,
                              c.PeerChunk));
        const std::vector<TDesktopClipItem> items = clipboard->Fetch();
        auto found = std::find_if(items.begin(), items.end(), [](const TDesktopClipItem& i) { return i.MimeType == MimeText; });
        EXPECT_EQ(found != items.end(), c.Arrives);
        // The second condition keeps a failed expectation above from dereferencing end().
        if (c.Arrives && found != items.end()) {
            // Compared as a bool, so that a mismatch does not print hundreds of thousands of
            // bytes.
            EXPECT_TRUE(found->Bytes == text);
        }
        // A dropped item costs the others nothing.
        EXPECT_NE(std::find(items.begin(), items.end(), TDesktopClipItem{MimePng, "small"}), items.end());
        // A refused INCR answer is abandoned: the peer must not write on to
        // our window after it is gone.
        FPeer.StopAnswering();
    }
}

TEST_F(X11ClipboardTest, WhatIsPublishedIsServedUntilAnotherProgramTakesTheSelection) {
    auto clipboard = Open();
    ASSERT_NE(clipboard, nullptr);
    // Publishing nothing but an unsupported type is reported as a failure.
    EXPECT_FALSE(clipboard->Publish({{"application/x-other", "x"}}));
    ASSERT_TRUE(clipboard->Publish({{MimeText, "text"}, {MimePng, "png bytes"}}));
    EXPECT_EQ(clipboard->Fetch(), (std::vector<TDesktopClipItem>{{MimeText, "text"}, {MimePng, "png bytes"}}));
    EXPECT_EQ(FPeer.Fetch("image/png"), "png bytes");
    EXPECT_EQ(FPeer.Fetch("UTF8_STRING"), "text");
    EXPECT_EQ(FPeer.Fetch("STRING"), std::nullopt);

    // A different target name for text must come out under the same MimeText.
    ASSERT_TRUE(FPeer.Own({{"text/plain;charset=utf-8", "theirs"}}));
    EXPECT_EQ(clipboard->Fetch(), (std::vector<TDesktopClipItem>{{MimeText, "theirs"}}));
}

}  // namespace
}  // namespace tamarin

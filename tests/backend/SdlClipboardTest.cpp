/*
 * Checks both directions of the link between the process's clipboard and the X11 selection, with a
 * separate X client as the other program. Outgoing data is set through Clipboard() and fetched by
 * the peer; incoming data is owned by the peer and must show up in a viewer control on a real
 * window. News from the desktop arrives only while events are pumped, so the incoming tests wait
 * with PumpUntil. Pictures cross as PNG, and the helpers here encode, decode and generate them.
 */
#include <SDL.h>

#include <chrono>
#include <functional>

#include "controls/KELTClipboard.h"
#include "host/backend/sdl/SdlBackend.h"
#include "host/gdi/Bitmap.h"
#include "host/gdi/ImageCodecs.h"
#include "host/stdctrls/ExtImage.h"
#include "host/stdctrls/Memo.h"
#include "host/user/User.h"
#include "host/vcl/Clipbrd.h"
#include "host/vcl/Vcl.h"
#include "tests/backend/SdlDisplayFixture.h"
#include "tests/backend/X11ClipboardPeer.h"

namespace tamarin {
namespace {

using testing::TX11ClipboardPeer;

std::string DesktopText() {
    char* text = SDL_GetClipboardText();
    // SDL may return null, which std::string must not be built from. The text is copied because
    // the buffer belongs to the caller and is freed on the next line.
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

std::string PngOf(const TSurface& surface) {
    std::vector<std::uint8_t> png = EncodePng(surface);
    return std::string(png.begin(), png.end());
}

TSurface DecodedPng(const std::string& bytes) {
    // The decoder gets a view of the string's bytes, so the string has to live until the call
    // returns.
    return DecodePng({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}).Surface;
}

// A picture that compresses badly, so that its PNG is larger than one X request.
TSurface Noise(int w, int h) {
    TSurface s(w, h);
    // A fixed seed gives the same picture on every run, so a failure can be repeated.
    std::uint32_t x = 12345;
    for (std::uint32_t& p : s.Pixels) {
        x = x * 1664525u + 1013904223u;
        // The shift drops the low bits, which repeat soonest in such a generator, and leaves the
        // top byte zero, as in the plain pictures' pixels.
        p = x >> 8;
    }
    return s;
}

// A form with a clipboard viewer on the real (virtual) display, the SDL
// backend joining the process's clipboard to the X11 selection, and another
// X client beside it. The display is the test's own, so its clipboard is
// nobody else's.
class SdlClipboardTest : public SdlDisplayTest {
protected:
    void SetUp() override {
        SdlDisplayTest::SetUp();
        // GTEST_SKIP in the base SetUp returns only from that function, so the skip has to be
        // tested again here. TearDown still runs after a skip; the pointers are then null, and
        // deleting or resetting them does nothing.
        if (IsSkipped()) return;
        if (TSdlDisplay::DriverName() != "x11") GTEST_SKIP() << "the desktop clipboard runs on X11 here";
        ResetWindowLayer();
        FApp = std::make_unique<TApplication>(nullptr);
        FBackend = std::make_unique<TSdlBackend>();
        FForm = new TForm(FApp.get());
        FForm->SetBorderStyle(bsNone);
        FForm->SetBounds(40, 40, 240, 120);
        FViewer = new TKELClipboard(FForm);
        FViewer->SetParent(FForm);
        FViewer->SetBounds(10, 10, 200, 80);
        FForm->Show();
        FApp->ProcessMessages();
        ASSERT_TRUE(FPeer.Opened());
    }
    void TearDown() override {
        // The form goes first, while the application that owns it and the backend its window was
        // shown through still exist.
        delete FForm;
        FBackend.reset();
        FApp.reset();
        ResetWindowLayer();
    }

    std::string MemoText() const {
        auto* memo = dynamic_cast<TMemo*>(FViewer->PaintControl());
        // When the viewer shows something other than a memo, the placeholder ends up in the
        // failure message instead of a null pointer being followed.
        return memo ? memo->Text() : std::string("(no memo)");
    }
    const TSurface* ShownPicture() const {
        auto* image = dynamic_cast<TImage*>(FViewer->PaintControl());
        // This points into the viewer's own bitmap and is no copy, so ask again after pumping
        // events; null means that no picture is shown.
        return image ? &image->Picture()->Bitmap()->Surface() : nullptr;
    }
    bool PumpUntil(const std::function<bool()>& done) { return PumpSdlUntil(*FBackend, *FApp, done); }

    TX11ClipboardPeer FPeer;
    std::unique_ptr<TApplication> FApp;
    std::unique_ptr<TSdlBackend> FBackend;
    TForm* FForm = nullptr;
    TKELClipboard* FViewer = nullptr;
};

TEST_F(SdlClipboardTest, TextCopiedHereReachesOtherProgramsAndTextCopiedThereReachesTheViewer) {
    Clipboard()->SetAsText("copied in Tamarin");
    EXPECT_EQ(MemoText(), "copied in Tamarin");
    EXPECT_EQ(FPeer.Fetch("UTF8_STRING"), "copied in Tamarin");
    EXPECT_EQ(FPeer.Fetch("text/plain;charset=utf-8"), "copied in Tamarin");
    EXPECT_EQ(DesktopText(), "copied in Tamarin");
    EXPECT_EQ(FPeer.Fetch("image/png"), std::nullopt);

    // Another program copies: the owner change alone brings it to the viewer.
    ASSERT_TRUE(FPeer.Own({{"UTF8_STRING", "copied on the desktop \xE2\x82\xAC"}}));
    EXPECT_TRUE(PumpUntil([&] { return MemoText() == "copied on the desktop \xE2\x82\xAC"; })) << MemoText();
    EXPECT_EQ(Clipboard()->AsText(), "copied on the desktop \xE2\x82\xAC");
}

TEST_F(SdlClipboardTest, APictureAnotherProgramCopiesShowsInTheViewer) {
    TSurface red(24, 16, 0x0000FF);
    // One odd pixel off the diagonal, with red and blue exchanged against the rest, exposes
    // swapped axes as well as swapped colour channels.
    red.At(3, 2) = 0xFF0000;
    ASSERT_TRUE(FPeer.Own({{"image/png", PngOf(red)}}));
    ASSERT_TRUE(PumpUntil([&] { return ShownPicture() != nullptr; })) << MemoText();
    const TSurface& shown = *ShownPicture();
    EXPECT_EQ(shown.Width, 24);
    EXPECT_EQ(shown.Height, 16);
    EXPECT_EQ(shown.At(3, 2), 0xFF0000u);
    EXPECT_EQ(shown.At(0, 0), 0x0000FFu);
    EXPECT_TRUE(Clipboard()->HasFormat(CF_BITMAP));

    // Bytes under image/png that are no PNG are dropped: the picture stays.
    ASSERT_TRUE(FPeer.Own({{"image/png", std::string("\x89PNG\r\n\x1a\n broken", 16)}}));
    FBackend->PumpEvents(0);
    // A picture that stays gives no change to wait for, so the notification is called directly
    // instead of using PumpUntil.
    DesktopClipboardChanged();
    FApp->ProcessMessages();
    ASSERT_NE(ShownPicture(), nullptr);
    EXPECT_EQ(ShownPicture()->Width, 24);
}

TEST_F(SdlClipboardTest, APictureCopiedHereIsFetchedAsPngByAnotherProgram) {
    // The small picture covers the plain case; the 400 by 400 noise makes a PNG too large for one
    // request, so it has to arrive in pieces.
    for (TSurface picture : {TSurface(20, 10, 0x00FF00), Noise(400, 400)}) {
        SCOPED_TRACE(picture.Width);
        TBitmap bitmap;
        bitmap.AssignSurface(picture);
        Clipboard()->Assign(&bitmap);
        const std::vector<std::string> targets = FPeer.Targets();
        EXPECT_NE(std::find(targets.begin(), targets.end(), "image/png"), targets.end());
        std::optional<std::string> png = FPeer.Fetch("image/png");
        ASSERT_TRUE(png.has_value());
        const TSurface back = DecodedPng(*png);
        EXPECT_EQ(back.Width, picture.Width);
        EXPECT_EQ(back.Height, picture.Height);
        // PNG is lossless, so every pixel must come back exactly.
        EXPECT_TRUE(back.Pixels == picture.Pixels);
        // What we hold ourselves is not fetched back as someone else's.
        DesktopClipboardChanged();
        FApp->ProcessMessages();
        EXPECT_NE(ShownPicture(), nullptr);
    }
}

}  // namespace
}  // namespace tamarin

/*
 * Runs a clipboard viewer control on a real form: each test puts data on the clipboard or a
 * simulated desktop, pumps messages, then looks at the control the viewer reports through
 * PaintControl. Text must give a memo, a bitmap an image, a streamed control a copy of itself, and
 * anything else a memo with the unknown text or no control. The shown control belongs to the
 * viewer, so counting the viewer's components tells whether the previous display was freed.
 * Clipboard changes reach the viewer through the message queue, so the tests pump before checking,
 * while SetViewFormat is checked at once.
 */
#include <cstring>

#include "controls/KELTClipboard.h"
#include "host/core/FormFiles.h"
#include "host/gdi/Bitmap.h"
#include "host/gdi/ImageCodecs.h"
#include "host/stdctrls/ExtImage.h"
#include "host/stdctrls/ExtPanel.h"
#include "host/stdctrls/Memo.h"
#include "host/system/DesktopClipboard.h"
#include "host/vcl/Clipbrd.h"
#include "tests/controls/ControlsFixture.h"

namespace tamarin::testing {
namespace {

class ClipboardViewerTest : public ControlsTest {
protected:
    TKELClipboard* FViewer = nullptr;

    // The viewer is placed before the form is shown, so every test body starts with a viewer that
    // is already following the clipboard.
    ClipboardViewerTest() : ControlsTest() {
        FViewer = Put<TKELClipboard>("Clip1", 10, 10, 200, 120);
        ShowForm();
    }

    // Asks the viewer afresh on each call, because a new display may replace the control. The
    // result is null when nothing is shown or when the control is not a memo, so tests assert on
    // it before using it.
    TMemo* Memo() const { return dynamic_cast<TMemo*>(FViewer->PaintControl()); }

    // Puts raw bytes on the clipboard with a zero after them, so "opaque" takes 7 bytes. The block
    // is not freed here: a handle given to the clipboard belongs to the clipboard.
    static void PutBlock(UINT format, std::string_view bytes) {
        // Clipboard memory has to be a moveable block, which is why it is locked only while it is
        // filled and unlocked before being handed over.
        HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, bytes.size() + 1);
        auto* p = static_cast<char*>(GlobalLock(h));
        std::memcpy(p, bytes.data(), bytes.size());
        p[bytes.size()] = 0;
        GlobalUnlock(h);
        Clipboard()->SetAsHandle(format, h);
    }
    // The picture is destroyed on return, so what the viewer shows later must come from the
    // clipboard's own data.
    static void PutBitmap(int w, int h, TColor colour) {
        TBitmap picture(w, h);
        picture.Canvas()->Brush()->SetColor(colour);
        picture.Canvas()->FillRect({0, 0, w, h});
        Clipboard()->Assign(&picture);
    }
    int ComponentsOfViewer() const { return FViewer->ComponentCount(); }
};

TEST_F(ClipboardViewerTest, TextShowsInAReadOnlyScrollableMemoFillingTheViewerAndOemTextInTerminal) {
    int changes = 0;
    // The handler counts as well as checking the sender; a single SetAsText must reach it once,
    // not once for every format the clipboard offers.
    FViewer->OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, FViewer);
        ++changes;
    };
    Clipboard()->SetAsText("first line\r\nsecond line");
    Pump();
    EXPECT_EQ(changes, 1);
    TMemo* memo = Memo();
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->Owner(), FViewer);
    EXPECT_EQ(memo->Text(), "first line\r\nsecond line");
    EXPECT_TRUE(memo->ReadOnly());
    EXPECT_EQ(memo->Align(), alClient);
    EXPECT_EQ(memo->ScrollBars(), ssBoth);
    EXPECT_EQ(memo->BoundsRect(), FViewer->ClientRect());
    EXPECT_EQ(FViewer->ViewFormat(), fDefault);
    // The font name is what tells the two text displays apart: only the OEM display uses Terminal.
    EXPECT_NE(memo->Font()->Name(), "Terminal");
    // The text is drawn in the viewer, the rest of the viewer is the window colour.
    EXPECT_TRUE(Ink(FViewer, clWindowText, 2).has_value());

    // The forced format takes effect without pumping. The memo is fetched again because the old
    // one may have been replaced; the text must stay the same and only the font change.
    FViewer->SetViewFormat(fOemText);
    EXPECT_EQ(FViewer->ViewFormat(), fOemText);
    ASSERT_NE(Memo(), nullptr);
    EXPECT_EQ(Memo()->Font()->Name(), "Terminal");
    EXPECT_EQ(Memo()->Text(), "first line\r\nsecond line");

    // A forced format that is not on the clipboard falls back to the automatic choice.
    FViewer->SetViewFormat(fBitmap);
    EXPECT_EQ(FViewer->ViewFormat(), fDefault);
    ASSERT_NE(Memo(), nullptr);
    EXPECT_NE(Memo()->Font()->Name(), "Terminal");
    for (TKELClipFormat never : {fEmpty, fUnknown, fIcon}) {
        // Forcing text first moves ViewFormat away from fDefault, so the check below proves that
        // the refused value reset it and not that it was there all along.
        FViewer->SetViewFormat(fText);
        FViewer->SetViewFormat(never);
        EXPECT_EQ(FViewer->ViewFormat(), fDefault) << int(never);
    }
}

TEST_F(ClipboardViewerTest, ABitmapShowsCentredAndOneLargerThanTheViewerAtTheCornerWithScrollBars) {
    PutBitmap(40, 30, clRed);
    Pump();
    auto* image = dynamic_cast<TImage*>(FViewer->PaintControl());
    ASSERT_NE(image, nullptr);
    const int cw = FViewer->ClientWidth(), ch = FViewer->ClientHeight();
    // The client size is read from the control, so the border does not matter. A client area of
    // 196 by 116, for example, would put the picture at (78, 43) to (118, 73).
    EXPECT_EQ(image->BoundsRect(), (TRect{(cw - 40) / 2, (ch - 30) / 2, (cw - 40) / 2 + 40, (ch - 30) / 2 + 30}));
    std::optional<TRect> red = Ink(FViewer, clRed);
    ASSERT_TRUE(red.has_value());
    // The red area has exactly the bitmap's size, so the picture is drawn unscaled.
    EXPECT_EQ(red->Right - red->Left, 40);
    EXPECT_EQ(red->Bottom - red->Top, 30);
    EXPECT_EQ(PixelAt(FViewer, 4, 4), RGBOf(clWindow));

    // A resize centres it again.
    FViewer->SetBounds(10, 10, 260, 150);
    Pump();
    // The image pointer from before the resize is used again: the existing control must be moved,
    // not replaced.
    EXPECT_EQ(image->Left(), (FViewer->ClientWidth() - 40) / 2);
    EXPECT_EQ(image->Top(), (FViewer->ClientHeight() - 30) / 2);

    // Centring this one in a viewer 260 wide would give a left edge near -120, out of reach of the
    // scroll bars, so the position must stop at 0.
    PutBitmap(500, 400, clBlue);
    Pump();
    image = dynamic_cast<TImage*>(FViewer->PaintControl());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Left(), 0);
    EXPECT_EQ(image->Top(), 0);
    EXPECT_TRUE(FViewer->HorzScrollBar()->IsScrollBarVisible());
    EXPECT_TRUE(FViewer->VertScrollBar()->IsScrollBarVisible());
    EXPECT_EQ(ComponentsOfViewer(), 1);  // the old picture went
}

TEST_F(ClipboardViewerTest, EmptyingTheClipboardRemovesTheDisplayAndReadsEmpty) {
    Clipboard()->SetAsText("gone soon");
    Pump();
    ASSERT_NE(Memo(), nullptr);
    Clipboard()->Clear();
    Pump();
    EXPECT_EQ(FViewer->PaintControl(), nullptr);
    EXPECT_EQ(ComponentsOfViewer(), 0);
    // An empty clipboard is reported as fEmpty, although fEmpty cannot be forced through
    // SetViewFormat.
    EXPECT_EQ(FViewer->ViewFormat(), fEmpty);
    EXPECT_EQ(PixelAt(FViewer, FViewer->Width() / 2, FViewer->Height() / 2), RGBOf(clWindow));
}

TEST_F(ClipboardViewerTest, AFormatItCannotShowGivesUnknownAndFormatNamesComeFromTheClipboard) {
    const UINT own = RegisterClipboardFormatA("Viewer Test Format");
    // Open and Close bracket both blocks so that the two formats are on the clipboard together, in
    // the order in which they are put there. The name indexes below rely on that order.
    Clipboard()->Open();
    PutBlock(own, "opaque");
    PutBlock(CF_SYLK, "ID;P");
    Clipboard()->Close();
    Pump();
    ASSERT_NE(Memo(), nullptr);
    EXPECT_EQ(Memo()->Text(), TKELClipboard::UnknownText);
    EXPECT_TRUE(Memo()->ReadOnly());
    EXPECT_EQ(FViewer->GetClipboardFormatNames(0), "Viewer Test Format");
    // Windows returns names for registered formats only, so the name of a predefined format such
    // as this has to come from the viewer's side.
    EXPECT_EQ(FViewer->GetClipboardFormatNames(1), "SYLK");
    // An index one past the last format, or a negative one, gives an empty name and no exception.
    EXPECT_EQ(FViewer->GetClipboardFormatNames(2), "");
    EXPECT_EQ(FViewer->GetClipboardFormatNames(-1), "");
    // This holds even for a format that is displayed only as the unknown text.
    EXPECT_TRUE(FViewer->CanDrawFormat(own));
}

TEST_F(ClipboardViewerTest, ACopiedControlIsShownCentredAndOwnedByTheViewer) {
    auto* panel = Put<TPanel>("Panel1", 0, 0, 60, 40);
    panel->SetCaption("copied");
    panel->SetColor(clYellow);
    Clipboard()->SetComponent(panel);
    // The original goes before the viewer handles the change, so the panel shown can only have
    // been built from the clipboard data.
    delete panel;
    Pump();
    auto* shown = dynamic_cast<TPanel*>(FViewer->PaintControl());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Owner(), FViewer);
    EXPECT_EQ(shown->Parent(), FViewer);
    EXPECT_EQ(shown->Caption(), "copied");
    EXPECT_EQ(shown->Left(), (FViewer->ClientWidth() - 60) / 2);
    EXPECT_EQ(shown->Top(), (FViewer->ClientHeight() - 40) / 2);
    EXPECT_TRUE(Ink(FViewer, clYellow).has_value());
}

// Clipboard data are outside input: only registered visual controls are
// built from them, and nothing at all from a stream that breaks that.
TEST_F(ClipboardViewerTest, OnlyVisualControlsAreBuiltFromTheComponentFormat) {
    struct Case {
        const char* what;
        const char* text;
        bool unknownShown;  // else nothing is shown
    };
    // Each text breaks one rule. The last is well formed but describes something that is not a
    // visual control, and so ends in an empty viewer, not in the unknown text.
    const Case cases[] = {
        {"unterminated string", "object P: TPanel\n  Caption = 'open\nend\n", true},
        {"missing end", "object P: TPanel\n  Width = 20\n", true},
        {"not a form text", "\x01\x02garbage", true},
        {"unknown class", "object P: TNoSuchControl\nend\n", true},
        {"a component inside a control", "object P: TPanel\n  object B: TKELBackground\n  end\nend\n", true},
        {"a handler to bind", "object P: TPanel\n  OnClick = P1Click\nend\n", true},
        {"a lone component", "object B: TKELBackground\nend\n", false},
    };
    for (const Case& c : cases) {
        PutBlock(CF_COMPONENT(), c.text);
        Pump();
        EXPECT_EQ(FViewer->ViewFormat(), fDefault) << c.what;
        if (c.unknownShown) {
            ASSERT_NE(Memo(), nullptr) << c.what;
            EXPECT_EQ(Memo()->Text(), TKELClipboard::UnknownText) << c.what;
            // One component means the memo alone: a panel that was partly built before the stream
            // failed must not stay behind in the viewer.
            EXPECT_EQ(ComponentsOfViewer(), 1) << c.what;
        } else {
            EXPECT_EQ(FViewer->PaintControl(), nullptr) << c.what;
            EXPECT_EQ(ComponentsOfViewer(), 0) << c.what;
        }
        EXPECT_EQ(FForm->ComponentCount(), 1) << c.what;  // the viewer alone
    }
}

TEST_F(ClipboardViewerTest, TwoViewersBothFollowAndOneLeavingKeepsTheOtherInTheChain) {
    auto* second = Put<TKELClipboard>("Clip2", 10, 140, 200, 50);
    Pump();
    Clipboard()->SetAsText("both");
    Pump();
    for (TKELClipboard* v : {FViewer, second}) {
        auto* memo = dynamic_cast<TMemo*>(v->PaintControl());
        ASSERT_NE(memo, nullptr) << v->Name();
        EXPECT_EQ(memo->Text(), "both") << v->Name();
    }
    // Clip1 joined first, so it is behind Clip2 in the chain; Clip2 leaving
    // must hand the chain on to it.
    delete second;
    // GetClipboardViewer returns the head of the chain, which was the second viewer until it left.
    EXPECT_EQ(GetClipboardViewer(), FViewer->Handle());
    Clipboard()->SetAsText("after");
    Pump();
    ASSERT_NE(Memo(), nullptr);
    EXPECT_EQ(Memo()->Text(), "after");

    // A window recreated leaves the chain and joins it again.
    FViewer->RecreateWnd();
    Pump();
    EXPECT_EQ(GetClipboardViewer(), FViewer->Handle());
    // With one viewer there is nobody behind it. A window that joined again without leaving first
    // would still have its old entry as the next one.
    EXPECT_EQ(FViewer->NextViewer(), nullptr);
}

TEST_F(ClipboardViewerTest, FormFilesKeepItsLookButNeitherViewFormatNorWhatItShows) {
    Clipboard()->SetAsText("not stored");
    Pump();
    FViewer->SetViewFormat(fText);
    FViewer->SetColor(clAqua);
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("object Clip1: TKELClipboard"), std::string::npos) << text;
    EXPECT_NE(text.find("Color = clAqua"), std::string::npos) << text;
    EXPECT_EQ(text.find("ViewFormat"), std::string::npos) << text;
    EXPECT_EQ(text.find("TMemo"), std::string::npos) << text;

    // A viewer without owner or name, straight from the constructor, writes only its position and
    // size, so its other stored properties are at their declared defaults.
    TKELClipboard fresh(nullptr);
    EXPECT_EQ(WriteComponentText(fresh), "object TKELClipboard\n  Left = 0\n  Top = 0\n  Width = 185\n  Height = 41\nend\n");
    EXPECT_EQ(fresh.Color(), clWindow);
    EXPECT_FALSE(fresh.ParentColor());
    EXPECT_EQ(fresh.BorderStyle(), bsSingle);
    EXPECT_EQ(fresh.ViewFormat(), fDefault);

    // The name Clip1 has to be free before the text is read back into the same form. From here on
    // FViewer and Memo() must not be used.
    delete FViewer;
    ReadComponentTextInto(text, FForm);
    auto* read = dynamic_cast<TKELClipboard*>(FForm->FindComponent("Clip1"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Color(), clAqua);
    // Reading builds no display. The memo appears once the window exists, which HandleNeeded
    // forces, and it comes from the clipboard, not from the form text.
    EXPECT_EQ(read->ComponentCount(), 0);
    read->HandleNeeded();
    auto* memo = dynamic_cast<TMemo*>(read->PaintControl());
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->Text(), "not stored");
}

// Encodes a picture of one colour and returns it as a string, the type in which desktop items
// carry their bytes.
std::string PngOf(int w, int h, TColor colour) {
    TSurface pixels(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels.At(x, y) = Rgb(colour);
    std::vector<std::uint8_t> png = EncodePng(pixels);
    return std::string(png.begin(), png.end());
}

TEST_F(ClipboardViewerTest, TheViewerFollowsTheDesktopThroughTheLinkWithTextAndPngImages) {
    TDesktopClipboardRecorder desktop;
    // Declared after the recorder it refers to, so it is destroyed first.
    TDesktopClipboardLink link(desktop);

    // Copies here go out as MIME-typed data.
    Clipboard()->SetAsText("out");
    PutBitmap(3, 2, clGreen);
    const auto published = desktop.Published();
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(published[0], (std::vector<TDesktopClipItem>{{MimeText, "out"}}));
    ASSERT_EQ(published[1].size(), 1u);
    EXPECT_EQ(published[1][0].MimeType, MimePng);
    const std::string& png = published[1][0].Bytes;
    TDecodedImage sent = DecodePng({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()});
    EXPECT_EQ(sent.Surface.Width, 3);
    // (2, 1) is the last pixel of a 3 by 2 picture. The mask drops the top byte, which is not part
    // of the colour.
    EXPECT_EQ(sent.Surface.At(2, 1) & 0xFFFFFF, Rgb(clGreen));

    // Another program copies text, then a picture.
    desktop.Copy({{MimeText, "from the desktop"}});
    // The test announces each desktop change itself; the pump afterwards lets the viewer act on
    // it.
    DesktopClipboardChanged();
    Pump();
    ASSERT_NE(Memo(), nullptr);
    EXPECT_EQ(Memo()->Text(), "from the desktop");

    desktop.Copy({{MimePng, PngOf(30, 20, clRed)}});
    DesktopClipboardChanged();
    Pump();
    auto* image = dynamic_cast<TImage*>(FViewer->PaintControl());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Width(), 30);
    std::optional<TRect> red = Ink(FViewer, clRed);
    ASSERT_TRUE(red.has_value());
    EXPECT_EQ(red->Right - red->Left, 30);

    // What is not a readable picture, and any other type, stays outside.
    int changes = 0;
    // Set only now, so that the count covers the two refused items and not the earlier copies.
    FViewer->OnChange = [&](TObject*) { ++changes; };
    // The first item has a PNG signature with no image behind it. The second would describe a
    // panel, but its type is not one that the link takes in.
    for (const TDesktopClipItem& item : {TDesktopClipItem{MimePng, "\x89PNG\r\n\x1a\nbroken"},
                                         TDesktopClipItem{"application/x-tamarin-component", "object P: TPanel\nend\n"}}) {
        desktop.Copy({item});
        DesktopClipboardChanged();
        Pump();
        EXPECT_FALSE(Clipboard()->HasFormat(CF_COMPONENT())) << item.MimeType;
    }
    EXPECT_EQ(changes, 0);
    // The same pointer as before: the earlier picture was left alone, not built again.
    EXPECT_EQ(FViewer->PaintControl(), image);
}

}  // namespace
}  // namespace tamarin::testing

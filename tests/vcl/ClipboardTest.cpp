/*
 * Checks the clipboard at two levels: the Windows-style calls with their chain of viewer windows,
 * and the Clipboard() object on top of them. Two small windows share one log, so the order of its
 * entries shows the path a change notice takes. The second test copies a bitmap in and out, then
 * connects a bridge that exchanges text with a desktop.
 */
#include "host/user/Clipboard.h"

#include <cstring>

#include "host/gdi/Bitmap.h"
#include "host/vcl/Clipbrd.h"
#include "tests/support/FormFixture.h"

namespace tamarin::testing {
namespace {

class ClipboardTest : public VclTest {};

// A window in the viewer chain that logs what it gets and passes it on.
struct TViewer {
    HWND Window = nullptr;
    // The window to pass messages on to, null at the end of the chain.
    HWND Next = nullptr;
    std::vector<std::string>* Log = nullptr;
    std::string Name;
};

// Finds its TViewer through the window's extra bytes. These are filled after creation, so earlier
// messages go to the default procedure.
LRESULT ViewerProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
    auto* v = reinterpret_cast<TViewer*>(GetWindowLongA(h, 0));
    if (v && msg == WM_DRAWCLIPBOARD) {
        v->Log->push_back(v->Name);
        if (v->Next) SendMessageA(v->Next, msg, w, l);
        return 0;
    }
    if (v && msg == WM_CHANGECBCHAIN) {
        // The first parameter is the window that leaves and the second its successor. A viewer
        // whose neighbour leaves links past it; the others pass the message along.
        if (HWND(w) == v->Next) v->Next = HWND(l);
        else if (v->Next) SendMessageA(v->Next, msg, w, l);
        return 0;
    }
    return DefWindowProcA(h, msg, w, l);
}

TEST_F(ClipboardTest, TextFormatsAreOneTextAndTheViewerChainSeesEveryChange) {
    WNDCLASSA wc;
    wc.lpfnWndProc = ViewerProc;
    wc.cbWndExtra = sizeof(void*);
    wc.lpszClassName = "ClipViewer";
    ASSERT_NE(RegisterClassA(&wc), 0);
    std::vector<std::string> log;
    TViewer a{nullptr, nullptr, &log, "a"}, b{nullptr, nullptr, &log, "b"};
    for (TViewer* v : {&a, &b}) {
        v->Window = CreateWindowExA(0, "ClipViewer", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        SetWindowLongA(v->Window, 0, LONG_PTR(v));
    }
    // A new viewer goes to the head of the chain and gets the former head back, so once b has
    // joined the order is b, a.
    a.Next = SetClipboardViewer(a.Window);
    b.Next = SetClipboardViewer(b.Window);
    // Each is told on joining, before it knows its next viewer.
    EXPECT_EQ(log, (Strings{"a", "b"}));

    log.clear();
    Clipboard()->SetAsText("grüße");
    EXPECT_EQ(log, (Strings{"b", "a"}));
    for (UINT f : {CF_TEXT, CF_OEMTEXT, CF_UNICODETEXT}) EXPECT_TRUE(IsClipboardFormatAvailable(f)) << f;
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(OpenClipboard(nullptr));  // already open
    auto* h = static_cast<HGLOBAL>(GetClipboardData(CF_UNICODETEXT));
    ASSERT_NE(h, nullptr);
    // Even the Unicode format holds the same char string that was set, not UTF-16.
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(h)), "grüße");
    GlobalUnlock(h);
    EXPECT_TRUE(CloseClipboard());
    EXPECT_TRUE(log.size() == 2) << "reading is no change";

    // b leaves the chain; a still hears.
    ChangeClipboardChain(b.Window, b.Next);
    log.clear();
    Clipboard()->Clear();
    EXPECT_EQ(log, Strings{"a"});
    EXPECT_EQ(CountClipboardFormats(), 0);
    EXPECT_EQ(Clipboard()->AsText(), "");

    // Registered formats: same name, same number; names come back.
    const UINT mine = RegisterClipboardFormatA("My Format");
    EXPECT_GE(mine, CF_REGISTEREDFIRST);
    EXPECT_EQ(RegisterClipboardFormatA("my format"), mine);
    char name[32];
    // The length leaves out the terminating zero.
    EXPECT_EQ(GetClipboardFormatNameA(mine, name, sizeof name), 9);
    EXPECT_STREQ(name, "My Format");
    EXPECT_EQ(SetClipboardData(mine, GlobalAlloc(GMEM_MOVEABLE, 4)), nullptr);  // not open
}

TEST_F(ClipboardTest, BitmapsAreCopiedAndTheBridgeMirrorsText) {
    TBitmap source(4, 3);
    source.Canvas()->SetPixels(1, 1, clRed);
    Clipboard()->Assign(&source);
    source.Canvas()->SetPixels(1, 1, clBlue);  // the clipboard holds a copy
    EXPECT_TRUE(Clipboard()->HasFormat(CF_BITMAP));
    EXPECT_FALSE(Clipboard()->HasFormat(CF_TEXT));
    TBitmap target;
    target.Assign(Clipboard());
    EXPECT_EQ(target.Width(), 4);
    EXPECT_EQ(target.Canvas()->Pixels(1, 1), clRed);

    std::vector<std::string> published;
    std::optional<std::string> desktop;
    // The first function receives text set here, the second is asked for the desktop's text. It
    // returns a local by reference capture, so a later assignment changes its answer.
    SetClipboardBridge({[&](const std::string& t) { published.push_back(t); }, [&] { return desktop; }});
    Clipboard()->SetAsText("out");
    EXPECT_EQ(published, Strings{"out"});
    desktop = "from the desktop";
    EXPECT_EQ(Clipboard()->AsText(), "from the desktop");
    EXPECT_FALSE(Clipboard()->HasFormat(CF_BITMAP));
    // Disconnects the lambdas before the locals they refer to go away.
    SetClipboardBridge({});
    EXPECT_THROW(target.Assign(Clipboard()), EInvalidOperation);  // no bitmap there now
}

}  // namespace
}  // namespace tamarin::testing

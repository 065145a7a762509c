#pragma once
// The clipboard: one store per process with the classic calls. Data are
// HGLOBAL blocks (GlobalMemory.h), a bitmap is an HBITMAP; the clipboard owns
// what SetClipboardData gave it until the next EmptyClipboard.
//
// Text: CF_TEXT, CF_OEMTEXT and CF_UNICODETEXT all hold UTF-8 in this host,
// each block ending in a 0 byte; whichever one is set, the other two are
// offered as well (made on first request, as the platform synthesises them).
// Positions in text count code points elsewhere; here the blocks are bytes.
//
// The store is in-process by default, so tests never touch the desktop's
// clipboard. A backend may install a TClipboardBridge that mirrors text to
// the desktop (publish on CloseClipboard after a change) and brings desktop
// text and images in (asked on OpenClipboard and IsClipboardFormatAvailable,
// and when the desktop reports a change: ClipboardChangedOutside).
//
// Viewer chain: SetClipboardViewer puts a window at the head and sends it
// WM_DRAWCLIPBOARD; every change (CloseClipboard after EmptyClipboard or
// SetClipboardData) sends WM_DRAWCLIPBOARD to the head, and each viewer
// passes it on to the next window it was given. ChangeClipboardChain sends
// WM_CHANGECBCHAIN(removed, next) to the head.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/gdi/GdiTypes.h"
#include "host/gdi/Surface.h"
#include "host/user/GlobalMemory.h"
#include "host/user/Messages.h"

namespace tamarin {

using HANDLE = void*;

enum : UINT {
    CF_TEXT = 1, CF_BITMAP = 2, CF_METAFILEPICT = 3, CF_SYLK = 4, CF_DIF = 5, CF_TIFF = 6, CF_OEMTEXT = 7,
    CF_DIB = 8, CF_PALETTE = 9, CF_PENDATA = 10, CF_RIFF = 11, CF_WAVE = 12, CF_UNICODETEXT = 13,
    CF_ENHMETAFILE = 14, CF_HDROP = 15, CF_LOCALE = 16, CF_DIBV5 = 17,
    CF_OWNERDISPLAY = 0x0080, CF_PRIVATEFIRST = 0x0200, CF_PRIVATELAST = 0x02FF,
    CF_GDIOBJFIRST = 0x0300, CF_GDIOBJLAST = 0x03FF,
};
// Registered formats are numbered from here.
constexpr UINT CF_REGISTEREDFIRST = 0xC000;

enum : UINT { WM_RENDERFORMAT = 0x0305, WM_RENDERALLFORMATS = 0x0306, WM_DESTROYCLIPBOARD = 0x0307 };

// Fails (FALSE) while the clipboard is open; hwnd may be nullptr.
BOOL OpenClipboard(HWND hwnd);
// FALSE when it was not open. Tells the viewers when the content changed.
BOOL CloseClipboard();
// Needs the clipboard open: frees the content, sends WM_DESTROYCLIPBOARD to
// the previous owner and makes the window that opened it the owner.
BOOL EmptyClipboard();
// Needs the clipboard open (and, as classically, emptied by this opener for
// the content to be its own). CF_BITMAP takes an HBITMAP, every other format
// an HGLOBAL; the clipboard owns it from then on and the old data of the
// format are freed. Returns data, nullptr on failure (closed clipboard, null
// data: delayed rendering is not offered).
HANDLE SetClipboardData(UINT format, HANDLE data);
// Needs the clipboard open; the handle stays the clipboard's.
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
int CountClipboardFormats();
// The format after format (0: the first), 0 after the last.
UINT EnumClipboardFormats(UINT format);
// Same name (case-insensitive), same number; 0 for an empty name.
UINT RegisterClipboardFormatA(const char* name);
// The name of a registered format; 0 for others.
int GetClipboardFormatNameA(UINT format, char* buffer, int maxCount);
HWND GetClipboardOwner();
HWND GetOpenClipboardWindow();
// Grows with every change of the content.
DWORD GetClipboardSequenceNumber();

HWND SetClipboardViewer(HWND hwnd);  // returns the previous head of the chain
HWND GetClipboardViewer();
BOOL ChangeClipboardChain(HWND remove, HWND next);

struct TClipboardBridge {
    // Called with the new text after a change that left text on the clipboard.
    std::function<void(const std::string& utf8)> PublishText;
    // The desktop's text, or nothing when it offers none or is unchanged.
    std::function<std::optional<std::string>()> FetchText;
    // Called with the pixels after a change that left a bitmap and no text.
    std::function<void(const TSurface& pixels)> PublishImage;
    // The desktop's image, or nullptr when it offers none or is unchanged.
    std::function<std::shared_ptr<TSurface>()> FetchImage;
};
// Installs (or, with an empty bridge, removes) the desktop bridge.
void SetClipboardBridge(TClipboardBridge bridge);
// The desktop says its clipboard changed: what it offers now replaces the
// content, and the viewers are told (WM_DRAWCLIPBOARD) when it did.
void ClipboardChangedOutside();

// Empties the store and forgets viewers, owner and bridge (registered
// format names stay, as other code may hold their numbers);
// ResetWindowLayer calls it.
void ResetClipboard();

}  // namespace tamarin

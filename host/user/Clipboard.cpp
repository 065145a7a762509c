/*
 * Keeps the clipboard's handles in one process-wide state that all the calls share. A change runs
 * through OpenClipboard, EmptyClipboard, SetClipboardData and CloseClipboard; only the closing
 * call publishes to the desktop bridge and tells the viewer. In the other direction,
 * PullFromBridge replaces the content with what the desktop offers, but only while the clipboard
 * is closed. Text is stored in the format it was given, and copies for the other text formats are
 * made when asked for.
 */
#include "host/user/Clipboard.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "host/core/StrUtils.h"
#include "host/gdi/GdiObjects.h"
#include "host/user/Windows.h"

namespace tamarin {

namespace {

struct TClipboardState {
    bool Open = false;
    HWND OpenedBy = nullptr;
    // Set by EmptyClipboard to the window that opened the clipboard, and cleared when desktop
    // content takes over.
    HWND Owner = nullptr;
    // Whether the content changed since the clipboard was opened; CloseClipboard publishes and
    // notifies only then.
    bool Changed = false;
    DWORD Sequence = 1;
    // Also holds text copies made on request, which Order leaves out.
    std::map<UINT, HANDLE> Data;  // in the order formats are numbered
    std::vector<UINT> Order;      // formats in the order they were set
    HWND Viewer = nullptr;
    TClipboardBridge Bridge;
    // The text last sent to or taken from the bridge, so that the same text coming back is not
    // taken for new content.
    std::optional<std::string> LastPublished;
    std::vector<std::string> Registered;  // index i is format CF_REGISTEREDFIRST + i
};

TClipboardState& State() {
    static TClipboardState state;
    return state;
}

bool IsText(UINT f) { return f == CF_TEXT || f == CF_OEMTEXT || f == CF_UNICODETEXT; }

// Bitmaps, palettes and the GDI object range are GDI handles and need DeleteObject; the rest are
// memory blocks.
void FreeData(UINT format, HANDLE h) {
    if (!h) return;
    if (format == CF_BITMAP || format == CF_PALETTE || (format >= CF_GDIOBJFIRST && format <= CF_GDIOBJLAST))
        DeleteObject(h);
    else
        GlobalFree(static_cast<HGLOBAL>(h));
}

void FreeAll(TClipboardState& s) {
    for (auto& [f, h] : s.Data) FreeData(f, h);
    s.Data.clear();
    s.Order.clear();
}

HGLOBAL TextBlock(std::string_view text) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (!h) return nullptr;
    auto* p = static_cast<char*>(GlobalLock(h));
    std::memcpy(p, text.data(), text.size());
    p[text.size()] = 0;
    GlobalUnlock(h);
    return h;
}

// The text of a block, up to its first 0 byte (a block without one is read
// to its end, never beyond).
std::string BlockText(HGLOBAL h) {
    std::size_t n = GlobalSize(h);
    const char* p = static_cast<const char*>(GlobalLock(h));
    if (!p) return {};
    std::string out(p, strnlen(p, n));
    GlobalUnlock(h);
    return out;
}

// The text format that holds data, 0 when none.
UINT TextSource(const TClipboardState& s) {
    for (UINT f : {CF_UNICODETEXT, CF_TEXT, CF_OEMTEXT})
        if (s.Data.count(f)) return f;
    return 0;
}

// Takes over the handle and frees the one it replaces, unless it is the same handle set again. A
// replaced format keeps its place in Order.
void Store(TClipboardState& s, UINT format, HANDLE data) {
    auto it = s.Data.find(format);
    if (it != s.Data.end()) {
        if (it->second != data) FreeData(format, it->second);
        it->second = data;
    } else {
        s.Data.emplace(format, data);
        s.Order.push_back(format);
    }
}

void Changed(TClipboardState& s) {
    s.Changed = true;
    ++s.Sequence;
}

// Desktop text or images that arrived since we last published replace the
// content; true when they did.
bool PullFromBridge(TClipboardState& s) {
    // Replacing the content now would free handles that the opener may have got from
    // GetClipboardData.
    if (s.Open) return false;
    std::optional<std::string> text = s.Bridge.FetchText ? s.Bridge.FetchText() : std::nullopt;
    if (text && text == s.LastPublished) text.reset();
    std::shared_ptr<TSurface> image = s.Bridge.FetchImage ? s.Bridge.FetchImage() : nullptr;
    if (!text && !image) return false;
    FreeAll(s);
    s.Owner = nullptr;
    if (text) {
        Store(s, CF_UNICODETEXT, TextBlock(*text));
        s.LastPublished = text;
    }
    if (image)
        if (HBITMAP bitmap = CreateBitmapFromSurface(std::move(image))) Store(s, CF_BITMAP, bitmap);
    // Changed() is not used here: it would mark the content for publishing back to the desktop it
    // came from.
    ++s.Sequence;
    return true;
}

bool Available(TClipboardState& s, UINT format) {
    if (s.Data.count(format)) return true;
    return IsText(format) && TextSource(s) != 0;
}

// Formats as EnumClipboardFormats gives them: those set, in order, then the
// synthesised text formats.
std::vector<UINT> FormatList(const TClipboardState& s) {
    // With only CF_TEXT set, the list is CF_TEXT, CF_OEMTEXT, CF_UNICODETEXT. Starting from Order
    // rather than Data keeps it the same when a copy is made during an enumeration.
    std::vector<UINT> list = s.Order;
    if (TextSource(s))
        for (UINT f : {CF_TEXT, CF_OEMTEXT, CF_UNICODETEXT})
            if (std::find(list.begin(), list.end(), f) == list.end()) list.push_back(f);
    return list;
}

}  // namespace

BOOL OpenClipboard(HWND hwnd) {
    TClipboardState& s = State();
    if (s.Open) return FALSE;
    // This must come before Open is set, since PullFromBridge does nothing on an open clipboard.
    PullFromBridge(s);
    s.Open = true;
    s.OpenedBy = hwnd;
    s.Changed = false;
    return TRUE;
}

BOOL CloseClipboard() {
    TClipboardState& s = State();
    if (!s.Open) return FALSE;
    // The clipboard is closed before anything is published or sent, so a viewer can open it while
    // handling WM_DRAWCLIPBOARD.
    s.Open = false;
    s.OpenedBy = nullptr;
    if (!s.Changed) return TRUE;
    s.Changed = false;
    // Text takes precedence: a bitmap is published only when no text format is present.
    if (UINT f = TextSource(s)) {
        if (s.Bridge.PublishText) {
            std::string text = BlockText(static_cast<HGLOBAL>(s.Data[f]));
            // Recorded before the call, so a fetch made while publishing already recognises the
            // text as our own.
            s.LastPublished = text;
            s.Bridge.PublishText(text);
        }
    } else if (s.Bridge.PublishImage && s.Data.count(CF_BITMAP)) {
        if (std::shared_ptr<TSurface> pixels = GetBitmapSurface(static_cast<HBITMAP>(s.Data[CF_BITMAP])))
            s.Bridge.PublishImage(*pixels);
    }
    if (s.Viewer) SendMessageA(s.Viewer, WM_DRAWCLIPBOARD, 0, 0);
    return TRUE;
}

BOOL EmptyClipboard() {
    TClipboardState& s = State();
    if (!s.Open) return FALSE;
    HWND old = s.Owner;
    // The new owner is in place before the old one gets its message, and the old content is freed
    // only after that message returns. Opening with a null window leaves the clipboard without an
    // owner.
    s.Owner = s.OpenedBy;
    if (old && IsWindow(old)) SendMessageA(old, WM_DESTROYCLIPBOARD, 0, 0);
    FreeAll(s);
    Changed(s);
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
    TClipboardState& s = State();
    // On this failure the handle is not stored, so it still belongs to the caller.
    if (!s.Open || !data || format == 0) return nullptr;
    if (IsText(format))
        // One text block stands for all three formats; setting one drops
        // copies made of the others.
        for (UINT f : {CF_TEXT, CF_OEMTEXT, CF_UNICODETEXT})
            if (f != format && s.Data.count(f)) {
                FreeData(f, s.Data[f]);
                s.Data.erase(f);
                // A copy made on request has no entry in Order, so the search may find nothing.
                if (auto o = std::find(s.Order.begin(), s.Order.end(), f); o != s.Order.end()) s.Order.erase(o);
            }
    Store(s, format, data);
    Changed(s);
    return data;
}

HANDLE GetClipboardData(UINT format) {
    TClipboardState& s = State();
    if (!s.Open) return nullptr;
    auto it = s.Data.find(format);
    if (it != s.Data.end()) return it->second;
    if (IsText(format)) {
        if (UINT src = TextSource(s)) {
            HGLOBAL copy = TextBlock(BlockText(static_cast<HGLOBAL>(s.Data[src])));
            // Keeping the copy makes the clipboard its owner, and a second request returns the
            // same handle. The sequence number stays, as the content is the same.
            s.Data.emplace(format, copy);  // synthesised: not in the set order
            return copy;
        }
    }
    return nullptr;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    TClipboardState& s = State();
    PullFromBridge(s);
    return Available(s, format) ? TRUE : FALSE;
}

int CountClipboardFormats() {
    TClipboardState& s = State();
    PullFromBridge(s);
    return int(FormatList(s).size());
}

UINT EnumClipboardFormats(UINT format) {
    std::vector<UINT> list = FormatList(State());
    if (format == 0) return list.empty() ? 0 : list.front();
    auto it = std::find(list.begin(), list.end(), format);
    // 0 stands both for the end of the list and for a format that is not in it.
    if (it == list.end() || ++it == list.end()) return 0;
    return *it;
}

UINT RegisterClipboardFormatA(const char* name) {
    if (!name || !*name) return 0;
    TClipboardState& s = State();
    for (std::size_t i = 0; i < s.Registered.size(); ++i)
        if (SameText(s.Registered[i], name)) return CF_REGISTEREDFIRST + UINT(i);
    // The highest number given out is therefore 0xFFFE, which keeps formats within 16 bits.
    if (s.Registered.size() >= 0x3FFF) return 0;
    s.Registered.emplace_back(name);
    return CF_REGISTEREDFIRST + UINT(s.Registered.size() - 1);
}

int GetClipboardFormatNameA(UINT format, char* buffer, int maxCount) {
    TClipboardState& s = State();
    // The lower bound is tested first because the unsigned subtraction would wrap for smaller
    // formats.
    if (format < CF_REGISTEREDFIRST || format - CF_REGISTEREDFIRST >= s.Registered.size() || !buffer ||
        maxCount <= 0)
        return 0;
    const std::string& name = s.Registered[format - CF_REGISTEREDFIRST];
    // One byte is kept for the final 0: with maxCount 5, the name "Rich Text" is cut to "Rich" and
    // 4 is returned.
    int n = std::min<int>(int(name.size()), maxCount - 1);
    std::memcpy(buffer, name.data(), std::size_t(n));
    buffer[n] = 0;
    return n;
}

HWND GetClipboardOwner() {
    HWND o = State().Owner;
    // An owner window that has since been destroyed is reported as no owner.
    return IsWindow(o) ? o : nullptr;
}

HWND GetOpenClipboardWindow() { return State().Open ? State().OpenedBy : nullptr; }

DWORD GetClipboardSequenceNumber() { return State().Sequence; }

HWND SetClipboardViewer(HWND hwnd) {
    TClipboardState& s = State();
    if (!IsWindow(hwnd)) return nullptr;
    HWND previous = s.Viewer;
    s.Viewer = hwnd;
    // The window gets this message before the caller has the previous head, so it cannot pass it
    // on yet.
    SendMessageA(hwnd, WM_DRAWCLIPBOARD, 0, 0);
    return previous;
}

HWND GetClipboardViewer() { return State().Viewer; }

BOOL ChangeClipboardChain(HWND remove, HWND next) {
    TClipboardState& s = State();
    if (!remove) return FALSE;
    HWND head = s.Viewer;
    // Only the head is known here. For another window the request goes to the head, whose answer
    // becomes the result.
    if (head == remove) {
        s.Viewer = next;
        return TRUE;
    }
    if (!head) return FALSE;
    return SendMessageA(head, WM_CHANGECBCHAIN, WPARAM(remove), LPARAM(next)) ? TRUE : FALSE;
}

void SetClipboardBridge(TClipboardBridge bridge) {
    TClipboardState& s = State();
    s.Bridge = std::move(bridge);
    // A new bridge starts without history, so its first text counts as new even if it equals the
    // last one published.
    s.LastPublished.reset();
}

void ClipboardChangedOutside() {
    TClipboardState& s = State();
    if (PullFromBridge(s) && s.Viewer) SendMessageA(s.Viewer, WM_DRAWCLIPBOARD, 0, 0);
}

void ResetClipboard() {
    TClipboardState& s = State();
    FreeAll(s);
    s.Open = false;
    s.OpenedBy = s.Owner = s.Viewer = nullptr;
    s.Changed = false;
    s.Bridge = {};
    s.LastPublished.reset();
    // The number goes on rather than starting again at 1, so one remembered from before the reset
    // does not match the emptied store.
    ++s.Sequence;
}

}  // namespace tamarin

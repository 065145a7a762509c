/*
 * Keeps one clipboard session open across nested calls by counting the opens, and moves text,
 * bitmaps and components through it. The text and picture readers open a TOpenScope, ask for a
 * handle and copy its content before the scope closes. Writers build a memory block or a bitmap
 * and pass it to SetAsHandle, which empties the clipboard once per session and hands the data
 * over. Clipboard() gives the object that SetClipboard installed, or else a standard one.
 */
#include "host/vcl/Clipbrd.h"

#include <cstring>

#include "host/core/FormFiles.h"
#include "host/gdi/Bitmap.h"
#include "host/gdi/GdiObjects.h"
#include "host/vcl/Application.h"
#include "host/vcl/Controls.h"
#include "host/vcl/WinControl.h"

namespace tamarin {

UINT CF_COMPONENT() {
    static const UINT format = RegisterClipboardFormatA("Tamarin Component");
    return format;
}

UINT CF_PICTURE() {
    static const UINT format = RegisterClipboardFormatA("Tamarin Picture");
    return format;
}

namespace {

// Opens the clipboard for one call unless it is open already.
class TOpenScope {
public:
    // Const readers have to open the clipboard too, hence the cast. If Open throws, the destructor
    // does not run, and the count has not been raised either.
    explicit TOpenScope(const TClipboard& c) : FClipboard(const_cast<TClipboard&>(c)) { FClipboard.Open(); }
    ~TOpenScope() { FClipboard.Close(); }

private:
    TClipboard& FClipboard;
};

HGLOBAL BytesBlock(const void* data, std::size_t size, bool terminate) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, size + (terminate ? 1 : 0));
    if (!h) throw EOutOfMemory("Out of memory");
    auto* p = static_cast<char*>(GlobalLock(h));
    std::memcpy(p, data, size);
    if (terminate) p[size] = 0;
    GlobalUnlock(h);
    return h;
}

// Copying stops at the first zero byte or at the end of the block, so a block without a terminator
// is not read past its size.
std::string BlockString(HANDLE h) {
    auto* mem = static_cast<HGLOBAL>(h);
    const char* p = static_cast<const char*>(GlobalLock(mem));
    if (!p) return {};
    std::string s(p, strnlen(p, GlobalSize(mem)));
    GlobalUnlock(mem);
    return s;
}

}  // namespace

TClipboard::TClipboard() = default;

TClipboard::~TClipboard() {
    if (FOpenRefCount > 0) CloseClipboard();
}

HWND TClipboard::Window() const {
    TApplication* app = ApplicationInstance();
    return app ? app->Handle() : nullptr;
}

void TClipboard::Open() {
    if (FOpenRefCount == 0) {
        FWindow = Window();
        if (!OpenClipboard(FWindow)) throw EClipboardException("Cannot open clipboard");
        FEmptied = false;
    }
    // Raised only after a successful open. Open, SetAsText, Close takes the count through 1, 2, 1,
    // 0, and the system clipboard is opened and closed once.
    ++FOpenRefCount;
}

void TClipboard::Close() {
    if (FOpenRefCount == 0) return;
    if (--FOpenRefCount == 0) {
        CloseClipboard();
        FEmptied = false;
    }
}

void TClipboard::Clear() {
    TOpenScope scope(*this);
    EmptyClipboard();
    FEmptied = true;
}

// The first format added while open replaces what was there.
void TClipboard::Adding() {
    // Within one outer Open, SetAsText followed by SetComponent empties once and leaves both
    // formats. Without the outer Open each call is its own session, and the second replaces the
    // first.
    if (FOpenRefCount > 0 && !FEmptied) {
        EmptyClipboard();
        FEmptied = true;
    }
}

std::string TClipboard::AsText() const {
    TOpenScope scope(*this);
    HANDLE h = GetClipboardData(CF_TEXT);
    return h ? BlockString(h) : std::string();
}

void TClipboard::SetAsText(const std::string& value) {
    SetAsHandle(CF_TEXT, BytesBlock(value.data(), value.size(), true));
}

bool TClipboard::HasFormat(UINT format) const { return IsClipboardFormatAvailable(format) != FALSE; }

int TClipboard::FormatCount() const { return CountClipboardFormats(); }

UINT TClipboard::Formats(int index) const {
    UINT f = 0;
    for (int i = 0; i <= index; ++i) {
        f = EnumClipboardFormats(f);
        if (f == 0) break;
    }
    if (index < 0 || f == 0) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return f;
}

HANDLE TClipboard::GetAsHandle(UINT format) const {
    TOpenScope scope(*this);
    return GetClipboardData(format);
}

void TClipboard::SetAsHandle(UINT format, HANDLE data) {
    TOpenScope scope(*this);
    Adding();
    // A refused handle is still ours to free before the throw: a bitmap is a GDI object, and the
    // other formats are taken as global memory blocks. On success the clipboard owns it.
    if (!SetClipboardData(format, data)) {
        if (format == CF_BITMAP) DeleteObject(data);
        else GlobalFree(static_cast<HGLOBAL>(data));
        throw EClipboardException("Cannot set clipboard data");
    }
}

void TClipboard::SetBitmap(TBitmap* bitmap) {
    auto copy = std::make_shared<TSurface>(bitmap->Surface());
    SetAsHandle(CF_BITMAP, CreateBitmapFromSurface(std::move(copy)));
}

void TClipboard::Assign(TPersistent* Source) {
    if (auto* b = dynamic_cast<TBitmap*>(Source)) {
        SetBitmap(b);
        return;
    }
    if (auto* p = dynamic_cast<TPicture*>(Source)) {
        if (auto* b = dynamic_cast<TBitmap*>(p->Graphic())) {
            SetBitmap(b);
            return;
        }
    }
    TPersistent::Assign(Source);
}

void TClipboard::AssignTo(TPersistent* Dest) const {
    TBitmap* target = dynamic_cast<TBitmap*>(Dest);
    if (auto* p = dynamic_cast<TPicture*>(Dest)) target = p->Bitmap();
    if (!target) {
        TPersistent::AssignTo(Dest);
        return;
    }
    // The bitmap handle belongs to the clipboard, so the scope has to last until the pixels are
    // copied.
    TOpenScope scope(*this);
    auto h = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    std::shared_ptr<TSurface> pixels = h ? GetBitmapSurface(h) : nullptr;
    if (!pixels) throw EInvalidOperation("The clipboard holds no picture");
    target->AssignSurface(*pixels);
}

void TClipboard::SetComponent(TComponent* component) {
    if (!component) return;
    // Written before the clipboard is touched, so a component that fails to write leaves the old
    // content in place.
    std::string text = WriteComponentText(*component);
    SetAsHandle(CF_COMPONENT(), BytesBlock(text.data(), text.size(), true));
}

std::string TClipboard::ComponentText() const {
    TOpenScope scope(*this);
    HANDLE h = GetClipboardData(CF_COMPONENT());
    return h ? BlockString(h) : std::string();
}

TComponent* TClipboard::GetComponent(TComponent* owner, TComponent* parent) const {
    if (!HasFormat(CF_COMPONENT())) return nullptr;
    std::string text = ComponentText();
    TComponent* c = ReadComponentText(text, owner);
    // A parent is set only when the component is a control and parent is a TWinControl; otherwise
    // the component is returned without one.
    if (auto* control = dynamic_cast<TControl*>(c))
        if (auto* p = dynamic_cast<TWinControl*>(parent)) control->SetParent(p);
    return c;
}

namespace {
TClipboard*& Installed() {
    static TClipboard* installed = nullptr;
    return installed;
}
}  // namespace

TClipboard* Clipboard() {
    static TClipboard standard;
    return Installed() ? Installed() : &standard;
}

TClipboard* SetClipboard(TClipboard* clipboard) {
    // Null means that the standard object was in use; passing null back later restores it.
    TClipboard* old = Installed();
    Installed() = clipboard;
    return old;
}

TAMARIN_REGISTER_CLASS(TClipboard) {}

}  // namespace tamarin

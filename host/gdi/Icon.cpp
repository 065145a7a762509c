/*
 * Keeps an icon as linked parts: the original file bytes, one image decoded from them, and a
 * handle built from that image on first request. Loading, resizing, assigning and taking a handle
 * replace the image through NewImage, which swaps the parts together and drops a handle that no
 * longer matches. Pick does the decoding and changes no member, so its callers run it before
 * NewImage. Decoded images are constant and shared between copies, while each object owns its own
 * handle.
 */
#include "host/gdi/Icon.h"

#include <istream>
#include <iterator>
#include <ostream>

#include "host/core/AtomicFile.h"
#include "host/gdi/Shapes.h"

namespace tamarin {

TIcon::~TIcon() {
    if (FHandle) DestroyIcon(FHandle);
}

// A requested size counts when both sides are positive; 40 x 0 is treated as no request. Without
// one the entry is chosen for 32 x 32 but keeps its own size, so a file holding just a 48 x 48
// image shows it at 48 x 48. With one the result has exactly the requested size.
std::shared_ptr<const TIconImage> TIcon::Pick(std::span<const std::uint8_t> data, int* count, bool* cursor) const {
    const bool sized = FRequestedWidth > 0 && FRequestedHeight > 0;
    const TIconDirectory directory = ReadIconDirectory(data);
    const std::size_t index = ChooseIconEntry(directory, sized ? FRequestedWidth : SystemIconSize,
                                              sized ? FRequestedHeight : SystemIconSize);
    TIconImage image = DecodeIconEntry(data, directory.Entries[index]);
    if (sized && (image.Width() != FRequestedWidth || image.Height() != FRequestedHeight))
        image = ScaleIconImage(image, FRequestedWidth, FRequestedHeight);
    *count = int(directory.Entries.size());
    *cursor = directory.Cursor;
    return std::make_shared<const TIconImage>(std::move(image));
}

// Takes ownership of handle. A null one leaves Handle() to build a new handle later. Changed comes
// last, so that whatever it triggers finds the fields already matching.
void TIcon::NewImage(TBytes data, std::shared_ptr<const TIconImage> image, int count, bool cursor, HICON handle) {
    if (FHandle && FHandle != handle) DestroyIcon(FHandle);
    FHandle = handle;
    FData = std::move(data);
    FImage = std::move(image);
    FImageCount = FImage ? count : 0;
    FCursor = cursor;
    Changed();
}

void TIcon::SetSize(int width, int height) {
    width = std::max(width, 0), height = std::max(height, 0);
    if (width == FRequestedWidth && height == FRequestedHeight) return;
    if (FImage && FData.empty()) throw EInvalidGraphicOperation("Cannot change the size of an icon");
    const int oldWidth = FRequestedWidth, oldHeight = FRequestedHeight;
    // Pick reads the requested size from these members, so they are set before the call and put
    // back if it raises.
    FRequestedWidth = width, FRequestedHeight = height;
    if (!FImage) return;
    try {
        int count = 0;
        bool cursor = false;
        auto image = Pick(FData, &count, &cursor);
        // The bytes move into the parameter and back into FData. Passing no handle discards the
        // one made at the old size.
        NewImage(std::move(FData), std::move(image), count, cursor, nullptr);
    } catch (...) {
        FRequestedWidth = oldWidth, FRequestedHeight = oldHeight;
        throw;
    }
}

HICON TIcon::Handle() {
    if (!FHandle && FImage) FHandle = CreateIconFromImage(FImage, !FCursor);
    return FHandle;
}

void TIcon::SetHandle(HICON value) {
    if (value == FHandle) return;
    auto object = LookupGdi<TIconObject>(value);
    if (value && !object) return;
    // The image is shared with the handle's table object. No bytes are kept, so SaveToBytes
    // encodes this image and SetSize refuses a new size.
    NewImage({}, object ? object->Image : nullptr, 1, object && !object->IsIcon, value);
}

HICON TIcon::ReleaseHandle() {
    HICON h = Handle();
    // Cleared first, or NewImage would destroy the handle about to be returned.
    FHandle = nullptr;
    NewImage({}, nullptr, 0, false, nullptr);
    return h;
}

void TIcon::Assign(TPersistent* Source) {
    if (!Source) {
        NewImage({}, nullptr, 0, false, nullptr);
        return;
    }
    if (auto* icon = dynamic_cast<TIcon*>(Source)) {
        if (icon == this) return;
        FRequestedWidth = icon->FRequestedWidth, FRequestedHeight = icon->FRequestedHeight;
        // The handle is not copied: each object destroys its own, so the copy makes a new one when
        // asked.
        NewImage(icon->FData, icon->FImage, icon->FImageCount, icon->FCursor, nullptr);
        return;
    }
    TGraphic::Assign(Source);
}

void TIcon::AssignTo(TPersistent* Dest) const {
    auto* bitmap = dynamic_cast<TBitmap*>(Dest);
    if (!bitmap) {
        TGraphic::AssignTo(Dest);
        return;
    }
    bitmap->Assign(nullptr);
    if (!FImage) return;
    bitmap->SetSize(Width(), Height());
    HDC dc = bitmap->Canvas()->Handle();
    HBRUSH face = CreateSolidBrush(ColorToRGB(clBtnFace));
    const TRect all{0, 0, Width(), Height()};
    // The face colour must be down before the icon is drawn, since masking and blending both
    // combine with the pixels already there.
    FillRect(dc, &all, face);
    DeleteObject(face);
    DrawIconImage(dc, 0, 0, *FImage, Width(), Height(), nullptr, DI_NORMAL);
    bitmap->SetTransparentColor(clBtnFace);
    bitmap->SetTransparent(true);
}

void TIcon::Draw(TCanvas* canvas, const TRect& rect) {
    // A zero side must stop here, because DrawIconEx takes 0 as the icon's own size.
    if (!canvas || Empty() || rect.Width() <= 0 || rect.Height() <= 0) return;
    DrawIconEx(canvas->Handle(), rect.Left, rect.Top, Handle(), rect.Width(), rect.Height(), 0, nullptr, DI_NORMAL);
}

std::unique_ptr<TGraphic> TIcon::Clone() const {
    auto copy = std::make_unique<TIcon>();
    copy->Assign(const_cast<TIcon*>(this));
    return copy;
}

void TIcon::LoadFromBytes(std::span<const std::uint8_t> data) {
    int count = 0;
    bool cursor = false;
    auto image = Pick(data, &count, &cursor);  // raises before anything changes
    NewImage(TBytes(data.begin(), data.end()), std::move(image), count, cursor, nullptr);
}

void TIcon::LoadFromFile(const std::string& fileName) {
    const std::string bytes = ReadFileBytes(fileName);
    try {
        LoadFromBytes({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    } catch (EInvalidGraphic& e) {
        // Caught by reference, so the rethrow passes on the same object with the file name in
        // front.
        e.SetMessage(fileName + ": " + e.Message());
        throw;
    }
}

void TIcon::LoadFromStream(std::istream& stream) {
    TBytes bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad()) throw EReadError("Stream read error");
    LoadFromBytes(bytes);
}

TBytes TIcon::SaveToBytes() const {
    if (!FImage) throw EInvalidGraphic("Cannot save an empty icon");
    // The stored file goes back unchanged even after SetSize; the stretched image is not what gets
    // saved.
    if (!FData.empty()) return FData;
    return EncodeIco(std::span(FImage.get(), 1), FCursor);
}

void TIcon::SaveToStream(std::ostream& stream) const {
    const TBytes bytes = SaveToBytes();
    stream.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!stream) throw EWriteError("Stream write error");
}

void TIcon::SaveToFile(const std::string& fileName) const {
    const TBytes bytes = SaveToBytes();
    WriteFileAtomic(fileName, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

void TIcon::SetData(const TBytes& value) {
    // Data() gives no bytes for an empty icon, so empty input clears the icon instead of going to
    // the decoder.
    if (value.empty()) Assign(nullptr);
    else LoadFromBytes(value);
}

TAMARIN_REGISTER_CLASS(TIcon) { published.add("Data", &TIcon::Data, &TIcon::SetData); }

}  // namespace tamarin

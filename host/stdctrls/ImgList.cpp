/*
 * Stores bitmaps that share the list's Width x Height and draws them by index. Add paints a
 * picture onto a new white bitmap of that size, and AddMasked builds on Add and then marks one
 * colour of the stored copy transparent. Adding, deleting and clearing report through Changed,
 * which calls OnChange if it is set.
 */
#include "host/stdctrls/ImgList.h"

#include <algorithm>

#include "host/user/Geometry.h"

namespace tamarin {

TCustomImageList::TCustomImageList(TComponent* AOwner) : TComponent(AOwner) {}

TCustomImageList::~TCustomImageList() { BeginDestroy(); }

// A new size clears the list: pictures of the old size would not fit it.
void TCustomImageList::SetWidth(int value) {
    value = std::clamp(value, 1, 256);
    // The comparison uses the clamped value, so asking for 300 when the width is already 256 keeps
    // the pictures.
    if (value == FWidth) return;
    FWidth = value;
    Clear();
}

void TCustomImageList::SetHeight(int value) {
    value = std::clamp(value, 1, 256);
    if (value == FHeight) return;
    FHeight = value;
    Clear();
}

int TCustomImageList::Add(TBitmap* image) {
    auto copy = std::make_unique<TBitmap>();
    copy->SetSize(FWidth, FHeight);
    TCanvas* c = copy->Canvas();
    c->Brush()->SetColor(clWhite);
    c->FillRect({0, 0, FWidth, FHeight});
    if (image && !image->Empty()) {
        // The source is drawn through an opaque copy; a transparent source would let the white
        // background show through where its own transparent colour lies.
        TBitmap plain;
        plain.Assign(image);
        plain.SetTransparent(false);
        c->Draw(0, 0, &plain);
    }
    FImages.push_back(std::move(copy));
    Changed();
    return int(FImages.size()) - 1;
}

int TCustomImageList::AddMasked(TBitmap* image, TColor maskColor) {
    const int index = Add(image);
    TBitmap* added = FImages[size_t(index)].get();
    added->SetTransparentColor(maskColor);
    added->SetTransparent(true);
    return index;
}

void TCustomImageList::Delete(int index) {
    if (index < 0 || index >= Count()) return;
    FImages.erase(FImages.begin() + index);
    Changed();
}

void TCustomImageList::Clear() {
    // An already empty list reports no change.
    if (FImages.empty()) return;
    FImages.clear();
    Changed();
}

void TCustomImageList::Draw(TCanvas* canvas, int x, int y, int index) const {
    if (!canvas || index < 0 || index >= Count()) return;
    canvas->Draw(x, y, FImages[size_t(index)].get());
}

void TCustomImageList::Changed() {
    if (OnChange) OnChange(this);
}

TAMARIN_REGISTER_CLASS(TCustomImageList) {}

TAMARIN_REGISTER_CLASS(TImageList) {
    published.add("Height", &TImageList::Height, &TImageList::SetHeight).Default(16);
    published.add("Width", &TImageList::Width, &TImageList::SetWidth).Default(16);
}

}  // namespace tamarin

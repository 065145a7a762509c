#pragma once
// TImageList: pictures of one size, drawn by index (the tree view's node
// pictures). Each picture is a bitmap of Width x Height; AddMasked marks one
// colour of it as transparent. Pictures are added from code (form files
// keep the size only).
#include <memory>
#include <vector>

#include "host/core/Classes.h"
#include "host/gdi/Bitmap.h"
#include "host/gdi/Canvas.h"

namespace tamarin {

class TCustomImageList : public TComponent {
    TAMARIN_CLASS(TCustomImageList, TComponent)
public:
    explicit TCustomImageList(TComponent* AOwner);
    ~TCustomImageList() override;

    int Width() const { return FWidth; }
    void SetWidth(int value);
    int Height() const { return FHeight; }
    void SetHeight(int value);
    int Count() const { return int(FImages.size()); }

    // Adds a copy of image, cut or widened to the list's size; answers its
    // index.
    int Add(TBitmap* image);
    // As Add, with maskColor transparent.
    int AddMasked(TBitmap* image, TColor maskColor);
    void Delete(int index);
    void Clear();
    // Draws picture index with its top left at (x, y); nothing for an index
    // out of range.
    void Draw(TCanvas* canvas, int x, int y, int index) const;

    // Runs after every change of the pictures or their size.
    TNotifyEvent OnChange;

private:
    void Changed();

    int FWidth = 16;
    int FHeight = 16;
    std::vector<std::unique_ptr<TBitmap>> FImages;
};

class TImageList : public TCustomImageList {
    TAMARIN_CLASS(TImageList, TCustomImageList)
public:
    using TCustomImageList::TCustomImageList;
};

}  // namespace tamarin

#include "apps/gallery/ComponentTile.h"

#include "apps/gallery/GalleryBuild.h"

namespace tamarin::gallery {

TPanel* ComponentTile(TForm& form, TWinControl* parent, int x, int y, int w, const std::string& className,
                      const TTileLines& lines) {
    constexpr int lineHeight = 16, margin = 6;
    auto* tile = Put<TPanel>(form, parent, x, y, w, 2 * margin + lineHeight * (1 + int(lines.size())) + 4);
    tile->SetBevelOuter(bvRaised);
    tile->SetCaption("");
    TLabel* title = Note(form, tile, margin, margin, className);
    title->Font()->SetStyle({fsBold});
    int top = margin + lineHeight + 4;
    for (const auto& [name, value] : lines) {
        Note(form, tile, margin, top, name + ": " + value);
        top += lineHeight;
    }
    return tile;
}

}  // namespace tamarin::gallery

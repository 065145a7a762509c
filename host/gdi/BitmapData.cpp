// The published face of TBitmap: its pixels as binary form data, so that a
// bitmap property (a texture's Image, a glyph) is stored in form files as
// Prop.Data = { ... }.
#include "host/gdi/Bitmap.h"
#include "host/gdi/ImageCodecs.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TBitmap) { published.add("Data", &TBitmap::Data, &TBitmap::SetData); }

TBytes TBitmap::Data() const {
    if (Empty()) return {};
    return SaveToPngBytes();
}

void TBitmap::SetData(const TBytes& value) {
    if (value.empty()) {
        Assign(nullptr);
        return;
    }
    LoadFromBytes(value);
}

}  // namespace tamarin

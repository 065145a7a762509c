/*
 * Keeps a bitmap's pixels in a TSurface and makes the GDI objects on demand: drawing on the canvas
 * creates a memory DC, which in turn asks Handle() for the HBITMAP. Resizing, assigning and
 * converting build a new surface and pass it to NewImage, which drops the DC and the handle;
 * Changed then marks the graphic modified and calls OnChange. A picture owns one graphic and hooks
 * its OnChange in Attach, so changes to the graphic reach the picture's own listener. Handles and
 * graphic pointers obtained earlier do not survive a replacement.
 */
#include "host/gdi/Bitmap.h"

#include <algorithm>

namespace tamarin {

// ---- TGraphic --------------------------------------------------------------

void TGraphic::SetTransparent(bool value) {
    if (value == FTransparent) return;
    FTransparent = value;
    Changed();
}

// The flag is set before the handler runs, so a handler that reads Modified() sees true.
void TGraphic::Changed() {
    FModified = true;
    if (OnChange) OnChange(this);
}

TAMARIN_REGISTER_CLASS(TGraphic) {}

// ---- TBitmapCanvas ---------------------------------------------------------

// The canvas of a bitmap: a memory DC with the bitmap selected, made when
// first drawn on and freed by Dormant or when the image is replaced.
class TBitmapCanvas : public TCanvas {
public:
    explicit TBitmapCanvas(TBitmap* bitmap) : FBitmap(bitmap) {}
    ~TBitmapCanvas() override { FreeContext(); }
    void FreeContext() {
        // Handle() is asked for only when a context exists; otherwise freeing would create one
        // first.
        HDC dc = HandleAllocated() ? TCanvas::Handle() : nullptr;
        if (!dc) return;
        SetHandle(nullptr);
        // A bitmap cannot be deleted while a DC has it selected, so the DC's first bitmap goes
        // back in before the owner deletes its handle.
        if (FOldBitmap) SelectObject(dc, FOldBitmap);
        FOldBitmap = nullptr;
        DeleteDC(dc);
    }

protected:
    // Runs again after each FreeContext, so the new DC picks up whatever handle the bitmap has by
    // then.
    void CreateHandle() override {
        HDC dc = CreateCompatibleDC(nullptr);
        FOldBitmap = SelectObject(dc, FBitmap->Handle());
        SetHandle(dc);
    }

private:
    TBitmap* FBitmap;
    HGDIOBJ FOldBitmap = nullptr;
};

// ---- TBitmap ---------------------------------------------------------------

TBitmap::TBitmap() : FSurface(std::make_shared<TSurface>()) {}

// SetSize calls Changed, so a bitmap made with a non-empty size starts out modified.
TBitmap::TBitmap(int width, int height) : TBitmap() { SetSize(width, height); }

TBitmap::~TBitmap() {
    // The canvas goes first because its destructor deselects the bitmap that the next line
    // deletes.
    FCanvas.reset();
    if (FHandle) DeleteObject(FHandle);
}

// Takes the finished surface and leaves calling Changed to the caller, so that several fields can
// be set before one notification.
void TBitmap::NewImage(std::shared_ptr<TSurface> surface) {
    if (FCanvas) static_cast<TBitmapCanvas*>(FCanvas.get())->FreeContext();
    if (FHandle) DeleteObject(FHandle);
    FHandle = nullptr;
    FSurface = std::move(surface);
}

bool TBitmap::Empty() const { return FSurface->Width == 0 || FSurface->Height == 0; }
int TBitmap::Width() const { return FSurface->Width; }
int TBitmap::Height() const { return FSurface->Height; }
const TSurface& TBitmap::Surface() const { return *FSurface; }
// Writing through this reference does not call Changed, and the reference must not be kept past
// the next NewImage.
TSurface& TBitmap::MutableSurface() { return *FSurface; }

void TBitmap::SetSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == Width() && height == Height()) return;
    // The product is taken in 64 bits: 70000 x 70000 is 4,900,000,000, which a 32-bit int cannot
    // hold. Throwing here leaves the old image in place.
    if (std::int64_t(width) * height > MaxBitmapPixels) throw EOutOfResources("Out of system resources");
    auto s = std::make_shared<TSurface>(width, height, 0xFFFFFF, FSurface->Monochrome);
    // Only the overlap is copied: going from 100 x 50 to 60 x 80 gives cw = 60 and ch = 50, so
    // rows 50 to 79 stay white.
    int cw = std::min(width, Width()), ch = std::min(height, Height());
    for (int y = 0; y < ch; ++y) std::copy(FSurface->Row(y), FSurface->Row(y) + cw, s->Row(y));
    NewImage(std::move(s));
    Changed();
}

void TBitmap::AssignSurface(TSurface surface) {
    NewImage(std::make_shared<TSurface>(std::move(surface)));
    Changed();
}

TCanvas* TBitmap::Canvas() {
    if (!FCanvas) FCanvas = std::make_unique<TBitmapCanvas>(this);
    return FCanvas.get();
}

HBITMAP TBitmap::Handle() {
    if (!FHandle) FHandle = CreateBitmapFromSurface(FSurface);
    return FHandle;
}

void TBitmap::SetHandle(HBITMAP value) {
    auto surface = GetBitmapSurface(value);
    // A handle that has no surface behind it is ignored, and the bitmap keeps its image.
    if (value && !surface) return;
    if (value == FHandle) return;
    NewImage(surface ? surface : std::make_shared<TSurface>());
    FHandle = value;
    Changed();
}

HBITMAP TBitmap::ReleaseHandle() {
    // Makes the handle if there is none yet, then frees the DC so the caller receives a bitmap
    // that is not selected anywhere. The field is cleared without DeleteObject because the caller
    // now owns the handle.
    HBITMAP h = Handle();
    if (FCanvas) static_cast<TBitmapCanvas*>(FCanvas.get())->FreeContext();
    FHandle = nullptr;
    FSurface = std::make_shared<TSurface>();
    return h;
}

bool TBitmap::Monochrome() const { return FSurface->Monochrome; }

void TBitmap::SetMonochrome(bool value) {
    if (value == Monochrome()) return;
    auto converted = std::make_shared<TSurface>(Width(), Height(), 0xFFFFFF, value);
    if (value) {
        // The match is exact: with a white brush 0xFFFFFF stays white, while 0xFEFEFE turns black.
        std::uint32_t key = ColorToRGB(Canvas()->Brush()->Color()) & 0xFFFFFF;
        for (std::size_t i = 0; i < converted->Pixels.size(); ++i)
            converted->Pixels[i] = FSurface->Pixels[i] == key ? 0xFFFFFF : 0;
    } else {
        converted->Pixels = FSurface->Pixels;
    }
    NewImage(std::move(converted));
    FPixelFormat = value ? pf1bit : pfDevice;
    Changed();
}

// The surface decides whether the bitmap is monochrome; a pf1bit left in the field after a colour
// surface was assigned is reported as pfDevice.
TPixelFormat TBitmap::PixelFormat() const { return Monochrome() ? pf1bit : FPixelFormat == pf1bit ? pfDevice : FPixelFormat; }

void TBitmap::SetPixelFormat(TPixelFormat value) {
    // Pixels are converted only on a switch to or from monochrome; pf8bit to pf24bit changes just
    // the stored format. The field is set last because SetMonochrome writes it too.
    SetMonochrome(value == pf1bit);
    FPixelFormat = value;
}

TColor TBitmap::TransparentColor() const {
    if (FTransparentMode == tmFixed && FTransparentColor != clDefault) return FTransparentColor;
    if (Empty()) return clDefault;
    return TColor(std::int32_t(FSurface->At(0, Height() - 1) & 0xFFFFFF));
}

void TBitmap::SetTransparentColor(TColor value) {
    if (value == FTransparentColor) return;
    FTransparentColor = value;
    // Mode and colour move together, so tmFixed always goes with a colour other than clDefault.
    FTransparentMode = value == clDefault ? tmAuto : tmFixed;
    Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode value) {
    if (value == FTransparentMode) return;
    // Fixing the mode freezes the present bottom-left colour, so later drawing on that pixel no
    // longer alters it. An empty bitmap has no such pixel and stays tmAuto.
    if (value == tmAuto) SetTransparentColor(clDefault);
    else SetTransparentColor(TransparentColor());
}

void TBitmap::Dormant() {
    if (FCanvas) static_cast<TBitmapCanvas*>(FCanvas.get())->FreeContext();
}

void TBitmap::Assign(TPersistent* Source) {
    if (!Source) {
        NewImage(std::make_shared<TSurface>());
        Changed();
        return;
    }
    if (auto* b = dynamic_cast<TBitmap*>(Source)) {
        if (b == this) return;
        // The pixels are copied, so later drawing on one bitmap does not show in the other. The
        // settings are written directly to give a single Changed at the end.
        NewImage(std::make_shared<TSurface>(*b->FSurface));
        FTransparent = b->FTransparent;
        FTransparentColor = b->FTransparentColor;
        FTransparentMode = b->FTransparentMode;
        FPixelFormat = b->FPixelFormat;
        Changed();
        return;
    }
    TGraphic::Assign(Source);
}

std::unique_ptr<TGraphic> TBitmap::Clone() const {
    auto copy = std::make_unique<TBitmap>();
    copy->Assign(const_cast<TBitmap*>(this));
    return copy;
}

void TBitmap::Draw(TCanvas* canvas, const TRect& rect) {
    if (!canvas || Empty()) return;
    HDC dest = canvas->Handle();
    HDC src = Canvas()->Handle();
    int w = rect.Width(), h = rect.Height();
    if (Transparent()) {
        // The canvas's CopyMode plays no part here; it applies only to the opaque StretchBlt
        // below.
        TransparentBlt(dest, rect.Left, rect.Top, w, h, src, 0, 0, Width(), Height(),
                       ColorToRGB(TransparentColor()));
        return;
    }
    // A monochrome bitmap shows black and white whatever the canvas colours.
    COLORREF oldText = 0, oldBk = 0;
    if (Monochrome()) {
        // GDI paints the 0 bits of a monochrome source in the destination's text colour and the 1
        // bits in its background colour, so both are set for the blit and put back afterwards.
        oldText = SetTextColor(dest, 0);
        oldBk = SetBkColor(dest, 0xFFFFFF);
    }
    StretchBlt(dest, rect.Left, rect.Top, w, h, src, 0, 0, Width(), Height(), DWORD(canvas->CopyMode()));
    if (Monochrome()) {
        SetTextColor(dest, oldText);
        SetBkColor(dest, oldBk);
    }
}

// ---- TPicture --------------------------------------------------------------

void TPicture::Changed() {
    if (OnChange) OnChange(this);
}

void TPicture::Attach(std::unique_ptr<TGraphic> graphic) {
    FGraphic = std::move(graphic);
    // Replaces any handler the graphic had. Capturing this is sound because the picture owns the
    // graphic.
    if (FGraphic) FGraphic->OnChange = [this](TObject*) { Changed(); };
    Changed();
}

// The copy is made before Attach destroys the old graphic, so passing the picture's own graphic
// works.
void TPicture::SetGraphic(TGraphic* value) { Attach(value ? value->Clone() : nullptr); }

TBitmap* TPicture::Bitmap() {
    // The cast also fails for an empty picture, so merely asking for the bitmap can replace the
    // graphic and fire OnChange.
    if (!dynamic_cast<TBitmap*>(FGraphic.get())) Attach(std::make_unique<TBitmap>());
    return static_cast<TBitmap*>(FGraphic.get());
}

void TPicture::Assign(TPersistent* Source) {
    if (!Source) {
        SetGraphic(nullptr);
        return;
    }
    if (auto* p = dynamic_cast<TPicture*>(Source)) {
        if (p != this) SetGraphic(p->FGraphic.get());
        return;
    }
    if (auto* g = dynamic_cast<TGraphic*>(Source)) {
        SetGraphic(g);
        return;
    }
    TPersistent::Assign(Source);
}

TAMARIN_REGISTER_CLASS(TPicture) { published.add("Data", &TPicture::Data, &TPicture::SetData); }

}  // namespace tamarin

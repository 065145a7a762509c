/*
 * Keeps a picture and a blob field in step in both directions. A data change from the link decodes
 * the field's bytes into FPicture, and painting draws from FPicture without reading the field. The
 * clipboard and delete commands replace FPicture through ChangePicture, which needs an edit state
 * from the link and then marks it modified. The field is written later, when the link calls
 * UpdateData, so until then FPicture holds the pending value.
 */
#include "host/dbctrls/DBImage.h"

#include "host/data/DataSource.h"
#include "host/dbctrls/DataLinkAnswer.h"
#include "host/data/Fields.h"
#include "host/gdi/ImageCodecs.h"
#include "host/user/Input.h"
#include "host/vcl/Clipbrd.h"

namespace tamarin {

TDBImage::TDBImage(TComponent* AOwner) : TCustomControl(AOwner), FPicture(std::make_unique<TPicture>()) {
    SetBounds(Left(), Top(), 105, 105);
    SetColor(clWindow);
    SetParentColor(false);
    SetTabStop(true);
    FDataLink.SetControl(this);
    FDataLink.OnDataChange = [this](TObject*) { DataChange(); };
    FDataLink.OnUpdateData = [this](TObject*) { UpdateData(); };
}

// BeginDestroy runs in this body because FDataLink and FPicture still exist here; they are
// destroyed once it ends.
TDBImage::~TDBImage() { BeginDestroy(); }

void TDBImage::SetBorderStyle(TBorderStyle value) {
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    Invalidate();
}

void TDBImage::SetCenter(bool value) {
    if (value == FCenter) return;
    FCenter = value;
    Invalidate();
}

void TDBImage::SetStretch(bool value) {
    if (value == FStretch) return;
    FStretch = value;
    Invalidate();
}

// A missing field, a field that is not a blob and a NULL one all leave bytes empty, and an empty
// bitmap is passed on as a null graphic, so the previous record's picture never lingers.
void TDBImage::DataChange() {
    TBytes bytes;
    if (TField* field = FDataLink.Field(); field && dynamic_cast<TBlobField*>(field) && !field->IsNull())
        bytes = field->AsBytes();
    const TImageFormat format = DetectImageFormat(bytes);
    TBitmap bitmap;
    if (format == TImageFormat::Png || format == TImageFormat::Bmp) {
        // Only EInvalidGraphic is absorbed; any other exception leaves before SetGraphic, with the
        // old picture still in place.
        try {
            bitmap.SetData(bytes);
        } catch (const EInvalidGraphic&) {
            // A damaged picture shows as none.
        }
    }
    FPicture->SetGraphic(bitmap.Empty() ? nullptr : &bitmap);
    Invalidate();
}

// The picture is encoded again as PNG whatever it was read from, so a field that held a BMP file
// holds a PNG after the write. No graphic, or an empty one, clears the field.
void TDBImage::UpdateData() {
    TField* field = FDataLink.Field();
    if (!field) return;
    auto* bitmap = dynamic_cast<TBitmap*>(FPicture->Graphic());
    if (bitmap && !bitmap->Empty()) field->SetAsBytes(bitmap->SaveToPngBytes());
    else field->Clear();
}

bool TDBImage::ChangePicture(TBitmap* picture) {
    // Asked before FPicture is touched, so a refusal leaves the shown picture as it was.
    if (!FDataLink.Edit()) return false;
    FPicture->SetGraphic(picture);
    FDataLink.Modified();
    Invalidate();
    return true;
}

void TDBImage::CopyToClipboard() {
    if (auto* bitmap = dynamic_cast<TBitmap*>(FPicture->Graphic()); bitmap && !bitmap->Empty())
        Clipboard()->Assign(bitmap);
}

void TDBImage::CutToClipboard() {
    // The edit state is asked for before copying, so a refused cut also leaves the clipboard
    // alone.
    if (!FPicture->Graphic() || !FDataLink.Edit()) return;
    CopyToClipboard();
    ChangePicture(nullptr);
}

void TDBImage::PasteFromClipboard() {
    // Without a bitmap on the clipboard no edit state is requested, so a stray paste does not
    // start an edit.
    if (!Clipboard()->HasFormat(CF_BITMAP)) return;
    TBitmap bitmap;
    bitmap.Assign(Clipboard());
    ChangePicture(&bitmap);
}

void TDBImage::ClearPicture() { ChangePicture(nullptr); }

void TDBImage::KeyDown(WORD& Key, TShiftState Shift) {
    // The inherited handler goes first; if it sets Key to 0, no case below matches. A case that
    // returns leaves Key for others, while one that breaks consumes it, even when the edit was
    // refused.
    TCustomControl::KeyDown(Key, Shift);
    const bool ctrl = Shift.Contains(ssCtrl), shift = Shift.Contains(ssShift);
    switch (Key) {
        case 'C':
            if (!ctrl) return;
            CopyToClipboard();
            break;
        case 'V':
            if (!ctrl) return;
            PasteFromClipboard();
            break;
        case 'X':
            if (!ctrl) return;
            CutToClipboard();
            break;
        case VK_INSERT:
            if (ctrl) CopyToClipboard();
            else if (shift) PasteFromClipboard();
            else return;
            break;
        case VK_DELETE:
            if (shift) CutToClipboard();
            else ClearPicture();
            break;
        case VK_ESCAPE:
            // With nothing pending, Escape is passed on unconsumed.
            if (!FDataLink.IsModified()) return;
            FDataLink.Reset();
            break;
        default: return;
    }
    Key = 0;
}

void TDBImage::Paint() {
    TCanvas* canvas = Canvas();
    TRect area = ClientRect();
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(area);
    if (FBorderStyle == bsSingle) {
        TRect edge = area;
        DrawEdge(canvas->Handle(), &edge, EDGE_SUNKEN, BF_RECT);
        // The sunken edge is two pixels thick, so a client area of 105 by 105 leaves 101 by 101
        // for the picture.
        InflateRect(area, -2, -2);
    }
    TGraphic* graphic = FPicture->Graphic();
    if (!graphic || graphic->Empty()) return;
    TRect dest = area;
    if (!FStretch) {
        dest = Rect(area.Left, area.Top, area.Left + graphic->Width(), area.Top + graphic->Height());
        // Half the spare room goes on each side: 101 pixels with a picture 41 wide shift it by 30.
        // A picture 141 wide shifts by -20, so its middle shows.
        if (FCenter)
            OffsetRect(dest, (area.Right - area.Left - graphic->Width()) / 2,
                       (area.Bottom - area.Top - graphic->Height()) / 2);
    }
    // An unstretched picture can be larger than area, so the clip keeps it off the border;
    // restoring the DC removes that clip for later drawing.
    const int saved = SaveDC(canvas->Handle());
    IntersectClipRect(canvas->Handle(), area.Left, area.Top, area.Right, area.Bottom);
    canvas->StretchDraw(dest, graphic);
    RestoreDC(canvas->Handle(), saved);
}

void TDBImage::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case CM_GETDATALINK: Message.Result = DataLinkAnswer(FDataLink); return;
        case WM_LBUTTONDOWN:
            if (CanFocus() && !Focused()) SetFocus();
            break;
        // Asks the dialog keyboard handling to leave arrow keys and characters to this control.
        case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS; return;
        default: break;
    }
    TCustomControl::Dispatch(Message);
}

// The defaults for BorderStyle, Center, Stretch, ParentColor and TabStop repeat what a new control
// holds, so a change to the constructor or the member initialisers has to be made here too.
TAMARIN_REGISTER_CLASS(TDBImage) {
    published.promote("Align");
    published.add("BorderStyle", &TDBImage::BorderStyle, &TDBImage::SetBorderStyle).Default(bsSingle);
    published.add("Center", &TDBImage::Center, &TDBImage::SetCenter).Default(true);
    published.promote("Color");
    published.add("DataField", &TDBImage::DataField, &TDBImage::SetDataField);
    published.add("DataSource", &TDBImage::DataSource, &TDBImage::SetDataSource);
    published.promote({"DragCursor", "DragMode", "Enabled", "Font"});
    published.promote("ParentColor").Default(false);
    published.promote({"ParentFont", "ParentShowHint", "PopupMenu"});
    published.add("ReadOnly", &TDBImage::ReadOnly, &TDBImage::SetReadOnly).Default(false);
    published.promote("ShowHint");
    published.add("Stretch", &TDBImage::Stretch, &TDBImage::SetStretch).Default(false);
    published.promote("TabOrder");
    published.promote("TabStop").Default(true);
    published.promote({"Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter",
                       "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp",
                       "OnStartDrag"});
}

}  // namespace tamarin

#pragma once
// TDBImage: shows the picture held in a blob or graphic field of the
// current record. The bytes are recognised by their signature: a PNG or a
// BMP file is shown (at the top-left corner, centred, or stretched to the
// control); anything else, a picture that cannot be read, or a NULL field
// shows nothing. The picture is read when the record changes, not at every
// paint.
//
// Editing goes through the clipboard: Ctrl+C (Ctrl+Insert) copies the
// picture, Ctrl+V (Shift+Insert) pastes a bitmap, Ctrl+X (Shift+Delete)
// cuts, Delete clears; a change first asks the link for an edit state and
// is refused when the dataset cannot be edited. The picture goes into the
// field as a PNG file (NULL when cleared) when the record is written;
// Escape shows the field's picture again.
#include <memory>

#include "host/data/FieldDataLink.h"
#include "host/gdi/Bitmap.h"
#include "host/stdctrls/StdEdit.h"
#include "host/vcl/CustomControl.h"

namespace tamarin {

class TDBImage : public TCustomControl {
    TAMARIN_CLASS(TDBImage, TCustomControl)
public:
    explicit TDBImage(TComponent* AOwner);
    ~TDBImage() override;

    TDataSource* DataSource() const { return FDataLink.DataSource(); }
    void SetDataSource(TDataSource* value) { FDataLink.SetDataSource(value); }
    const std::string& DataField() const { return FDataLink.FieldName(); }
    void SetDataField(const std::string& value) { FDataLink.SetFieldName(value); }
    TField* Field() const { return FDataLink.Field(); }
    bool ReadOnly() const { return FDataLink.ReadOnly(); }
    void SetReadOnly(bool value) { FDataLink.SetReadOnly(value); }

    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    bool Center() const { return FCenter; }
    void SetCenter(bool value);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool value);
    TPicture* Picture() const { return FPicture.get(); }

    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    // Empties the picture (an edit of the field).
    void ClearPicture();

    void Dispatch(TMessage& Message) override;

protected:
    void Paint() override;
    void KeyDown(WORD& Key, TShiftState Shift) override;

private:
    void DataChange();
    void UpdateData();
    // Shows picture as the field's new value; false when the link cannot edit.
    bool ChangePicture(TBitmap* picture);
    TFieldDataLink FDataLink;
    std::unique_ptr<TPicture> FPicture;
    TBorderStyle FBorderStyle = bsSingle;
    bool FCenter = true;
    bool FStretch = false;
};

}  // namespace tamarin

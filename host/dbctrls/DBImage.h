#pragma once
// TDBImage: shows the picture held in a blob or graphic field of the
// current record. The bytes are recognised by their signature: a PNG or a
// BMP file is shown (at the top-left corner, centred, or stretched to the
// control); anything else, a picture that cannot be read, or a NULL field
// shows nothing. The picture is read when the record changes, not at every
// paint. Picture is what is shown, for reading.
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

    void Dispatch(TMessage& Message) override;

protected:
    void Paint() override;

private:
    void DataChange();
    TFieldDataLink FDataLink;
    std::unique_ptr<TPicture> FPicture;
    TBorderStyle FBorderStyle = bsSingle;
    bool FCenter = true;
    bool FStretch = false;
};

}  // namespace tamarin

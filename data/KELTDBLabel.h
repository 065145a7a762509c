#pragma once
// TKELDBLabel: the data-aware twin of TKELLabel. Its caption is the display
// text of a field of the current record (its own name at design time
// without a field, nothing at run time), written with the 3D-text painter,
// optionally filled with one background component and painted on another,
// inside a frame. The text always wraps at words, whatever WordWrap says;
// an ampersand in it is shown as it is unless ShowAccelChar is set.
// Frame and Font3D are stored in form files as the plain label's are.
#include <memory>

#include "controls/KELTLabel.h"
#include "host/data/FieldDataLink.h"

namespace tamarin {

class TKELDBLabel : public TCustomLabel {
    TAMARIN_CLASS(TKELDBLabel, TCustomLabel)
public:
    explicit TKELDBLabel(TComponent* AOwner);
    ~TKELDBLabel() override;

    TKELAbout* About() const { return FAbout.get(); }
    TDataSource* DataSource() const { return FDataLink ? FDataLink->DataSource() : nullptr; }
    void SetDataSource(TDataSource* Value);
    const std::string& DataField() const { return FDataLink->FieldName(); }
    bool CaptionStored() const { return DataField().empty(); }
    void SetDataField(const std::string& Value) { FDataLink->SetFieldName(Value); }
    TField* Field() const { return FDataLink->Field(); }

    TKELFont3D* Font3D() const { return FFont3D.get(); }
    // Copies Value's settings into the owned painter.
    void SetFont3D(TKELFont3D* Value);
    TKELFrame* Frame() const { return FFrame.get(); }
    void SetFrame(TKELFrame* Value);
    TKELBackground* FontBackground() const { return FFontBackground.Get(); }
    void SetFontBackground(TKELBackground* Value);
    TKELBackground* Background() const { return FBackground.Get(); }
    void SetBackground(TKELBackground* Value);

    void SetAutoSize(bool Value) override;
    void Dispatch(TMessage& Message) override;
    void Loaded() override;

protected:
    // The field's text while painted as a copy (inside a data-aware grid),
    // else the caption.
    std::string GetLabelText() const override;
    void Paint() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    std::string GetFieldText() const;
    void DataChange();

    std::unique_ptr<TKELAbout> FAbout;
    std::unique_ptr<TFieldDataLink> FDataLink;
    TKELBackgroundLink FFontBackground{this};
    TKELBackgroundLink FBackground{this};
    std::unique_ptr<TKELFont3D> FFont3D;
    std::unique_ptr<TKELFrame> FFrame;
};

}  // namespace tamarin

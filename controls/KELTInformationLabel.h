#pragma once
// TKELInformationLabel: a label whose caption is CaptionLabel followed by
// one fact about the machine (InfoType, KELGetInformationNo). The fact is
// read when InfoType is set and by UpdateInfo; facts that change (time,
// memory, lock keys) are brought up to date only by UpdateInfo. The caption
// and the fact are the machine's, so form files keep neither.
#include <memory>
#include <string>

#include "foundation/KELClasses.h"
#include "host/stdctrls/StdLabel.h"
#include "routines/KELSystemInformation.h"

namespace tamarin {

class TKELInformationLabel : public TLabel {
    TAMARIN_CLASS(TKELInformationLabel, TLabel)
public:
    explicit TKELInformationLabel(TComponent* AOwner);

    TKELAbout* About() const { return FAbout.get(); }
    TKELInformation InfoType() const { return FInfoType; }
    void SetInfoType(TKELInformation Value);
    const std::string& CaptionValue() const { return FCaptionValue; }
    // The text given is ignored: the fact is read again.
    void SetCaptionValue(const std::string& Value);
    const std::string& CaptionLabel() const { return FCaptionLabel; }
    void SetCaptionLabel(const std::string& Value);

    void UpdateInfo();
    void Loaded() override;

private:
    void RefreshValue();
    void RebuildCaption();

    std::unique_ptr<TKELAbout> FAbout;
    TKELInformation FInfoType = iOrganisationName;
    std::string FCaptionLabel;
    std::string FCaptionValue;
};

}  // namespace tamarin

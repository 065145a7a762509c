#pragma once
// TKELWavePlayer plays a wave file (host/system/PlaySound.h), silent when
// the file cannot be played, waiting for its end unless asynchronous.
#include <string>

#include "foundation/KELClasses.h"

namespace tamarin {

class TKELWavePlayer : public TKELExecComponent {
    TAMARIN_CLASS(TKELWavePlayer, TKELExecComponent)
public:
    explicit TKELWavePlayer(TComponent* AOwner);

    void Play(const std::string& FileName, bool Async);
    // Plays Filename as Asynchronously says. True.
    bool Execute() override;

    const std::string& Filename() const { return FFilename; }
    void SetFilename(const std::string& Value) { FFilename = Value; }
    bool Asynchronously() const { return FAsynchronously; }
    void SetAsynchronously(bool Value) { FAsynchronously = Value; }
    // Published for the designer; this component does not fire it.
    TNotifyEvent OnError;

private:
    std::string FFilename;
    bool FAsynchronously = false;
};

}  // namespace tamarin

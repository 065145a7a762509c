/*
 * Plays a wave file through sndPlaySoundA: Execute hands the published Filename and Asynchronously
 * to Play, which turns the choice into SND_ASYNC or SND_SYNC and can also be called directly with
 * other values.
 */
#include "system/KELTWavePlayer.h"

#include "host/system/PlaySound.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELWavePlayer) {
    using W = TKELWavePlayer;
    published.add("Filename", &W::Filename, &W::SetFilename);
    published.add("Asynchronously", &W::Asynchronously, &W::SetAsynchronously);
    published.event("OnError", &W::OnError);
}

TKELWavePlayer::TKELWavePlayer(TComponent* AOwner) : TKELExecComponent(AOwner) {}

void TKELWavePlayer::Play(const std::string& FileName, bool Async) {
    sndPlaySoundA(FileName.c_str(), SND_NODEFAULT | (Async ? SND_ASYNC : SND_SYNC));
}

bool TKELWavePlayer::Execute() {
    Play(FFilename, FAsynchronously);
    return true;
}

}  // namespace tamarin

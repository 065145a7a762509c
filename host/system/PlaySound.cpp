/*
 * Plays or stops a wave file by turning the flag bits into calls on the shared sound service, with
 * the default beep standing in for refused requests and undecodable files.
 */
#include "host/system/PlaySound.h"

#include <string>

#include "host/system/Sound.h"
#include "host/system/WaveFile.h"

namespace tamarin {

BOOL sndPlaySoundA(const char* name, UINT flags) {
    TSoundService& service = SoundService();
    if (!name || !*name) {
        service.StopWave();
        return TRUE;
    }
    const bool async = flags & SND_ASYNC;
    const bool loop = flags & SND_LOOP;
    auto fail = [&] {
        if (!(flags & SND_NODEFAULT)) service.MessageBeep(MB_OK);
        return FALSE;
    };
    if ((flags & SND_MEMORY) || (loop && !async)) return fail();
    // Checked before the file is read; a busy service returns FALSE without the beep.
    if ((flags & SND_NOSTOP) && service.WavePlaying()) return FALSE;
    TWaveSound sound;
    if (!ReadWaveFile(name, sound).empty()) return fail();
    return service.PlayWave(sound, {async, loop}) ? TRUE : FALSE;
}

}  // namespace tamarin

#pragma once
// sndPlaySoundA: a wave file, decoded in process (WaveFile.h) and played
// through the sound service.
//
//   SND_SYNC (0)     return when the sound has ended
//   SND_ASYNC        return at once
//   SND_NODEFAULT    a file that cannot be played stays silent; without it
//                    the default sound (MessageBeep MB_OK) plays instead
//   SND_LOOP         again and again until stopped; only with SND_ASYNC
//   SND_NOSTOP       fail rather than cut short a wave that plays
//   SND_MEMORY       refused: an image in memory comes without a length
//                    that could be checked
// A null or empty name stops the wave that plays.
#include "host/user/UserTypes.h"

namespace tamarin {

constexpr UINT SND_SYNC = 0x0000;
constexpr UINT SND_ASYNC = 0x0001;
constexpr UINT SND_NODEFAULT = 0x0002;
constexpr UINT SND_MEMORY = 0x0004;
constexpr UINT SND_LOOP = 0x0008;
constexpr UINT SND_NOSTOP = 0x0010;

// TRUE when the sound was handed to the service (or the stop was done).
BOOL sndPlaySoundA(const char* name, UINT flags);

}  // namespace tamarin

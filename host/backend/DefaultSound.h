#pragma once
// The sound service a program gets when it installs none: SDL audio where
// a device opens, else fallback (which may be null: then silence). Kept
// behind this factory so that host/system needs no SDL.
#include "host/system/Sound.h"

#include <memory>

namespace tamarin {

std::unique_ptr<TSoundService> MakeDefaultSoundService(std::unique_ptr<TSoundService> fallback);

}  // namespace tamarin

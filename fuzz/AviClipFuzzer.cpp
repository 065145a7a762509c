// AVI clips of any bytes are read; a clip that reads decodes its frames
// (the first ones forwards, then backwards, which restarts RLE8 pictures)
// into pictures of the clip's size.
#include <algorithm>
#include <optional>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "host/gdi/AviClip.h"

using namespace tamarin;

namespace {

// Decoding costs time per frame and pixel: longer clips are decoded in part,
// larger pictures only read.
constexpr int kMaxFrames = 32;
constexpr std::size_t kMaxDecodedPixels = 256 * 256;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<TAviClip> clip;
    try {
        clip.emplace(TAviClip::FromBytes(std::string(reinterpret_cast<const char*>(data), size)));
    } catch (const EAviError&) {
        return 0;
    }
    fuzz::Require(clip->Width() > 0 && clip->Height() > 0, "a clip that reads has pixels");
    fuzz::Require(clip->FrameCount() > 0, "a clip that reads has frames");
    fuzz::Require(clip->MicroSecPerFrame() > 0, "a frame stays on screen for a while");
    if (std::size_t(clip->Width()) * std::size_t(clip->Height()) > kMaxDecodedPixels) return 0;
    TAviDecoder decoder(*clip);
    const int frames = std::min(clip->FrameCount(), kMaxFrames);
    auto check = [&](int i) {
        const TSurface& s = decoder.Frame(i);
        fuzz::Require(s.Width == clip->Width() && s.Height == clip->Height(), "a frame has the clip's size");
        fuzz::Require(s.Pixels.size() == std::size_t(s.Width) * std::size_t(s.Height), "a frame holds its pixels");
    };
    for (int i = 0; i < frames; ++i) check(i);
    for (int i = frames - 1; i >= 0; i -= 3) check(i);
    return 0;
}

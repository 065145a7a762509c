// Wave files of any bytes are decoded; a file that decodes holds whole
// frames of a channel count and rate in range.
#include "fuzz/FuzzSupport.h"
#include "host/system/WaveFile.h"

using namespace tamarin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TWaveSound sound;
    const std::string refused = DecodeWave({data, size}, sound);
    if (!refused.empty()) {
        fuzz::Require(sound.Samples.empty(), "a refused file leaves the sound empty");
        return 0;
    }
    fuzz::Require(sound.Channels >= 1 && sound.Channels <= MaxWaveChannels, "a channel count in range");
    fuzz::Require(sound.SampleRate >= MinWaveSampleRate && sound.SampleRate <= MaxWaveSampleRate, "a rate in range");
    fuzz::Require(sound.Samples.size() % std::size_t(sound.Channels) == 0, "whole frames only");
    fuzz::Require(sound.Samples.size() <= size, "no more samples than bytes");
    return 0;
}

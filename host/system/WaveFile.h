#pragma once
// Wave files (RIFF WAVE) of PCM samples, decoded in process. Every size in
// the file is checked against the bytes that are there: a chunk that runs
// past the end, a format block that does not add up or samples that are
// not PCM make the file refused with a reason, never read past.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tamarin {

struct TWaveSound {
    int SampleRate = 0;
    int Channels = 0;
    int BitsPerSample = 0;              // as stored: 8, 16, 24 or 32
    std::vector<std::int16_t> Samples;  // interleaved, scaled to 16 bits
    std::size_t Frames() const { return Channels > 0 ? Samples.size() / std::size_t(Channels) : 0; }
};

constexpr int MaxWaveChannels = 8;
constexpr int MinWaveSampleRate = 100;
constexpr int MaxWaveSampleRate = 768000;
// Larger files are refused before they are read.
constexpr std::uintmax_t MaxWaveFileBytes = 256u << 20;

// Decodes bytes into sound; returns an empty text when it did, else why not
// (sound is then left empty).
std::string DecodeWave(std::span<const std::uint8_t> bytes, TWaveSound& sound);
// Reads and decodes the file at path; a file that cannot be read, or is
// larger than MaxWaveFileBytes, is refused with the reason.
std::string ReadWaveFile(const std::string& path, TWaveSound& sound);

}  // namespace tamarin

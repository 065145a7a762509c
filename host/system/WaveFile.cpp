/*
 * Decodes PCM wave data into interleaved 16-bit samples. ReadWaveFile checks the size and loads
 * the bytes, and DecodeWave walks the chunks in them: the fmt chunk goes through ReadFormat, and
 * the first data chunk after it is converted and ends the walk. Chunks of other kinds are skipped.
 * Errors travel as text, an empty string meaning success, and the caller's sound is filled only on
 * success.
 */
#include "host/system/WaveFile.h"

#include <algorithm>
#include <filesystem>

#include "host/core/AtomicFile.h"
#include "host/core/Exceptions.h"

namespace tamarin {

namespace {

constexpr std::uint16_t WaveFormatPcm = 1;
constexpr std::uint16_t WaveFormatExtensible = 0xFFFE;

// Wave files store numbers with the low byte first: the bytes 0x44 0xAC give 0xAC44, or 44100.
std::uint16_t U16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
std::uint32_t U32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
bool Is(const std::uint8_t* p, const char* id) {
    return std::equal(p, p + 4, reinterpret_cast<const std::uint8_t*>(id));
}

struct TFormat {
    int Channels = 0, SampleRate = 0, Bits = 0, BlockAlign = 0;
};

// Returns the reason for a refusal, or an empty string once f is filled with checked values.
// DecodeWave relies on those checks for its divisions and sample offsets.
std::string ReadFormat(std::span<const std::uint8_t> chunk, TFormat& f) {
    if (chunk.size() < 16) return "the fmt chunk is too short";
    std::uint16_t tag = U16(&chunk[0]);
    if (tag == WaveFormatExtensible) {
        // The sub-format's first two bytes carry the real tag.
        if (chunk.size() < 40) return "the extensible fmt chunk is too short";
        tag = U16(&chunk[24]);
    }
    if (tag != WaveFormatPcm) return "the samples are not PCM (format " + std::to_string(tag) + ")";
    f.Channels = U16(&chunk[2]);
    // The rate stays unsigned until its range is checked, since a huge value could turn negative
    // as an int.
    const std::uint32_t rate = U32(&chunk[4]);
    f.BlockAlign = U16(&chunk[12]);
    f.Bits = U16(&chunk[14]);
    if (f.Channels < 1 || f.Channels > MaxWaveChannels) return "unsupported channel count " + std::to_string(f.Channels);
    if (rate < std::uint32_t(MinWaveSampleRate) || rate > std::uint32_t(MaxWaveSampleRate)) return "unsupported sample rate " + std::to_string(rate);
    f.SampleRate = int(rate);
    if (f.Bits != 8 && f.Bits != 16 && f.Bits != 24 && f.Bits != 32)
        return "unsupported sample size " + std::to_string(f.Bits);
    // Two channels of 16 bits need a block of 4 bytes. This also rules out a block size of zero,
    // by which DecodeWave would divide.
    if (f.BlockAlign != f.Channels * (f.Bits / 8)) return "the block size does not match the channels and sample size";
    return {};
}

std::int16_t Sample16(const std::uint8_t* p, int bits) {
    switch (bits) {
        // Silence is 128, so 128 becomes 0, 0 becomes -32768 and 255 becomes 32512.
        case 8: return std::int16_t((int(p[0]) - 128) << 8);  // 8-bit samples are unsigned
        case 16: return std::int16_t(U16(p));
        // The low bytes are dropped without rounding: reading starts at byte 1 of a 24-bit sample
        // and at byte 2 of a 32-bit one.
        default: return std::int16_t(U16(p + bits / 8 - 2));  // the two most significant bytes
    }
}

}  // namespace

std::string DecodeWave(std::span<const std::uint8_t> bytes, TWaveSound& sound) {
    sound = {};
    if (bytes.size() < 12 || !Is(&bytes[0], "RIFF") || !Is(&bytes[8], "WAVE")) return "not a RIFF WAVE file";
    // The RIFF size is often a little off; the chunks are bounded by the bytes there are.
    const std::size_t end = std::min<std::size_t>(bytes.size(), std::size_t(U32(&bytes[4])) + 8);
    TFormat format;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= end;) {
        const std::uint8_t* header = &bytes[at];
        const std::size_t size = U32(header + 4);
        const std::size_t start = at + 8;
        // The loop condition keeps start within end, so the subtraction cannot wrap; adding size
        // to start instead might overflow where size_t is 32 bits.
        if (size > end - start) return "a chunk runs past the end of the file";
        const std::span<const std::uint8_t> chunk = bytes.subspan(start, size);
        if (Is(header, "fmt ")) {
            if (std::string error = ReadFormat(chunk, format); !error.empty()) return error;
            haveFormat = true;
        } else if (Is(header, "data")) {
            if (!haveFormat) return "the data chunk comes before the fmt chunk";
            // The division drops an incomplete last frame: 10 bytes in blocks of 4 give 2 frames.
            // An empty data chunk decodes successfully to no samples.
            const std::size_t frames = chunk.size() / std::size_t(format.BlockAlign);
            const int bytesPerSample = format.Bits / 8;
            TWaveSound decoded;
            decoded.SampleRate = format.SampleRate;
            decoded.Channels = format.Channels;
            decoded.BitsPerSample = format.Bits;
            decoded.Samples.resize(frames * std::size_t(format.Channels));
            for (std::size_t i = 0; i < decoded.Samples.size(); ++i)
                decoded.Samples[i] = Sample16(&chunk[i * std::size_t(bytesPerSample)], format.Bits);
            sound = std::move(decoded);
            return {};
        }
        // A chunk of 5 bytes is followed by one padding byte, so the next header lies 6 bytes
        // after start.
        at = start + size + (size & 1);  // chunks are padded to even sizes
    }
    return haveFormat ? "the file has no data chunk" : "the file has no fmt chunk";
}

std::string ReadWaveFile(const std::string& path, TWaveSound& sound) {
    sound = {};
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return "cannot read " + path + ": " + ec.message();
    if (size > MaxWaveFileBytes) return path + " is too large for a wave file";
    std::string bytes;
    // A read failure is turned into returned text, so callers have a single way to learn of
    // errors.
    try {
        bytes = ReadFileBytes(path);
    } catch (const Exception& e) {
        return e.what();
    }
    return DecodeWave({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, sound);
}

}  // namespace tamarin

#pragma once
// Small AVI files made in a test: one video stream, uncompressed or RLE8,
// optionally with a sound stream, with the header's fields open to lies
// (frame count, sizes) so that readers can be shown them. Frames are given
// as their stored bytes; RgbFrame and IndexFrame make uncompressed ones.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tamarin::testing {

struct TAviSpec {
    int Width = 4;
    int Height = 4;  // negative: rows stored top row first
    int Bits = 24;
    std::uint32_t Compression = 0;  // 0 uncompressed, 1 RLE8
    std::uint32_t MicroSecPerFrame = 100000;
    std::vector<std::uint32_t> Palette;  // COLORREF order, for 8 bits
    bool Sound = false;
    std::int64_t DeclaredFrames = -1;  // -1: the frames given
};

namespace avi {

inline void Put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xFF));
}
inline void Put16(std::string& s, std::uint16_t v) {
    s.push_back(char(v & 0xFF));
    s.push_back(char(v >> 8));
}
inline std::string Chunk(const std::string& tag, const std::string& data) {
    std::string s = tag;
    Put32(s, std::uint32_t(data.size()));
    s += data;
    if (data.size() % 2) s.push_back('\0');
    return s;
}
inline std::string List(const std::string& type, const std::string& body) { return Chunk("LIST", type + body); }

}  // namespace avi

// The rows of a frame as stored: bottom row first (unless topDown), each
// padded to four bytes; pixel(x, y) gives a COLORREF for bits 16/24/32 or
// a palette index for 8.
inline std::string RgbFrame(int width, int height, int bits, const std::function<std::uint32_t(int, int)>& pixel,
                            bool topDown = false) {
    std::string s;
    const int stride = (width * bits + 31) / 32 * 4;
    for (int row = 0; row < height; ++row) {
        const int y = topDown ? row : height - 1 - row;
        std::string line;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = pixel(x, y);
            const std::uint8_t r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
            switch (bits) {
                case 8: line.push_back(char(c)); break;
                case 16: avi::Put16(line, std::uint16_t((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3))); break;
                default:
                    line.push_back(char(b));
                    line.push_back(char(g));
                    line.push_back(char(r));
                    if (bits == 32) line.push_back('\0');
            }
        }
        line.resize(std::size_t(stride), '\0');
        s += line;
    }
    return s;
}

inline std::string MakeAvi(const TAviSpec& spec, const std::vector<std::string>& frames) {
    using namespace avi;
    const std::uint32_t declared =
        spec.DeclaredFrames < 0 ? std::uint32_t(frames.size()) : std::uint32_t(spec.DeclaredFrames);
    std::string main;
    Put32(main, spec.MicroSecPerFrame);
    Put32(main, 0);
    Put32(main, 0);
    Put32(main, 0x10);
    Put32(main, declared);
    Put32(main, 0);
    Put32(main, spec.Sound ? 2 : 1);
    Put32(main, 0);
    Put32(main, std::uint32_t(spec.Width));
    Put32(main, std::uint32_t(spec.Height < 0 ? -spec.Height : spec.Height));
    main.append(16, '\0');

    std::string vh = "vids";
    vh += spec.Compression == 1 ? "mrle" : "DIB ";
    for (int i = 0; i < 3; ++i) Put32(vh, 0);  // flags, priority and language, initial frames
    Put32(vh, 1);                               // scale
    Put32(vh, 10);                              // rate
    Put32(vh, 0);                               // start
    Put32(vh, declared);                        // length
    vh.append(20, '\0');

    std::string vf;
    Put32(vf, 40);
    Put32(vf, std::uint32_t(spec.Width));
    Put32(vf, std::uint32_t(spec.Height));
    Put16(vf, 1);
    Put16(vf, std::uint16_t(spec.Bits));
    Put32(vf, spec.Compression);
    Put32(vf, 0);
    Put32(vf, 0);
    Put32(vf, 0);
    Put32(vf, std::uint32_t(spec.Palette.size()));
    Put32(vf, 0);
    for (std::uint32_t c : spec.Palette) {
        vf.push_back(char((c >> 16) & 0xFF));
        vf.push_back(char((c >> 8) & 0xFF));
        vf.push_back(char(c & 0xFF));
        vf.push_back('\0');
    }
    std::string streams = List("strl", Chunk("strh", vh) + Chunk("strf", vf));
    if (spec.Sound) {
        std::string ah = "auds";
        ah.append(52, '\0');
        std::string af;
        Put16(af, 1);
        Put16(af, 1);
        Put32(af, 8000);
        Put32(af, 8000);
        Put16(af, 1);
        Put16(af, 8);
        streams += List("strl", Chunk("strh", ah) + Chunk("strf", af));
    }
    std::string movie;
    for (const std::string& f : frames) movie += Chunk(spec.Compression == 1 ? "00dc" : "00db", f);
    if (spec.Sound) movie += Chunk("01wb", std::string(80, '\x80'));
    const std::string body = "AVI " + List("hdrl", Chunk("avih", main) + streams) + List("movi", movie);
    return Chunk("RIFF", body);
}

}  // namespace tamarin::testing

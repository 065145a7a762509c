#pragma once
// Silent AVI clips: a RIFF reader for one video stream, uncompressed (8, 16,
// 24 or 32 bits a pixel) or RLE8, and a decoder that turns its frames into
// surfaces. The file is outside input: every chunk must lie inside the one
// holding it and inside the file, the header's frame count must be backed by
// frames in the file, and a frame of the stated size must fit in memory;
// anything else raises EAviError saying what is wrong.
#include <cstdint>
#include <string>
#include <vector>

#include "host/core/Exceptions.h"
#include "host/gdi/Surface.h"

namespace tamarin {

TAMARIN_EXCEPTION(EAviError, Exception)

constexpr std::uint32_t kAviCompressionRgb = 0;
constexpr std::uint32_t kAviCompressionRle8 = 1;
// Frames larger than this on either side are refused (the window back
// buffers stop there too).
constexpr int kAviMaxSide = 8192;

class TAviClip {
public:
    // Reads a clip from the bytes of a file; raises EAviError.
    static TAviClip FromBytes(std::string bytes);
    // Reads a clip from a file; EFOpenError when it cannot be read, EAviError
    // when it is not a clip this reader plays.
    static TAviClip FromFile(const std::string& path);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int FrameCount() const { return int(FFrames.size()); }
    int BitCount() const { return FBitCount; }
    std::uint32_t Compression() const { return FCompression; }
    // Time a frame stays on screen (never 0).
    std::uint32_t MicroSecPerFrame() const { return FMicroSecPerFrame; }

private:
    friend class TAviDecoder;
    struct TFrameRef {
        std::size_t Offset = 0;
        std::size_t Size = 0;  // 0: the previous frame again
    };

    TAviClip() = default;
    void ReadHeaderList(std::size_t begin, std::size_t end);
    void ReadStreamList(std::size_t begin, std::size_t end);
    void ReadMovieList(std::size_t begin, std::size_t end, bool inRecord);
    void Validate();

    std::string FBytes;
    int FWidth = 0;
    int FHeight = 0;
    bool FTopDown = false;
    int FBitCount = 0;
    std::uint32_t FCompression = 0;
    std::uint32_t FMicroSecPerFrame = 0;
    std::uint64_t FDeclaredFrames = 0;
    int FVideoStream = -1;
    int FStreamCount = 0;
    std::vector<std::uint32_t> FPalette;  // COLORREF order
    std::vector<TFrameRef> FFrames;
};

// Turns a clip's frames into a surface of the clip's size. RLE8 frames draw
// over the frames before them, so going back restarts from frame 0; cost
// follows the frames decoded.
class TAviDecoder {
public:
    explicit TAviDecoder(const TAviClip& clip);
    // The picture of frame index (clamped to the clip's frames).
    const TSurface& Frame(int index);

private:
    void DecodeInto(int index);
    void DecodeRgb(const std::uint8_t* data, std::size_t size);
    void DecodeRle8(const std::uint8_t* data, std::size_t size);
    void PaintIndices();

    const TAviClip& FClip;
    TSurface FPicture;
    std::vector<std::uint8_t> FIndices;  // RLE8: the palette index of each pixel, bottom row first
    int FCurrent = -1;
};

}  // namespace tamarin

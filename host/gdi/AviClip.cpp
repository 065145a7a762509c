/*
 * Reads a silent AVI file held in memory and decodes its frames into a picture of 32-bit pixels.
 * FromBytes walks the nested chunks, takes the format from the header list and the frame positions
 * from the movie list, then has Validate check that they fit together. The decoder relies on those
 * checks, above all on uncompressed frames being large enough. It keeps one picture and the number
 * of the frame in it; RLE8 frames build on earlier ones, so going backwards means decoding again
 * from the first.
 */
#include "host/gdi/AviClip.h"

#include <algorithm>
#include <cstring>

#include "host/core/AtomicFile.h"

namespace tamarin {
namespace {

// Little-endian. The cast to an unsigned byte comes first because char may be signed, and 0xFF
// would then spread into the higher bits. The caller must make sure that four bytes are there.
std::uint32_t Read32(const std::string& b, std::size_t at) {
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}
std::uint16_t Read16(const std::string& b, std::size_t at) {
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}
// tag must be exactly four characters long, so short names carry a trailing space, as in "AVI "
// and "rec ".
bool IsTag(const std::string& b, std::size_t at, const char* tag) { return b.compare(at, 4, tag) == 0; }

// For error messages: a damaged tag may hold control bytes, which are shown as '?'.
std::string Printable(const std::string& b, std::size_t at) {
    std::string tag = b.substr(at, 4);
    for (char& c : tag)
        if (std::uint8_t(c) < 0x20 || std::uint8_t(c) > 0x7E) c = '?';
    return tag;
}

// One chunk inside [begin, end): its tag at Tag, its data [Data, Data + Size).
struct TChunk {
    // Tag and Data are offsets from the start of the whole file, not from the enclosing list.
    std::size_t Tag = 0;
    std::size_t Data = 0;
    std::size_t Size = 0;
};

// Walks the chunks of [begin, end); a chunk whose size runs past end is an
// error, never cut short. The pad byte after an odd size may be missing at
// the very end.
template <class Visit>
void ForEachChunk(const std::string& b, std::size_t begin, std::size_t end, Visit visit) {
    std::size_t at = begin;
    while (at < end) {
        if (end - at < 8) throw EAviError("Truncated chunk header at byte " + std::to_string(at));
        const std::size_t size = Read32(b, at + 4);
        // At least 8 bytes remain here, so the subtraction cannot wrap.
        if (size > end - at - 8)
            throw EAviError("Chunk '" + Printable(b, at) + "' at byte " + std::to_string(at) + " claims " +
                            std::to_string(size) + " bytes, past the end of the data holding it");
        visit(TChunk{at, at + 8, size});
        at += 8 + size;
        // Chunks start at even distances: one at 100 with 5 data bytes ends at 113, and the next
        // starts at 114.
        if (size % 2 && at < end) ++at;
    }
}

// The size test keeps the type inside the chunk. A list's own chunks start after those four bytes,
// which is why callers pass Data + 4.
bool IsList(const std::string& b, const TChunk& c, const char* type) {
    return IsTag(b, c.Tag, "LIST") && c.Size >= 4 && IsTag(b, c.Data, type);
}

// The file stores blue first, while pixels here have red in the lowest byte: bytes 1, 2, 3 become
// 0x010203.
std::uint32_t FromRgbQuad(const std::string& b, std::size_t at) {
    const std::uint32_t blue = std::uint8_t(b[at]), green = std::uint8_t(b[at + 1]), red = std::uint8_t(b[at + 2]);
    return red | green << 8 | blue << 16;
}

// Rows are padded to a multiple of four bytes: 5 pixels of 24 bits are 120 bits, or 15 bytes, and
// take 16. The 64-bit product cannot overflow for these arguments.
std::uint64_t RowBytes(int width, int bits) { return (std::uint64_t(width) * std::uint64_t(bits) + 31) / 32 * 4; }

}  // namespace

TAviClip TAviClip::FromFile(const std::string& path) { return FromBytes(ReadFileBytes(path)); }

// Takes over the bytes and keeps them for the clip's lifetime. Frames are stored as offsets into
// them, not as pointers, so they still hold when the clip is moved to the caller.
TAviClip TAviClip::FromBytes(std::string bytes) {
    TAviClip clip;
    clip.FBytes = std::move(bytes);
    const std::string& b = clip.FBytes;
    if (b.size() < 12 || !IsTag(b, 0, "RIFF") || !IsTag(b, 8, "AVI "))
        throw EAviError("Not an AVI file (no RIFF 'AVI ' header)");
    const std::size_t riffSize = Read32(b, 4);
    // The size counts from byte 8 and so includes the four bytes of "AVI ". Bytes after the RIFF
    // chunk are tolerated and not read.
    if (riffSize < 4 || riffSize > b.size() - 8)
        throw EAviError("The RIFF chunk claims " + std::to_string(riffSize) + " bytes, the file holds " +
                        std::to_string(b.size() - 8));
    bool haveHeader = false, haveMovie = false;
    ForEachChunk(b, 12, 8 + riffSize, [&](const TChunk& c) {
        // Only the first header list and the first movie list count; later ones are passed over.
        if (IsList(b, c, "hdrl") && !haveHeader) {
            haveHeader = true;
            clip.ReadHeaderList(c.Data + 4, c.Data + c.Size);
        } else if (IsList(b, c, "movi") && !haveMovie) {
            haveMovie = true;
            clip.ReadMovieList(c.Data + 4, c.Data + c.Size, false);
        }
    });
    if (!haveHeader) throw EAviError("The file has no header list");
    if (!haveMovie) throw EAviError("The file has no movie list");
    clip.Validate();
    return clip;
}

void TAviClip::ReadHeaderList(std::size_t begin, std::size_t end) {
    const std::string& b = FBytes;
    bool haveMain = false;
    ForEachChunk(b, begin, end, [&](const TChunk& c) {
        if (IsTag(b, c.Tag, "avih")) {
            if (c.Size < 40) throw EAviError("The main header is too short");
            haveMain = true;
            FMicroSecPerFrame = Read32(b, c.Data);
            FDeclaredFrames = Read32(b, c.Data + 16);
        } else if (IsList(b, c, "strl")) {
            ReadStreamList(c.Data + 4, c.Data + c.Size);
            // Raised after the stream has been read, so that ReadStreamList sees the zero-based
            // number of its own stream.
            ++FStreamCount;
        }
    });
    if (!haveMain) throw EAviError("The file has no main header");
}

// Expects the stream header before the format, because the header decides whether the format is
// read as a video format. Only the first video stream is taken; others are left alone.
void TAviClip::ReadStreamList(std::size_t begin, std::size_t end) {
    const std::string& b = FBytes;
    bool video = false;
    ForEachChunk(b, begin, end, [&](const TChunk& c) {
        if (IsTag(b, c.Tag, "strh")) {
            if (c.Size < 36) throw EAviError("A stream header is too short");
            if (IsTag(b, c.Data, "auds")) throw EAviError("The clip has sound; only silent clips play");
            video = IsTag(b, c.Data, "vids") && FVideoStream < 0;
            // Fills in a frame time that the main header gave as 0: scale 1 and rate 25 make 40000
            // microseconds. The result is capped to fit 32 bits.
            if (video && FMicroSecPerFrame == 0) {
                const std::uint64_t scale = Read32(b, c.Data + 20), rate = Read32(b, c.Data + 24);
                if (rate) FMicroSecPerFrame = std::uint32_t(std::min<std::uint64_t>(scale * 1000000 / rate, 0xFFFFFFFF));
            }
        } else if (IsTag(b, c.Tag, "strf") && video) {
            if (c.Size < 40) throw EAviError("The video format is too short");
            FVideoStream = FStreamCount;
            const std::int64_t width = std::int32_t(Read32(b, c.Data + 4));
            const std::int64_t height = std::int32_t(Read32(b, c.Data + 8));
            FBitCount = Read16(b, c.Data + 14);
            FCompression = Read32(b, c.Data + 16);
            if (width <= 0 || height == 0)
                throw EAviError("The frames are " + std::to_string(width) + " x " + std::to_string(height) +
                                " pixels");
            // Height is held in 64 bits, so even the lowest 32-bit value can be negated. A
            // negative height means that the rows are stored from the top down.
            const std::int64_t rows = height < 0 ? -height : height;
            if (width > kAviMaxSide || rows > kAviMaxSide)
                throw EAviError("The frames are " + std::to_string(width) + " x " + std::to_string(rows) +
                                " pixels, larger than " + std::to_string(kAviMaxSide) + " on a side");
            FWidth = int(width);
            FHeight = int(rows);
            FTopDown = height < 0;
            if (FBitCount == 8) {
                const std::size_t headerSize = Read32(b, c.Data);
                const std::uint32_t used = Read32(b, c.Data + 32);
                const std::size_t wanted = used == 0 || used > 256 ? 256 : used;
                // Colours follow the format header, and the chunk may hold fewer than announced: a
                // header of 40 bytes in a chunk of 104 leaves room for 16.
                const std::size_t room = headerSize < c.Size ? (c.Size - headerSize) / 4 : 0;
                // Always 256 entries, so that each byte value is a valid index; colours the file
                // does not supply stay 0, which is black.
                FPalette.assign(256, 0);
                for (std::size_t i = 0; i < std::min(wanted, room); ++i)
                    FPalette[i] = FromRgbQuad(b, c.Data + headerSize + 4 * i);
            }
        }
    });
}

// Record lists group a frame's chunks one level deep; they do not nest.
void TAviClip::ReadMovieList(std::size_t begin, std::size_t end, bool inRecord) {
    const std::string& b = FBytes;
    ForEachChunk(b, begin, end, [&](const TChunk& c) {
        if (IsList(b, c, "rec ")) {
            // A record inside a record is skipped whole, which also bounds the recursion to one
            // step.
            if (!inRecord) ReadMovieList(c.Data + 4, c.Data + c.Size, true);
            return;
        }
        const char* tag = b.data() + c.Tag;
        const bool digits = tag[0] >= '0' && tag[0] <= '9' && tag[1] >= '0' && tag[1] <= '9';
        // Picture chunks are two digits followed by "db" or "dc", such as "00dc"; anything else in
        // the list is skipped.
        if (!digits || (tag[2] != 'd' || (tag[3] != 'b' && tag[3] != 'c'))) return;
        const int stream = (tag[0] - '0') * 10 + (tag[1] - '0');
        // Frames are taken for the first video stream, which is known by
        // the time the movie list comes (the header list goes first).
        if (stream != std::max(FVideoStream, 0)) return;
        // Empty chunks are kept as well, since each takes up one frame's time.
        FFrames.push_back(TFrameRef{c.Data, c.Size});
    });
}

void TAviClip::Validate() {
    if (FVideoStream < 0) throw EAviError("The file has no video stream");
    const bool rgb = FCompression == kAviCompressionRgb &&
                     (FBitCount == 8 || FBitCount == 16 || FBitCount == 24 || FBitCount == 32);
    // RLE8 is accepted only with rows from the bottom up, because PaintIndices always turns the
    // picture over.
    const bool rle8 = FCompression == kAviCompressionRle8 && FBitCount == 8 && !FTopDown;
    if (!rgb && !rle8)
        throw EAviError("Frames of compression " + std::to_string(FCompression) + " with " +
                        std::to_string(FBitCount) + " bits a pixel are not supported");
    if (FFrames.empty()) throw EAviError("The clip holds no frames");
    // Only a claim of more frames than were found is an error; with a lower claim the frames found
    // still count.
    if (FDeclaredFrames > FFrames.size())
        throw EAviError("The header claims " + std::to_string(FDeclaredFrames) + " frames, the file holds " +
                        std::to_string(FFrames.size()));
    // DecodeRgb reads without checking its size, so each picture is measured here. RLE8 data has
    // no fixed size and DecodeRle8 watches its own end; there an empty frame changes no index and
    // so repeats the picture by itself.
    if (rgb) {
        const std::uint64_t picture = RowBytes(FWidth, FBitCount) * std::uint64_t(FHeight);
        // An empty chunk repeats the frame before it: point it at that
        // frame's data now, so that showing a frame never searches back.
        TFrameRef last;
        for (std::size_t i = 0; i < FFrames.size(); ++i) {
            TFrameRef& f = FFrames[i];
            if (f.Size == 0) {
                f = last;
                continue;
            }
            if (f.Size < picture)
                throw EAviError("Frame " + std::to_string(i) + " holds " + std::to_string(f.Size) +
                                " bytes, its picture needs " + std::to_string(picture));
            last = f;
        }
    }
    // Neither header gave a frame time, so 100000 microseconds are used, ten frames a second.
    if (FMicroSecPerFrame == 0) FMicroSecPerFrame = 100000;
}

// ---- decoding ----

TAviDecoder::TAviDecoder(const TAviClip& clip) : FClip(clip), FPicture(clip.Width(), clip.Height(), 0) {
    // One index per pixel, kept between frames because an RLE8 frame may change only part of the
    // picture.
    if (clip.Compression() == kAviCompressionRle8) FIndices.assign(std::size_t(clip.Width()) * clip.Height(), 0);
}

// An index out of range goes to the nearest frame, so -1 shows the first. The returned picture is
// the decoder's own and is overwritten when another frame is asked for.
const TSurface& TAviDecoder::Frame(int index) {
    index = std::clamp(index, 0, FClip.FrameCount() - 1);
    if (index != FCurrent) DecodeInto(index);
    return FPicture;
}

void TAviDecoder::DecodeInto(int index) {
    const auto* base = reinterpret_cast<const std::uint8_t*>(FClip.FBytes.data());
    if (FClip.Compression() == kAviCompressionRle8) {
        // Going back, or starting, clears the indices and replays from frame 0. From frame 3,
        // asking for 5 decodes 4 and 5, while asking for 2 decodes 0, 1 and 2.
        if (FCurrent < 0 || index < FCurrent) {
            std::fill(FIndices.begin(), FIndices.end(), 0);
            FCurrent = -1;
        }
        for (int i = FCurrent + 1; i <= index; ++i) {
            const auto& f = FClip.FFrames[std::size_t(i)];
            DecodeRle8(base + f.Offset, f.Size);
        }
        // Painted once after the last step; the frames in between only touch the indices.
        PaintIndices();
    } else {
        const auto& f = FClip.FFrames[std::size_t(index)];
        if (f.Size) DecodeRgb(base + f.Offset, f.Size);
    }
    FCurrent = index;
}

// data must hold height times stride bytes, which Validate has made sure of for each frame that
// has data.
void TAviDecoder::DecodeRgb(const std::uint8_t* data, std::size_t size) {
    const int w = FClip.Width(), h = FClip.Height(), bits = FClip.BitCount();
    const std::size_t stride = std::size_t(RowBytes(w, bits));
    for (int row = 0; row < h; ++row) {
        const std::uint8_t* src = data + std::size_t(row) * stride;
        // Unless the clip is top-down, the first stored row is the bottom one: with 10 rows, row 0
        // goes to 9.
        std::uint32_t* dest = FPicture.Row(FClip.FTopDown ? row : h - 1 - row);
        for (int x = 0; x < w; ++x) {
            std::uint32_t red, green, blue;
            switch (bits) {
                case 8:
                    dest[x] = FClip.FPalette[src[x]];
                    // The palette entry is already a finished pixel, so the packing below the
                    // switch is skipped.
                    continue;
                case 16: {
                    const std::uint32_t v = std::uint32_t(src[2 * x]) | std::uint32_t(src[2 * x + 1]) << 8;
                    red = (v >> 10) & 31;
                    green = (v >> 5) & 31;
                    blue = v & 31;
                    // Repeats the top bits in the low ones so that the full range is reached: 31
                    // becomes 248 + 7 = 255, 16 becomes 132, and 0 stays 0.
                    red = red << 3 | red >> 2;
                    green = green << 3 | green >> 2;
                    blue = blue << 3 | blue >> 2;
                    break;
                }
                default: {
                    // Serves 24 and 32 bits; of a 32-bit pixel the fourth byte is not used.
                    const std::uint8_t* p = src + std::size_t(x) * std::size_t(bits / 8);
                    blue = p[0];
                    green = p[1];
                    red = p[2];
                }
            }
            dest[x] = red | green << 8 | blue << 16;
        }
    }
}

// RLE8 as bitmaps store it: (count, index) runs; 0 0 ends a line, 0 1 the
// picture, 0 2 dx dy moves, 0 n copies n indices (padded to a word). Runs
// past the right edge or the top are dropped; a stream cut short stops.
void TAviDecoder::DecodeRle8(const std::uint8_t* data, std::size_t size) {
    const int w = FClip.Width(), h = FClip.Height();
    int x = 0, y = 0;
    std::size_t at = 0;
    auto put = [&](std::uint8_t value) {
        // Drops what falls outside the picture, and x stops at the width, so an overlong run
        // neither writes out of bounds nor wraps into the next line.
        if (x < w && y < h) FIndices[std::size_t(y) * std::size_t(w) + std::size_t(x)] = value;
        if (x < w) ++x;
    };
    while (size - at >= 2 && y < h) {
        const std::uint8_t count = data[at], value = data[at + 1];
        at += 2;
        if (count) {
            for (int i = 0; i < count; ++i) put(value);
        } else if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            if (size - at < 2) break;
            // A move leaves the skipped pixels as the earlier frame had them. x is held at the
            // width; a y past the top ends the loop.
            x = std::min(w, x + data[at]);
            y += data[at + 1];
            at += 2;
        } else {
            // Copied indices are padded to an even count: 3 indices take 4 bytes. The padding may
            // be missing at the end of the data, so only the indices themselves are required and
            // the step is cut to what is left.
            const std::size_t run = value + (value & 1);
            if (size - at < value) break;
            for (int i = 0; i < value; ++i) put(data[at + std::size_t(i)]);
            at += std::min(run, size - at);
        }
    }
}

void TAviDecoder::PaintIndices() {
    const int w = FClip.Width(), h = FClip.Height();
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* src = FIndices.data() + std::size_t(y) * std::size_t(w);
        // Index row 0 is the bottom line of the picture, so rows are written in reverse.
        std::uint32_t* dest = FPicture.Row(h - 1 - y);
        for (int x = 0; x < w; ++x) dest[x] = FClip.FPalette[src[x]];
    }
}

}  // namespace tamarin

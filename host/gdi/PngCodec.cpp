// PNG reading and writing through libpng (see ImageCodecs.h).
//
// libpng reports errors by longjmp. The functions that call setjmp hold
// only trivially destructible locals; every C++ object lives in a state
// struct owned by the caller, which frees the libpng structures and raises
// after the jump, so nothing leaks and no destructor is skipped.
#include "host/core/Exceptions.h"
#include "host/gdi/ImageCodecs.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

namespace tamarin {

namespace {

// Registered with libpng as the error pointer, so it must outlive the png structure; the message
// is read after the jump.
struct TPngError {
    char Message[256] = "";
};

void OnPngError(png_structp png, png_const_charp message) {
    auto* error = static_cast<TPngError*>(png_get_error_ptr(png));
    // Copies at most 255 characters. The array starts zeroed, so a longer message is cut but still
    // terminated.
    std::strncpy(error->Message, message ? message : "unknown error", sizeof error->Message - 1);
    // Lands at the setjmp in ReadPng or WritePng. libpng requires that an error handler does not
    // return.
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// Owned by DecodePng and filled by ReadPng and its helpers. Rows points into Rgba, so Rgba must
// not be resized once the rows are set. Rgba has four bytes per pixel even for palette images,
// which use only part of them.
struct TPngReadState {
    TImageBytes Data;
    std::size_t Position = 0;
    TPngError Error;
    const char* Limit = nullptr;  // our own refusal, set before png_error
    std::vector<std::uint8_t> Rgba;
    std::vector<png_bytep> Rows;
    png_uint_32 Width = 0, Height = 0;
    int SourceBits = 0;
    bool HasAlpha = false;
    bool Paletted = false;  // rows then hold one palette index per pixel
    int Colours = 0;
    png_color Palette[256] = {};
    std::uint8_t Opacity[256] = {};
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* state = static_cast<TPngReadState*>(png_get_io_ptr(png));
    // Compares with what is left rather than adding to Position, which could overflow. With 100
    // bytes and Position 90, a request for 16 fails. png_error does not return, so the copy is not
    // reached.
    if (count > state->Data.size() - state->Position) png_error(png, "the data is truncated");
    std::memcpy(out, state->Data.data() + state->Position, count);
    state->Position += count;
}

// Checks the header's size before any pixel memory is taken.
bool SizeAllowed(TPngReadState& state, png_uint_32 width, png_uint_32 height) {
    // The exception becomes a false result, because one leaving ReadPng would skip DecodePng's
    // png_destroy_read_struct. AllocateRows treats bad_alloc the same way.
    try {
        CheckImageSize(width, height, state.Data.size(), MaxCompressionRatio);
        return true;
    } catch (const EInvalidGraphic& e) {
        std::strncpy(state.Error.Message, e.Message().c_str(), sizeof state.Error.Message - 1);
        return false;
    }
}

bool AllocateRows(TPngReadState& state) {
    try {
        state.Rgba.assign(std::size_t(state.Width) * std::size_t(state.Height) * 4, 0);
        state.Rows.resize(state.Height);
        // For a 3 x 2 image Rgba has 24 bytes and row 1 starts at byte 12.
        for (png_uint_32 y = 0; y < state.Height; ++y) state.Rows[y] = state.Rgba.data() + std::size_t(y) * state.Width * 4;
        return true;
    } catch (const std::bad_alloc&) {
        std::strncpy(state.Error.Message, "not enough memory for the image", sizeof state.Error.Message - 1);
        return false;
    }
}

// Returns false with state.Error set; libpng's structures are freed by the caller.
bool ReadPng(png_structp png, png_infop info, TPngReadState& state) {
    // A png_error in the calls below comes back here with the message already stored, so this must
    // stand before them.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &state, ReadFromMemory);
    // These limits cover each side while the header is read; SizeAllowed then adds the total and
    // the ratio to the file's size.
    png_set_user_limits(png, MaxImageSide, MaxImageSide);
    png_set_chunk_malloc_max(png, 64 * 1024 * 1024);
    png_read_info(png, info);

    png_uint_32 width = 0, height = 0;
    int depth = 0, colourType = 0, interlace = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colourType, &interlace, nullptr, nullptr);
    if (!SizeAllowed(state, width, height)) return false;
    state.Width = width, state.Height = height;
    // Taken before the transforms are applied, so it describes the file: 16-bit RGBA gives 64, a
    // 4-bit palette gives 4.
    state.SourceBits = depth * png_get_channels(png, info);
    // A tRNS chunk counts as alpha too, for images whose colour type has no alpha channel.
    state.HasAlpha = (colourType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    state.Paletted = colourType == PNG_COLOR_TYPE_PALETTE;

    if (state.Paletted) {
        // Indices are mapped here rather than by libpng, which would paint an
        // index beyond the palette black instead of refusing it.
        png_colorp palette = nullptr;
        if (!png_get_PLTE(png, info, &palette, &state.Colours) || state.Colours <= 0) png_error(png, "the palette is missing");
        std::memcpy(state.Palette, palette, std::size_t(std::min(state.Colours, 256)) * sizeof(png_color));
        // tRNS may list fewer entries than the palette. With 10 colours and 3 opacities, entries 3
        // to 9 stay opaque.
        std::memset(state.Opacity, 0xFF, sizeof state.Opacity);
        png_bytep trans = nullptr;
        int transCount = 0;
        if (png_get_tRNS(png, info, &trans, &transCount, nullptr) && trans)
            std::memcpy(state.Opacity, trans, std::size_t(std::clamp(transCount, 0, 256)));
        png_set_packing(png);  // one byte per index
    } else {
        png_set_expand(png);  // low gray depths to 8 bits, tRNS to alpha
        if (depth == 16) png_set_strip_16(png);
        if ((colourType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
        // Together with the steps above this gives four 8-bit channels for gray and colour images
        // alike, with or without alpha.
        if (!state.HasAlpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    }
    png_set_interlace_handling(png);
    // Brings info up to date with the transforms requested so far; without it the row size below
    // would still be the file's.
    png_read_update_info(png, info);
    // The buffer relies on this size: at width 10 a row is 40 bytes, or 10 for a palette image. A
    // longer one would run past its slot.
    if (png_get_rowbytes(png, info) != std::size_t(width) * (state.Paletted ? 1 : 4)) png_error(png, "unexpected row layout");

    if (!AllocateRows(state)) return false;
    png_read_image(png, state.Rows.data());
    // Reads on to the end chunk, so a file cut off after its pixels is refused as well.
    png_read_end(png, nullptr);
    return true;
}

// Owned by EncodePng. Rows points into Pixels, so both must stay unchanged until WritePng is done.
struct TPngWriteState {
    std::vector<std::uint8_t> Out;
    TPngError Error;
    std::vector<std::uint8_t> Pixels;
    std::vector<png_bytep> Rows;
    bool OutOfMemory = false;
};

void WriteToMemory(png_structp png, png_bytep data, png_size_t count) {
    auto* state = static_cast<TPngWriteState*>(png_get_io_ptr(png));
    // An exception must not travel through libpng's C frames, so the handler only sets a flag.
    // Jumping out of the handler itself would leave the exception unfinished, hence the png_error
    // after it.
    try {
        state->Out.insert(state->Out.end(), data, data + count);
    } catch (const std::bad_alloc&) {
        state->OutOfMemory = true;
    }
    if (state->OutOfMemory) png_error(png, "not enough memory for the PNG data");  // outside the handler
}

// Given to libpng because its default flush would treat the io pointer as a FILE.
void FlushMemory(png_structp) {}

bool WritePng(png_structp png, png_infop info, TPngWriteState& state, png_uint_32 width, png_uint_32 height, bool alpha) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &state, WriteToMemory, FlushMemory);
    png_set_IHDR(png, info, width, height, 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, state.Rows.data());
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

TDecodedImage DecodePng(TImageBytes data) {
    // The length is tested first, since png_sig_cmp reads 8 bytes.
    if (data.size() < 8 || png_sig_cmp(data.data(), 0, 8) != 0) throw EInvalidGraphic("Invalid PNG file: no PNG signature");
    TPngReadState state;
    state.Data = data;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state.Error, OnPngError, OnPngWarning);
    if (!png) throw EOutOfMemory("The PNG reader could not be created");
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        throw EOutOfMemory("The PNG reader could not be created");
    }
    const bool ok = ReadPng(png, info, state);
    // Runs on success and failure alike, before anything below can throw, because png and info are
    // plain pointers that no destructor frees.
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) throw EInvalidGraphic(std::string("Invalid PNG file: ") + state.Error.Message);

    TDecodedImage image;
    image.SourceBitsPerPixel = state.SourceBits;
    image.Surface = TSurface(int(state.Width), int(state.Height));
    if (state.HasAlpha) image.Alpha.resize(image.Surface.Pixels.size());
    const std::uint8_t* in = state.Rgba.data();
    for (std::size_t i = 0; i < image.Surface.Pixels.size(); ++i, in += 4) {
        std::uint8_t rgba[4] = {in[0], in[1], in[2], in[3]};
        if (state.Paletted) {
            // Each row's indices fill the first quarter of its four-byte slots.
            const std::size_t x = i % state.Width, y = i / state.Width;
            // At width 3, pixel 5 is x 2, y 1, so its index is at byte 1 * 12 + 2 = 14; in, which
            // moves four bytes per pixel, does not point there.
            const int index = state.Rgba[y * state.Width * 4 + x];
            if (index >= state.Colours)
                throw EInvalidGraphic("Invalid PNG file: palette index " + std::to_string(index) + " beyond the " +
                                      std::to_string(state.Colours) + " colours");
            const png_color& c = state.Palette[index];
            rgba[0] = c.red, rgba[1] = c.green, rgba[2] = c.blue, rgba[3] = state.Opacity[index];
        }
        // Red goes in the low byte: red 0x10, green 0x20, blue 0x30 give 0x302010.
        image.Surface.Pixels[i] = std::uint32_t(rgba[0]) | std::uint32_t(rgba[1]) << 8 | std::uint32_t(rgba[2]) << 16;
        if (state.HasAlpha) image.Alpha[i] = rgba[3];
    }
    return image;
}

std::vector<std::uint8_t> EncodePng(const TSurface& surface, const std::vector<std::uint8_t>* alpha) {
    if (surface.Width <= 0 || surface.Height <= 0) throw EInvalidGraphic("An empty picture cannot be saved as PNG");
    // The pointer decides, not the content: a plane of 255 throughout still gives an RGBA file.
    const bool withAlpha = alpha != nullptr;
    if (withAlpha && alpha->size() != surface.Pixels.size())
        throw EInvalidGraphic("The alpha plane does not match the picture's size");
    const std::size_t channels = withAlpha ? 4 : 3;
    const std::size_t w = std::size_t(surface.Width);

    TPngWriteState state;
    state.Pixels.resize(surface.Pixels.size() * channels);
    state.Rows.resize(std::size_t(surface.Height));
    for (std::size_t i = 0; i < surface.Pixels.size(); ++i) {
        const std::uint32_t c = surface.Pixels[i];
        std::uint8_t* p = state.Pixels.data() + i * channels;
        p[0] = std::uint8_t(c), p[1] = std::uint8_t(c >> 8), p[2] = std::uint8_t(c >> 16);
        if (withAlpha) p[3] = (*alpha)[i];
    }
    // Rows are packed without padding: a 2 x 2 RGB picture takes 12 bytes and row 1 starts at byte
    // 6.
    for (std::size_t y = 0; y < state.Rows.size(); ++y) state.Rows[y] = state.Pixels.data() + y * w * channels;

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state.Error, OnPngError, OnPngWarning);
    if (!png) throw EOutOfMemory("The PNG writer could not be created");
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw EOutOfMemory("The PNG writer could not be created");
    }
    const bool ok = WritePng(png, info, state, png_uint_32(surface.Width), png_uint_32(surface.Height), withAlpha);
    png_destroy_write_struct(&png, &info);
    if (!ok) {
        // The flag tells a failed append to Out from other libpng errors, which also end in a
        // false result.
        if (state.OutOfMemory) throw EOutOfMemory(state.Error.Message);
        throw EInvalidGraphic(std::string("The PNG data could not be written: ") + state.Error.Message);
    }
    // Out is a member, not a local, so without std::move the whole file would be copied.
    return std::move(state.Out);
}

}  // namespace tamarin

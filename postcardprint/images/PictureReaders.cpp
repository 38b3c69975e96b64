/*
 * Turns TIFF, JPEG and PNG data held in memory into bottom-up DIBs, and splits a Windows metafile
 * into its head block and its bits. Each picture decoder feeds its library from the byte array,
 * checks the pixel count against CDib::kMaxPixels before creating the CDib, and then fills its
 * rows through bits() and stride(). The TIFF library reports failure by return values, while the
 * JPEG and PNG libraries leave through longjmp, which runs no destructors. Those two decoders
 * therefore keep their C++ objects on the heap behind volatile pointers and delete them by hand on
 * each way out.
 */
#include "postcardprint/images/PictureReaders.h"

#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>

#include <QtEndian>
#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace postcardprint {

// ---- TIFF ----------------------------------------------------------------------------------

namespace {

// The state the TIFF callbacks share through the client handle. The bytes are borrowed from the
// caller of decodeTiff, and pos may lie past the end after a seek.
struct MemoryFile
{
    const QByteArray* bytes;
    toff_t pos = 0;
};

tsize_t tiffRead(thandle_t h, tdata_t buf, tsize_t size)
{
    auto* f = static_cast<MemoryFile*>(h);
    const toff_t total = static_cast<toff_t>(f->bytes->size());
    // This test must come before the subtraction below, which is unsigned and would wrap for a
    // position past the end. With 100 bytes, position 90 and a request for 20, the read gives 10.
    if (f->pos >= total || size <= 0) return 0;
    const toff_t n = std::min<toff_t>(static_cast<toff_t>(size), total - f->pos);
    std::memcpy(buf, f->bytes->constData() + f->pos, n);
    f->pos += n;
    return static_cast<tsize_t>(n);
}
tsize_t tiffWrite(thandle_t, tdata_t, tsize_t) { return 0; }
toff_t tiffSeek(thandle_t h, toff_t off, int whence)
{
    auto* f = static_cast<MemoryFile*>(h);
    const toff_t total = static_cast<toff_t>(f->bytes->size());
    // SEEK_SET, like any other value, counts from the start. As offsets are unsigned, a backward
    // move has to be asked for as an absolute position.
    toff_t base = whence == SEEK_CUR ? f->pos : whence == SEEK_END ? total : 0;
    // Offsets in a TIFF are unsigned; an overflowing sum is refused rather than wrapped.
    if (off > std::numeric_limits<toff_t>::max() - base) return static_cast<toff_t>(-1);
    // A position past the end is accepted here; the next tiffRead then returns 0.
    f->pos = base + off;
    return f->pos;
}
// Nothing to release: the bytes belong to the caller and the MemoryFile lives on decodeTiff's
// stack.
int tiffClose(thandle_t) { return 0; }
toff_t tiffSize(thandle_t h)
{
    return static_cast<toff_t>(static_cast<MemoryFile*>(h)->bytes->size());
}
// Zero tells the library that no mapping is available, so data comes through tiffRead.
int tiffMap(thandle_t, tdata_t*, toff_t*) { return 0; }
void tiffUnmap(thandle_t, tdata_t, toff_t) {}

}  // namespace

// Lets the library convert whatever the first image holds into 32-bit RGBA, then copies that into
// a 24-bit DIB without the alpha. The price is a second full-size buffer of 4 bytes per pixel
// during the copy.
std::unique_ptr<CDib> decodeTiff(const QByteArray& bytes)
{
    // No message of the TIFF library reaches the user.
    TIFFSetErrorHandler(nullptr);
    // Both handlers are set for the whole process, not for this one handle.
    TIFFSetWarningHandler(nullptr);
    MemoryFile file{&bytes};
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    // Limits a single allocation inside the library only; the raster below is bounded by the pixel
    // check instead.
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, 256 * 1024 * 1024);
    // In the mode, "r" reads and "m" turns memory mapping off.
    TIFF* tif = TIFFClientOpenExt("picture", "rm", &file, tiffRead, tiffWrite, tiffSeek, tiffClose,
                                  tiffSize, tiffMap, tiffUnmap, options);
    // The library has taken over the settings by now, so the options can go whether or not the
    // open succeeded.
    TIFFOpenOptionsFree(options);
    if (!tif) return nullptr;
    uint32_t width = 0, height = 0;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
    std::unique_ptr<CDib> dib;
    // Both sizes stay 0 if their tag is missing, which ends in the null return below. The product
    // is taken in 64 bits, since 70000 x 70000 would already overflow 32.
    if (width > 0 && height > 0 && qint64(width) * height <= CDib::kMaxPixels)
        dib = CDib::Create(int(width), int(height), 24);
    if (!dib) {
        TIFFClose(tif);
        return nullptr;
    }
    std::vector<uint32_t> raster(size_t(width) * height, 0);
    // The last argument, 0, asks the library to carry on after read errors; the raster starts
    // zeroed, so pixels it never fills are black.
    const int ok = TIFFReadRGBAImage(tif, width, height, raster.data(), 0);
    TIFFClose(tif);
    if (!ok) return nullptr;
    const int stride = dib->stride();
    uint8_t* bits = dib->bits();
    // The raster's first row is the picture's bottom row, as the DIB's is.
    for (uint32_t y = 0; y < height; ++y) {
        const uint32_t* src = raster.data() + size_t(y) * width;
        uint8_t* dst = bits + qint64(y) * stride;
        for (uint32_t x = 0; x < width; ++x) {
            // A DIB stores blue, green, red, while the raster word has red in its lowest byte:
            // 0xFF332211 becomes the bytes 33 22 11.
            dst[x * 3] = static_cast<uint8_t>(TIFFGetB(src[x]));
            dst[x * 3 + 1] = static_cast<uint8_t>(TIFFGetG(src[x]));
            dst[x * 3 + 2] = static_cast<uint8_t>(TIFFGetR(src[x]));
        }
    }
    return dib;
}

// ---- JPEG ----------------------------------------------------------------------------------

namespace {

struct JpegError
{
    // Must stay the first member: jpegErrorExit casts the library's pointer to mgr back to the
    // whole JpegError.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// The library requires that this handler does not return, so it jumps to the setjmp in decodeJpeg,
// which cleans up and gives null.
void jpegErrorExit(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    std::longjmp(err->jump, 1);
}
void jpegSilent(j_common_ptr, int) {}
void jpegNoMessage(j_common_ptr) {}

}  // namespace

// Produces one palette index per pixel. Greyscale samples serve directly as indices into a grey
// ramp; other pictures are reduced by the library's own colour quantiser, whose colour map is
// copied into the DIB.
std::unique_ptr<CDib> decodeJpeg(const QByteArray& bytes)
{
    if (bytes.isEmpty()) return nullptr;
    jpeg_decompress_struct cinfo;
    JpegError err;
    // The error manager has to be in place before jpeg_create_decompress, which can already report
    // an error.
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegErrorExit;
    err.mgr.emit_message = jpegSilent;
    err.mgr.output_message = jpegNoMessage;
    // Kept outside the jump so that a library error finds it in a defined state.
    std::unique_ptr<CDib>* volatile result = new std::unique_ptr<CDib>();
    // Returns 0 when first passed and 1 after a jump from jpegErrorExit, so this branch is the
    // clean-up for library errors at any later call.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        delete result;
        return nullptr;
    }
    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = 256L * 1024 * 1024;
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    // With TRUE, a stream holding only tables and no image counts as an error and takes the jump.
    jpeg_read_header(&cinfo, TRUE);
    // Checked before jpeg_start_decompress, which reserves the working buffers for the picture.
    if (qint64(cinfo.image_width) * cinfo.image_height > CDib::kMaxPixels ||
        cinfo.image_width == 0 || cinfo.image_height == 0) {
        jpeg_destroy_decompress(&cinfo);
        delete result;
        return nullptr;
    }
    const bool grey = cinfo.jpeg_color_space == JCS_GRAYSCALE;
    if (!grey) {
        cinfo.quantize_colors = TRUE;
        cinfo.desired_number_of_colors = 128;
    }
    jpeg_start_decompress(&cinfo);
    *result = CDib::Create(int(cinfo.output_width), int(cinfo.output_height), 8);
    CDib* dib = result->get();
    // The rows are written straight into the 8-bit DIB, so a pixel must be exactly one byte; three
    // components would run past the row.
    if (!dib || cinfo.output_components != 1) {
        jpeg_destroy_decompress(&cinfo);
        delete result;
        return nullptr;
    }
    // The quantiser may return fewer colours than asked for: with 100, entries 100 to 255 keep
    // this black.
    for (int i = 0; i < 256; ++i) dib->setColour(i, 0, 0, 0);
    if (grey) {
        for (int i = 0; i < 256; ++i) dib->setColour(i, uint8_t(i), uint8_t(i), uint8_t(i));
    } else {
        const int n = std::min(cinfo.actual_number_of_colors, 128);
        for (int i = 0; i < n; ++i)
            dib->setColour(i, cinfo.colormap[0][i], cinfo.colormap[1][i], cinfo.colormap[2][i]);
    }
    const int stride = dib->stride();
    const int height = dib->height();
    uint8_t* bits = dib->bits();
    while (cinfo.output_scanline < cinfo.output_height) {
        // JPEG rows come top first and the DIB is bottom-up: at height 10, scanline 0 goes to row
        // 9 and scanline 9 to row 0. The read call advances output_scanline, which ends the loop.
        JSAMPROW row = bits + qint64(height - 1 - int(cinfo.output_scanline)) * stride;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    // The picture is moved out before its heap holder is deleted, otherwise it would go with it.
    std::unique_ptr<CDib> out = std::move(*result);
    delete result;
    return out;
}

// ---- PNG -----------------------------------------------------------------------------------

namespace {

// Reading position for pngRead. It counts from the start of the whole array, not of the PNG
// stream.
struct PngSource
{
    const QByteArray* bytes;
    qsizetype pos;
};

// The library expects exactly the requested length or an error, so a short read is not an option.
// As pos never passes the size, the subtraction cannot go negative.
void pngRead(png_structp png, png_bytep data, png_size_t length)
{
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    if (length > size_t(src->bytes->size() - src->pos)) png_error(png, "read past the end");
    std::memcpy(data, src->bytes->constData() + src->pos, length);
    src->pos += qsizetype(length);
}

void pngSilentWarning(png_structp, png_const_charp) {}
// Like its JPEG counterpart this must not return; it jumps to the setjmp in decodePng and drops
// the message.
void pngErrorExit(png_structp png, png_const_charp) { png_longjmp(png, 1); }

}  // namespace

std::unique_ptr<CDib> decodePng(const QByteArray& bytes, qsizetype offset, qsizetype* consumed)
{
    static const uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    if (offset < 0 || bytes.size() - offset < 9) return nullptr;
    if (std::memcmp(bytes.constData() + offset, kSignature, 8) != 0) return nullptr;
    // Every chunk's length is checked against what remains before the library sees it, so a
    // stream that lies about a chunk is refused instead of making the library reserve for it.
    for (qsizetype at = offset + 8;;) {
        // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, hence 12
        // bytes besides the data. An IHDR of length 13 moves the position on by 25. Running out
        // before IEND refuses the stream.
        if (bytes.size() - at < 12) return nullptr;
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at);
        if (qint64(length) > bytes.size() - at - 12) return nullptr;
        const bool end = std::memcmp(bytes.constData() + at + 4, "IEND", 4) == 0;
        at += 12 + qsizetype(length);
        if (end) break;
    }
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngErrorExit, pngSilentWarning);
    if (!png) return nullptr;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return nullptr;
    }
    // Starts at the signature again, as the library wants to read it itself.
    PngSource source{&bytes, offset};
    std::unique_ptr<CDib>* volatile result = new std::unique_ptr<CDib>();
    std::vector<png_bytep>* volatile rows = new std::vector<png_bytep>();
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        delete result;
        delete rows;
        return nullptr;
    }
    png_set_user_limits(png, 16384, 16384);
    // Ancillary chunks (profiles, texts) are never needed whole; a file cannot make them huge.
    png_set_chunk_malloc_max(png, 4 * 1024 * 1024);
    png_set_chunk_cache_max(png, 128);
    png_set_read_fn(png, &source, pngRead);
    png_read_info(png, info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colourType = 0, interlace = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colourType, &interlace, nullptr, nullptr);
    // png_error does not return, here or below; it ends in the clean-up branch above.
    if (qint64(width) * height > CDib::kMaxPixels) png_error(png, "too large");
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    // Packed samples of 1, 2 or 4 bits get a byte each but keep their value, so they work as
    // palette indices unchanged.
    png_set_packing(png);
    int bitCount = 0;
    bool greyRamp = false;
    if (colourType == PNG_COLOR_TYPE_PALETTE) {
        bitCount = 8;
    } else if (colourType == PNG_COLOR_TYPE_RGB || colourType == PNG_COLOR_TYPE_RGB_ALPHA) {
        bitCount = 24;
        png_set_bgr(png);
    } else if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        bitCount = 8;
        greyRamp = true;
    } else {
        png_error(png, "colour type");
    }
    png_set_interlace_handling(png);
    // Must follow the transformations above, since it makes png_get_rowbytes report the size of
    // the converted rows.
    png_read_update_info(png, info);
    *result = CDib::Create(int(width), int(height), bitCount);
    CDib* dib = result->get();
    if (!dib) png_error(png, "no picture");
    // The library writes directly into the DIB, so a row longer than the stride would spill into
    // its neighbour or past the buffer.
    if (png_get_rowbytes(png, info) > size_t(dib->stride())) png_error(png, "row size");
    if (colourType == PNG_COLOR_TYPE_PALETTE) {
        png_colorp palette = nullptr;
        int count = 0;
        if (png_get_PLTE(png, info, &palette, &count) && palette) {
            for (int i = 0; i < std::min(count, 256); ++i)
                dib->setColour(i, palette[i].red, palette[i].green, palette[i].blue);
        }
    } else if (greyRamp) {
        // Spreads the possible sample values over 0 to 255: depth 2 gives 0, 85, 170 and 255.
        // Depth 16 counts as 8, as the samples were stripped above.
        const int levels = depth >= 8 ? 256 : (1 << depth);
        for (int i = 0; i < levels; ++i) {
            const auto v = uint8_t(levels == 1 ? 0 : i * 255 / (levels - 1));
            dib->setColour(i, v, v, v);
        }
    }
    const int stride = dib->stride();
    uint8_t* bits = dib->bits();
    rows->resize(height);
    // The pointers run backwards because PNG rows come top first: at height 3 they point to DIB
    // rows 2, 1 and 0. Having all rows at hand lets png_read_image make the several passes of an
    // interlaced picture.
    for (png_uint_32 i = 0; i < height; ++i) (*rows)[i] = bits + qint64(height - i - 1) * stride;
    png_read_image(png, rows->data());
    // Reads on through IEND, which the consumed count below relies on.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    if (consumed) *consumed = source.pos - offset;
    std::unique_ptr<CDib> out = std::move(*result);
    delete result;
    delete rows;
    return out;
}

// ---- Windows metafile ----------------------------------------------------------------------

bool parseWmf(const QByteArray& bytes, WmfData& out)
{
    if (bytes.size() < 4) return false;
    qsizetype start = 0;
    // Stays all zero when the file has no placeable header; otherwise 22 bytes are copied in and
    // the last two remain zero.
    QByteArray block(24, '\0');
    if (qFromLittleEndian<uint32_t>(bytes.constData()) == 0x9AC6CDD7u) {
        if (bytes.size() < 22) return false;
        std::memcpy(block.data(), bytes.constData(), 22);
        start = 22;
    }
    if (bytes.size() - start < 18) return false;
    const uint16_t type = qFromLittleEndian<uint16_t>(bytes.constData() + start);
    if (type != 1 && type != 2) return false;
    // The header counts 16-bit words, so 100 there means 200 bytes. The wider type keeps the
    // doubling from overflowing.
    const qint64 length = qint64(qFromLittleEndian<uint32_t>(bytes.constData() + start + 6)) * 2;
    if (length < 18 || length > bytes.size() - start) return false;
    out.headerBlock = block;
    // Bytes after the stated length are dropped. As out is written only here, a false return
    // leaves it untouched.
    out.bits = bytes.mid(start, length);
    return true;
}

}  // namespace postcardprint

/*
 * Converts between Image and the bytes of PNG and JPEG files, using libpng and TurboJPEG. Decoding
 * reads the header first, checks the size it claims, and only then allocates the Image that the
 * library fills directly. ReadImageFile goes through DecodeImage, which picks the decoder from the
 * leading bytes and not from the file name. Failures in the codecs come out as ImageError, with
 * the library's own message where there is one.
 */
#include "engine/image/ImageCodecs.h"

#include <cstring>
#include <memory>
#include <string>

#include <png.h>
#include <turbojpeg.h>

#include "base/File.h"

namespace zx {

namespace {

// Has to run between reading the header and creating the Image, so that the size a file claims is
// refused before memory is taken for it.
void CheckSize(unsigned width, unsigned height, const char* format) {
    if (width == 0 || height == 0) throw ImageError(std::string("the ") + format + " picture has no pixels");
    if (width > unsigned(Image::kMaxSide) || height > unsigned(Image::kMaxSide))
        throw ImageError(std::string("the ") + format + " picture is " + std::to_string(width) + "x" +
                         std::to_string(height) + " pixels; at most " + std::to_string(Image::kMaxSide) +
                         " on a side can be read");
}

struct TjHandle {
    tjhandle handle;
    explicit TjHandle(tjhandle h) : handle(h) {
        // Throwing from the constructor means the destructor does not run, so tjDestroy never sees
        // a null handle.
        if (!h) throw ImageError("cannot start the JPEG codec");
    }
    ~TjHandle() { tjDestroy(handle); }
    TjHandle(const TjHandle&) = delete;
    TjHandle& operator=(const TjHandle&) = delete;
};

}  // namespace

// Looks only at the signature, so a match does not mean that the rest can be decoded. Data shorter
// than a signature cannot match it, and empty data is Unknown.
ImageFormat SniffImageFormat(std::span<const uint8_t> data) {
    static constexpr uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (data.size() >= sizeof kPng && std::memcmp(data.data(), kPng, sizeof kPng) == 0) return ImageFormat::Png;
    if (data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return ImageFormat::Jpeg;
    return ImageFormat::Unknown;
}

Image DecodePng(std::span<const uint8_t> data) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data.data(), data.size()))
        throw ImageError(std::string("not a readable PNG picture: ") + png.message);
    // The simplified reader frees its state on failure, but not when we stop after the header.
    struct Guard {
        png_image* p;
        ~Guard() { png_image_free(p); }
    } guard{&png};
    CheckSize(png.width, png.height, "PNG");
    // Set after the header is read, as that call fills in the struct. It asks libpng to convert
    // whatever the file holds, such as grey or palette pixels, to four bytes a pixel.
    png.format = PNG_FORMAT_RGBA;
    Image image(int(png.width), int(png.height));
    // The row stride of 0 means rows without padding, from the top, which is how Image stores
    // them.
    if (!png_image_finish_read(&png, nullptr, image.Pixels().data(), 0, nullptr))
        throw ImageError(std::string("a damaged PNG picture: ") + png.message);
    return image;
}

namespace {

// Called by libpng with each piece of output; the io pointer is the vector given to
// png_set_write_fn.
void AppendPng(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

/// The simplified writer chooses its filters itself, so unfiltered rows take the full one.
std::vector<uint8_t> EncodeUnfilteredPng(const Image& image) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // An error in a later libpng call jumps back here with setjmp returning non-zero, so this
    // branch cleans up for all of them. Testing info first keeps png_jmpbuf from being used on a
    // null png.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw ImageError("cannot write the PNG picture");
    }
    png_set_write_fn(png, &out, AppendPng, nullptr);
    png_set_IHDR(png, info, png_uint_32(image.Width()), png_uint_32(image.Height()), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Every row is stored as it is, and the strongest compression level then works on the plain
    // bytes.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int y = 0; y < image.Height(); y++)
        png_write_row(png, image.Pixels().data() + size_t(y) * size_t(image.Width()) * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace

std::vector<uint8_t> EncodePng(const Image& image, PngRows rows) {
    if (image.Empty()) throw ImageError("cannot write a picture with no pixels");
    if (rows == PngRows::Unfiltered) return EncodeUnfilteredPng(image);
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.Width());
    png.height = png_uint_32(image.Height());
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // The first call has no buffer and only finds the size needed; the second one writes.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.Pixels().data(), 0, nullptr))
        throw ImageError(std::string("cannot write the PNG picture: ") + png.message);
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.Pixels().data(), 0, nullptr))
        throw ImageError(std::string("cannot write the PNG picture: ") + png.message);
    // The second call sets size to the bytes it really wrote, so anything beyond that is cut off.
    out.resize(size);
    return out;
}

// The handle must outlive the error texts, which are fetched from it. The result is opaque, as
// JPEG has no alpha and TurboJPEG fills it with 255.
Image DecodeJpeg(std::span<const uint8_t> data) {
    TjHandle tj(tjInitDecompress());
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(tj.handle, data.data(), static_cast<unsigned long>(data.size()), &width, &height,
                            &subsampling, &colorspace) != 0)
        throw ImageError(std::string("not a readable JPEG picture: ") + tjGetErrorStr2(tj.handle));
    CheckSize(unsigned(width), unsigned(height), "JPEG");
    Image image(width, height);
    // A non-zero result can be a mere warning, for example about data that ends early. Only a
    // fatal error is refused; otherwise the picture is returned as far as it was decoded.
    if (tjDecompress2(tj.handle, data.data(), static_cast<unsigned long>(data.size()), image.Pixels().data(), width, 0,
                      height, TJPF_RGBA, TJFLAG_ACCURATEDCT) != 0 &&
        tjGetErrorCode(tj.handle) == TJERR_FATAL)
        throw ImageError(std::string("a damaged JPEG picture: ") + tjGetErrorStr2(tj.handle));
    return image;
}

std::vector<uint8_t> EncodeJpeg(const Image& image, int quality) {
    if (image.Empty()) throw ImageError("cannot write a picture with no pixels");
    TjHandle tj(tjInitCompress());
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Out-of-range qualities are moved to the nearest end: 0 becomes 1 and 150 becomes 100.
    int q = quality < 1 ? 1 : quality > 100 ? 100 : quality;
    // With a null buffer, TurboJPEG allocates the output itself, so it has to be released with
    // tjFree, after a failure too. Alpha is lost, and 4:2:0 keeps colour at half the resolution in
    // both directions.
    if (tjCompress2(tj.handle, image.Pixels().data(), image.Width(), 0, image.Height(), TJPF_RGBA, &buffer, &size,
                    TJSAMP_420, q, TJFLAG_ACCURATEDCT) != 0) {
        tjFree(buffer);
        throw ImageError(std::string("cannot write the JPEG picture: ") + tjGetErrorStr2(tj.handle));
    }
    std::vector<uint8_t> out(buffer, buffer + size);
    tjFree(buffer);
    return out;
}

Image DecodeImage(std::span<const uint8_t> data) {
    switch (SniffImageFormat(data)) {
        case ImageFormat::Png: return DecodePng(data);
        case ImageFormat::Jpeg: return DecodeJpeg(data);
        case ImageFormat::Unknown: break;
    }
    throw ImageError("not a PNG or JPEG picture");
}

Image ReadImageFile(const std::filesystem::path& path) {
    // A picture of the largest size fits well under this, compressed.
    Bytes data = ReadFile(path, uint64_t(1) << 28);
    // Puts the path before the message, as in "a.png: not a PNG or JPEG picture". Reading the file
    // happens outside the try, so its errors pass through unchanged.
    try {
        return DecodeImage(data);
    } catch (const ImageError& e) {
        throw ImageError(path.string() + ": " + e.what());
    }
}

void WritePngFile(const std::filesystem::path& path, const Image& image) {
    // Encoding finishes before WriteFile is called, so a picture that cannot be encoded throws
    // without the file being touched.
    WriteFile(path, EncodePng(image));
}

}  // namespace zx

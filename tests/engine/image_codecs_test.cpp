/*
 * Encodes small generated pictures, decodes them again and compares: PNG has to return the same
 * pixels, JPEG only close colours and full opacity. Other tests give the decoders hand-made or
 * patched headers, a file cut short and plain text, and expect ImageError. The helpers build just
 * enough of a PNG, checksum included, for its size to be read.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "engine/image/ImageCodecs.h"

namespace zx {
namespace {

// Red runs along x, green along y and alpha falls with x, so swapped channels or axes would show.
// Both sides must be at least 2, since each is divided by its size less one.
Image Gradient(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            image.Set(x, y, {uint8_t(x * 255 / (width - 1)), uint8_t(y * 255 / (height - 1)), 90, uint8_t(255 - x)});
    return image;
}

// The bitwise CRC-32 that PNG chunks carry: it starts from all ones and is inverted at the end.
uint32_t Crc32(const uint8_t* data, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; i++) {
        c ^= data[i];
        // 0u - (c & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is applied only for a set bit, without a branch.
        for (int k = 0; k < 8; k++) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
    }
    return ~c;
}

// Overwrites four bytes that must already exist, highest first: 9000 becomes 0, 0, 35, 40.
void PutBigEndian(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; i++) out[at + size_t(i)] = uint8_t(v >> (24 - 8 * i));
}

/// A PNG whose header claims the given size; no pixel data follows.
std::vector<uint8_t> PngHeader(uint32_t width, uint32_t height) {
    // Eight signature bytes, the chunk length 13 and the chunk type fill 16 bytes, so the width
    // starts at index 16.
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    png.resize(png.size() + 13 + 4);
    PutBigEndian(png, 16, width);
    PutBigEndian(png, 20, height);
    png[24] = 8, png[25] = 6;  // 8 bits, RGBA
    // The checksum covers type and data but not the length: 4 + 13 = 17 bytes from index 12. It
    // must be computed after the fields are set.
    PutBigEndian(png, 29, Crc32(&png[12], 17));
    return png;
}

TEST(ImageCodecs, PngKeepsEveryPixelAndAlpha) {
    Image original = Gradient(37, 23);
    for (PngRows rows : {PngRows::Filtered, PngRows::Unfiltered}) {
        std::vector<uint8_t> png = EncodePng(original, rows);
        EXPECT_EQ(SniffImageFormat(png), ImageFormat::Png);
        EXPECT_EQ(DecodeImage(png), original) << (rows == PngRows::Filtered ? "filtered" : "unfiltered");
    }
}

TEST(ImageCodecs, JpegComesBackCloseAndOpaque) {
    Image original = Gradient(64, 48);
    std::vector<uint8_t> jpeg = EncodeJpeg(original, 95);
    EXPECT_EQ(SniffImageFormat(jpeg), ImageFormat::Jpeg);
    Image back = DecodeImage(jpeg);
    ASSERT_EQ(back.Width(), 64);
    ASSERT_EQ(back.Height(), 48);
    int worst = 0;
    for (int y = 0; y < 48; y++)
        for (int x = 0; x < 64; x++) {
            Color32 a = original.At(x, y), b = back.At(x, y);
            worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            // JPEG stores no alpha, so the gradient's own alpha is lost and is left out of the
            // colour comparison.
            ASSERT_EQ(b.a, 255);
        }
    EXPECT_LT(worst, 24);
}

TEST(ImageCodecs, RefusesPicturesTooLargeFromTheirHeader) {
    EXPECT_THROW(DecodePng(PngHeader(9000, 16)), ImageError);
    EXPECT_THROW(DecodePng(PngHeader(16, 8193)), ImageError);
    // The same header within the limit is read as far as the missing pixels.
    try {
        DecodePng(PngHeader(16, 16));
        FAIL() << "a PNG without pixel data was accepted";
    } catch (const ImageError& e) {
        // The words "at most" tell a refusal for size from the failure over missing pixels that is
        // wanted here.
        EXPECT_EQ(std::strstr(e.what(), "at most"), nullptr) << e.what();
    }

    // A JPEG's size is in its frame header: make one claim 9000 pixels in height.
    std::vector<uint8_t> jpeg = EncodeJpeg(Gradient(16, 16));
    // The search starts after the two-byte start marker and stops at a baseline or progressive
    // frame header.
    size_t sof = 2;
    while (sof + 9 < jpeg.size() && !(jpeg[sof] == 0xFF && (jpeg[sof + 1] == 0xC0 || jpeg[sof + 1] == 0xC2))) sof++;
    ASSERT_LT(sof + 9, jpeg.size());
    // The height follows the marker, a two-byte length and one byte of precision, hence offsets 5
    // and 6. 9000 is written as 35 and 40.
    jpeg[sof + 5] = 9000 >> 8, jpeg[sof + 6] = 9000 & 255;
    EXPECT_THROW(DecodeJpeg(jpeg), ImageError);
}

TEST(ImageCodecs, DamagedOrUnknownDataThrows) {
    std::vector<uint8_t> png = EncodePng(Gradient(20, 20));
    // The first half still holds the signature, so the data is known as PNG and fails in decoding.
    png.resize(png.size() / 2);
    EXPECT_THROW(DecodeImage(png), ImageError);
    const std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
    EXPECT_THROW(DecodeImage(text), ImageError);
    EXPECT_THROW(DecodeJpeg(text), ImageError);
    EXPECT_THROW(EncodePng(Image()), ImageError);
    EXPECT_THROW(Image(8193, 1), ImageError);
}

TEST(ImageCodecs, FlipsRowsInPlace) {
    Image image(3, 3);
    image.Set(1, 0, {255, 0, 0, 255});
    image.FlipVertically();
    EXPECT_EQ(image.At(1, 2), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(image.At(1, 0), (Color32{0, 0, 0, 0}));
}

}  // namespace
}  // namespace zx

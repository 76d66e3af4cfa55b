// PNG and JPEG, to and from Image. Decoding reads the header first and refuses a picture over
// Image::kMaxSide on a side; every failure throws ImageError with a short reason.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/image/Image.h"

namespace zx {

enum class ImageFormat { Unknown, Png, Jpeg };

/// The format named by the data's first bytes.
ImageFormat SniffImageFormat(std::span<const uint8_t> data);

/// How a PNG keeps its rows. Filtered rows, each chosen against the row above, suit drawings and
/// photographs; unfiltered rows, packed at zlib's strongest level, keep noisy pictures such as
/// the pack's textures about as small and are read in half the time.
enum class PngRows { Filtered, Unfiltered };

Image DecodePng(std::span<const uint8_t> data);
std::vector<uint8_t> EncodePng(const Image& image, PngRows rows = PngRows::Filtered);

/// JPEG has no alpha: decoding gives opaque pixels and encoding drops alpha.
Image DecodeJpeg(std::span<const uint8_t> data);
std::vector<uint8_t> EncodeJpeg(const Image& image, int quality = 90);

/// PNG or JPEG, by the data's first bytes.
Image DecodeImage(std::span<const uint8_t> data);

/// Reads a picture file; IoError when it cannot be read, ImageError when it is not a picture.
Image ReadImageFile(const std::filesystem::path& path);
/// Writes a PNG file, synced to the disk.
void WritePngFile(const std::filesystem::path& path, const Image& image);

}  // namespace zx

/*
 * Packs the entries into a zip through libzip and renames the finished file into place. libzip
 * reads the bytes and writes the file only in zip_close, so the rename waits for it.
 */
#include "world/pack/PackArchive.h"

#include <stdexcept>

#include <zip.h>

namespace zx::pack {

namespace {
// 2020-01-01 00:00 UTC. Zip stores local times, so this reads back the same only under one time
// zone: the builder runs in UTC.
constexpr time_t kTimestamp = 1577836800;
}  // namespace

void WritePackArchive(const std::filesystem::path& path, const PackEntries& entries) {
    std::filesystem::path temporary = path;
    temporary += ".part";
    int error = 0;
    zip_t* zip = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip) throw std::runtime_error("cannot create " + temporary.string());
    auto fail = [&](const std::string& what) {
        // The text belongs to the archive, so it is copied before zip_discard frees it.
        std::string message = what + ": " + zip_strerror(zip);
        zip_discard(zip);
        throw std::runtime_error(message);
    };
    for (const auto& [name, bytes] : entries) {
        // The final 0 leaves the bytes with `entries`, which must stay unchanged until zip_close.
        zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        if (!source) fail(name);
        zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // The archive takes the source over only when the add succeeds.
            zip_source_free(source);
            fail(name);
        }
        bool compressed = name.ends_with(".png");
        if (zip_set_file_compression(zip, zip_uint64_t(index), compressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9) != 0 ||
            zip_file_set_mtime(zip, zip_uint64_t(index), kTimestamp, 0) != 0)
            fail(name);
    }
    // A failed close leaves the archive open, so `fail` can still read its error and discard it.
    if (zip_close(zip) != 0) fail("writing " + temporary.string());
    std::filesystem::rename(temporary, path);
}

}  // namespace zx::pack

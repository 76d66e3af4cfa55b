// Writes an asset pack archive: a zip whose entries are in name order and all carry one fixed
// timestamp, so that the same entries always give the same bytes. The pack builder makes the
// default pack with it; tests make small packs of their own.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "base/File.h"

namespace zx::pack {

using PackEntries = std::map<std::string, Bytes>;

/// Writes the archive through a temporary file beside `path`; throws std::runtime_error.
/// Pictures are stored as they are, everything else deflated.
void WritePackArchive(const std::filesystem::path& path, const PackEntries& entries);

}  // namespace zx::pack

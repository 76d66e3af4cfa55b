// The world folder's rules: where a world's file, thumbnail, temporary and backup files lie,
// which files count as worlds, how the folder is listed, and which names a user may give a world.
// A world's name is its file name without the ".zumbrix" extension.
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "files/FileOperations.h"

namespace zx {

class WorldFiles {
public:
    static constexpr const char* TEMP_NAME = ".temp";
    static constexpr const char* BACKUP_NAME = ".backup";
    static constexpr const char* EXTENSION = ".zumbrix";
    /// Added to a file's name while it is written, before it takes its own name.
    static constexpr const char* PARTIAL_SUFFIX = ".partial";

    /// The world folder: the platform's data folder, unless a test has set another.
    static std::filesystem::path GetWorldsDirectory();
    /// Points the folder elsewhere (tests); an empty path returns to the platform's.
    static void SetWorldsDirectory(std::filesystem::path folder);

    /// The folder joined with name + ".zumbrix"; the name is not checked here.
    static std::filesystem::path GetNewWorldPath(const std::string& name);
    static std::filesystem::path GetTempPath();
    static std::filesystem::path GetBackupPath();
    /// The path with the part after the last period of its file name replaced by "jpg".
    static std::filesystem::path GetThumbnailPath(const std::filesystem::path& worldPath);

    static bool IsWorldFile(const std::filesystem::path& path);
    static bool IsOldWorldFile(const std::filesystem::path& path);
    /// The world's name: its file name without the last extension.
    static std::string WorldName(const std::filesystem::path& path);

    /// Fills two parallel lists with the worlds of the folder, newest first, renaming older
    /// ".json" worlds to ".zumbrix" on the way. An older world whose new name is taken is logged
    /// and skipped, never overwritten. An error of the listing itself throws IoError; the lists
    /// then hold what was found before it.
    static void ListWorlds(std::vector<std::filesystem::path>& worldPaths, std::vector<std::string>& worldNames,
                           FileOperations& files = FileOperations::System());

    /// Whether a user may give a world this name. False with no message for the empty name (the
    /// caller treats it as a cancel); otherwise the message is one of the active text set.
    /// Blanks count like any character; the name is not trimmed.
    static bool ValidateName(const std::string& name, std::optional<std::string>& errorMessage);

    /// The save swap: the file at `path` becomes the backup world, and the temporary world takes
    /// its place in one rename. The temporary world is synced before, the folder after. Throws
    /// IoError when the swap fails; the world at `path` is then untouched.
    static void RestoreTempFile(const std::filesystem::path& path, FileOperations& files = FileOperations::System());

    /// Writes a world over its file, as the editor saves: straight to a path with no file there,
    /// otherwise to the temporary world, which the save swap then puts in place. Whenever this
    /// stops, the path holds the whole old world or the whole new one.
    static void SaveWorld(const std::filesystem::path& path, std::span<const uint8_t> world,
                          FileOperations& files = FileOperations::System());

    /// Writes `data` at `path`, replacing any file there in one step: it is written beside the
    /// path under the name + ".partial", synced, renamed over the path, and the folder synced.
    /// Whenever this stops, the path holds the whole old file or the whole new one.
    static void ReplaceFile(const std::filesystem::path& path, std::span<const uint8_t> data,
                            FileOperations& files = FileOperations::System());

    // Making worlds. None of these ever replaces a file: a taken target throws IoError. The new
    // file is written under the target's name + ".partial" and linked to the target only once it
    // is whole and synced, so the target never holds part of a world, even after a crash.

    /// Writes a new file holding `data`.
    static void CreateNewFile(const std::filesystem::path& path, std::span<const uint8_t> data,
                              FileOperations& files = FileOperations::System());
    /// Writes a new file with what `source` delivers, read in pieces of 8192 bytes.
    static void CreateNewFile(const std::filesystem::path& path, std::istream& source,
                              FileOperations& files = FileOperations::System());
    static void CopyToNewFile(const std::filesystem::path& from, const std::filesystem::path& to,
                              FileOperations& files = FileOperations::System());
    /// Gives a file a new name in the same folder.
    static void MoveToNewName(const std::filesystem::path& from, const std::filesystem::path& to,
                              FileOperations& files = FileOperations::System());

    // The menu's jobs on a whole world. The world file's own step decides success; its thumbnail
    // follows where it can, and a thumbnail that cannot follow is logged, never reported.

    /// Gives a world a new name (a taken name throws IoError), and its thumbnail with it: a
    /// thumbnail at the new name is removed first, so a world without one leaves none behind.
    static void RenameWorld(const std::filesystem::path& from, const std::filesystem::path& to,
                            FileOperations& files = FileOperations::System());
    /// Copies a world to a new file (a taken name throws IoError), and its thumbnail with it,
    /// replacing a thumbnail there.
    static void CopyWorld(const std::filesystem::path& from, const std::filesystem::path& to,
                          FileOperations& files = FileOperations::System());
    /// Removes a world's file, and then its thumbnail; a missing thumbnail is no error.
    static void DeleteWorld(const std::filesystem::path& path, FileOperations& files = FileOperations::System());

private:
    static std::filesystem::path& FolderOverride();
};

}  // namespace zx

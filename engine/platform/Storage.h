#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// The application's private storage folder and whole-file reads and writes in it.
///
/// The folder is the platform's per-user data folder (SDL_GetPrefPath) unless a host overrides it
/// (a command-line data folder, or a temporary folder in tests). Paths are UTF-8 strings. All
/// calls are for the main thread.
class Storage {
  public:
    /// Names the organisation and application used to find the platform's data folder. Call it
    /// before the first folder() if the defaults are not wanted.
    static void setApplication(std::string organisation, std::string application);

    /// Uses `path` as the private storage folder instead of the platform's, creating it (and its
    /// parents) when missing. Returns false, keeping the previous choice, when it cannot be made.
    static bool setFolder(const std::string& path);

    /// Drops a setFolder() choice: the platform's folder is used again.
    static void useDefaultFolder();

    /// The private storage folder, always ending in a path separator. Created on first use; if
    /// the platform gives none, the current working folder ("./") is used and a line is logged.
    static const std::string& folder();

    /// folder() followed by `name`.
    static std::string pathOf(std::string_view name);

    /// True when `path` names an existing regular file.
    static bool fileExists(const std::string& path);

    /// Replaces the file at `path` with `bytes` atomically: a reader (or the next run after a
    /// crash) sees either the whole old file or the whole new one, never a mix. The data is on
    /// the storage device when this returns true. Logs and returns false on failure.
    static bool writeAllBytes(const std::string& path, std::span<const uint8_t> bytes);

    /// The whole file, or std::nullopt when it is missing or unreadable (no log: absence is a
    /// normal answer for callers that probe).
    static std::optional<std::vector<uint8_t>> readAllBytes(const std::string& path);

    /// Writes UTF-8 text (no byte-order mark) atomically, as writeAllBytes.
    static bool writeAllText(const std::string& path, std::string_view utf8);

    /// Reads a UTF-8 text file; a leading byte-order mark is dropped.
    static std::optional<std::string> readAllText(const std::string& path);

    /// Creates the folder `path` and its parents when missing. True when it exists afterwards.
    static bool createFolders(const std::string& path);
};

}  // namespace eng

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// Packaged, read-only assets, found by name under the content folder.
///
/// The content folder is "content/" beside the executable (SDL_GetBasePath), an installed game's
/// "../share/<package>/" from its bin/ folder, or the package's
/// "content/" assets where the platform has no base path (Android reads them through the same
/// SDL_RWFromFile call). Names are relative, '/'-separated paths such as "sounds/plop.wav"; a
/// name that is absolute or climbs out of the folder ("..") is refused. Main thread only.
class Assets {
  public:
    /// Uses `folder` as the content folder (tests and tools). A trailing '/' is added if absent.
    static void setRoot(const std::string& folder);

    /// The content folder, ending in '/': the first of candidateRoots() that exists (logged as an
    /// error, with the folders looked in, when none does).
    static const std::string& root();

    /// The installed name of the game: an executable in <prefix>/bin also looks for its content
    /// in <prefix>/share/<name>/.
    static void setPackageName(const std::string& name);
    /// That name (empty unless set).
    static const std::string& packageName();

    /// Where the content may sit for an executable in `base` (ending in '/'): "content/" beside
    /// it, then an install prefix's "share/<package>/".
    static std::vector<std::string> candidateRoots(const std::string& base);

    /// The path SDL is given for `name`: root() followed by the name.
    static std::string path(std::string_view name);

    /// True when the asset can be opened. Does not log.
    static bool exists(std::string_view name);

    /// The whole asset, or std::nullopt (with a log line naming it) when it is missing,
    /// unreadable or its name is refused.
    static std::optional<std::vector<uint8_t>> readAll(std::string_view name);

    /// True for names the asset folder accepts: relative, non-empty, no ".." component.
    static bool isSafeName(std::string_view name);
};

}  // namespace eng

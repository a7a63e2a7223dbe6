#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::chatdb {

/// The description of a picture sheet: the pictures of one folder by name, each pointing at the
/// PNG the build makes of it. The chat app looks a greeting card up by name in it.
class PictureSheet {
  public:
    /// Names (file stems) of the folder's .svg and .png pictures, sorted, each once.
    static std::vector<std::string> namesIn(const std::filesystem::path& folder);

    /// "<sheet><picture name="NAME" file="PREFIXNAME.png"/>...</sheet>".
    static std::string render(const std::vector<std::string>& names, std::string_view filePrefix);
};

}  // namespace zv::chatdb

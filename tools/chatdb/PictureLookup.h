#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::chatdb {

/// Finds the source of the picture a picture bubble names. The game reads a picture row's text
/// as the picture "Whatsapp_Imagenes/<text>", or, for "felicitaciones NAME", as the picture NAME of
/// the greeting-card sheet; the sources are <pictures>/<text>.svg and
/// <pictures>/felicitaciones/NAME.svg (a ready .png is accepted too: the build copies it).
class PictureLookup {
  public:
    explicit PictureLookup(std::filesystem::path picturesFolder)
        : folder_(std::move(picturesFolder)) {}
    /// Also looks for single pictures in `folder`: the chat pictures that carry an answer are
    /// drawn from templates elsewhere (content/clues/chat/).
    void alsoIn(std::filesystem::path folder) { extra_.push_back(std::move(folder)); }

    /// Empty when the picture exists; otherwise why the text names no picture.
    std::string problemWith(std::string_view pictureText) const;

    /// Whether `name` can be a picture file's name: the built PNG is named after the source's
    /// stem, so no folders, no dots and no surrounding blanks.
    static bool isPictureName(std::string_view name);

    static constexpr std::string_view kSheetWord = "felicitaciones";

  private:
    bool exists(const std::filesystem::path& folder, std::string_view name) const;

    std::filesystem::path folder_;
    std::vector<std::filesystem::path> extra_;
};

}  // namespace zv::chatdb

#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

namespace eng {

/// The alt text of a picture of the content folder: what a player reads from it, one line per
/// thing, in the picture's language ("letter: C", "dots: 3"). It is the text a screen reader
/// speaks, and what the driver's `dump` shows. The content build writes it beside the picture
/// as "<name without extension>.alt" (images/clues/gallery/photo1_en.alt for photo1_en.png);
/// pictures without one have no alt text.
class PictureAlt {
  public:
    /// The alt text of `pictureName`, lines joined by '\n' (no trailing one), or empty. The file
    /// is read once per picture name.
    static std::string of(const std::string& pictureName);
    /// Forgets what was read (tests that change the content folder).
    static void clear();

  private:
    static PictureAlt& instance();
    std::mutex mutex_;
    std::unordered_map<std::string, std::string> texts_;
};

}  // namespace eng

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace eng {

/// The four faces of the text family: regular, bold, italic and bold italic.
enum class FontFace { Regular, Bold, Italic, BoldItalic };

/// The face that draws a run with the given style.
FontFace faceFor(bool bold, bool italic);

/// Opens the text fonts from the content folder and keeps one TTF_Font per face and pixel size.
///
/// Fonts are looked up as `<content>/fonts/DejaVuSans.ttf`, `DejaVuSans-Bold.ttf`,
/// `DejaVuSans-Oblique.ttf` and `DejaVuSans-BoldOblique.ttf`. A missing styled face falls back to
/// the regular face; a missing regular face leaves the text undrawn. Each failure is logged once
/// and the game goes on.
///
/// Main thread only: the cache does no locking, like the rest of the UI.
class FontCache {
  public:
    /// `contentDir` is the folder holding `fonts/` (with a trailing slash or not); the default is
    /// the `content/` folder beside the executable.
    explicit FontCache(std::string contentDir = defaultContentDir());
    ~FontCache();

    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    /// The font of a face at a pixel size (clamped to 1..kMaxPixelSize), opened on first use and
    /// kept until the cache is destroyed; nullptr when neither that face nor the regular face can
    /// be opened.
    TTF_Font* font(FontFace face, int pixelSize);

    /// The advance width of a UTF-8 string in a font of this cache, as TTF_SizeUTF8 gives it;
    /// 0 when it cannot be measured. Remembered (a bounded memo): the same words come back in
    /// every bubble and row, and a screen of texts laid out once measures each of them once.
    int width(TTF_Font* font, std::string_view text);

    /// True when the regular face opens, i.e. text can be drawn at all.
    bool available();

    const std::string& contentDir() const { return contentDir_; }

    /// `SDL_GetBasePath()` + "content/" (just "content/" where the platform has no base path).
    static std::string defaultContentDir();

    static constexpr int kMaxPixelSize = 512;

  private:
    TTF_Font* open(FontFace face, int pixelSize);

    std::string contentDir_;
    bool ttfReady_ = false;
    // Lookup by face and size; a styled face that failed to open maps to the regular font.
    std::map<std::pair<FontFace, int>, TTF_Font*> fonts_;
    // The fonts actually opened, each closed once.
    std::vector<TTF_Font*> owned_;
    bool reported_[4] = {false, false, false, false};
    // Widths by font and text (the font's address, then the text); emptied when it holds
    // kMostWidths, a few hundred kilobytes at most.
    static constexpr size_t kMostWidths = 4096;
    std::unordered_map<std::string, int> widths_;
    std::string widthKey_;
};

}  // namespace eng

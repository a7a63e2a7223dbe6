#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text/LaidOutText.h"
#include "engine/ui/text/TextLayoutOptions.h"
#include "engine/ui/text/TextRun.h"
#include "engine/ui/text/TextSurfacePtr.h"

namespace eng {

class TextServices;

/// Whether a text's tags are read (authored texts) or shown as typed (what the player types).
enum class TextMarkup { Rich, Plain };

/// The cached rendering a text widget holds: parses, lays out and draws its text again only when
/// the markup, the layout options (size, box, colour, alignment, spacing) or the sprite sheet
/// changed since the last update, so an unchanged text costs one comparison per frame.
class RenderedText {
  public:
    /// Brings the rendering up to date. True when it changed (the widget then remakes its
    /// texture from `surface()`, which may now be null: nothing to draw).
    /// With TextMarkup::Plain the text is laid out as it is, so "<b>" typed into a field stays
    /// visible and byte offsets of the text are offsets of the visible text.
    /// With `draw` false the text is laid out but not drawn: the widget draws it with drawInto
    /// where its texture's memory can be written (no surface of its own on the way).
    bool update(TextServices& services, std::string_view markup, const TextLayoutOptions& options,
                TextMarkup mode = TextMarkup::Rich, bool draw = true);
    /// Draws the laid-out text into `target`, the size of layout().bounds(); false when it
    /// cannot (nothing to draw, another size).
    bool drawInto(TextServices& services, SDL_Surface* target) const;

    /// Forgets the rendering, so that the next update redraws.
    void invalidate() { valid_ = false; }

    /// The drawing, to place at box position (layout().bounds().x, layout().bounds().y), less
    /// margin() on both axes.
    SDL_Surface* surface() const { return surface_.get(); }
    const LaidOutText& layout() const { return layout_; }
    /// How far a soft text's drawing reaches past its letters' bounds on every side.
    int margin() const { return options_.blur > 0 ? options_.blur : 0; }
    const std::vector<TextRun>& runs() const { return runs_; }
    /// Frees the drawing once a widget made its texture from it (the layout stays); update()
    /// draws again only when something changed or after invalidate().
    void releaseSurface() {
        released_ = surface_ != nullptr;
        surface_.reset();
    }
    bool surfaceReleased() const { return released_; }
    /// Laid out by an update that did not draw: surface() is null until it draws.
    bool undrawn() const { return undrawn_; }
    /// Counts the redraws, for widgets that keep their texture elsewhere.
    std::uint64_t version() const { return version_; }

  private:
    bool valid_ = false;
    std::string markup_;
    TextMarkup mode_ = TextMarkup::Rich;
    TextLayoutOptions options_;
    const TextServices* services_ = nullptr;
    unsigned spritesVersion_ = 0;
    std::vector<TextRun> runs_;
    LaidOutText layout_;
    TextSurfacePtr surface_;
    bool released_ = false;
    bool undrawn_ = false;
    std::uint64_t version_ = 0;
};

}  // namespace eng

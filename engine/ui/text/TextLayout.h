#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/ui/text/FontCache.h"
#include "engine/ui/text/LaidOutText.h"
#include "engine/ui/text/TextLayoutOptions.h"
#include "engine/ui/text/TextRun.h"

namespace eng {

/// Where the caret stands: a vertical bar from (x, y) down `height` pixels, in box coordinates.
struct CaretPosition {
    int x = 0;
    int y = 0;
    int height = 0;
    bool operator==(const CaretPosition&) const = default;
};

/// Lays out styled runs in a box: word wrap at spaces, words wider than the box broken between
/// characters, line breaks kept, trailing spaces not counted in a line's width, then horizontal
/// and vertical alignment. A one-line text wider than its box is cut or shrunk as its options'
/// overflow asks. UTF-8 throughout. Main thread only (it uses the font cache).
class TextLayout {
  public:
    explicit TextLayout(FontCache& fonts) : fonts_(fonts) {}

    LaidOutText layout(const std::vector<TextRun>& runs, const TextLayoutOptions& options) const;

    /// Advance width in pixels of plain text (no markup) in one style.
    int measureWidth(std::string_view text, int pixelSize, bool bold, bool italic) const;

    /// The caret before the byte `offset` of the text's visible text (clamped to its end; an
    /// offset inside a character moves back to its start). At a wrap the caret goes to the start
    /// of the next line; after a line break, to the start of the new line.
    CaretPosition caretAt(const LaidOutText& text, std::size_t offset) const;

    FontCache& fonts() const { return fonts_; }

  private:
    LaidOutText layoutAt(const std::vector<TextRun>& runs, const TextLayoutOptions& options,
                         int fontSize) const;

    FontCache& fonts_;
};

}  // namespace eng

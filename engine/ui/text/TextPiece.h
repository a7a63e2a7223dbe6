#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Types.h"
#include "engine/ui/text/FontCache.h"
#include "engine/ui/text/TextMeasurer.h"
#include "engine/ui/text/TextRun.h"

namespace eng {

/// The unit the line breaker works with: a word part, a stretch of spaces, a line break or a
/// sprite, each of one face and colour. A word written across style changes ("<b>Ho</b>la") is
/// several consecutive word pieces, which the breaker keeps together.
struct TextPiece {
    enum class Kind { Word, Space, Newline, Sprite };

    Kind kind = Kind::Word;
    /// Points into the run text, which outlives the layout pass.
    std::string_view text;
    int sprite = -1;
    FontFace face = FontFace::Regular;
    Color color;
    /// Byte offset of `text` in the visible text.
    std::size_t sourceOffset = 0;
    int width = 0;

    bool joinsWords() const { return kind == Kind::Word || kind == Kind::Sprite; }
};

/// Cuts runs into pieces; `visible` receives the run texts joined. Text pieces are measured only
/// when `measure` is set (the line breaker needs widths only when it wraps); sprites always are.
std::vector<TextPiece> splitIntoPieces(const std::vector<TextRun>& runs, Color baseColor,
                                       const TextMeasurer& measurer, bool measure,
                                       std::string& visible);

}  // namespace eng

#pragma once

#include <optional>
#include <string>

#include "engine/core/Types.h"

namespace eng {

/// A stretch of rich text with one style, or one inline sprite.
///
/// Text runs hold well-formed UTF-8 and may contain line breaks ("\n"). A sprite run has empty
/// text, no style and `sprite` set to the icon's index in the sprite sheet.
struct TextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    /// Colour set by the innermost open <color> tag; empty means the text's base colour.
    std::optional<Color> color;
    /// Index of an inline sprite, or -1 for a text run.
    int sprite = -1;

    bool isSprite() const { return sprite >= 0; }
    bool operator==(const TextRun&) const = default;
};

}  // namespace eng

#pragma once

#include <cstddef>
#include <vector>

#include "engine/ui/text/TextMeasurer.h"
#include "engine/ui/text/TextPiece.h"

namespace eng {

/// The pieces of one line, before alignment.
struct BrokenLine {
    std::vector<TextPiece> pieces;
    std::size_t sourceBegin = 0;
    std::size_t sourceEnd = 0;
};

/// Fills lines with pieces: breaks at spaces when a word would pass the wrap width, breaks a word
/// wider than the whole line between characters, and starts a new line at every line break. The
/// spaces at which a line wraps stay at its end, where they take no width, so a wrapped line
/// never starts with a space.
class LineBreaker {
  public:
    /// `wrapWidth` 0 means lines only end at line breaks.
    LineBreaker(const TextMeasurer& measurer, int wrapWidth);

    std::vector<BrokenLine> breakLines(const std::vector<TextPiece>& pieces);

  private:
    void placeWord(const std::vector<TextPiece>& pieces, std::size_t first, std::size_t last,
                   int width);
    void placeBroken(TextPiece piece);
    void place(const TextPiece& piece);
    void startLine(std::size_t sourceOffset);
    bool fits(int width) const { return wrapWidth_ <= 0 || pen_ + width <= wrapWidth_; }
    std::size_t longestFittingPrefix(const TextPiece& piece, int available) const;

    const TextMeasurer& measurer_;
    int wrapWidth_;
    std::vector<BrokenLine> lines_;
    int pen_ = 0;
    bool lineHasWord_ = false;
};

}  // namespace eng

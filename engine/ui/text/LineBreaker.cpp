#include "engine/ui/text/LineBreaker.h"

#include "engine/ui/text/Utf8.h"

namespace eng {

LineBreaker::LineBreaker(const TextMeasurer& measurer, int wrapWidth)
    : measurer_(measurer), wrapWidth_(wrapWidth) {}

std::vector<BrokenLine> LineBreaker::breakLines(const std::vector<TextPiece>& pieces) {
    lines_.clear();
    startLine(0);
    std::size_t i = 0;
    while (i < pieces.size()) {
        const TextPiece& piece = pieces[i];
        if (piece.kind == TextPiece::Kind::Newline) {
            startLine(piece.sourceOffset + piece.text.size());
            ++i;
        } else if (piece.kind == TextPiece::Kind::Space) {
            place(piece);
            ++i;
        } else {
            std::size_t last = i;
            int width = 0;
            while (last < pieces.size() && pieces[last].joinsWords())
                width += pieces[last++].width;
            placeWord(pieces, i, last, width);
            i = last;
        }
    }
    return std::move(lines_);
}

void LineBreaker::placeWord(const std::vector<TextPiece>& pieces, std::size_t first,
                            std::size_t last, int width) {
    // A word that does not fit goes to the next line, unless the line holds only leading spaces
    // and the word would not fit a whole line either: then it fills this one first.
    const bool lineEmpty = lines_.back().pieces.empty();
    if (!fits(width) && !lineEmpty && (lineHasWord_ || width <= wrapWidth_)) {
        startLine(lines_.back().sourceEnd);
    }
    if (fits(width)) {
        for (std::size_t i = first; i < last; ++i)
            place(pieces[i]);
        return;
    }
    // Wider than a whole line: fill lines character by character.
    for (std::size_t i = first; i < last; ++i)
        placeBroken(pieces[i]);
}

void LineBreaker::placeBroken(TextPiece piece) {
    while (true) {
        if (fits(piece.width)) {
            place(piece);
            return;
        }
        const bool lineEmpty = lines_.back().pieces.empty();
        std::size_t cut = piece.kind == TextPiece::Kind::Sprite
                              ? 0
                              : longestFittingPrefix(piece, wrapWidth_ - pen_);
        if (cut == 0) {
            if (!lineEmpty) {
                startLine(lines_.back().sourceEnd);
                continue;
            }
            // Not even one character fits the box: it gets a line of its own all the same.
            if (piece.kind == TextPiece::Kind::Sprite) {
                place(piece);
                return;
            }
            cut = utf8::next(piece.text, 0);
        }
        if (cut >= piece.text.size()) {
            place(piece);
            return;
        }
        TextPiece head = piece;
        head.text = piece.text.substr(0, cut);
        head.width = measurer_.width(piece.face, head.text);
        place(head);
        startLine(lines_.back().sourceEnd);
        piece.text = piece.text.substr(cut);
        piece.sourceOffset += cut;
        piece.width = measurer_.width(piece.face, piece.text);
    }
}

void LineBreaker::place(const TextPiece& piece) {
    BrokenLine& line = lines_.back();
    line.pieces.push_back(piece);
    line.sourceEnd = piece.sourceOffset + piece.text.size();
    pen_ += piece.width;
    if (piece.kind != TextPiece::Kind::Space) lineHasWord_ = true;
}

void LineBreaker::startLine(std::size_t sourceOffset) {
    lines_.push_back(BrokenLine{{}, sourceOffset, sourceOffset});
    pen_ = 0;
    lineHasWord_ = false;
}

std::size_t LineBreaker::longestFittingPrefix(const TextPiece& piece, int available) const {
    if (available <= 0) return 0;
    // Code point boundaries after the first, second, ... character; the width of a prefix grows
    // with its length, so a binary search finds the longest that fits.
    std::vector<std::size_t> ends;
    for (std::size_t pos = 0; pos < piece.text.size();) {
        pos = utf8::next(piece.text, pos);
        ends.push_back(pos);
    }
    std::size_t low = 0;
    std::size_t high = ends.size();
    while (low < high) {
        const std::size_t mid = (low + high + 1) / 2;
        if (measurer_.width(piece.face, piece.text.substr(0, ends[mid - 1])) <= available) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    return low == 0 ? 0 : ends[low - 1];
}

}  // namespace eng

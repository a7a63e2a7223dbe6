/*
 * Cuts styled runs into words, stretches of spaces, line breaks and sprites, while joining the run
 * texts into one visible string. The length of that string before a run is added gives the offset
 * of the run's pieces, so the two must advance together.
 */
#include "engine/ui/text/TextPiece.h"

namespace eng {

namespace {

// Works on single bytes. The bytes of a multi-byte UTF-8 character are all 0x80 or above, so they
// count as word bytes and no character is split here.
TextPiece::Kind kindOf(char c) {
    if (c == '\n') return TextPiece::Kind::Newline;
    // Only the plain space is a break opportunity; a no-break space belongs to its word.
    if (c == ' ') return TextPiece::Kind::Space;
    return TextPiece::Kind::Word;
}

}  // namespace

std::vector<TextPiece> splitIntoPieces(const std::vector<TextRun>& runs, Color baseColor,
                                       const TextMeasurer& measurer, bool measure,
                                       std::string& visible) {
    std::vector<TextPiece> pieces;
    visible.clear();
    for (const TextRun& run : runs) {
        if (run.isSprite()) {
            TextPiece sprite;
            sprite.kind = TextPiece::Kind::Sprite;
            sprite.sprite = run.sprite;
            // A sprite adds nothing to the visible text, so it shares its offset with whatever
            // follows.
            sprite.sourceOffset = visible.size();
            sprite.width = measurer.spriteSize();
            pieces.push_back(sprite);
            continue;
        }
        const FontFace face = faceFor(run.bold, run.italic);
        const Color color = run.color.value_or(baseColor);
        const std::string_view text = run.text;
        std::size_t start = 0;
        while (start < text.size()) {
            const TextPiece::Kind kind = kindOf(text[start]);
            std::size_t end = start + 1;
            // Each line break is its own piece; spaces and word characters run on.
            if (kind != TextPiece::Kind::Newline) {
                while (end < text.size() && kindOf(text[end]) == kind)
                    ++end;
            }
            TextPiece piece;
            piece.kind = kind;
            // A view into the run, not into `visible`, whose buffer may move as it grows. "Hi
            // you" gives "Hi" at 0, two spaces at 2 and "you" at 4, each plus the length of the
            // earlier runs.
            piece.text = text.substr(start, end - start);
            piece.face = face;
            piece.color = color;
            piece.sourceOffset = visible.size() + start;
            if (measure && kind != TextPiece::Kind::Newline) {
                piece.width = measurer.width(face, piece.text);
            }
            pieces.push_back(piece);
            start = end;
        }
        visible += text;
    }
    return pieces;
}

}  // namespace eng

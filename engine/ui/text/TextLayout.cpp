/*
 * Turns styled runs into positioned lines and segments, and finds the caret in the result. One
 * pass at a fixed size cuts the runs into pieces, breaks them into lines, merges each line into
 * segments, trims lines that are too wide if asked, then aligns everything in the box. The shrink
 * mode repeats that pass at different sizes until the text fits. Segments keep byte offsets into
 * the visible text, which the caret search relies on.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/ui/text/LineBreaker.h"
#include "engine/ui/text/LineFitter.h"
#include "engine/ui/text/TextMeasurer.h"
#include "engine/ui/text/TextPiece.h"

namespace eng {

namespace {

// The offset test demands that the piece follows the segment's text without a gap, so a byte
// position inside a segment maps straight to a visible text offset. Sprites stay segments of their
// own.
bool sameStyle(const TextSegment& segment, const TextPiece& piece) {
    return segment.sprite < 0 && piece.kind != TextPiece::Kind::Sprite &&
           segment.face == piece.face && segment.color == piece.color &&
           segment.sourceOffset + segment.text.size() == piece.sourceOffset;
}

// Turns a broken line into segments at x from 0, merging pieces of one style so that each segment
// is drawn (and kerned) as one string.
// When the pieces were measured, a segment of a single piece reuses its width.
TextLine buildLine(const BrokenLine& broken, const TextMeasurer& measurer, bool piecesMeasured) {
    TextLine line;
    line.sourceBegin = broken.sourceBegin;
    line.sourceEnd = broken.sourceEnd;
    // Sums the widths of the pieces as measured one by one. This can differ from line.width, which
    // comes from merged strings where kerning acts across piece borders.
    if (piecesMeasured) {
        int pen = 0;
        for (const TextPiece& piece : broken.pieces) {
            pen += piece.width;
            if (piece.kind != TextPiece::Kind::Space) line.breakWidth = pen;
        }
    }
    // Index of the segment holding the last non-space piece, and how many of its bytes are ink.
    int inkSegment = -1;
    // Trailing spaces stay in the segment's text but must not count in the line's width, so the
    // byte count after the last non-space piece is kept. For "ab  " it stays 2 while the text
    // grows to 4 bytes.
    std::size_t inkBytes = 0;
    std::vector<int> piecesPerSegment;
    for (const TextPiece& piece : broken.pieces) {
        if (line.segments.empty() || !sameStyle(line.segments.back(), piece)) {
            TextSegment segment;
            segment.sprite = piece.sprite;
            segment.face = piece.face;
            segment.color = piece.color;
            segment.sourceOffset = piece.sourceOffset;
            segment.width = piece.width;
            line.segments.push_back(segment);
            piecesPerSegment.push_back(0);
        }
        ++piecesPerSegment.back();
        TextSegment& segment = line.segments.back();
        segment.text.append(piece.text);
        if (piece.kind != TextPiece::Kind::Space) {
            inkSegment = static_cast<int>(line.segments.size()) - 1;
            inkBytes = segment.text.size();
        }
    }

    // Starts from the regular face so that a line that is empty or holds only sprites still has a
    // height.
    int ascent = measurer.ascent(FontFace::Regular);
    line.height = measurer.height(FontFace::Regular);
    for (const TextSegment& segment : line.segments) {
        if (segment.sprite >= 0) continue;
        ascent = std::max(ascent, measurer.ascent(segment.face));
        line.height = std::max(line.height, measurer.height(segment.face));
    }

    int pen = 0;
    for (int i = 0; i < static_cast<int>(line.segments.size()); ++i) {
        TextSegment& segment = line.segments[i];
        segment.x = pen;
        if (segment.sprite >= 0) {
            segment.width = segment.height = measurer.spriteSize();
            // Centres the sprite in the line: 36 pixels high in a line of 40 gives y = 2.
            segment.y = std::max(0, (line.height - segment.height) / 2);
        } else {
            // A merged segment has only its first piece's width so far, so it is measured again as
            // one string. Unmeasured pieces have no width at all.
            if (!piecesMeasured || piecesPerSegment[i] > 1) {
                segment.width = measurer.width(segment.face, segment.text);
            }
            segment.height = measurer.height(segment.face);
            // Puts all faces on one baseline: with a line ascent of 30, a segment whose ascent is
            // 26 starts 4 pixels lower.
            segment.y = ascent - measurer.ascent(segment.face);
        }
        pen += segment.width;
        // The line's width ends at the last ink. If spaces follow it in the same segment, only the
        // part before them is measured; later segments hold nothing but spaces. A line without ink
        // never gets here and keeps its default width.
        if (i == inkSegment) {
            line.width = inkBytes == segment.text.size()
                             ? pen
                             : segment.x + measurer.width(
                                               segment.face,
                                               std::string_view(segment.text).substr(0, inkBytes));
        }
    }
    return line;
}

// Modes 1 and 2 match the second and third values of both HAlign and VAlign, so the order of those
// enums matters. Content larger than the space gives a negative offset: 130 centred in 100 starts
// at -15.
int alignOffset(int space, int used, int mode) {
    if (mode == 1) return (space - used) / 2;
    if (mode == 2) return space - used;
    return 0;
}

}  // namespace

LaidOutText TextLayout::layout(const std::vector<TextRun>& runs,
                               const TextLayoutOptions& options) const {
    if (options.overflow != TextOverflow::Shrink || options.boxWidth <= 0 ||
        (options.wrap && options.boxHeight <= 0))
        return layoutAt(runs, options, options.fontSize);
    // The largest size at which the text fits: a one-line text the box's width, a wrapped one
    // its height. The search starts where the text at its own size says (glyphs do not scale
    // exactly, so a step or two either way may be needed); at the smallest size a one-line text
    // is cut, a wrapped one is left as it is.
    TextLayoutOptions whole = options;
    // Cutting is turned off for the trial layouts, so that their widths are those of the full
    // text.
    whole.overflow = TextOverflow::Visible;
    const LaidOutText own = layoutAt(runs, whole, options.fontSize);
    int need = own.height();  // at its own size: the height, or the widest line
    if (!options.wrap) {
        need = 0;
        for (const TextLine& line : own.lines())
            need = std::max(need, line.width);
    }
    const int room = options.wrap ? options.boxHeight : options.boxWidth;
    // A small excess is accepted at the text's own size rather than shrinking for it: at size 40
    // the slack is 2, so a line of 302 pixels stays whole in a box of 300.
    const int slack = std::max(1, options.fontSize / 20);
    if (need <= room + slack) return own;
    const int smallest = std::max(1, (options.fontSize + 1) / 2);
    TextLayoutOptions cut = options;
    cut.overflow = options.wrap ? TextOverflow::Visible : TextOverflow::Ellipsis;
    // No smaller size is left to try, as with size 1. Returning here also keeps the lower bound of
    // the clamp below from passing its upper one.
    if (smallest >= options.fontSize) return layoutAt(runs, cut, options.fontSize);
    // Runs a whole layout per call, so the search starts from an estimate to keep the number of
    // calls low. A wrapped text is judged by its height alone.
    auto fits = [&](int size) {
        const LaidOutText laid = layoutAt(runs, whole, size);
        if (options.wrap) return laid.height() <= options.boxHeight;
        for (const TextLine& line : laid.lines())
            if (line.width > options.boxWidth) return false;
        return true;
    };
    // A wrapped text's height goes with the square of its size, roughly.
    const double ratio = static_cast<double>(room) / std::max(1, need);
    int size =
        std::clamp(static_cast<int>(options.fontSize * (options.wrap ? std::sqrt(ratio) : ratio)),
                   smallest, options.fontSize - 1);
    if (fits(size)) {
        while (size + 1 < options.fontSize && fits(size + 1))
            ++size;
        return layoutAt(runs, whole, size);
    }
    // Here `size` is known not to fit. The loop ends either with size - 1 fitting, or at the
    // smallest size, which has then failed too and gets the cut options.
    while (size > smallest && !fits(size - 1))
        --size;
    if (size > smallest) return layoutAt(runs, whole, size - 1);
    return layoutAt(runs, cut, smallest);
}

LaidOutText TextLayout::layoutAt(const std::vector<TextRun>& runs, const TextLayoutOptions& options,
                                 int fontSize) const {
    const TextMeasurer measurer(fonts_, fontSize);
    std::string visible;
    // A width of 0 tells the later steps not to wrap, and then the text pieces are left unmeasured
    // as well.
    const int wrapWidth = options.wrap && options.boxWidth > 0 ? options.boxWidth : 0;
    const bool measurePieces = wrapWidth > 0;
    const std::vector<TextPiece> pieces =
        splitIntoPieces(runs, options.color, measurer, measurePieces, visible);
    const std::vector<BrokenLine> broken = LineBreaker(measurer, wrapWidth).breakLines(pieces);

    std::vector<TextLine> lines;
    lines.reserve(broken.size());
    int widest = 0;
    const bool fit =
        !options.wrap && options.boxWidth > 0 &&
        (options.overflow == TextOverflow::Ellipsis || options.overflow == TextOverflow::Shrink ||
         options.overflow == TextOverflow::KeepEnd);
    for (const BrokenLine& line : broken) {
        lines.push_back(buildLine(line, measurer, measurePieces));
        TextLine& built = lines.back();
        if (fit && LineFitter::overflows(built, options.boxWidth, fontSize)) {
            if (options.overflow == TextOverflow::KeepEnd)
                LineFitter::keepEnd(built, options.boxWidth, measurer);
            else
                LineFitter::cutWithEllipsis(built, options.boxWidth, measurer);
        }
        widest = std::max(widest, built.width);
    }

    // A spacing that is infinite or not a number falls back to 1, a negative one counts as 0, and
    // the advance is at least one pixel. A line skip of 38 at spacing 1.5 gives 57.
    const float spacing = std::isfinite(options.lineSpacing) ? options.lineSpacing : 1.0f;
    const int advance =
        std::max(1, static_cast<int>(std::lround(measurer.lineSkip() * std::max(0.0f, spacing))));
    const int contentHeight =
        static_cast<int>(lines.size() - 1) * advance + (lines.empty() ? 0 : lines.back().height);
    const int alignWidth = options.boxWidth > 0 ? options.boxWidth : widest;
    const int alignHeight = options.boxHeight > 0 ? options.boxHeight : contentHeight;
    const int top = alignOffset(alignHeight, contentHeight, static_cast<int>(options.vAlign));

    int left = INT_MAX;
    int right = INT_MIN;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        TextLine& line = lines[i];
        line.x = alignOffset(alignWidth, line.width, static_cast<int>(options.hAlign));
        line.y = top + static_cast<int>(i) * advance;
        // Segments were placed relative to their line, and from here on are in box coordinates.
        // This must run once per line, after any trimming has settled its width.
        for (TextSegment& segment : line.segments) {
            segment.x += line.x;
            segment.y += line.y;
        }
        if (line.width > 0) {
            left = std::min(left, line.x);
            right = std::max(right, line.x + line.width);
        }
    }
    // The bounds enclose the inked lines, not the box: x and width come from lines with a width, y
    // and height from the whole block. If no line has a width, left stays above right and the
    // bounds get width 0.
    TextRect bounds{0, top, 0, contentHeight};
    if (left <= right) {
        bounds.x = left;
        bounds.w = right - left;
    } else {
        bounds.x = lines.front().x;
    }
    // Stores the measurer's clamped size, so that caretAt and the renderer pick the fonts this
    // layout was measured with.
    return LaidOutText(std::move(lines), std::move(visible), bounds, measurer.pixelSize());
}

int TextLayout::measureWidth(std::string_view text, int pixelSize, bool bold, bool italic) const {
    return TextMeasurer(fonts_, pixelSize).width(faceFor(bold, italic), text);
}

CaretPosition TextLayout::caretAt(const LaidOutText& text, std::size_t offset) const {
    if (text.lines().empty()) return {};
    const std::string& visible = text.visibleText();
    offset = std::min(offset, visible.size());
    // Steps back over UTF-8 continuation bytes (binary 10xxxxxx): offset 1 inside a two-byte
    // character becomes 0.
    while (offset > 0 && offset < visible.size() &&
           (static_cast<unsigned char>(visible[offset]) & 0xC0) == 0x80) {
        --offset;
    }
    // The last line starting at or before the offset: at a wrap that is the next line.
    const TextLine* line = &text.lines().front();
    for (const TextLine& candidate : text.lines()) {
        if (candidate.sourceBegin <= offset) line = &candidate;
    }
    const TextMeasurer measurer(fonts_, text.fontSize());
    int x = line->x;
    // Segments that end at or before the offset push x to their right edge, so an offset past the
    // line's last text leaves the caret there. A sprite has no bytes, so a caret at its offset
    // stands after it. Inside a text the prefix is measured as one string.
    for (const TextSegment& segment : line->segments) {
        if (segment.sourceOffset > offset) break;
        const std::size_t end = segment.sourceOffset + segment.text.size();
        if (segment.sprite < 0 && offset < end) {
            x = segment.x +
                measurer.width(
                    segment.face,
                    std::string_view(segment.text).substr(0, offset - segment.sourceOffset));
            break;
        }
        x = segment.x + segment.width;
    }
    return {x, line->y, line->height};
}

}  // namespace eng

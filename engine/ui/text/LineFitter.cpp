#include "engine/ui/text/LineFitter.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/ui/text/Utf8.h"

namespace eng::LineFitter {

namespace {

std::string_view trimRight(std::string_view s) {
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// Places the segments one after the other from x = 0 and sets the line's width to its ink.
void place(TextLine& line) {
    int pen = 0;
    int ink = 0;
    for (TextSegment& s : line.segments) {
        s.x = pen;
        pen += s.width;
        if (s.sprite >= 0 || !trimRight(s.text).empty()) ink = pen;
    }
    line.width = ink;
}

// Code point boundaries of `text`, from 0 to its size.
std::vector<size_t> boundaries(std::string_view text) {
    std::vector<size_t> at{0};
    for (size_t p = 0; p < text.size();) {
        p = utf8::next(text, p);
        at.push_back(std::min(p, text.size()));
    }
    return at;
}

// The last index i of the sorted-by-fit `cuts` for which fits(cuts[i]) holds, given that fits is
// true up to some index and false after it; -1 when none fits.
template <class Fits>
int lastFitting(const std::vector<size_t>& cuts, Fits fits) {
    int lo = 0, hi = static_cast<int>(cuts.size()) - 1, best = -1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (fits(cuts[static_cast<size_t>(mid)])) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

// Turns `s` into text of the regular face on the line's baseline (the line's ascent is that of
// its text segments, or the regular face's when it has none).
void makeText(TextSegment& s, const TextLine& line, const TextMeasurer& measurer,
              std::string text) {
    int ascent = measurer.ascent(FontFace::Regular);
    for (const TextSegment& t : line.segments)
        if (t.sprite < 0 && &t != &s) {
            ascent = t.y + measurer.ascent(t.face);
            break;
        }
    s.sprite = -1;
    s.face = FontFace::Regular;
    s.text = std::move(text);
    s.width = measurer.width(s.face, s.text);
    s.height = measurer.height(s.face);
    s.y = ascent - measurer.ascent(s.face);
}

}  // namespace

bool overflows(const TextLine& line, int width, int pixelSize) {
    // Measured and drawn sizes are rounded apart by a pixel or two at most.
    const int slack = std::max(1, pixelSize / 20);
    return line.width > width + slack;
}

void cutWithEllipsis(TextLine& line, int width, const TextMeasurer& measurer) {
    // The last segment that can end the line: its start, with the "…" in its face, still fits.
    size_t last = 0;
    for (size_t i = 0; i < line.segments.size(); ++i) {
        const TextSegment& s = line.segments[i];
        const FontFace face = s.sprite >= 0 ? FontFace::Regular : s.face;
        if (s.x + measurer.width(face, kEllipsis) > width) break;
        last = i;
    }
    line.segments.resize(std::min(line.segments.size(), last + 1));
    if (line.segments.empty()) return;
    TextSegment& end = line.segments.back();
    if (end.sprite >= 0 &&
        end.x + end.width + measurer.width(FontFace::Regular, kEllipsis) > width) {
        // A picture that does not fit with the "…": the "…" stands in its place.
        makeText(end, line, measurer, kEllipsis);
    } else if (end.sprite >= 0) {
        TextSegment dots = end;
        makeText(dots, line, measurer, kEllipsis);
        line.segments.push_back(dots);
    } else {
        const std::vector<size_t> cuts = boundaries(end.text);
        auto withDots = [&end](size_t cut) {
            return std::string(trimRight(std::string_view(end.text).substr(0, cut))) + kEllipsis;
        };
        const int keep = lastFitting(cuts, [&](size_t cut) {
            return end.x + measurer.width(end.face, withDots(cut)) <= width;
        });
        end.text = withDots(cuts[static_cast<size_t>(std::max(0, keep))]);
        end.width = measurer.width(end.face, end.text);
    }
    // Spaces that ended the segment before an emptied one stand before the "…": dropped.
    if (line.segments.size() > 1 && line.segments.back().text == kEllipsis) {
        TextSegment& before = line.segments[line.segments.size() - 2];
        const std::string_view kept = trimRight(before.text);
        if (before.sprite < 0 && kept.size() != before.text.size()) {
            before.text = std::string(kept);
            before.width = measurer.width(before.face, before.text);
        }
    }
    place(line);
}

void keepEnd(TextLine& line, int width, const TextMeasurer& measurer) {
    // Whole segments leave from the front while the rest is still too wide.
    while (line.segments.size() > 1 && line.width - line.segments[1].x > width) {
        const int gone = line.segments[1].x;
        line.segments.erase(line.segments.begin());
        line.width -= gone;
        for (TextSegment& s : line.segments)
            s.x -= gone;
    }
    if (line.segments.empty()) return;
    TextSegment& first = line.segments.front();
    const int after = line.width - first.width;  // what follows the first segment
    if (first.sprite < 0 && line.width > width) {
        const std::vector<size_t> cuts = boundaries(first.text);
        // From the end backwards: the earliest cut whose rest fits.
        std::vector<size_t> fromEnd(cuts.rbegin(), cuts.rend());
        const int i = lastFitting(fromEnd, [&](size_t cut) {
            return measurer.width(first.face, std::string_view(first.text).substr(cut)) + after <=
                   width;
        });
        const size_t cut = fromEnd[static_cast<size_t>(std::max(0, i))];
        first.text = first.text.substr(cut);
        first.sourceOffset += cut;
        first.width = measurer.width(first.face, first.text);
        line.sourceBegin = first.sourceOffset;
    }
    place(line);
}

}  // namespace eng::LineFitter

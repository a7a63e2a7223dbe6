/*
 * Holds a finished layout and answers questions about its lines by walking their segments, without
 * measuring anything again.
 */
#include "engine/ui/text/LaidOutText.h"

#include <utility>

namespace eng {

LaidOutText::LaidOutText(std::vector<TextLine> lines, std::string visibleText, TextRect bounds,
                         int fontSize)
    : lines_(std::move(lines)),
      visibleText_(std::move(visibleText)),
      bounds_(bounds),
      fontSize_(fontSize) {}

std::string LaidOutText::lineText(std::size_t index) const {
    if (index >= lines_.size()) return {};
    std::string text;
    for (const TextSegment& segment : lines_[index].segments)
        text += segment.text;
    return text;
}

bool LaidOutText::hasInk() const {
    for (const TextLine& line : lines_) {
        // The width leaves out trailing spaces, so a line of nothing but spaces counts as 0 here.
        if (line.width > 0) return true;
    }
    return false;
}

}  // namespace eng

/*
 * Works out a place's line from whichever members are set: a known line first, then attribute
 * name, index, and the bare tag.
 */
#include "engine/layout/SourcePlace.h"

#include "engine/layout/SourceLines.h"

namespace eng {

SourcePlace SourcePlace::nthAttribute(const std::string& file, const SourceLines& lines,
                                      std::ptrdiff_t element, int index) {
    SourcePlace place(file, lines, element);
    place.index_ = index;
    return place;
}

const std::string& SourcePlace::file() const {
    // Static, so the returned reference outlives the call.
    static const std::string kNone;
    return file_ ? *file_ : kNone;
}

int SourcePlace::line() const {
    if (!lines_) return line_;
    if (attribute_) return lines_->attributeLine(element_, attribute_);
    // Index 0 is the first attribute; the default -1 falls through to the tag's line.
    if (index_ >= 0) return lines_->nthAttributeLine(element_, index_);
    return lines_->lineOf(element_);
}

}  // namespace eng

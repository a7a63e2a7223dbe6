/*
 * Keeps and formats the list of load faults: add and append grow it in the order found, split cuts
 * off its tail, and report joins the text of the faults.
 */
#include "engine/layout/LayoutError.h"

#include "engine/platform/TextJoin.h"

namespace eng {

std::string LayoutError::text() const {
    if (line <= 0) return joinText({file, ": ", message});
    return joinText({file, ":", std::to_string(line), ": ", message});
}

void LayoutErrors::add(std::string file, int line, std::string message) {
    errors_.push_back(LayoutError{std::move(file), line, std::move(message)});
}

void LayoutErrors::append(const LayoutErrors& other) {
    errors_.insert(errors_.end(), other.errors_.begin(), other.errors_.end());
}

LayoutErrors LayoutErrors::split(size_t from) {
    LayoutErrors taken;
    // A position at or past the end gives an empty list and changes nothing. Otherwise, with 5
    // faults, split(2) returns the last 3 and keeps 2.
    if (from >= errors_.size()) return taken;
    taken.errors_.assign(errors_.begin() + static_cast<std::ptrdiff_t>(from), errors_.end());
    errors_.erase(errors_.begin() + static_cast<std::ptrdiff_t>(from), errors_.end());
    return taken;
}

std::string LayoutErrors::report() const {
    std::string out;
    for (const LayoutError& e : errors_) {
        out += e.text();
        out += '\n';
    }
    return out;
}

}  // namespace eng

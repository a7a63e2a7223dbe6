#pragma once

#include <cstddef>
#include <string>

namespace eng {

class SourceLines;

/// Where the reader of a file is: a start tag, one of its attributes, or a line already known.
/// Set for every element and attribute read, so it is cheap to set and to keep: the line is
/// worked out only when asked (a fault is reported there), since finding an attribute's line
/// means scanning its start tag. It points at the file's name and lines, which must outlive it.
class SourcePlace {
  public:
    SourcePlace() = default;
    /// A line already known (0: the file as a whole).
    SourcePlace(const std::string& file, int line) : file_(&file), line_(line) {}
    /// The start tag at byte `element` of the text of `lines`.
    SourcePlace(const std::string& file, const SourceLines& lines, std::ptrdiff_t element)
        : file_(&file), lines_(&lines), element_(element) {}
    /// The attribute `name` of that start tag (the name must outlive the place: a literal).
    SourcePlace(const std::string& file, const SourceLines& lines, std::ptrdiff_t element,
                const char* name)
        : file_(&file), lines_(&lines), element_(element), attribute_(name) {}
    /// The attribute written `index`-th (from 0) in that start tag.
    static SourcePlace nthAttribute(const std::string& file, const SourceLines& lines,
                                    std::ptrdiff_t element, int index);

    /// The file's name ("" for a place never set).
    const std::string& file() const;
    /// The 1-based line (0 for a known line of 0, or a place never set).
    int line() const;

  private:
    const std::string* file_ = nullptr;
    const SourceLines* lines_ = nullptr;
    std::ptrdiff_t element_ = 0;
    const char* attribute_ = nullptr;
    int index_ = -1;
    int line_ = 0;
};

}  // namespace eng

#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace eng {

/// Line numbers of a parsed file: pugixml gives byte offsets, authors want lines.
class SourceLines {
  public:
    explicit SourceLines(std::string_view text);

    /// 1-based line of a byte offset (offsets past the end give the last line).
    int lineOf(std::ptrdiff_t offset) const;
    /// The line of attribute `name` in the start tag that begins at `elementOffset`: attributes
    /// of a tag written over several lines each get their own line.
    int attributeLine(std::ptrdiff_t elementOffset, std::string_view name) const;
    /// The line of the attribute written `index`-th (from 0) in that start tag: the same line
    /// found without comparing names.
    int nthAttributeLine(std::ptrdiff_t elementOffset, int index) const;

  private:
    std::string_view text_;
    std::vector<size_t> starts_;
};

}  // namespace eng

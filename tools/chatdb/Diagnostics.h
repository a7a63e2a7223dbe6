#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace zv::chatdb {

/// One problem found in a content source. Line 0 stands for the file as a whole.
struct Diagnostic {
    std::string file;
    int line = 0;
    std::string message;
};

/// Collects the problems of one content build, so that a single run reports every broken row
/// instead of making the writer fix them one build at a time.
class Diagnostics {
  public:
    /// Records an error at `file`:`line`.
    void error(const std::filesystem::path& file, int line, std::string message);

    /// True when nothing was recorded.
    bool empty() const { return items_.empty(); }

    const std::vector<Diagnostic>& all() const { return items_; }

    /// Writes one line per problem as "file:line: error: message", the form editors jump to.
    void print(std::ostream& out) const;

  private:
    std::vector<Diagnostic> items_;
};

}  // namespace zv::chatdb

#pragma once

#include <string>
#include <vector>

namespace eng {

/// One fault of a layout or data file, with the place it was found.
struct LayoutError {
    std::string file;
    /// 1-based line; 0 when the fault concerns the whole file (it cannot be read).
    int line = 0;
    std::string message;

    /// "layouts/home.xml:12: unknown element <Imgae>" (or "file: message" without a line).
    std::string text() const;
};

/// Every fault found while loading, in the order found. Loading goes on after a fault so that an
/// author sees the whole list at once, not one fault per attempt.
class LayoutErrors {
  public:
    void add(std::string file, int line, std::string message);
    void append(const LayoutErrors& other);
    /// Takes away the faults from position `from` on and gives them back.
    LayoutErrors split(size_t from);

    bool empty() const { return errors_.empty(); }
    size_t size() const { return errors_.size(); }
    const std::vector<LayoutError>& list() const { return errors_; }

    /// One line per fault, each ending in a line break.
    std::string report() const;

  private:
    std::vector<LayoutError> errors_;
};

}  // namespace eng

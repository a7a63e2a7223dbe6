#pragma once

#include <filesystem>
#include <string>

namespace zv::test {

/// A private copy of a folder of test content, to be broken one way per test case and removed
/// afterwards.
class ContentFixture {
  public:
    /// Copies tests/data/<source> into a fresh temporary folder.
    explicit ContentFixture(const std::string& source);
    ~ContentFixture();

    ContentFixture(const ContentFixture&) = delete;
    ContentFixture& operator=(const ContentFixture&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path operator/(const std::string& relative) const { return root_ / relative; }

    /// Replaces the first `from` of the file with `to`; false when `from` is not in it.
    bool replace(const std::string& relative, const std::string& from, const std::string& to);

    /// Number of the line of the file that contains `text`, or 0.
    int lineOf(const std::string& relative, const std::string& text) const;

  private:
    std::filesystem::path root_;
};

/// The text of a file, or an empty string.
std::string readText(const std::filesystem::path& path);

}  // namespace zv::test

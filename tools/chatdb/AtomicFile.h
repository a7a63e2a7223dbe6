#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zv::chatdb {

/// Builds an output file beside its final place and moves it there in one rename, so an
/// interrupted or failed build never leaves half a file where the game or the compiler reads it.
class AtomicFile {
  public:
    /// Prepares a temporary path next to `target` (its folder is created if needed).
    explicit AtomicFile(std::filesystem::path target);
    /// Removes the temporary file if `commit` was never reached.
    ~AtomicFile();

    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    /// Where to write the content before committing.
    const std::filesystem::path& temporaryPath() const { return temporary_; }
    const std::filesystem::path& target() const { return target_; }

    /// Moves the temporary file over the target. Returns false and fills `error` on failure.
    bool commit(std::string& error);

    /// Writes `content` to `target` through a temporary file. Leaves the target untouched (and
    /// its time stamp too) when it already holds exactly that content, so a regenerated header
    /// that did not change does not recompile the game.
    static bool writeIfChanged(const std::filesystem::path& target, std::string_view content,
                               std::string& error);

  private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    bool committed_ = false;
};

}  // namespace zv::chatdb

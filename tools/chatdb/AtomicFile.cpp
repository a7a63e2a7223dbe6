/*
 * Replaces a file in one step by preparing a temporary sibling and renaming it over the target.
 * The object owns the temporary path: the caller writes there, closes the file and calls commit,
 * and the destructor removes whatever was not committed. writeIfChanged runs that whole sequence
 * for content already in memory.
 */
#include "tools/chatdb/AtomicFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include <unistd.h>

namespace zv::chatdb {

AtomicFile::AtomicFile(std::filesystem::path target) : target_(std::move(target)) {
    // The process id keeps two builds writing the same output from sharing a temporary file.
    temporary_ = target_;
    // The suffix goes on the full target path, so both names share a folder and the rename need
    // not cross file systems.
    temporary_ += ".tmp" + std::to_string(::getpid());
    // Failures here are ignored because a folder that could not be made shows up when the caller
    // opens the temporary file.
    std::error_code ignored;
    if (target_.has_parent_path())
        std::filesystem::create_directories(target_.parent_path(), ignored);
    std::filesystem::remove(temporary_, ignored);
}

AtomicFile::~AtomicFile() {
    if (!committed_) {
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
    }
}

bool AtomicFile::commit(std::string& error) {
    std::error_code ec;
    std::filesystem::rename(temporary_, target_, ec);
    if (ec) {
        error =
            "cannot move " + temporary_.string() + " to " + target_.string() + ": " + ec.message();
        return false;
    }
    // Set only after a successful rename, so a failed one still has its temporary file removed.
    committed_ = true;
    return true;
}

bool AtomicFile::writeIfChanged(const std::filesystem::path& target, std::string_view content,
                                std::string& error) {
    {
        // A target that cannot be opened, such as one not yet built, counts as changed.
        std::ifstream current(target, std::ios::binary);
        if (current) {
            const std::string old((std::istreambuf_iterator<char>(current)),
                                  std::istreambuf_iterator<char>());
            if (old == content) return true;
        }
    }
    AtomicFile file(target);
    {
        std::ofstream out(file.temporaryPath(), std::ios::binary | std::ios::trunc);
        if (!out) {
            error = "cannot write " + file.temporaryPath().string();
            return false;
        }
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        // Buffered bytes may reach the disk only on closing, so a full disk can go unnoticed until
        // the check after it.
        out.close();
        if (!out) {
            error = "cannot write " + file.temporaryPath().string();
            return false;
        }
    }
    return file.commit(error);
}

}  // namespace zv::chatdb

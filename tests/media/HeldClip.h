#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zvtest {

/// A clip read through a pipe that holds back everything after the file's header until
/// `release`: a decoder that is slow to give its first picture, as on a machine that is busy.
/// FFmpeg reads the first 2 kB to know the format; the clip's first picture alone is larger.
class HeldClip {
  public:
    static constexpr size_t kHeader = 2048;

    HeldClip(const std::string& clipFile, std::string pipePath) : path_(std::move(pipePath)) {
        std::ifstream in(clipFile, std::ios::binary);
        data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (data_.size() < 20 * kHeader || ::mkfifo(path_.c_str(), 0600) != 0) return;
        // Read and write ends both open here, so that neither open waits for the other; the
        // pipe holds the whole clip, so that no write waits for the reader.
        fd_ = ::open(path_.c_str(), O_RDWR);
        if (fd_ < 0) return;
        ok_ = ::fcntl(fd_, F_SETPIPE_SZ, static_cast<int>(data_.size() + 4096)) >=
                  static_cast<int>(data_.size()) &&
              ::write(fd_, data_.data(), kHeader) == static_cast<ssize_t>(kHeader);
    }
    ~HeldClip() {
        release();
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
    HeldClip(const HeldClip&) = delete;
    HeldClip& operator=(const HeldClip&) = delete;

    bool ok() const { return ok_; }
    /// The rest of the clip, then its end.
    void release() {
        if (fd_ < 0) return;
        if (ok_) {
            const size_t rest = data_.size() - kHeader;
            ok_ = ::write(fd_, data_.data() + kHeader, rest) == static_cast<ssize_t>(rest);
        }
        ::close(fd_);
        fd_ = -1;
    }

  private:
    std::string path_;
    std::string data_;
    int fd_ = -1;
    bool ok_ = false;
};

}  // namespace zvtest

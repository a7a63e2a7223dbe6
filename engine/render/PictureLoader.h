#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class Picture;

/// Decodes pictures on background threads (a few, so that a screen with several large pictures
/// comes back in about the time of its largest one). A finished picture marks the frame dirty so
/// that the screen waiting for it is drawn again.
class PictureLoader {
  public:
    static PictureLoader& instance();
    ~PictureLoader();

    /// Queues the picture unless it is queued already.
    void request(const std::shared_ptr<Picture>& picture);
    /// Pictures queued or being decoded.
    int pending() const;
    /// Waits for every queued picture and stops the threads (they start again on the next
    /// request).
    void stop();

  private:
    void work();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::weak_ptr<Picture>> queue_;
    std::vector<std::thread> threads_;
    int busy_ = 0;
    bool stopping_ = false;
};

}  // namespace eng

/*
 * Hands queued pictures to a few worker threads that start with the first request. The queue, the
 * busy count and the stop flag share one mutex, which is free while a picture decodes. The queue
 * holds weak pointers, so waiting in it keeps no picture alive.
 */
#include "engine/render/PictureLoader.h"

#include <algorithm>

#include "engine/core/FrameDirty.h"
#include "engine/render/Picture.h"

namespace eng {

PictureLoader& PictureLoader::instance() {
    static PictureLoader loader;
    return loader;
}

PictureLoader::~PictureLoader() {
    stop();
}

void PictureLoader::request(const std::shared_ptr<Picture>& picture) {
    if (!picture) return;
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    for (const auto& queued : queue_)
        if (queued.lock() == picture) return;
    queue_.push_back(picture);
    if (threads_.empty()) {
        // The main thread keeps drawing meanwhile: leave it a core.
        const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
        // With 8 cores this gives 3 threads, with 2 cores 1; an unknown count (0) is taken as 2.
        const unsigned count = std::min(3u, cores - 1);
        for (unsigned i = 0; i < count; ++i)
            threads_.emplace_back([this] { work(); });
    }
    wake_.notify_one();
}

int PictureLoader::pending() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(queue_.size()) + busy_;
}

void PictureLoader::stop() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // The threads are joined from a local list without the mutex, since each worker must lock
        // it to finish. Requests made meanwhile are dropped.
        threads.swap(threads_);
    }
    wake_.notify_all();
    for (auto& t : threads)
        t.join();
    std::lock_guard lock(mutex_);
    stopping_ = false;
}

void PictureLoader::work() {
    for (;;) {
        std::shared_ptr<Picture> picture;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, and nothing left to decode
            picture = queue_.front().lock();
            queue_.pop_front();
            ++busy_;
        }
        // A picture nobody holds any more is not decoded.
        if (picture) picture->decodeQueued();
        // Lets go of the picture before locking: this may be its last owner, and its destructor
        // then runs outside the mutex.
        picture.reset();
        {
            std::lock_guard lock(mutex_);
            --busy_;
        }
        FrameDirty::mark();
    }
}

}  // namespace eng

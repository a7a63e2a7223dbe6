#include "engine/platform/MediaDecoder.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <mutex>

#include "engine/platform/DebugLog.h"
#include "engine/platform/MediaModule.h"

namespace eng {

namespace {

// Frames decoded ahead of the main thread: enough to ride out a slow frame, little memory.
constexpr size_t kAhead = 2;
// Pictures kept for reuse: those queued, the one shown and one being filled.
constexpr size_t kPool = kAhead + 2;
// A wait for the worker that sees no progress for this long calls the stream broken.
constexpr auto kStallLimit = std::chrono::seconds(5);
// Times closer than this are the same time (clip times are sums of frame lengths).
constexpr double kTolerance = 1e-6;
// The largest picture side a source may ask for (a 4K camera is 3840): anything beyond is a
// broken stream, not memory to give it.
constexpr int kLargest = 8192;

uint8_t clamp8(int v) {
    return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

}  // namespace

uint32_t VideoFrame::argbAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const int l = luma()[static_cast<size_t>(y) * pitch + x];
    const size_t c = static_cast<size_t>(y / 2) * chromaPitch() + x / 2;
    const int u = chromaU()[c] - 128, v = chromaV()[c] - 128;
    // Fixed-point conversions (x 1024) of the matrices the decoder marks.
    int yy = l, r = 0, g = 0, b = 0;
    switch (matrix) {
        case Matrix::FullRange:
            r = yy * 1024 + 1436 * v;
            g = yy * 1024 - 352 * u - 731 * v;
            b = yy * 1024 + 1815 * u;
            break;
        case Matrix::Bt709:
            yy = (l - 16) * 1192;
            r = yy + 1836 * v;
            g = yy - 218 * u - 546 * v;
            b = yy + 2163 * u;
            break;
        case Matrix::Bt601:
            yy = (l - 16) * 1192;
            r = yy + 1634 * v;
            g = yy - 401 * u - 832 * v;
            b = yy + 2066 * u;
            break;
    }
    return 0xFF000000u | static_cast<uint32_t>(clamp8(r / 1024)) << 16 |
           static_cast<uint32_t>(clamp8(g / 1024)) << 8 | clamp8(b / 1024);
}

std::shared_ptr<VideoFrame> MediaDecoder::recycled(int w, int h) {
    // A picture nobody holds any more (only this pool does) is filled again: no allocation, no
    // clearing and no fresh pages for every frame of a clip.
    for (auto& f : pool_)
        if (f.use_count() == 1 && f->width == w && f->height == h) return f;
    auto out = std::make_shared<VideoFrame>();
    out->width = w;
    out->height = h;
    // The converter's vector code writes whole blocks: rows of a multiple of 64 bytes (32 for
    // the chroma rows), and room past the last one, or it scribbles over the heap.
    out->pitch = (w + 63) / 64 * 64;
    out->pixels.resize(static_cast<size_t>(out->pitch) * h +
                       2 * static_cast<size_t>(out->chromaPitch()) * out->chromaHeight() +
                       static_cast<size_t>(out->pitch) + 64);
    if (pool_.size() >= kPool) pool_.erase(pool_.begin());
    pool_.push_back(out);
    return out;
}

MediaDecoder::MediaDecoder(Options options) : options_(std::move(options)) {
    // The load of the module begins now, not when the worker first runs: the frame that made
    // this decoder already counts as one during the load (see UiSystem::render).
    MediaModule::startLoading(kind());
    worker_ = std::thread([this] { run(); });
}

MediaDecoder::~MediaDecoder() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void MediaDecoder::run() {
    const bool ok = decodeAll();
    std::lock_guard lock(mutex_);
    if (!ok && error_.empty()) error_ = "the stream could not be decoded";
    if (!error_.empty()) DebugLog::error("Video " + options_.url + ": " + error_);
    // The clip lasts as long as its pictures, or as its header says when that is longer (also
    // when it turns out to hold none): the main thread may already have been told "not ended"
    // on the header's word, and the end must come at the same time on every machine.
    endTime_ = std::max(error_.empty() ? endTime_ : 0.0, declaredEnd_);
    eof_ = true;
    changed_.notify_all();
}

MediaModule::Kind MediaDecoder::kind() const {
    // A device input (a camera, FFmpeg's synthetic sources) needs libavdevice: the larger module.
    return options_.inputFormat.empty() ? MediaModule::Kind::Clips : MediaModule::Kind::Devices;
}

bool MediaDecoder::decodeAll() {
    auto stopping = [this] {
        std::lock_guard lock(mutex_);
        return stop_;
    };
    const ZvMediaModule* module = MediaModule::get(kind(), stopping);
    if (!module) {
        if (stopping()) return true;  // gone before the module came: nothing to say
        std::lock_guard lock(mutex_);
        error_ = "no media module to play it (see the module's own line)";
        return false;
    }
    ZvMediaOpen open{};
    open.url = options_.url.c_str();
    open.inputFormat = options_.inputFormat.c_str();
    open.outWidth = options_.outWidth;
    open.outHeight = options_.outHeight;
    open.requestedWidth = options_.requestedWidth;
    open.requestedHeight = options_.requestedHeight;
    open.loop = options_.loop ? 1 : 0;
    ZvMediaSink sink{};
    sink.user = this;
    sink.header = [](void* user, const ZvMediaHeader* h) {
        static_cast<MediaDecoder*>(user)->headerRead(*h);
    };
    sink.picture = [](void* user, int w, int h, ZvMediaPicture* out) {
        return static_cast<MediaDecoder*>(user)->pictureToFill(w, h, *out) ? 1 : 0;
    };
    sink.filled = [](void* user, double time, int matrix) {
        return static_cast<MediaDecoder*>(user)->filled(time, matrix) ? 1 : 0;
    };
    sink.stopping = [](void* user) {
        auto* self = static_cast<MediaDecoder*>(user);
        std::lock_guard lock(self->mutex_);
        return self->stop_ ? 1 : 0;
    };
    ZvMediaOutcome outcome{};
    const int result = module->decode(&open, &sink, &outcome);
    std::lock_guard lock(mutex_);
    if (result == ZV_MEDIA_FAILED) {
        if (error_.empty()) error_ = outcome.error[0] ? outcome.error : "cannot be decoded";
        return false;
    }
    if (result == ZV_MEDIA_ENDED) endTime_ = outcome.length;
    return true;
}

void MediaDecoder::headerRead(const ZvMediaHeader& header) {
    // What the file's header says is known at once, before any picture is decoded: the main
    // thread may go on with it while the first picture is still to come.
    std::lock_guard lock(mutex_);
    if (!options_.loop && !options_.live && header.declaredLength > 0)
        declaredEnd_ = header.declaredLength;
    outW_ = header.width;
    outH_ = header.height;
    headerRead_ = true;
    changed_.notify_all();
}

bool MediaDecoder::pictureToFill(int w, int h, ZvMediaPicture& out) {
    if (w <= 0 || h <= 0 || w > kLargest || h > kLargest) {
        std::lock_guard lock(mutex_);
        error_ = "a picture of " + std::to_string(w) + " x " + std::to_string(h);
        return false;
    }
    filling_ = recycled(w, h);
    VideoFrame& f = *filling_;
    uint8_t* luma = f.pixels.data();
    uint8_t* u = luma + static_cast<size_t>(f.pitch) * h;
    uint8_t* v = u + static_cast<size_t>(f.chromaPitch()) * f.chromaHeight();
    out.planes[0] = luma;
    out.planes[1] = u;
    out.planes[2] = v;
    out.pitches[0] = f.pitch;
    out.pitches[1] = out.pitches[2] = f.chromaPitch();
    return true;
}

bool MediaDecoder::filled(double time, int matrix) {
    if (!filling_) return false;
    filling_->time = time;
    filling_->matrix = matrix == ZV_MEDIA_FULL_RANGE ? VideoFrame::Matrix::FullRange
                       : matrix == ZV_MEDIA_BT709    ? VideoFrame::Matrix::Bt709
                                                     : VideoFrame::Matrix::Bt601;
    push(std::move(filling_));
    std::lock_guard lock(mutex_);
    return !stop_;
}

void MediaDecoder::push(std::shared_ptr<VideoFrame> frame) {
    std::unique_lock lock(mutex_);
    if (options_.live) {
        // A camera never waits for the game: only the newest picture matters.
        while (queue_.size() >= kAhead)
            queue_.pop_front();
    } else {
        changed_.wait(lock, [this] { return stop_ || queue_.size() < kAhead; });
        if (stop_) return;
    }
    queue_.push_back(std::move(frame));
    ++pushed_;
    changed_.notify_all();
}

void MediaDecoder::takeDue(double time, std::shared_ptr<VideoFrame>& found) {
    if (held_) found = std::move(held_);
    while (!queue_.empty() && queue_.front()->time <= time + kTolerance) {
        found = std::move(queue_.front());
        queue_.pop_front();
        changed_.notify_all();
    }
}

bool MediaDecoder::decodedPast(double time) const {
    return !queue_.empty() && queue_.back()->time > time + kTolerance;
}

template <class Ready>
void MediaDecoder::waitFor(std::unique_lock<std::mutex>& lock, Ready ready) {
    // However long the worker takes, as long as it makes progress; one that gives nothing for
    // that long is broken, and the stream ends.
    while (!ready() && !eof_) {
        const long before = pushed_;
        if (!changed_.wait_for(lock, kStallLimit,
                               [&] { return eof_ || pushed_ != before || ready(); })) {
            error_ = "decoding stalled";
            DebugLog::error("Video " + options_.url + ": " + error_);
            eof_ = true;
            stop_ = true;
            changed_.notify_all();
        }
    }
}

MediaDecoder::Due MediaDecoder::frameAt(double time, std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex_);
    Due due;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (true) {
        takeDue(time, due.frame);
        // A picture still queued is due later: nothing more can be due by `time`.
        due.settled = !queue_.empty() || eof_;
        if (due.settled || changed_.wait_until(lock, deadline) == std::cv_status::timeout) break;
    }
    takeDue(time, due.frame);
    due.settled = !queue_.empty() || eof_;
    return due;
}

std::shared_ptr<VideoFrame> MediaDecoder::settledFrameAt(double time) {
    std::unique_lock lock(mutex_);
    std::shared_ptr<VideoFrame> found;
    // Each picture handed over frees a place in the queue for the worker's next one.
    waitFor(lock, [&] {
        takeDue(time, found);
        return !queue_.empty();
    });
    takeDue(time, found);
    return found;
}

std::shared_ptr<VideoFrame> MediaDecoder::newest() {
    std::lock_guard lock(mutex_);
    if (queue_.empty()) return nullptr;
    auto f = std::move(queue_.back());
    queue_.clear();
    return f;
}

bool MediaDecoder::endedAt(double time, bool settle) {
    std::unique_lock lock(mutex_);
    // Not ended while a later picture is decoded or the header promises more: known at once in
    // practice. Otherwise the worker must get there; pictures due meanwhile are kept for the
    // next `frameAt`, or the worker would wait for room in a full queue.
    auto promisedMore = [&] { return time + kTolerance < declaredEnd_; };
    if (settle)
        waitFor(lock, [&] {
            if (!decodedPast(time) && !promisedMore()) {
                std::shared_ptr<VideoFrame> due;
                takeDue(time, due);
                held_ = std::move(due);
            }
            return decodedPast(time) || promisedMore();
        });
    if (decodedPast(time) || promisedMore()) return false;
    return eof_ && time + kTolerance >= endTime_;
}

void MediaDecoder::pictureSize(bool settle, int& width, int& height) {
    std::unique_lock lock(mutex_);
    if (settle) waitFor(lock, [this] { return headerRead_ || eof_; });
    width = outW_;
    height = outH_;
}

std::string MediaDecoder::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

}  // namespace eng

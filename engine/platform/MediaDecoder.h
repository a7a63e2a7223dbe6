#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng {

/// One decoded picture, 32-bit ARGB (SDL_PIXELFORMAT_ARGB8888), with the time it is due.
struct VideoFrame {
    int width = 0, height = 0;
    /// Pixels from one row to the next (at least `width`; rows are padded for the converter).
    int pitch = 0;
    double time = 0;  // seconds from the start of the clip (or of the feed)
    std::vector<uint32_t> pixels;
};

/// Decodes a clip or a live source with FFmpeg on a worker thread that runs a few frames ahead
/// of the main thread, so decoding never stalls a frame. Files, V4L2 devices (input format
/// "video4linux2") and FFmpeg's synthetic sources all go through the same path.
///
/// The main thread asks for the frame due at a time; it never touches FFmpeg. A file that is
/// missing or cannot be decoded ends the stream at once with `error()` set, never a hang.
class MediaDecoder {
  public:
    struct Options {
        std::string url;
        std::string inputFormat;          // empty: guessed from the file
        int outWidth = 0, outHeight = 0;  // the largest picture wanted (0: the source's size)
        bool loop = false;  // start again at the end (a file standing in for a camera)
        bool live = false;  // keep only the newest frame (a real camera)
        int requestedWidth = 0, requestedHeight = 0;  // asked of a camera device
    };

    explicit MediaDecoder(Options options);
    ~MediaDecoder();
    MediaDecoder(const MediaDecoder&) = delete;
    MediaDecoder& operator=(const MediaDecoder&) = delete;

    /// The frame due at `time` (the newest whose time is not after it), if a new one is due since
    /// the last call. With `wait`, blocks until the worker has decoded that far (the fixed clock
    /// of tests sees the same frames on every machine); otherwise takes what is ready.
    std::shared_ptr<VideoFrame> frameAt(double time, bool wait);
    /// The newest decoded frame of a live source.
    std::shared_ptr<VideoFrame> newest();
    /// True once the stream has ended and every frame up to `time` was handed out: the clip's end.
    bool endedAt(double time);
    /// The source's size once known (0 before the source is open).
    int sourceWidth() const;
    int sourceHeight() const;
    /// Why the source could not be played (empty while all is well).
    std::string error() const;

    /// Lists the devices of an FFmpeg input format ("video4linux2"): names and descriptions.
    struct Device {
        std::string name, description;
    };
    static std::vector<Device> listDevices(const std::string& inputFormat);

  private:
    void run();
    bool decodeAll();
    void push(std::shared_ptr<VideoFrame> frame);
    // A picture of that size to fill, from the pool when one is free (worker only).
    std::shared_ptr<VideoFrame> recycled(int w, int h);

    Options options_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::shared_ptr<VideoFrame>> queue_;
    std::shared_ptr<VideoFrame> lastGiven_;
    bool eof_ = false;
    bool stop_ = false;
    double endTime_ = 0;
    int srcW_ = 0, srcH_ = 0;
    std::string error_;
    std::vector<std::shared_ptr<VideoFrame>> pool_;  // worker only
    std::thread worker_;
};

}  // namespace eng

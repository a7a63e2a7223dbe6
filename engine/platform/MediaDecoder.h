#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/MediaModule.h"

struct ZvMediaHeader;
struct ZvMediaPicture;

namespace eng {

/// One decoded picture in planar YUV 4:2:0, laid out in one block as SDL's IYUV format: the
/// luma plane (`pitch` bytes a row, `height` rows), then U and V (`chromaPitch()` bytes a row,
/// `(height + 1) / 2` rows each). A third of the memory of 32-bit RGB, and what phones' GPUs take
/// as it is; the software renderer's texture gets it converted when uploaded.
struct VideoFrame {
    /// How the colours were turned into YUV (what the converter back to RGB must use).
    enum class Matrix { Bt601, Bt709, FullRange };

    int width = 0, height = 0;
    /// Bytes from one luma row to the next: at least `width`, even, padded for the converter.
    int pitch = 0;
    double time = 0;  // seconds from the start of the clip (or of the feed)
    Matrix matrix = Matrix::Bt601;
    std::vector<uint8_t> pixels;

    int chromaPitch() const { return pitch / 2; }
    int chromaHeight() const { return (height + 1) / 2; }
    const uint8_t* luma() const { return pixels.data(); }
    const uint8_t* chromaU() const { return luma() + static_cast<size_t>(pitch) * height; }
    const uint8_t* chromaV() const {
        return chromaU() + static_cast<size_t>(chromaPitch()) * chromaHeight();
    }
    /// The colour at (x, y) as 0xAARRGGBB, for checks of what a clip shows.
    uint32_t argbAt(int x, int y) const;
};

/// Decodes a clip or a live source on a worker thread that runs a few frames ahead of the main
/// thread, through the media module (see MediaModule: FFmpeg, loaded by the first worker that
/// needs it). Files, V4L2 devices (input format "video4linux2") and FFmpeg's synthetic sources
/// all go through the same path.
///
/// The main thread asks for the frame due at a time; it never loads or calls the module and never
/// waits long for the worker: a picture that is not decoded yet is settled later, by whoever
/// needs it (see `frameAt`). A file that is missing or cannot be decoded, or a module that cannot
/// be loaded, ends the stream at once with `error()` set, never a hang.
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

    /// What `frameAt` found for a time.
    struct Due {
        /// The newest picture due by then that was not handed out before (null: none new).
        std::shared_ptr<VideoFrame> frame;
        /// True when that answer is final: the worker has decoded past that time (or the
        /// stream has ended). False when the worker is behind and a picture due by then may
        /// still come: ask again (with a longer wait) when it matters.
        bool settled = false;
    };

    /// How long a frame on the fixed clock waits for the picture due before it goes on without
    /// it (leaving it to be settled when drawn): enough for the worker to decode one picture, so
    /// that it never falls far behind.
    static constexpr std::chrono::milliseconds kPace{40};

    explicit MediaDecoder(Options options);
    ~MediaDecoder();
    MediaDecoder(const MediaDecoder&) = delete;
    MediaDecoder& operator=(const MediaDecoder&) = delete;

    /// The frame due at `time` (the newest whose time is not after it), if a new one is due since
    /// the last call, waiting at most `wait` for the worker to decode that far.
    Due frameAt(double time, std::chrono::milliseconds wait);
    /// Like `frameAt`, waiting as long as the worker makes progress: what the fixed clock of
    /// tests uses when the picture due is about to be seen, so that every machine shows the same.
    std::shared_ptr<VideoFrame> settledFrameAt(double time);
    /// The newest decoded frame of a live source.
    std::shared_ptr<VideoFrame> newest();
    /// True once the stream has ended and every frame up to `time` was handed out: the clip's
    /// end. With `settle`, waits until that is known for `time` (the fixed clock): at once while
    /// a later picture is decoded or the file says the clip lasts longer, else until the worker
    /// gets there; without, answers from what is decoded.
    bool endedAt(double time, bool settle);
    /// The size of the pictures it gives, as the source's header says; with `settle`, waits for
    /// the header to be read (not for a picture). 0 x 0 before that, or when it has none.
    void pictureSize(bool settle, int& width, int& height);
    /// Why the source could not be played (empty while all is well).
    std::string error() const;

  private:
    // The media module it needs.
    MediaModule::Kind kind() const;
    void run();
    bool decodeAll();
    void push(std::shared_ptr<VideoFrame> frame);
    // The module's calls on the worker: the header is read, a picture to fill, it is filled.
    void headerRead(const ZvMediaHeader& header);
    bool pictureToFill(int w, int h, ZvMediaPicture& out);
    bool filled(double time, int matrix);
    // Hands out what is due by `time`; with the lock held.
    void takeDue(double time, std::shared_ptr<VideoFrame>& found);
    // Whether a picture later than `time` is decoded; with the lock held.
    bool decodedPast(double time) const;
    // Waits (lock held) until `ready` or the worker stalls for too long (then the stream is
    // called broken and ends).
    template <class Ready>
    void waitFor(std::unique_lock<std::mutex>& lock, Ready ready);
    // A picture of that size to fill, from the pool when one is free (worker only).
    std::shared_ptr<VideoFrame> recycled(int w, int h);

    Options options_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::shared_ptr<VideoFrame>> queue_;
    std::shared_ptr<VideoFrame> held_;  // due, taken off the queue while waiting for the end
    long pushed_ = 0;                   // pictures decoded: the worker's progress
    bool headerRead_ = false;           // the file's header is read: its size and length are known
    bool eof_ = false;
    bool stop_ = false;
    double endTime_ = 0;
    double declaredEnd_ = 0;  // the length the file's header gives (0: none)
    int outW_ = 0, outH_ = 0;
    std::string error_;
    std::vector<std::shared_ptr<VideoFrame>> pool_;  // worker only
    std::shared_ptr<VideoFrame> filling_;            // worker only: the module fills it
    std::thread worker_;
};

}  // namespace eng

#include "engine/platform/MediaDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavdevice/avdevice.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <chrono>
#include <cstring>
#include <mutex>

#include "engine/platform/DebugLog.h"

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

std::string errorText(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

void registerDevices() {
    // Without this FFmpeg does not know the "video4linux2" input at all.
    static std::once_flag once;
    std::call_once(once, [] {
        avdevice_register_all();
        // The game writes one clear line of its own when a clip fails; FFmpeg's chatter is noise.
        av_log_set_level(AV_LOG_FATAL);
    });
}

// Owns what one opened source needs; freed in the right order whatever failed.
struct Source {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;
    ~Source() {
        av_frame_free(&frame);
        av_packet_free(&packet);
        sws_freeContext(scaler);
        avcodec_free_context(&codec);
        if (format) avformat_close_input(&format);
    }
};

// The picture size given for a source of w x h: scaled down to the target when larger; never
// up: the renderer stretches a small picture for free, while an upscaled copy would cost memory
// and worker time.
void outputSize(const MediaDecoder::Options& o, int& w, int& h) {
    if (o.outWidth > 0 && o.outHeight > 0 && (w > o.outWidth || h > o.outHeight)) {
        w = o.outWidth;
        h = o.outHeight;
    }
}

VideoFrame::Matrix matrixOf(const AVFrame& f) {
    if (f.color_range == AVCOL_RANGE_JPEG || f.format == AV_PIX_FMT_YUVJ420P)
        return VideoFrame::Matrix::FullRange;
    if (f.colorspace == AVCOL_SPC_BT709) return VideoFrame::Matrix::Bt709;
    // Unmarked clips (ours among them) were made with the converter's default, BT.601.
    return VideoFrame::Matrix::Bt601;
}

void copyPlane(const uint8_t* from, int fromPitch, uint8_t* to, int toPitch, int bytes, int rows) {
    for (int y = 0; y < rows; ++y)
        std::memcpy(to + static_cast<size_t>(y) * toPitch,
                    from + static_cast<size_t>(y) * fromPitch, static_cast<size_t>(bytes));
}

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

bool MediaDecoder::decodeAll() {
    registerDevices();
    Source s;
    const AVInputFormat* input = nullptr;
    if (!options_.inputFormat.empty()) {
        input = av_find_input_format(options_.inputFormat.c_str());
        if (!input) {
            std::lock_guard lock(mutex_);
            error_ = "no input format " + options_.inputFormat;
            return false;
        }
    }
    AVDictionary* dict = nullptr;
    if (options_.requestedWidth > 0 && options_.requestedHeight > 0)
        av_dict_set(&dict, "video_size",
                    (std::to_string(options_.requestedWidth) + "x" +
                     std::to_string(options_.requestedHeight))
                        .c_str(),
                    0);
    int r = avformat_open_input(&s.format, options_.url.c_str(), input, &dict);
    av_dict_free(&dict);
    if (r >= 0) {
        // What the file's header says is known at once, before any picture is decoded: the
        // main thread may go on with it while the first picture is still to come.
        std::lock_guard lock(mutex_);
        if (!options_.loop && !options_.live && s.format->duration != AV_NOPTS_VALUE &&
            s.format->duration > 0)
            declaredEnd_ = static_cast<double>(s.format->duration) / AV_TIME_BASE;
        for (unsigned i = 0; i < s.format->nb_streams; ++i) {
            const AVCodecParameters* p = s.format->streams[i]->codecpar;
            if (p->codec_type == AVMEDIA_TYPE_VIDEO && p->width > 0 && p->height > 0) {
                outW_ = p->width;
                outH_ = p->height;
                outputSize(options_, outW_, outH_);
                break;
            }
        }
        headerRead_ = true;
        changed_.notify_all();
    }
    auto noError = [this] {
        std::lock_guard lock(mutex_);
        return error_.empty();
    };
    auto failWith = [this](const std::string& why) {
        std::lock_guard lock(mutex_);
        error_ = why;
        return false;
    };
    if (r < 0) return failWith("cannot open (" + errorText(r) + ")");
    if ((r = avformat_find_stream_info(s.format, nullptr)) < 0)
        return failWith("no stream information (" + errorText(r) + ")");
    const AVCodec* codec = nullptr;
    s.stream = av_find_best_stream(s.format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (s.stream < 0 || !codec) return failWith("no video stream it can decode");
    AVStream* stream = s.format->streams[s.stream];
    s.codec = avcodec_alloc_context3(codec);
    if (!s.codec || avcodec_parameters_to_context(s.codec, stream->codecpar) < 0)
        return failWith("no decoder");
    // One decoding thread up to a full-HD picture (a 1080x1920 frame takes about 4 ms): FFmpeg's
    // frame threads would hold a picture per thread and hand back the first one only after as
    // many packets, each waiting on the others' rows; on a busy machine that made the first
    // picture of a clip take seconds. Larger sources get a second thread.
    s.codec->thread_count = s.codec->width * s.codec->height > 1920 * 1088 ? 2 : 1;
    if ((r = avcodec_open2(s.codec, codec, nullptr)) < 0)
        return failWith("decoder refused the stream (" + errorText(r) + ")");
    s.packet = av_packet_alloc();
    s.frame = av_frame_alloc();
    const double timeBase = av_q2d(stream->time_base);
    const AVRational rate = stream->avg_frame_rate;
    const double frameLength = rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : 1.0 / 30;
    int64_t firstPts = AV_NOPTS_VALUE;
    double offset = 0, lastTime = -1;
    long decoded = 0;

    auto receive = [&]() -> bool {
        while (avcodec_receive_frame(s.codec, s.frame) == 0) {
            int w = s.frame->width, h = s.frame->height;
            outputSize(options_, w, h);
            auto out = recycled(w, h);
            out->matrix = matrixOf(*s.frame);
            uint8_t* planes[4] = {
                out->pixels.data(), out->pixels.data() + out->pitch * h,
                out->pixels.data() + out->pitch * h + out->chromaPitch() * out->chromaHeight(),
                nullptr};
            int pitches[4] = {out->pitch, out->chromaPitch(), out->chromaPitch(), 0};
            const auto format = static_cast<AVPixelFormat>(s.frame->format);
            if ((format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P) &&
                w == s.frame->width && h == s.frame->height) {
                // Most clips are 4:2:0 at the size shown: the planes are copied as they are.
                copyPlane(s.frame->data[0], s.frame->linesize[0], planes[0], pitches[0], w, h);
                for (int p = 1; p < 3; ++p)
                    copyPlane(s.frame->data[p], s.frame->linesize[p], planes[p], pitches[p],
                              (w + 1) / 2, out->chromaHeight());
            } else {
                s.scaler = sws_getCachedContext(s.scaler, s.frame->width, s.frame->height, format,
                                                w, h, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr,
                                                nullptr, nullptr);
                if (!s.scaler) return failWith("cannot convert its pixels");
                sws_scale(s.scaler, s.frame->data, s.frame->linesize, 0, s.frame->height, planes,
                          pitches);
                // The converter writes studio-range BT.601 whatever the source was.
                out->matrix = VideoFrame::Matrix::Bt601;
            }
            int64_t pts = s.frame->best_effort_timestamp;
            double t = 0;
            if (pts == AV_NOPTS_VALUE) {
                t = offset + decoded * frameLength;
            } else {
                if (firstPts == AV_NOPTS_VALUE) firstPts = pts;
                t = offset + static_cast<double>(pts - firstPts) * timeBase;
            }
            // A stream whose times run backwards (a broken file) still plays forwards.
            if (t <= lastTime) t = lastTime + frameLength;
            lastTime = t;
            out->time = t;
            ++decoded;
            av_frame_unref(s.frame);
            push(std::move(out));
            std::lock_guard lock(mutex_);
            if (stop_) return false;
        }
        return true;
    };

    while (true) {
        {
            std::lock_guard lock(mutex_);
            if (stop_) return true;
        }
        r = av_read_frame(s.format, s.packet);
        if (r < 0) {
            // The end (or a read error): drain what the decoder still holds.
            avcodec_send_packet(s.codec, nullptr);
            if (!receive()) return noError();
            if (options_.loop && decoded > 0 &&
                av_seek_frame(s.format, s.stream, 0, AVSEEK_FLAG_BACKWARD) >= 0) {
                avcodec_flush_buffers(s.codec);
                offset = lastTime + frameLength;
                firstPts = AV_NOPTS_VALUE;
                continue;
            }
            if (decoded == 0) return failWith("no picture in it (" + errorText(r) + ")");
            break;
        }
        if (s.packet->stream_index == s.stream) {
            const int sent = avcodec_send_packet(s.codec, s.packet);
            av_packet_unref(s.packet);
            // A damaged packet is skipped; the next key frame goes on.
            if (sent < 0 && sent != AVERROR(EAGAIN)) continue;
            if (!receive()) return noError();
        } else {
            av_packet_unref(s.packet);
        }
    }
    std::lock_guard lock(mutex_);
    endTime_ = lastTime + frameLength;
    return true;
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

std::vector<MediaDecoder::Device> MediaDecoder::listDevices(const std::string& inputFormat) {
    registerDevices();
    std::vector<Device> out;
    const AVInputFormat* input = av_find_input_format(inputFormat.c_str());
    if (!input) return out;
    AVDeviceInfoList* list = nullptr;
    // The return code says little (0 with no camera at all): the count is what matters.
    avdevice_list_input_sources(input, nullptr, nullptr, &list);
    if (!list) return out;
    for (int i = 0; i < list->nb_devices; ++i) {
        const AVDeviceInfo* d = list->devices[i];
        bool video = d->nb_media_types == 0;
        for (int m = 0; m < d->nb_media_types; ++m)
            if (d->media_types[m] == AVMEDIA_TYPE_VIDEO) video = true;
        if (video)
            out.push_back({d->device_name ? d->device_name : "",
                           d->device_description ? d->device_description : ""});
    }
    avdevice_free_list_devices(&list);
    return out;
}

}  // namespace eng

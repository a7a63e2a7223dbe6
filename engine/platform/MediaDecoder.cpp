#include "engine/platform/MediaDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavdevice/avdevice.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <chrono>
#include <mutex>

#include "engine/platform/DebugLog.h"

namespace eng {

namespace {

// Frames decoded ahead of the main thread: enough to ride out a slow frame, little memory.
constexpr size_t kAhead = 3;
// Pictures kept for reuse: those queued, the one shown, one being filled, and a spare.
constexpr size_t kPool = kAhead + 3;
// The fixed clock waits for the worker at most this long before calling the clip broken.
constexpr auto kStallLimit = std::chrono::seconds(5);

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

}  // namespace

std::shared_ptr<VideoFrame> MediaDecoder::recycled(int w, int h) {
    // A picture nobody holds any more (only this pool does) is filled again: no allocation, no
    // clearing and no fresh pages for every frame of a clip.
    for (auto& f : pool_)
        if (f.use_count() == 1 && f->width == w && f->height == h) return f;
    auto out = std::make_shared<VideoFrame>();
    out->width = w;
    out->height = h;
    // The converter's vector code writes whole blocks: rows of a multiple of 64 bytes, and room
    // past the last one, or it scribbles over the heap.
    out->pitch = (w + 15) / 16 * 16;
    out->pixels.resize(static_cast<size_t>(out->pitch) * (h + 1) + 64);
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
    // FFmpeg's own threads, on this worker: a large clip decodes several times faster.
    s.codec->thread_count = 4;
    if ((r = avcodec_open2(s.codec, codec, nullptr)) < 0)
        return failWith("decoder refused the stream (" + errorText(r) + ")");
    {
        std::lock_guard lock(mutex_);
        srcW_ = s.codec->width;
        srcH_ = s.codec->height;
    }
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
            // Scaled down to the target when larger; never up: the renderer stretches a small
            // picture for free, while an upscaled copy would cost memory and worker time.
            int w = s.frame->width, h = s.frame->height;
            if (options_.outWidth > 0 && options_.outHeight > 0 &&
                (w > options_.outWidth || h > options_.outHeight)) {
                w = options_.outWidth;
                h = options_.outHeight;
            }
            s.scaler =
                sws_getCachedContext(s.scaler, s.frame->width, s.frame->height,
                                     static_cast<AVPixelFormat>(s.frame->format), w, h,
                                     AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
            if (!s.scaler) return failWith("cannot convert its pixels");
            auto out = recycled(w, h);
            uint8_t* dst[4] = {reinterpret_cast<uint8_t*>(out->pixels.data()), nullptr, nullptr,
                               nullptr};
            int dstStride[4] = {out->pitch * 4, 0, 0, 0};
            sws_scale(s.scaler, s.frame->data, s.frame->linesize, 0, s.frame->height, dst,
                      dstStride);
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
    changed_.notify_all();
}

std::shared_ptr<VideoFrame> MediaDecoder::frameAt(double time, bool wait) {
    std::unique_lock lock(mutex_);
    std::shared_ptr<VideoFrame> found;
    constexpr double kTolerance = 1e-6;
    while (true) {
        while (!queue_.empty() && queue_.front()->time <= time + kTolerance) {
            found = std::move(queue_.front());
            queue_.pop_front();
            changed_.notify_all();
        }
        if (!queue_.empty() || eof_ || !wait) break;
        if (!changed_.wait_for(lock, kStallLimit, [this] { return eof_ || !queue_.empty(); })) {
            error_ = "decoding stalled";
            DebugLog::error("Video " + options_.url + ": " + error_);
            eof_ = true;
            stop_ = true;
            changed_.notify_all();
            break;
        }
    }
    if (found) lastGiven_ = found;
    return found;
}

std::shared_ptr<VideoFrame> MediaDecoder::newest() {
    std::lock_guard lock(mutex_);
    if (queue_.empty()) return nullptr;
    auto f = std::move(queue_.back());
    queue_.clear();
    lastGiven_ = f;
    return f;
}

bool MediaDecoder::endedAt(double time) {
    std::lock_guard lock(mutex_);
    return eof_ && queue_.empty() && time + 1e-6 >= endTime_;
}

int MediaDecoder::sourceWidth() const {
    std::lock_guard lock(mutex_);
    return srcW_;
}

int MediaDecoder::sourceHeight() const {
    std::lock_guard lock(mutex_);
    return srcH_;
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

// The engine's media modules: clips and files standing in for a camera, and (built again with
// ZV_MEDIA_DEVICES) V4L2 cameras and FFmpeg's other device inputs through libavdevice, decoded
// with FFmpeg into the engine's YUV pictures. Each is a library of its own, loaded only when the
// first clip or camera needs it (FFmpeg and its dependencies are a third of the game's memory at
// start otherwise; libavdevice's alone are 16 MB more, which only a real camera needs); the
// engine's MediaDecoder runs them on its worker thread.

#if !defined(ZV_MEDIA_DEVICES)
#define ZV_MEDIA_DEVICES 0
#endif

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
#if ZV_MEDIA_DEVICES
#include <libavdevice/avdevice.h>
#endif
}

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

#include "engine/platform/MediaModuleApi.h"

namespace {

std::string errorText(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

void setUp() {
    static std::once_flag once;
    std::call_once(once, [] {
#if ZV_MEDIA_DEVICES
        // Without this FFmpeg does not know the "video4linux2" input at all.
        avdevice_register_all();
#endif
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
void outputSize(const ZvMediaOpen& o, int& w, int& h) {
    if (o.outWidth > 0 && o.outHeight > 0 && (w > o.outWidth || h > o.outHeight)) {
        w = o.outWidth;
        h = o.outHeight;
    }
}

int matrixOf(const AVFrame& f) {
    if (f.color_range == AVCOL_RANGE_JPEG || f.format == AV_PIX_FMT_YUVJ420P)
        return ZV_MEDIA_FULL_RANGE;
    if (f.colorspace == AVCOL_SPC_BT709) return ZV_MEDIA_BT709;
    // Unmarked clips (ours among them) were made with the converter's default, BT.601.
    return ZV_MEDIA_BT601;
}

void copyPlane(const uint8_t* from, int fromPitch, uint8_t* to, int toPitch, int bytes, int rows) {
    for (int y = 0; y < rows; ++y)
        std::memcpy(to + static_cast<size_t>(y) * toPitch,
                    from + static_cast<size_t>(y) * fromPitch, static_cast<size_t>(bytes));
}

// One decoding of a source, from opening to its end.
class Decoding {
  public:
    Decoding(const ZvMediaOpen& open, const ZvMediaSink& sink) : open_(open), sink_(sink) {}

    int run();
    const std::string& error() const { return error_; }
    /// The clip's length by its pictures (once ended): the last one's time plus a frame.
    double length() const { return length_; }

  private:
    int fail(std::string why) {
        error_ = std::move(why);
        return ZV_MEDIA_FAILED;
    }
    bool stopping() const { return sink_.stopping(sink_.user) != 0; }
    // Hands every picture the decoder has ready to the sink; false when it must stop (or
    // failed: then error_ is set).
    bool receive();

    const ZvMediaOpen& open_;
    const ZvMediaSink& sink_;
    std::string error_;
    Source s_;
    double timeBase_ = 0, frameLength_ = 1.0 / 30;
    int64_t firstPts_ = AV_NOPTS_VALUE;
    double offset_ = 0, lastTime_ = -1;
    long decoded_ = 0;
    double length_ = 0;
};

int Decoding::run() {
    setUp();
    const AVInputFormat* input = nullptr;
    if (open_.inputFormat && *open_.inputFormat) {
        input = av_find_input_format(open_.inputFormat);
        if (!input) return fail(std::string("no input format ") + open_.inputFormat);
    }
    AVDictionary* dict = nullptr;
    if (open_.requestedWidth > 0 && open_.requestedHeight > 0)
        av_dict_set(
            &dict, "video_size",
            (std::to_string(open_.requestedWidth) + "x" + std::to_string(open_.requestedHeight))
                .c_str(),
            0);
    int r = avformat_open_input(&s_.format, open_.url ? open_.url : "", input, &dict);
    av_dict_free(&dict);
    if (r < 0) return fail("cannot open (" + errorText(r) + ")");
    {
        // What the file's header says is known at once, before any picture is decoded: the
        // main thread may go on with it while the first picture is still to come.
        ZvMediaHeader header{};
        if (s_.format->duration != AV_NOPTS_VALUE && s_.format->duration > 0)
            header.declaredLength = static_cast<double>(s_.format->duration) / AV_TIME_BASE;
        for (unsigned i = 0; i < s_.format->nb_streams; ++i) {
            const AVCodecParameters* p = s_.format->streams[i]->codecpar;
            if (p->codec_type == AVMEDIA_TYPE_VIDEO && p->width > 0 && p->height > 0) {
                header.width = p->width;
                header.height = p->height;
                outputSize(open_, header.width, header.height);
                break;
            }
        }
        sink_.header(sink_.user, &header);
    }
    if ((r = avformat_find_stream_info(s_.format, nullptr)) < 0)
        return fail("no stream information (" + errorText(r) + ")");
    const AVCodec* codec = nullptr;
    s_.stream = av_find_best_stream(s_.format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (s_.stream < 0 || !codec) return fail("no video stream it can decode");
    AVStream* stream = s_.format->streams[s_.stream];
    s_.codec = avcodec_alloc_context3(codec);
    if (!s_.codec || avcodec_parameters_to_context(s_.codec, stream->codecpar) < 0)
        return fail("no decoder");
    // One decoding thread up to a full-HD picture (a 1080x1920 frame takes about 4 ms): FFmpeg's
    // frame threads would hold a picture per thread and hand back the first one only after as
    // many packets, each waiting on the others' rows; on a busy machine that made the first
    // picture of a clip take seconds. Larger sources get a second thread.
    s_.codec->thread_count = s_.codec->width * s_.codec->height > 1920 * 1088 ? 2 : 1;
    if ((r = avcodec_open2(s_.codec, codec, nullptr)) < 0)
        return fail("decoder refused the stream (" + errorText(r) + ")");
    s_.packet = av_packet_alloc();
    s_.frame = av_frame_alloc();
    if (!s_.packet || !s_.frame) return fail("out of memory");
    timeBase_ = av_q2d(stream->time_base);
    const AVRational rate = stream->avg_frame_rate;
    if (rate.num > 0 && rate.den > 0) frameLength_ = av_q2d(av_inv_q(rate));

    while (true) {
        if (stopping()) return ZV_MEDIA_STOPPED;
        r = av_read_frame(s_.format, s_.packet);
        if (r < 0) {
            // The end (or a read error): drain what the decoder still holds.
            avcodec_send_packet(s_.codec, nullptr);
            if (!receive()) return error_.empty() ? ZV_MEDIA_STOPPED : ZV_MEDIA_FAILED;
            if (open_.loop && decoded_ > 0 &&
                av_seek_frame(s_.format, s_.stream, 0, AVSEEK_FLAG_BACKWARD) >= 0) {
                avcodec_flush_buffers(s_.codec);
                offset_ = lastTime_ + frameLength_;
                firstPts_ = AV_NOPTS_VALUE;
                continue;
            }
            if (decoded_ == 0) return fail("no picture in it (" + errorText(r) + ")");
            length_ = lastTime_ + frameLength_;
            return ZV_MEDIA_ENDED;
        }
        if (s_.packet->stream_index == s_.stream) {
            const int sent = avcodec_send_packet(s_.codec, s_.packet);
            av_packet_unref(s_.packet);
            // A damaged packet is skipped; the next key frame goes on.
            if (sent < 0 && sent != AVERROR(EAGAIN)) continue;
            if (!receive()) return error_.empty() ? ZV_MEDIA_STOPPED : ZV_MEDIA_FAILED;
        } else {
            av_packet_unref(s_.packet);
        }
    }
}

bool Decoding::receive() {
    while (avcodec_receive_frame(s_.codec, s_.frame) == 0) {
        int w = s_.frame->width, h = s_.frame->height;
        outputSize(open_, w, h);
        ZvMediaPicture out{};
        if (!sink_.picture(sink_.user, w, h, &out)) return false;
        int matrix = matrixOf(*s_.frame);
        const auto format = static_cast<AVPixelFormat>(s_.frame->format);
        if ((format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P) &&
            w == s_.frame->width && h == s_.frame->height) {
            // Most clips are 4:2:0 at the size shown: the planes are copied as they are.
            copyPlane(s_.frame->data[0], s_.frame->linesize[0], out.planes[0], out.pitches[0], w,
                      h);
            for (int p = 1; p < 3; ++p)
                copyPlane(s_.frame->data[p], s_.frame->linesize[p], out.planes[p], out.pitches[p],
                          (w + 1) / 2, (h + 1) / 2);
        } else {
            s_.scaler =
                sws_getCachedContext(s_.scaler, s_.frame->width, s_.frame->height, format, w, h,
                                     AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
            if (!s_.scaler) {
                error_ = "cannot convert its pixels";
                return false;
            }
            uint8_t* planes[4] = {out.planes[0], out.planes[1], out.planes[2], nullptr};
            int pitches[4] = {out.pitches[0], out.pitches[1], out.pitches[2], 0};
            sws_scale(s_.scaler, s_.frame->data, s_.frame->linesize, 0, s_.frame->height, planes,
                      pitches);
            // The converter writes studio-range BT.601 whatever the source was.
            matrix = ZV_MEDIA_BT601;
        }
        const int64_t pts = s_.frame->best_effort_timestamp;
        double t = 0;
        if (pts == AV_NOPTS_VALUE) {
            t = offset_ + decoded_ * frameLength_;
        } else {
            if (firstPts_ == AV_NOPTS_VALUE) firstPts_ = pts;
            t = offset_ + static_cast<double>(pts - firstPts_) * timeBase_;
        }
        // A stream whose times run backwards (a broken file) still plays forwards.
        if (t <= lastTime_) t = lastTime_ + frameLength_;
        lastTime_ = t;
        ++decoded_;
        av_frame_unref(s_.frame);
        if (!sink_.filled(sink_.user, t, matrix)) return false;
    }
    return true;
}

int decode(const ZvMediaOpen* open, const ZvMediaSink* sink, ZvMediaOutcome* outcome) {
    std::string why;
    int result = ZV_MEDIA_FAILED;
    double length = 0;
    // Nothing may unwind into the engine's side of the call.
    try {
        Decoding d(*open, *sink);
        result = d.run();
        why = d.error();
        length = d.length();
    } catch (...) {
        why = "out of memory while decoding";
        result = ZV_MEDIA_FAILED;
    }
    outcome->length = length;
    std::snprintf(outcome->error, sizeof outcome->error, "%s", why.c_str());
    return result;
}

std::string describe() {
    const unsigned v = avcodec_version();
    return "FFmpeg " + std::string(av_version_info()) + " (libavcodec " + std::to_string(v >> 16) +
           "." + std::to_string((v >> 8) & 0xff) + (ZV_MEDIA_DEVICES ? ", with devices)" : ")");
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const ZvMediaModule* zv_media_module(
    uint32_t abi) {
    if (abi != ZV_MEDIA_ABI) return nullptr;
    static const std::string description = describe();
    static const ZvMediaModule table = {ZV_MEDIA_ABI, sizeof(ZvMediaModule), description.c_str(),
                                        &decode};
    return &table;
}

#include "engine/platform/VideoPlayer.h"

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/platform/Assets.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/MediaDecoder.h"
#include "engine/platform/RenderTexture.h"

namespace eng {

namespace {
double now() {
    Engine* e = Engine::current();
    return e ? e->time().time() : 0;
}
bool fixedClock() {
    Engine* e = Engine::current();
    return !e || e->time().deterministic();
}
}  // namespace

// A copied player keeps its settings, not the playing state.
VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : BehaviourOf<VideoPlayer>(other), clip(other.clip), target_(other.target_) {}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::setTargetTexture(std::shared_ptr<RenderTexture> target) {
    if (target_ && decoder_) target_->settle();
    target_ = std::move(target);
}

void VideoPlayer::dropDecoder() {
    if (target_ && decoder_) {
        target_->settle();
        target_->setPending(nullptr, 0);
    }
    decoder_.reset();
}

void VideoPlayer::Play() {
    dropDecoder();
    if (!target_) target_ = std::make_shared<RenderTexture>(0, 0);
    playing_ = true;
    start_ = now();
    MediaDecoder::Options o;
    if (!Assets::isSafeName(clip)) {
        DebugLog::error("Video '" + clip + "': not a content name; nothing to play");
        o.url = "";
    } else {
        o.url = Assets::path(clip);
    }
    o.outWidth = target_->width();
    o.outHeight = target_->height();
    decoder_ = std::make_shared<MediaDecoder>(o);
}

void VideoPlayer::Stop() {
    playing_ = false;
    dropDecoder();
}

double VideoPlayer::clipTime() const {
    return playing_ ? now() - start_ : 0;
}

VideoPlayer::ListenerId VideoPlayer::addEndListener(EndListener listener) {
    listeners_.push_back({++lastId_, std::move(listener)});
    return lastId_;
}

void VideoPlayer::removeEndListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void VideoPlayer::Update() {
    if (!playing_ || !decoder_) return;
    const double t = now() - start_;
    if (!fixedClock()) {
        // On a real clock the game never waits: it shows what is ready.
        if (auto due = decoder_->frameAt(t, std::chrono::milliseconds(0)); due.frame && target_)
            target_->setFrame(std::move(due.frame));
        if (decoder_->endedAt(t, false)) finish();
        return;
    }
    // On the fixed clock every machine must show the same picture at the same game time, yet a
    // frame must not wait for a worker that is slow to start (a busy machine took seconds for a
    // clip's first picture). So the frame waits briefly for the picture due; if it is not there
    // the texture is told where it will come from and takes it only when something draws it
    // (offscreen scripts draw for screenshots only). The end is settled here: at once while the
    // file's header promises more, else when the worker gets there, which it has had the whole
    // clip to do. Holding the clip's clock until its first picture would not block either, but
    // then what a script sees would depend on the machine's speed.
    auto due = decoder_->frameAt(t, MediaDecoder::kPace);
    if (target_) {
        if (due.frame) target_->setFrame(std::move(due.frame));
        target_->setPending(due.settled ? nullptr : decoder_, t);
    }
    if (decoder_->endedAt(t, true)) finish();
}

void VideoPlayer::finish() {
    playing_ = false;
    dropDecoder();
    // A listener may remove itself or add another: call those present at the end.
    auto snapshot = listeners_;
    for (auto& l : snapshot)
        if (l.call) l.call(*this);
}

void VideoPlayer::OnDisable() {
    // Nobody sees a hidden clip: it stops, and its decoder (its pictures, its thread, the codec's
    // own buffers) goes now instead of when the game ends. A screen shown again plays it anew.
    // The texture keeps the picture it has; none is waited for on the way out.
    if (!playing_) return;
    playing_ = false;
    if (target_) target_->setPending(nullptr, 0);
    decoder_.reset();
}

void VideoPlayer::OnDestroy() {
    if (target_) target_->setPending(nullptr, 0);
    decoder_.reset();
}

}  // namespace eng

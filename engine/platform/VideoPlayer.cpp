#include "engine/platform/VideoPlayer.h"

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
    target_ = std::move(target);
}

void VideoPlayer::Play() {
    decoder_.reset();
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
    decoder_ = std::make_unique<MediaDecoder>(o);
}

void VideoPlayer::Stop() {
    playing_ = false;
    decoder_.reset();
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
    // On the fixed clock the picture due now is waited for (the worker is ahead in practice);
    // on a real clock the game never waits and shows what is ready.
    if (auto frame = decoder_->frameAt(t, fixedClock()); frame && target_)
        target_->setFrame(std::move(frame));
    if (decoder_->endedAt(t)) finish();
}

void VideoPlayer::finish() {
    playing_ = false;
    decoder_.reset();
    // A listener may remove itself or add another: call those present at the end.
    auto snapshot = listeners_;
    for (auto& l : snapshot)
        if (l.call) l.call(*this);
}

void VideoPlayer::OnDestroy() {
    decoder_.reset();
}

}  // namespace eng

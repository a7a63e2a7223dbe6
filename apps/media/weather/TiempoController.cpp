/*
 * Plays a clip when the weather app opens without internet, then raises an alert whose action
 * calls BackButton. AppEnable and OpenVideo both start VideoCorotine, which prepares texture,
 * listener and clip; the end of the clip leads to VideoFinished.
 */
#include "apps/media/weather/TiempoController.h"

#include "apps/media/weather/TiempoTextos.h"
#include "engine/core/Object.h"
#include "engine/platform/RenderTexture.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/ui/RawImage.h"
#include "shell/MobileController.h"

namespace zv {

void TiempoController::AppEnable() {
    auto* mc = MobileController::controller;
    if (mc && mc->Internet()) return;
    if (video) {
        video->setActive(true);
        if (semana) semana->setActive(false);
    }
    startSequence(VideoCorotine(0));
}

void TiempoController::OpenVideo(int position) {
    startSequence(VideoCorotine(position));
}

std::shared_ptr<eng::RenderTexture> TiempoController::CreateRenderTexture() {
    return std::make_shared<eng::RenderTexture>(kAncho, kAlto);
}

eng::Sequence TiempoController::VideoCorotine(int position) {
    // The texture of the last opening goes with its last owner, replaced here.
    auto textura = CreateRenderTexture();
    if (raw) raw->setSource(textura);
    if (videoPlayer) videoPlayer->setTargetTexture(textura);
    co_await eng::NextFrame{};
    if (!videoPlayer) co_return;
    // Drops the listener of an earlier opening whose clip never ended; with two of them the alert
    // would come up twice.
    videoPlayer->removeEndListener(listener_);
    listener_ = videoPlayer->addEndListener([this](eng::VideoPlayer& _p) { VideoFinished(_p); });
    // A position outside the list leaves the player's clip unchanged, and Play still runs.
    if (position >= 0 && position < static_cast<int>(clips.size()))
        videoPlayer->setClip(clips[position]);
    videoPlayer->Play();
}

void TiempoController::VideoFinished(eng::VideoPlayer& _player) {
    // The listener serves one ending; VideoCorotine adds a new one for each playback.
    _player.removeEndListener(listener_);
    listener_ = 0;
    if (auto* mc = MobileController::controller)
        mc->AlertView(TiempoTextos::ERROR_TITULO[lang], TiempoTextos::ERROR_BODY[lang],
                      [this, vivo = object().ref()] {
                          if (vivo) BackButton();
                      });
}

}  // namespace zv

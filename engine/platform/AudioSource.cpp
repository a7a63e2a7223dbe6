/*
 * Plays one main voice and any number of overlapping one-shots, each a mixer channel paired with
 * the token Audio::start() gave for it. Channels are shared between sources, so one is touched
 * only after owns() confirms the token; otherwise a late call could halt another source's sound.
 * play(), pause(), resume() and stop() are logged before any test, and silentPlaying_ stands in
 * for the main voice when there is no device.
 */
#include "engine/platform/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/platform/Audio.h"

namespace eng {

AudioSource::~AudioSource() {
    halt(main_);
    for (Voice& voice : oneShots_)
        halt(voice);
}

AudioSource::AudioSource(AudioSource&& other) noexcept
    : clip_(std::move(other.clip_)),
      volume_(other.volume_),
      loop_(other.loop_),
      paused_(other.paused_),
      silentPlaying_(other.silentPlaying_),
      main_(std::exchange(other.main_, Voice{})),
      oneShots_(std::move(other.oneShots_)) {
    other.oneShots_.clear();
    other.paused_ = other.silentPlaying_ = false;
}

AudioSource& AudioSource::operator=(AudioSource&& other) noexcept {
    if (this != &other) {
        // Current voices stop before being overwritten: without their channel and token, a looping
        // sound could no longer be stopped from here.
        halt(main_);
        for (Voice& voice : oneShots_)
            halt(voice);
        clip_ = std::move(other.clip_);
        volume_ = other.volume_;
        loop_ = other.loop_;
        paused_ = std::exchange(other.paused_, false);
        silentPlaying_ = std::exchange(other.silentPlaying_, false);
        main_ = std::exchange(other.main_, Voice{});
        oneShots_ = std::move(other.oneShots_);
        other.oneShots_.clear();
    }
    return *this;
}

bool AudioSource::owns(const Voice& voice) const {
    return Audio::owns(voice.channel, voice.token);
}

void AudioSource::halt(Voice& voice) {
    if (owns(voice)) Mix_HaltChannel(voice.channel);
    voice = Voice{};
}

void AudioSource::forgetFinishedOneShots() {
    // Mix_Playing also counts paused channels, so paused one-shots stay listed for resume().
    std::erase_if(oneShots_, [this](const Voice& voice) {
        return !owns(voice) || !Mix_Playing(voice.channel);
    });
}

const std::string& AudioSource::clipName() const {
    static const std::string none;
    return clip_ ? clip_->name() : none;
}

void AudioSource::setVolume(float volume) {
    // NaN is tested apart because std::clamp would hand it back unchanged. A volume of 1.5 becomes
    // 1.0.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    int mixer = Audio::mixerVolume(volume_);
    if (owns(main_)) Mix_Volume(main_.channel, mixer);
    for (const Voice& voice : oneShots_)
        if (owns(voice)) Mix_Volume(voice.channel, mixer);
}

void AudioSource::play() {
    Audio::record(Audio::Call::Play, clipName());
    halt(main_);
    paused_ = false;
    silentPlaying_ = false;
    if (!clip_) return;
    // This comes before the device test because chunk() may open the device on first use.
    Mix_Chunk* chunk = clip_->chunk();
    if (!Audio::deviceOpen()) {
        silentPlaying_ = true;
        return;
    }
    main_.channel = Audio::start(chunk, loop_, volume_, main_.token, clipName());
    // Kept with the voice because destroying a clip frees its samples, which halts a channel still
    // playing them.
    if (main_.channel >= 0) main_.clip = clip_;
}

void AudioSource::pause() {
    Audio::record(Audio::Call::Pause, clipName());
    forgetFinishedOneShots();
    // With nothing to pause, paused_ stays false, so a later one-shot is not started paused.
    if (!isPlaying() && oneShots_.empty()) return;
    if (owns(main_)) Mix_Pause(main_.channel);
    for (const Voice& voice : oneShots_)
        if (owns(voice)) Mix_Pause(voice.channel);
    paused_ = true;
}

void AudioSource::resume() {
    Audio::record(Audio::Call::Resume, clipName());
    if (!paused_) return;
    if (owns(main_)) Mix_Resume(main_.channel);
    for (const Voice& voice : oneShots_)
        if (owns(voice)) Mix_Resume(voice.channel);
    paused_ = false;
}

void AudioSource::stop() {
    Audio::record(Audio::Call::Stop, clipName());
    halt(main_);
    for (Voice& voice : oneShots_)
        halt(voice);
    oneShots_.clear();
    paused_ = false;
    silentPlaying_ = false;
}

bool AudioSource::isPlaying() const {
    // Tested first, since the mixer still reports a paused channel as playing.
    if (paused_) return false;
    if (!Audio::deviceOpen()) return silentPlaying_;
    return owns(main_) && Mix_Playing(main_.channel) != 0;
}

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return;
    Audio::record(Audio::Call::OneShot, clip->name());
    forgetFinishedOneShots();
    Voice voice;
    voice.channel = Audio::start(clip->chunk(), false, volume_, voice.token, clip->name());
    // With no device, no usable samples or no free channel, the voice is dropped, but the call
    // stays in the log.
    if (voice.channel < 0) return;
    voice.clip = clip;
    // A one-shot started while the source is paused would otherwise play through the pause.
    if (paused_) Mix_Pause(voice.channel);
    oneShots_.push_back(std::move(voice));
}

}  // namespace eng

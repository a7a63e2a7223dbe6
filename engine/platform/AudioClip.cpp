#include "engine/platform/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "engine/platform/Assets.h"
#include "engine/platform/Audio.h"
#include "engine/platform/DebugLog.h"

namespace eng {

namespace {

// Live clips by name; entries of clips nobody holds any more are swept on the next load.
std::map<std::string, std::weak_ptr<AudioClip>>& liveClips() {
    static std::map<std::string, std::weak_ptr<AudioClip>> clips;
    return clips;
}

// A sound of more than about a second and a half (stereo, 16 bits at 44.1 kHz) is long: its
// samples are not kept once it is silent. Effects are shorter and stay decoded.
constexpr Uint32 kLongSoundBytes = 256 * 1024;
// Kept that long after it was last heard: a song stopped and played again soon is not decoded
// twice.
constexpr double kKeepSilentSeconds = 5;

bool heardNow(const Mix_Chunk* chunk) {
    // A paused channel still counts as playing: it resumes where it was.
    const int channels = Mix_AllocateChannels(-1);
    for (int c = 0; c < channels; ++c)
        if (Mix_Playing(c) && Mix_GetChunk(c) == chunk) return true;
    return false;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::load(const std::string& name) {
    auto& clips = liveClips();
    if (auto it = clips.find(name); it != clips.end()) {
        if (auto clip = it->second.lock()) return clip;
    }
    std::erase_if(clips, [](const auto& entry) { return entry.second.expired(); });
    if (!Assets::exists(name)) {
        DebugLog::errorf("Audio: missing sound '%s' (looked for %s)", name.c_str(),
                         Assets::path(name).c_str());
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(name);
    clips[name] = clip;
    return clip;
}

AudioClip::AudioClip(std::string name) : name_(std::move(name)) {}

AudioClip::~AudioClip() {
    release();
}

void AudioClip::release() {
    if (chunk_) {
        // Mix_FreeChunk halts any channel still playing these samples before freeing them.
        Mix_FreeChunk(chunk_);
        chunk_ = nullptr;
    }
}

Mix_Chunk* AudioClip::chunk() {
    if (chunk_ || failed_ || !Audio::init()) return chunk_;
    auto bytes = Assets::readAll(name_);
    if (!bytes) {
        failed_ = true;
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    chunk_ = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk_) {
        failed_ = true;
        DebugLog::errorf("Audio: sound '%s' cannot be decoded (%s); it stays silent", name_.c_str(),
                         Mix_GetError());
    }
    return chunk_;
}

void AudioClip::releaseDecoded() {
    for (auto& [name, weak] : liveClips()) {
        if (auto clip = weak.lock()) {
            clip->release();
            clip->failed_ = false;
        }
    }
}

void AudioClip::releaseLongSilent(double now) {
    if (!Audio::deviceOpen()) return;
    for (auto& [name, weak] : liveClips()) {
        auto clip = weak.lock();
        if (!clip || !clip->chunk_ || clip->chunk_->alen < kLongSoundBytes) continue;
        if (clip->heardAt_ < 0 || heardNow(clip->chunk_)) {
            clip->heardAt_ = now;
        } else if (now - clip->heardAt_ >= kKeepSilentSeconds) {
            clip->release();
            clip->heardAt_ = -1;
        }
    }
}

size_t AudioClip::decodedBytes() {
    size_t bytes = 0;
    for (auto& [name, weak] : liveClips())
        if (auto clip = weak.lock(); clip && clip->chunk_) bytes += clip->chunk_->alen;
    return bytes;
}

}  // namespace eng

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

size_t AudioClip::decodedBytes() {
    size_t bytes = 0;
    for (auto& [name, weak] : liveClips())
        if (auto clip = weak.lock(); clip && clip->chunk_) bytes += clip->chunk_->alen;
    return bytes;
}

}  // namespace eng

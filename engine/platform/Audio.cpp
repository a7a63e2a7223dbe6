#include "engine/platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#if defined(__linux__) && !defined(__ANDROID__)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "engine/platform/AudioClip.h"
#include "engine/platform/DebugLog.h"

namespace eng {

namespace {

constexpr int kInitialChannels = 16;
constexpr int kMaxChannels = 128;
constexpr size_t kLogLimit = 4096;

struct AudioState {
    bool tried = false;
    bool open = false;
    bool subsystemStarted = false;
    std::vector<uint64_t> owners;    // token of the last start() on each channel
    std::vector<std::string> clips;  // and the asset it played
    uint64_t nextToken = 1;
    std::vector<Audio::Played> log;
    // Channels paused by suspend(), with the token they had then.
    std::vector<std::pair<int, uint64_t>> suspended;
};

AudioState& state() {
    static AudioState s;
    return s;
}

// The Linux sound libraries print their own stack of errors on standard error when a machine has
// no sound card, before SDL can say anything. The game says it once, in its own words: standard
// error is sent to /dev/null while the device is looked for (nothing else runs yet at start-up).
class QuietStandardError {
  public:
    QuietStandardError() {
#if defined(__linux__) && !defined(__ANDROID__)
        saved_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
#endif
    }
    ~QuietStandardError() {
#if defined(__linux__) && !defined(__ANDROID__)
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
#endif
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    [[maybe_unused]] int saved_ = -1;
};

}  // namespace

bool Audio::init() {
    AudioState& s = state();
    if (s.tried) return s.open;
    s.tried = true;
    bool opened = false;
    {
        QuietStandardError quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            s.subsystemStarted = true;
            // Ogg and MP3 decoders are optional: WAV always works, so a missing one is not fatal.
            Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
            opened = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
        }
    }
    if (!opened) {
        DebugLog::warnf("no audio device: playing without sound (%s)", SDL_GetError());
        return false;
    }
    s.open = true;
    s.owners.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
    return true;
}

void Audio::shutdown() {
    AudioState& s = state();
    if (s.open) {
        Mix_HaltChannel(-1);
        s.suspended.clear();
        AudioClip::releaseDecoded();
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (s.subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.tried = s.open = s.subsystemStarted = false;
    s.owners.clear();
    s.clips.clear();
}

bool Audio::deviceOpen() {
    return state().open;
}

void Audio::suspend() {
    AudioState& s = state();
    if (!s.open) return;
    for (int ch = 0; ch < static_cast<int>(s.owners.size()); ++ch) {
        if (!Mix_Playing(ch) || Mix_Paused(ch)) continue;
        Mix_Pause(ch);
        s.suspended.emplace_back(ch, s.owners[static_cast<size_t>(ch)]);
    }
}

void Audio::resumeSuspended() {
    AudioState& s = state();
    for (const auto& [channel, token] : s.suspended)
        if (s.open && owns(channel, token) && Mix_Paused(channel)) Mix_Resume(channel);
    s.suspended.clear();
}

std::vector<std::string> Audio::heard() {
    AudioState& s = state();
    std::vector<std::string> clips;
    if (!s.open) return clips;
    for (int ch = 0; ch < static_cast<int>(s.owners.size()); ++ch)
        if (Mix_Playing(ch) && !Mix_Paused(ch))
            clips.push_back(static_cast<size_t>(ch) < s.clips.size()
                                ? s.clips[static_cast<size_t>(ch)]
                                : std::string());
    std::sort(clips.begin(), clips.end());
    return clips;
}

const std::vector<Audio::Played>& Audio::playedLog() {
    return state().log;
}

void Audio::clearPlayedLog() {
    state().log.clear();
}

int Audio::countPlayed(const std::string& clip, Call call) {
    const auto& log = state().log;
    return static_cast<int>(std::count(log.begin(), log.end(), Played{clip, call}));
}

const char* Audio::callName(Call call) {
    switch (call) {
        case Call::Play:
            return "play";
        case Call::OneShot:
            return "oneshot";
        case Call::Pause:
            return "pause";
        case Call::Resume:
            return "resume";
        case Call::Stop:
            return "stop";
    }
    return "?";
}

void Audio::record(Call call, const std::string& clip) {
    auto& log = state().log;
    // A long session must not grow the log without end; tests look at recent calls only.
    if (log.size() >= kLogLimit) log.erase(log.begin(), log.begin() + kLogLimit / 2);
    log.push_back({clip, call});
}

int Audio::mixerVolume(float volume) {
    if (!(volume > 0.0f)) return 0;  // also NaN
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

int Audio::start(Mix_Chunk* chunk, bool loop, float volume, uint64_t& token,
                 const std::string& clip) {
    AudioState& s = state();
    if (!s.open || !chunk) return -1;
    // The channel is picked first so that its volume is right from the first sample.
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0 && static_cast<int>(s.owners.size()) < kMaxChannels) {
        // Every channel is busy: more one-shots overlap than expected, so make room.
        int count = std::min(kMaxChannels, static_cast<int>(s.owners.size()) * 2);
        s.owners.resize(static_cast<size_t>(Mix_AllocateChannels(count)), 0);
        channel = Mix_GroupAvailable(-1);
    }
    if (channel < 0 || channel >= static_cast<int>(s.owners.size())) return -1;
    Mix_Volume(channel, mixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return -1;
    token = s.nextToken++;
    s.owners[static_cast<size_t>(channel)] = token;
    if (s.clips.size() < s.owners.size()) s.clips.resize(s.owners.size());
    s.clips[static_cast<size_t>(channel)] = clip;
    return channel;
}

bool Audio::owns(int channel, uint64_t token) {
    const auto& owners = state().owners;
    return channel >= 0 && channel < static_cast<int>(owners.size()) && token != 0 &&
           owners[static_cast<size_t>(channel)] == token;
}

}  // namespace eng

#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/platform/AudioSource.h"

namespace zv {

/// The phone's speaker: interface sounds on `source`, the music app's songs on `musicSource`, the
/// intro track on `entradillaSource`. One instance for the whole game.
class SoundManager : public eng::BehaviourOf<SoundManager> {
  public:
    static constexpr const char* kTypeName = "SoundManager";
    static inline SoundManager* soundInstance = nullptr;

    SoundManager() = default;
    // A copy (never made by the game) gets speakers of its own.
    SoundManager(const SoundManager& other);
    ~SoundManager() override;

    eng::AudioSource entradillaSource;
    eng::AudioSource source;
    eng::AudioSource musicSource;
    std::shared_ptr<eng::AudioClip> keyCalc;
    std::shared_ptr<eng::AudioClip> musicFailCheck;
    std::shared_ptr<eng::AudioClip> plop;
    std::shared_ptr<eng::AudioClip> notificacion;

    void Awake() override;

    void PlopPlay();
    void NotificacionPlay();
    void KeyCalc();
    void MusicKeyFail();
    void PlayOneShot(std::shared_ptr<eng::AudioClip> _clip);
    void Mute();
    void PlayMusicNoLoop(std::shared_ptr<eng::AudioClip> _audio);
    void Pause();
    void UnPause();
    void Stop();
    eng::AudioSource& EntradillaSource() { return entradillaSource; }
};

}  // namespace zv

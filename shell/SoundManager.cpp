/*
 * Plays the phone's sounds on two separate sources: short effects go to `source` as one-shots,
 * while `musicSource` holds one song that can be replaced, paused, resumed or stopped. Awake puts
 * the object in the shared `soundInstance` and the destructor takes it out again, so that pointer
 * is null before the first Awake and after its owner is gone.
 */
#include "shell/SoundManager.h"

#include "engine/core/Object.h"

namespace zv {

SoundManager::SoundManager(const SoundManager& other)
    : eng::BehaviourOf<SoundManager>(other),
      keyCalc(other.keyCalc),
      musicFailCheck(other.musicFailCheck),
      plop(other.plop),
      notificacion(other.notificacion) {}

SoundManager::~SoundManager() {
    // A duplicate removed by Awake ends here too; without this test it would clear the first
    // speaker's registration.
    if (soundInstance == this) soundInstance = nullptr;
}

void SoundManager::Awake() {
    // Only one speaker: a second one (a scene loaded again) removes itself.
    if (!soundInstance) {
        soundInstance = this;
        object().setDontDestroyOnLoad();
    } else if (soundInstance != this) {
        object().destroy();
    }
}

void SoundManager::PlopPlay() {
    source.playOneShot(plop);
}
void SoundManager::NotificacionPlay() {
    source.playOneShot(notificacion);
}
void SoundManager::KeyCalc() {
    source.playOneShot(keyCalc);
}
void SoundManager::MusicKeyFail() {
    source.playOneShot(musicFailCheck);
}
void SoundManager::PlayOneShot(std::shared_ptr<eng::AudioClip> _clip) {
    source.playOneShot(_clip);
}
void SoundManager::Mute() {
    source.setVolume(0);
}

void SoundManager::PlayMusicNoLoop(std::shared_ptr<eng::AudioClip> _audio) {
    // The old song ends before its clip is swapped.
    musicSource.stop();
    musicSource.setLoop(false);
    musicSource.setVolume(0.9f);
    musicSource.setClip(std::move(_audio));
    musicSource.play();
}

void SoundManager::Pause() {
    musicSource.pause();
}
void SoundManager::UnPause() {
    musicSource.resume();
}
void SoundManager::Stop() {
    musicSource.stop();
}

}  // namespace zv

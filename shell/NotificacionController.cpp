/*
 * Fills the banner's icon, title and text, then runs one timed sequence that slides it in, waits,
 * slides it back and hides it. The notifying flag is taken before the sequence starts and given
 * back as its last step, so a launch in between returns without touching the banner.
 */
#include "shell/NotificacionController.h"

#include "engine/core/Object.h"
#include "engine/core/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/SoundManager.h"

namespace zv {

void NotificacionController::SetAndLaunch(std::string _app, std::string _descripcion,
                                          std::shared_ptr<eng::Picture> _logo) {
    if (notifying) return;
    notifying = true;
    SetData(_app, _descripcion, std::move(_logo));
    startSequence(Notificar());
}

void NotificacionController::SetData(const std::string& _app, const std::string& _descripcion,
                                     std::shared_ptr<eng::Picture> _logo) {
    if (notification_icon) notification_icon->setSprite(std::move(_logo));
    if (notification_title) notification_title->setText(_app);
    if (notification_description) notification_description->setText(_descripcion);
}

eng::Sequence NotificacionController::Notificar() {
    if (notification_panel) {
        notification_panel->setActive(true);
        if (SoundManager::soundInstance) SoundManager::soundInstance->NotificacionPlay();
        eng::tweenAnchoredPosition(*notification_panel, eng::Vec2(0, 0), 1.0f, true);
    }
    // The resting count starts with the slide: 1 s in, 3.5 s at rest.
    co_await eng::Seconds{DURATION};
    if (notification_panel)
        eng::tweenAnchoredPosition(*notification_panel, initial_position, 1.0f, true);
    // The wait outlasts the 1 s slide by 0.1 s, so the panel is not switched off while still
    // moving. A launch is accepted again about 4.5 + 1.1 = 5.6 s after the last one.
    co_await eng::Seconds{1.1};
    if (notification_panel) notification_panel->setActive(false);
    notifying = false;
}

}  // namespace zv

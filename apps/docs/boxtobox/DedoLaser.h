#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandlers.h"
#include "shell/KeyTextos.h"

namespace eng {
class InputField;
class Object;
class Text;
}  // namespace eng

namespace zv {

class LaserEscaneo;

/// The BoxToBox lock: a finger held on the fingerprint starts a laser scan that always fails
/// after `requiredHoldTime` seconds, and the security question that follows opens the app. It sits
/// on the fingerprint, which takes the finger's press and release.
class DedoLaser : public eng::BehaviourOf<DedoLaser>,
                  public eng::PointerDownHandler,
                  public eng::PointerUpHandler {
  public:
    static constexpr const char* kTypeName = "DedoLaser";

    bool pointerDown = false;
    /// Seconds the finger has been held.
    double pointerDownTimer = 0;
    double requiredHoldTime = 2.0;
    /// Raised by nothing: kept for scenes that bind to a long press.
    std::function<void()> onLongClick;
    /// Shown once a scan starts.
    eng::Object* laserCheck = nullptr;
    LaserEscaneo* laser = nullptr;
    /// The security question.
    eng::Object* pregutna = nullptr;
    eng::InputField* input_password = nullptr;
    /// The lock overlay.
    eng::Object* bloqueo = nullptr;
    int language = 0;
    /// The unlock key, the one the app screen reads.
    std::string bloqueoPrefKey = KeyTextos::BOXTOBOX_DESBLOQUEO;
    eng::Object* appPistaBtn = nullptr;
    eng::Text* acertijo = nullptr;
    eng::Text* mantenerTxt = nullptr;
    eng::Text* input_password_placeholder = nullptr;
    eng::Text* boton_login = nullptr;

    /// Creation: an unlocked app shows no lock.
    void Awake() override;
    /// First showing: the texts.
    void Start() override;
    void Update() override;
    void onPointerDown(const eng::PointerEvent& e) override;
    void onPointerUp(const eng::PointerEvent& e) override;

    /// The security question's confirm button.
    void OnClickLogin();
};

}  // namespace zv

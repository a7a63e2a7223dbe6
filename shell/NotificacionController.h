#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"
#include "engine/render/Picture.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace zv {

/// The notification banner: slides in with an app's icon, name and a line of text, rests, and
/// slides away. A request while a banner is on its way is dropped (no queue).
class NotificacionController : public eng::BehaviourOf<NotificacionController> {
  public:
    static constexpr const char* kTypeName = "NotificacionController";
    static constexpr float DURATION = 4.5f;

    eng::Object* notification_panel = nullptr;
    eng::Image* notification_icon = nullptr;
    eng::Text* notification_title = nullptr;
    eng::Text* notification_description = nullptr;
    eng::Vec2 initial_position{0, 400};
    bool notifying = false;

    void SetAndLaunch(std::string _app, std::string _descripcion,
                      std::shared_ptr<eng::Picture> _logo);
    void SetData(const std::string& _app, const std::string& _descripcion,
                 std::shared_ptr<eng::Picture> _logo);

  private:
    eng::Sequence Notificar();
};

}  // namespace zv

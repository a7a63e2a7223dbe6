#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "shell/LocalizedText.h"

namespace eng {
class Object;
class Picture;
}  // namespace eng

namespace zv {

/// One entry of the chat list: which chat it opens, the contact's name and picture, and the
/// unread mark it shows while new messages wait.
class WitzappItem : public eng::ComponentOf<WitzappItem> {
  public:
    static constexpr const char* kTypeName = "WitzappItem";

    /// The chat key of the history ("Julia").
    std::string keyBBDD;
    LocalizedText nombre{"", ""};
    std::shared_ptr<eng::Picture> imagen;
    eng::Object* marcar_mensajes_img = nullptr;
};

}  // namespace zv

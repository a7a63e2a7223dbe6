#pragma once

#include "engine/core/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace zv {

/// The parts of one chat bubble that the chat app fills: the bubble's picture, its text and, for
/// a received picture, the picture inside it. Bubbles are copies of templates, so a copy's parts
/// are its own.
class ChatObject : public eng::ComponentOf<ChatObject> {
  public:
    static constexpr const char* kTypeName = "ChatObject";

    eng::Image* background = nullptr;
    eng::Text* texto = nullptr;
    eng::Image* mapa = nullptr;
};

}  // namespace zv

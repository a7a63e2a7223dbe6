#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {
class Image;
class Object;
class Picture;
class Text;
}  // namespace eng

namespace zv {

/// A box content with one object per language: shows the one of the player's language.
class DropBoxPreviewIdiomas : public eng::BehaviourOf<DropBoxPreviewIdiomas> {
  public:
    static constexpr const char* kTypeName = "DropBoxPreviewIdiomas";

    /// Spanish first, then English.
    std::vector<eng::Object*> objetos;

    void Awake() override;
};

/// A box content that is a picture per language: the player's language's goes into the image.
class DropBoxPreviewHTML : public eng::BehaviourOf<DropBoxPreviewHTML> {
  public:
    static constexpr const char* kTypeName = "DropBoxPreviewHTML";

    eng::Image* image = nullptr;
    /// Spanish first, then English.
    std::vector<std::shared_ptr<eng::Picture>> previewSprite;

    void Awake() override;
};

/// The shopping receipt: its picture, and the note of what it is for.
class DropBoxPreviewTicket : public eng::ComponentOf<DropBoxPreviewTicket, DropBoxPreviewHTML> {
  public:
    static constexpr const char* kTypeName = "DropBoxPreviewTicket";

    eng::Text* text = nullptr;

    void Awake() override;
};

}  // namespace zv

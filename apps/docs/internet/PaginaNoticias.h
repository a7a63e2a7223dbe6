#pragma once

#include <memory>
#include <vector>

#include "apps/docs/internet/NoticiasItem.h"
#include "engine/core/Behaviour.h"

namespace eng {
class Picture;
class Text;
}  // namespace eng

namespace zv {

/// The news page of one language, written from the page's data when it is created. Article i
/// goes into slot i (children: 0 section, 1 headline, 2 photo, 3 text); a slot without an
/// article is hidden, and so is the photo of an article without one.
class PaginaNoticias : public eng::BehaviourOf<PaginaNoticias> {
  public:
    static constexpr const char* kTypeName = "PaginaNoticias";

    /// The language of this page (0 Spanish, 1 English).
    int idioma = 0;
    NoticiasItem datos;
    /// The articles' photos, by article (null for none), found when the layout is read.
    std::vector<std::shared_ptr<eng::Picture>> fotos;
    eng::Text* cabecera = nullptr;
    eng::Text* fecha = nullptr;
    std::vector<eng::Object*> articulos;

    void Awake() override;
};

}  // namespace zv

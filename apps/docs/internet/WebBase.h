#pragma once

#include "engine/core/Behaviour.h"
#include "shell/LocalizedText.h"

namespace eng {
class Text;
}

namespace zv {

/// A page of the browser. It takes the player's language when it is created and fills itself
/// once, the first time it is shown; a page never changes after that.
class WebBase : public eng::Behaviour {
  public:
    int lang = 0;
    /// The page's address, kept with the page; what the bar shows comes from the text table.
    LocalizedText url{"", ""};
    /// The page's address bar.
    eng::Text* url_tmp = nullptr;

    WebBase() = default;
    WebBase(const WebBase&) = default;

    /// Creation: the language.
    void Awake() override;

  protected:
    /// Writes `_valor` in the page's language into `_texto`, if there is one.
    void Escribir(eng::Text* _texto, const LocalizedText& _valor) const;
};

}  // namespace zv

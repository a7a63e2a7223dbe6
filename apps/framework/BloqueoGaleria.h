#pragma once

#include "apps/framework/Bloqueo.h"

namespace zv {

/// The gallery app's lock: the password the notes app's shopping list reveals. Its answer has
/// capital letters, so the player's text is upper-cased.
class BloqueoGaleria : public eng::ComponentOf<BloqueoGaleria, Bloqueo> {
  public:
    static constexpr const char* kTypeName = "BloqueoGaleria";

    eng::InputField* input_password = nullptr;
    eng::Text* input_password_placeholder = nullptr;
    eng::Text* acertijoBloqueo = nullptr;
    eng::Text* boton_login = nullptr;

    BloqueoGaleria();

    /// The check button.
    void Login();

    void remapReferences(const eng::CloneMap& map) override;

  protected:
    void PonerTextos() override;
};

}  // namespace zv

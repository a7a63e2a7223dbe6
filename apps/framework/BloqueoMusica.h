#pragma once

#include "apps/framework/Bloqueo.h"

namespace zv {

/// The music app's lock: half the grams of the pizza dough.
class BloqueoMusica : public eng::ComponentOf<BloqueoMusica, Bloqueo> {
  public:
    static constexpr const char* kTypeName = "BloqueoMusica";

    eng::InputField* input_password = nullptr;
    eng::Text* input_password_placeholder = nullptr;
    eng::Text* acertijoBloqueo = nullptr;
    eng::Text* boton_login = nullptr;

    BloqueoMusica();

    /// The check button.
    void Login();

    void remapReferences(const eng::CloneMap& map) override;

  protected:
    void PonerTextos() override;
};

}  // namespace zv

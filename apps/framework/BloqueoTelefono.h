#pragma once

#include "apps/framework/Bloqueo.h"

namespace zv {

/// The phone app's lock: the digits read through the camera's two filters.
class BloqueoTelefono : public eng::ComponentOf<BloqueoTelefono, Bloqueo> {
  public:
    static constexpr const char* kTypeName = "BloqueoTelefono";

    eng::InputField* input_password = nullptr;
    eng::Text* input_password_placeholder = nullptr;
    eng::Text* acertijoBloqueo = nullptr;
    eng::Text* boton_login = nullptr;

    BloqueoTelefono();

    /// The check button.
    void Login();

    void remapReferences(const eng::CloneMap& map) override;

  protected:
    void PonerTextos() override;
};

}  // namespace zv

#pragma once

#include "apps/framework/Bloqueo.h"

namespace zv {

/// The mail app's lock. It takes a login only once the internet app is open: before that the check
/// button does nothing at all, and the remember-password link says the system cannot remember it.
class BloqueoCorreo : public eng::ComponentOf<BloqueoCorreo, Bloqueo> {
  public:
    static constexpr const char* kTypeName = "BloqueoCorreo";

    eng::InputField* input_password = nullptr;
    eng::Text* input_password_placeholder = nullptr;
    eng::Text* recordar_password = nullptr;

    BloqueoCorreo();

    /// The check button.
    void Login();
    /// The remember-password link.
    void RecordarContraseña();

  protected:
    void PonerTextos() override;
};

}  // namespace zv

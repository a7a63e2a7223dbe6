#pragma once

#include "apps/framework/Bloqueo.h"

namespace zv {

/// The documents app's lock: the letters hidden in the gallery's city photos.
class BloqueoDocumentos : public eng::ComponentOf<BloqueoDocumentos, Bloqueo> {
  public:
    static constexpr const char* kTypeName = "BloqueoDocumentos";

    eng::InputField* input_password = nullptr;
    eng::Text* input_password_placeholder = nullptr;
    eng::Text* boton_login = nullptr;

    BloqueoDocumentos();

    /// The check button.
    void ComprobarCodigo();

  protected:
    void PonerTextos() override;
};

}  // namespace zv

#pragma once

#include "apps/framework/Bloqueo.h"

namespace zv {

/// The notes app's lock: the letters of the runner's workout notes.
class BloqueoNotas : public eng::ComponentOf<BloqueoNotas, Bloqueo> {
  public:
    static constexpr const char* kTypeName = "BloqueoNotas";

    eng::InputField* input_password = nullptr;
    eng::Text* input_password_placeholder = nullptr;
    eng::Text* acertijo = nullptr;
    eng::Text* boton_login = nullptr;

    BloqueoNotas();

    /// The check button.
    void Login();

  protected:
    void PonerTextos() override;
};

}  // namespace zv

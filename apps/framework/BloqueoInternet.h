#pragma once

#include "apps/framework/Bloqueo.h"

namespace zv {

/// The internet app's lock: the order of the weather video's symbols.
class BloqueoInternet : public eng::ComponentOf<BloqueoInternet, Bloqueo> {
  public:
    static constexpr const char* kTypeName = "BloqueoInternet";

    eng::InputField* input_password = nullptr;
    eng::Text* input_password_placeholder = nullptr;

    BloqueoInternet();

    /// The check button.
    void Login();

  protected:
    void PonerTextos() override;
};

}  // namespace zv

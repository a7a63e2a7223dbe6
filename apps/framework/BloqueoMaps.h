#pragma once

#include "apps/framework/Bloqueo.h"

namespace zv {

/// The maps app's lock: the red letters the ghost contact points to. Opening it is a turn of the
/// story: the phone's battery starts to run low a few seconds later.
class BloqueoMaps : public eng::ComponentOf<BloqueoMaps, Bloqueo> {
  public:
    static constexpr const char* kTypeName = "BloqueoMaps";

    eng::InputField* input_password = nullptr;
    eng::Text* input_password_placeholder = nullptr;
    eng::Text* acertijoBloqueo = nullptr;
    eng::Text* boton_login = nullptr;

    BloqueoMaps();

    /// The check button.
    void Login();

    void remapReferences(const eng::CloneMap& map) override;

  protected:
    void PonerTextos() override;
};

}  // namespace zv

#pragma once

#include "apps/framework/Bloqueo.h"

namespace zv {

/// The recipes app's login: a user number, typed exactly as it is (case matters, nothing is
/// converted), and a password compared in lower case on both sides. Both must match; either
/// wrong gives one "user or password" alert, as a real login does.
class BloqueoRecetas : public eng::ComponentOf<BloqueoRecetas, Bloqueo> {
  public:
    static constexpr const char* kTypeName = "BloqueoRecetas";

    /// The expected user name, one per language.
    LocalizedText userKey{"", ""};
    /// Placeholder of the user field.
    eng::Text* input_password_usuario = nullptr;
    eng::Text* input_password_placeholder = nullptr;
    eng::Text* recordar_password = nullptr;

    BloqueoRecetas();

    /// The check button.
    void OnClickLogin();
    /// The remember-password link: nothing to offer.
    void RecordarContraseña();

    /// The two fields, set by the layout; the login reads nothing else.
    void SetInputUser(eng::InputField* _campo) { input_user = _campo; }
    void SetInputPassword(eng::InputField* _campo) { input_password = _campo; }
    eng::InputField* CampoUsuario() const { return input_user; }
    eng::InputField* CampoPassword() const { return input_password; }

    void remapReferences(const eng::CloneMap& map) override;

  protected:
    void PonerTextos() override;

  private:
    eng::InputField* input_user = nullptr;
    eng::InputField* input_password = nullptr;
};

}  // namespace zv

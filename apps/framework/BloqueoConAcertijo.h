#pragma once

#include "apps/framework/Bloqueo.h"
#include "shell/Language.h"

namespace zv {

/// A password lock with a riddle line above its field and a check button (the gallery, music,
/// phone and maps locks). Each lock gives its riddle and keeps its own check, since they compare
/// the answer in different ways.
template <class Derived>
class BloqueoConAcertijo : public eng::ComponentOf<Derived, Bloqueo> {
  public:
    eng::InputField* input_password = nullptr;
    eng::Text* input_password_placeholder = nullptr;
    eng::Text* acertijoBloqueo = nullptr;
    eng::Text* boton_login = nullptr;

  protected:
    /// The riddle shown above the field.
    virtual const LocalizedText& Acertijo() const = 0;

    void PonerTextos() override {
        this->Escribir(acertijoBloqueo, Acertijo());
        this->Escribir(input_password_placeholder, Language::CONTRASEÑA);
        this->Escribir(boton_login, Language::VERIFICAR);
    }
};

}  // namespace zv

#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "shell/LocalizedText.h"

namespace eng {
class InputField;
class Object;
class Text;
}  // namespace eng

namespace zv {

class App;

/// A password lock over an app: a riddle, a password field and a check button covering the
/// app's content. The right answer stores the unlock under `bloqueoPrefKey` and removes the
/// overlay for good; at the next start the overlay finds its key and hides itself at once.
///
/// Each kind of lock says how the player's text is compared, what else happens on success and
/// which texts it writes when first shown. Answers are compared exactly after the case change:
/// never trimmed, so a stray space is a wrong answer. A lock with no answer configured never
/// opens (an empty field must not unlock it).
class Bloqueo : public eng::Behaviour {
  public:
    /// The overlay itself: this component's own object, taken at creation.
    eng::Object* overlay = nullptr;
    /// The app the overlay guards.
    App* app = nullptr;
    std::string bloqueoPrefKey;
    /// The expected password, one per language.
    LocalizedText bloqueoKey{"", ""};
    int lang = 0;
    /// Whether the unlock hides the app's clue button where DeshabilitarPistaButton is used.
    bool bloquearPistas = false;

    Bloqueo() = default;
    Bloqueo(const Bloqueo&) = default;

    /// Creation: an unlock stored earlier hides the overlay at once.
    void Awake() override;
    /// First showing: the lock's own texts.
    void Start() override { PonerTextos(); }

    /// Stores the unlock, saves, and hides the overlay.
    void DesactivarBloqueo();
    /// Stores the unlock and saves, hiding nothing.
    void GuardarDesbloqueo();
    /// Hides the app's clue button when `bloquearPistas` is set.
    void DeshabilitarPistaButton();

    void remapReferences(const eng::CloneMap& map) override;

  protected:
    /// The texts of the lock in the current language.
    virtual void PonerTextos() = 0;

    /// The field's text, "" without a field.
    static std::string Texto(const eng::InputField* _campo);
    /// True when `_entrada` equals the expected value exactly; an empty expected value never
    /// matches.
    static bool Iguales(const std::string& _entrada, const std::string& _esperado);
    /// The shell's wrong-password alert.
    void AvisarError() const;
    /// Hides the app's clue button whatever `bloquearPistas` says.
    void OcultarPistaApp();
    /// Writes `_valor` in the lock's language into `_texto`, if there is one.
    void Escribir(eng::Text* _texto, const LocalizedText& _valor) const;
};

}  // namespace zv

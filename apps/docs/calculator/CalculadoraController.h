#pragma once

#include <string>

#include "Respuestas.h"
#include "apps/framework/App.h"

namespace eng {
class Object;
class Text;
}  // namespace eng

namespace zv {

/// The calculator: it looks like a pocket calculator but computes nothing, its display shows
/// exactly what was typed. Its keys type the characters of their `CalculadoraChar`, which need
/// not be their labels. Typing the one expression of the receipt makes the display blink
/// between the expression and the private box's password, and then keep the password.
class CalculadoraController : public eng::ComponentOf<CalculadoraController, App> {
  public:
    static constexpr const char* kTypeName = "CalculadoraController";
    /// The display holds this many characters; one more asks for a clear.
    static constexpr size_t MAX_CARACTERES = 20;
    /// How long each of the reveal's pictures stays.
    static constexpr double PASO_REVELADO = 0.1;

    eng::Text* display = nullptr;
    /// Everything typed since the last clear.
    std::string currentText;
    /// Blink cycles of the reveal.
    int numero_apariciones = 5;
    /// The expression that reveals the password: the receipt's marked amounts.
    std::string calculadora_key = Respuestas::CALCULADORA.es;
    /// False while the reveal runs: operation keys are ignored then.
    bool puedeCalcular = true;
    /// The faint "0" a cleared calculator shows (no part of the typed text).
    eng::Object* ceroDisplay = nullptr;

    void Start() override;
    void OnDisable() override;

    /// The keys that type their character.
    void NumberOnClick();
    /// The operation keys: "C" clears, ",", "+", "-" and "/" type themselves, "=" and anything
    /// else only check again.
    void OperationOnClick();
    /// The key sound.
    void ButtonOnClick();
    /// The character of the key just tapped, or "" when the tap came from no key.
    std::string GetCharButton() const;
    /// After every key: the reveal when the expression is complete, then the display.
    void DisplayAndCheck();

  private:
    eng::Sequence MostrarCodigo();
    void Mostrar(const std::string& _texto);
    std::string Password() const;
    bool revelando_ = false;
};

}  // namespace zv

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "apps/framework/App.h"
#include "shell/LocalizedText.h"

namespace eng {
class Image;
class Object;
class Picture;
class Text;
}  // namespace eng

namespace zv {

class PosicionObject;

/// The settings app: four brightness wheels whose right percentage shows the
/// hidden settings, among them the mobile-data switch. Switching data on, the
/// first time only, lets the chats' held-back messages arrive, marks the chats
/// that got them and announces them in a banner: the final phase of the game.
class AjustesController : public eng::ComponentOf<AjustesController, App> {
  public:
    static constexpr const char* kTypeName = "AjustesController";
    /// The pause between two hidden settings appearing.
    static constexpr double PAUSA_AJUSTE = 0.15;

    /// The digit labels of the four wheels, first digit first.
    std::vector<eng::Text*> codeButtons;
    eng::Object* currentInput = nullptr;
    /// The hidden settings, in the order they appear.
    std::vector<eng::Object*> listaAjustes;
    bool cambiando = false;
    std::shared_ptr<eng::Picture> on;
    eng::Image* toggleImg = nullptr;
    LocalizedText msg{"Tiene mensajes nuevos", "You have new messages"};
    eng::Text* colaboradorTxt = nullptr;
    eng::Text* desarrolladorTxt = nullptr;
    eng::Text* infoTxt = nullptr;
    eng::Text* datosTxt = nullptr;
    eng::Text* conexionesTxt = nullptr;

    void Start() override;
    void AppEnable() override;
    void LanguageTranslation() override;
    void Pistas() override;

    /// A tap on a wheel (the selected control): its digit steps on, then the code
    /// is checked.
    void OnClickInput();
    void ComprobarCodigoCorrecto();
    /// The mobile-data switch.
    void ToggleDatos();

  private:
    eng::Sequence ActivarAjustes();
    static PosicionObject* RuedaDe(eng::Object* _o);
};

}  // namespace zv

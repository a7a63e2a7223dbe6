#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace eng {
class Image;
class Object;
class Text;
}  // namespace eng

namespace zv {

class OperacionesChat;

/// The end of the game: the phone dies on screen (a black cover with a dead
/// battery that fades away after a few seconds), then the good ending if the
/// player warned the victim, the bad one otherwise. From there the player may
/// try again (back to the chat, everything kept), start a new game (everything
/// wiped) or rate the game.
///
/// Shown by MobileController.LanzarFinJuego; while the game stays finished
/// every launch shows it again.
class EndGameController : public eng::BehaviourOf<EndGameController> {
  public:
    static constexpr const char* kTypeName = "EndGameController";
    /// How long the cover stays black, and how long it then takes to fade away.
    static constexpr double ESPERA_BATERIA = 4.0;
    static constexpr float FUNDIDO = 2.0f;

    int lang = 0;
    std::string usuario;
    OperacionesChat* whatController = nullptr;
    eng::Object* panelFinalBueno = nullptr;
    eng::Object* panelFinalMalo = nullptr;
    eng::Image* background = nullptr;
    eng::Color finalColor{20, 18, 51, 255};
    eng::Object* bateria = nullptr;
    eng::Text* reIntentarTxt = nullptr;
    eng::Text* valorar_c_Txt = nullptr;
    eng::Text* valorar_i_Txt = nullptr;
    eng::Text* reJugarTxt = nullptr;
    eng::Text* historiaTxt = nullptr;
    eng::Text* avisoBuenoTxt = nullptr;
    eng::Text* avisoMaloTxt = nullptr;
    eng::Text* reJugarMaloTxt = nullptr;

    /// Each showing: the opening animation and the choice of the ending. Uses
    /// only the saved progress, since it may run while the shell itself is still
    /// being made.
    void OnEnable() override;
    /// First creation, after the shell exists: alerts away, the language, the
    /// captions.
    void Start() override;
    /// Each hiding: back to the black cover, so the next showing starts the same
    /// way.
    void OnDisable() override;

    void TraducirTextos();
    void OnClickVolverJugar();
    void OnClickValorar();
    void OnClickInterntarloNuevamente();

    /// True when `_usuario`, lower-cased, is the victim's name.
    static bool EsLaVictima(const std::string& _usuario);

  private:
    eng::Sequence Animacion();
    void Mostrar(eng::Object* _o, bool _si);
};

}  // namespace zv

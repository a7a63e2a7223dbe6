#pragma once

#include <memory>
#include <vector>

#include "apps/framework/App.h"
#include "engine/core/Sequence.h"

namespace eng {
class AspectRatioFitter;
class CameraFeed;
class Object;
class RawImage;
class Text;
}  // namespace eng

namespace zv {

class GyroController;

/// The camera app: its main screen with the access button, the camera screen (the live camera
/// image behind the 3D puzzle, seen through a camera that follows the phone's attitude) and the
/// flat fallback screen for phones without a gyroscope or players who choose the easy mode; the
/// filters that show each trail of arrows and digits; the help dialog; the camera permission.
class CameraController : public eng::ComponentOf<CameraController, App> {
  public:
    static constexpr const char* kTypeName = "CameraController";
    enum class MODO_JUEGO { MODO_NORMAL = 0, MODO_ESPECIAL = 1 };

    bool camAvailable = false;
    std::shared_ptr<eng::CameraFeed> backCam;
    GyroController* gyroController = nullptr;
    eng::RawImage* background = nullptr;
    eng::AspectRatioFitter* filter = nullptr;
    std::vector<eng::Object*> filtros;
    std::vector<eng::Text*> filtrosTxt;
    eng::Text* filtroActual = nullptr;
    bool puedoUsarLaCamara = false;
    eng::Object* pantallaNegra = nullptr;
    bool soportaGyro = false;
    std::vector<eng::Object*> filtrosEspeciales;
    MODO_JUEGO currentModo = MODO_JUEGO::MODO_NORMAL;
    eng::Object* camaraScreen = nullptr;
    eng::Object* noGyroScreen = nullptr;
    eng::Object* clueBtn = nullptr;
    eng::Text* filtro1 = nullptr;
    eng::Text* filtro2 = nullptr;
    eng::Text* filtro1Es = nullptr;
    eng::Text* filtro2Es = nullptr;
    eng::Text* mensajeMainScreenSensores = nullptr;
    eng::Text* btnAccederTxt = nullptr;
    eng::Text* buscaHallarasTxt = nullptr;
    /// The same motto under the lens on the main screen.
    eng::Text* lemaTxt = nullptr;

    CameraController();
    CameraController(const CameraController& other);
    ~CameraController() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void AppEnable() override {}
    void LanguageTranslation() override;
    void ClosePreview() override;
    void OpenPanelPistas(std::string _tipoPista) override;
    void Pistas() override;

    void Acceder();
    void AbrirScreenCamara();
    void AbrirScreenNoGyro();
    void PedirPermisos();
    void LanzarCoroutinaInitCam();
    void ActivarFiltro(int _index);
    void ActivarFiltroEspecial(int _index);
    void SetFiltrosFalse();
    void SetFiltrosEspecialesFalse();
    void ActivarModoEspecial();
    void ActivarImagen();

  private:
    eng::Sequence Inicio();
    eng::Sequence AccederPreview();
    eng::Sequence InitCam();
    void CAM();
    void FocoRecuperado(bool _foco);
    int focusListener_ = 0;
};

}  // namespace zv

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "apps/framework/App.h"

namespace eng {
class Object;
class Picture;
class Text;
}  // namespace eng

namespace zv {

class AlertViewClues;
class AlertViewInput;

/// The BoxToBox app: the owner's shared file boxes, behind the laser-finger lock. Two boxes ask
/// for a code: the design box (a chat gives it away) and the private box (the calculator reveals
/// it). Opening the private box is what lets the phone open the camera, maps and phone apps
/// again, and a banner says so.
class DropboxController : public eng::ComponentOf<DropboxController, App> {
  public:
    static constexpr const char* kTypeName = "DropboxController";
    static constexpr int CAJA_DISENO = 1;
    static constexpr int CAJA_PRIVADA = 2;

    /// The boxes' content panels, indexed like the box buttons.
    std::vector<eng::Object*> boxs;
    int numBox = 0;
    /// The box last tapped: what a right code opens.
    int currentBox = 0;
    eng::Object* candadoCarpetaBloqueo1 = nullptr;
    eng::Object* candadoCarpetaBloqueo2 = nullptr;
    /// The app's own clue panel for the two codes.
    AlertViewClues* alertViewPista = nullptr;
    /// The camera app's screen: its name titles the banner.
    App* cam_controller = nullptr;
    eng::Text* ticketCompra_title = nullptr;
    eng::Text* ticketCompra_sub = nullptr;
    eng::Text* html_sub = nullptr;
    eng::Text* diseños_title = nullptr;
    eng::Text* diseños_sub = nullptr;
    eng::Text* chistes_title = nullptr;
    eng::Text* chistes_sub = nullptr;
    /// The code dialog.
    AlertViewInput* alertInput = nullptr;
    std::shared_ptr<eng::Picture> notificacionlogo;

    void Start() override;
    void AppEnable() override;
    void LanguageTranslation() override;
    void Pistas() override;
    void OpenPanelPistas(std::string _tipoPista) override;
    /// Leaving the app also closes the code dialog and the boxes' clue panel.
    void TareasExtraCompletamenteApp() override;

    /// A tap on a box (the selected control).
    void OpenBox();
    /// The code dialog's success: the box's key is saved and its padlock goes.
    void ComprobarBloqueo();
    /// Hides the padlocks of the boxes already opened.
    void ComprobarBloqueos();
    /// The code dialog's clue button.
    void OpenSubPanelClues();

  private:
    void PedirCodigo(const std::string& _descripcion, const std::string& _codigo,
                     std::vector<int> _posiciones);
};

}  // namespace zv

#pragma once

namespace eng {
class Button;
class Object;
class Text;
}  // namespace eng

namespace zv {

/// The parts of an alert panel, found by their position among the panel's children each time a
/// dialog is shown: 0 the title, 1 the message, 2 the accept button (its child 0 the caption),
/// and on the two-button panel 3 the close button (its child 0 the caption). Other screens (the
/// camera app) fill the same panels by the same positions, so the positions are the contract.
class PanelAlerta {
  public:
    explicit PanelAlerta(eng::Object* _panel);

    eng::Object* panel = nullptr;
    eng::Text* titulo = nullptr;
    eng::Text* contenido = nullptr;
    eng::Button* aceptar = nullptr;
    eng::Text* aceptarTexto = nullptr;
    eng::Button* cerrar = nullptr;
    eng::Text* cerrarTexto = nullptr;

    /// True when the panel has the parts a one-button dialog needs.
    bool UnBoton() const;
    /// True when it also has the close button and its caption.
    bool DosBotones() const;
};

}  // namespace zv

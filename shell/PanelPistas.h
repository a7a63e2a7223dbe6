#pragma once

#include <functional>

namespace zv {

/// The shared clue panel as the phone sees it: the app framework's panel (AlertViewClues) fills
/// it for the apps, and the phone's own lock screen asks it for its two clues. The panel's three
/// buttons run the actions given last; a button without an action is hidden.
class PanelPistas {
  public:
    virtual ~PanelPistas() = default;

    virtual void AVC_Setter(std::function<void()> _ac1, std::function<void()> _ac2 = nullptr,
                            std::function<void()> _acs = nullptr) = 0;
    virtual void Abrir() = 0;
    virtual void Cerrar() = 0;

  protected:
    PanelPistas() = default;
    PanelPistas(const PanelPistas&) = default;
    PanelPistas& operator=(const PanelPistas&) = default;
};

}  // namespace zv

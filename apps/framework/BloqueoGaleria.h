#pragma once

#include "apps/framework/BloqueoConAcertijo.h"

namespace zv {

/// The gallery app's lock: the password the notes app's shopping list reveals. Its answer has
/// capital letters, so the player's text is upper-cased.
class BloqueoGaleria : public BloqueoConAcertijo<BloqueoGaleria> {
  public:
    static constexpr const char* kTypeName = "BloqueoGaleria";

    BloqueoGaleria();

    /// The check button.
    void Login();

  protected:
    const LocalizedText& Acertijo() const override;
};

}  // namespace zv

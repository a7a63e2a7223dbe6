#pragma once

#include "apps/framework/BloqueoConAcertijo.h"

namespace zv {

/// The music app's lock: half the grams of the pizza dough.
class BloqueoMusica : public BloqueoConAcertijo<BloqueoMusica> {
  public:
    static constexpr const char* kTypeName = "BloqueoMusica";

    BloqueoMusica();

    /// The check button.
    void Login();

  protected:
    const LocalizedText& Acertijo() const override;
};

}  // namespace zv

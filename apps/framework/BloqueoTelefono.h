#pragma once

#include "apps/framework/BloqueoConAcertijo.h"

namespace zv {

/// The phone app's lock: the digits read through the camera's two filters.
class BloqueoTelefono : public BloqueoConAcertijo<BloqueoTelefono> {
  public:
    static constexpr const char* kTypeName = "BloqueoTelefono";

    BloqueoTelefono();

    /// The check button.
    void Login();

  protected:
    const LocalizedText& Acertijo() const override;
};

}  // namespace zv

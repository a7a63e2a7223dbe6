#pragma once

#include "apps/framework/BloqueoConAcertijo.h"

namespace zv {

/// The maps app's lock: the red letters the ghost contact points to. Opening it is a turn of the
/// story: the phone's battery starts to run low a few seconds later.
class BloqueoMaps : public BloqueoConAcertijo<BloqueoMaps> {
  public:
    static constexpr const char* kTypeName = "BloqueoMaps";

    BloqueoMaps();

    /// The check button.
    void Login();

  protected:
    const LocalizedText& Acertijo() const override;
};

}  // namespace zv

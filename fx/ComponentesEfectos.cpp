/*
 * Makes the effect behaviours known to the component registry, binding by name the fields that can
 * be set from outside.
 */
#include "fx/ComponentesEfectos.h"

#include "engine/layout/ComponentRegistry.h"
#include "engine/render3d/Camera3D.h"
#include "fx/AlertAnimation.h"
#include "fx/ButtonEffects.h"
#include "fx/ButtonEffectsCustom.h"
#include "fx/FechasController.h"
#include "fx/ImageRotation.h"

namespace zv {

void RegistrarComponentesEfectos(eng::ComponentRegistry& _registro) {
    _registro.add<ButtonEffects>();
    // The quoted name is separate from the member's own, so renaming the member does not change
    // it.
    _registro.add<ButtonEffectsCustom>().field("speed", &ButtonEffectsCustom::speed);
    _registro.add<AlertAnimation>();
    _registro.add<ImageRotation>().field("rotationSpeed", &ImageRotation::rotationSpeed);
    _registro.add<FechasController>().field("camera", &FechasController::camera);
}

}  // namespace zv

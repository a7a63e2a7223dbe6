/*
 * Makes the camera app's component types known to the layout system by binding text names to C++
 * members. The registration function adds each type in turn, and the chained calls attach the
 * members that a layout may fill or a button may call. No component is created and no field is
 * given a value here. The names are plain strings beside member pointers, so a renamed member
 * keeps working with existing layouts while its string stays the same.
 */
#include "apps/media/camera/ComponentesCamara.h"

#include "apps/media/camera/CamaraAnimacionAlert.h"
#include "apps/media/camera/CameraController.h"
#include "apps/media/camera/FiltroReflejo.h"
#include "apps/media/camera/GyroController.h"
#include "apps/media/camera/PuzzleCamara.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace zv {

void RegistrarComponentesCamara(eng::ComponentRegistry& _registro) {
    using C = CameraController;
    // Run-time state such as camAvailable, backCam, soportaGyro and currentModo is left out, as
    // are internal steps such as AbrirScreenCamara.
    _registro.add<C>()
        .inherit("App")
        .field("gyroController", &C::gyroController)
        .field("background", &C::background)
        .field("filter", &C::filter)
        .field("filtros", &C::filtros)
        .field("filtrosTxt", &C::filtrosTxt)
        .field("filtroActual", &C::filtroActual)
        .field("pantallaNegra", &C::pantallaNegra)
        .field("filtrosEspeciales", &C::filtrosEspeciales)
        .field("camaraScreen", &C::camaraScreen)
        .field("noGyroScreen", &C::noGyroScreen)
        .field("clueBtn", &C::clueBtn)
        .field("filtro1", &C::filtro1)
        .field("filtro2", &C::filtro2)
        .field("filtro1Es", &C::filtro1Es)
        .field("filtro2Es", &C::filtro2Es)
        .field("mensajeMainScreenSensores", &C::mensajeMainScreenSensores)
        .field("btnAccederTxt", &C::btnAccederTxt)
        .field("buscaHallarasTxt", &C::buscaHallarasTxt)
        .field("lemaTxt", &C::lemaTxt)
        .operation("Acceder", &C::Acceder)
        .operation("PedirPermisos", &C::PedirPermisos)
        .operation("ActivarFiltro", &C::ActivarFiltro)
        .operation("ActivarFiltroEspecial", &C::ActivarFiltroEspecial)
        .operation("ActivarModoEspecial", &C::ActivarModoEspecial)
        .operation("ActivarImagen", &C::ActivarImagen);
    // Registered without fields because its parent object and rotations are set in code by
    // InitGyro and EnableGyro.
    _registro.add<GyroController>();
    _registro.add<CamaraAnimacionAlert>();
    // The two lists are paired by index, so a layout must give them in the same order.
    _registro.add<FiltroReflejo>()
        .field("origenes", &FiltroReflejo::origenes)
        .field("copias", &FiltroReflejo::copias);
    using P = PuzzleCamara;
    // In the four lists, entry 0 belongs to filter 1 and entry 1 to filter 2.
    _registro.add<P>()
        .field("pantallas", &P::pantallas)
        .field("filtros", &P::filtros)
        .field("filtrosEspeciales", &P::filtrosEspeciales)
        .field("plano", &P::plano)
        .field("planoFiltros", &P::planoFiltros)
        .field("planoEspeciales", &P::planoEspeciales);
}

}  // namespace zv

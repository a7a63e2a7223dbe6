/*
 * Tells the layout registry which BoxToBox components exist, which of their fields a layout may
 * fill and which methods it may call. Each entry ties a text name to a member pointer, so loading
 * a layout can set a component up without knowing its class. The bases are given by name as well.
 */
#include "apps/docs/boxtobox/ComponentesBoxToBox.h"

#include "apps/docs/boxtobox/DedoLaser.h"
#include "apps/docs/boxtobox/DropBoxPreviews.h"
#include "apps/docs/boxtobox/DropboxController.h"
#include "apps/docs/boxtobox/LaserEscaneo.h"
#include "apps/framework/AlertViewClues.h"
#include "apps/framework/AlertViewInput.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace zv {

void RegistrarComponentesBoxToBox(eng::ComponentRegistry& _registro) {
    using D = DropboxController;
    // The strings are what layouts refer to, separate from the C++ names: a member can be renamed
    // freely, but changing its string breaks the layouts that use it.
    _registro.add<D>()
        .inherit("App")
        .field("boxs", &D::boxs)
        .field("candadoCarpetaBloqueo1", &D::candadoCarpetaBloqueo1)
        .field("candadoCarpetaBloqueo2", &D::candadoCarpetaBloqueo2)
        .field("alertViewPista", &D::alertViewPista)
        .field("cam_controller", &D::cam_controller)
        .field("ticketCompra_title", &D::ticketCompra_title)
        .field("ticketCompra_sub", &D::ticketCompra_sub)
        .field("html_sub", &D::html_sub)
        .field("diseños_title", &D::diseños_title)
        .field("diseños_sub", &D::diseños_sub)
        .field("chistes_title", &D::chistes_title)
        .field("chistes_sub", &D::chistes_sub)
        .field("alertInput", &D::alertInput)
        .field("notificacionlogo", &D::notificacionlogo)
        .operation("OpenBox", &D::OpenBox);
    // The lock's key and answer are its own; the hold time is the scene's.
    using L = DedoLaser;
    // The press state and its timer are not offered here, so they start from the values in the
    // class. `requiredHoldTime` stays at 2 seconds unless a layout sets it. `pregutna` must keep
    // this spelling to match the layouts.
    _registro.add<L>()
        .field("requiredHoldTime", &L::requiredHoldTime)
        .field("laserCheck", &L::laserCheck)
        .field("laser", &L::laser)
        .field("pregutna", &L::pregutna)
        .field("input_password", &L::input_password)
        .field("bloqueo", &L::bloqueo)
        .field("appPistaBtn", &L::appPistaBtn)
        .field("acertijo", &L::acertijo)
        .field("mantenerTxt", &L::mantenerTxt)
        .field("input_password_placeholder", &L::input_password_placeholder)
        .field("boton_login", &L::boton_login)
        .operation("OnClickLogin", &L::OnClickLogin);
    _registro.add<LaserEscaneo>()
        .field("linea", &LaserEscaneo::linea)
        .field("desde", &LaserEscaneo::desde)
        .field("hasta", &LaserEscaneo::hasta)
        .field("duracion", &LaserEscaneo::duracion);
    // The order of the list given here matters, since the component picks its object by language
    // index.
    _registro.add<DropBoxPreviewIdiomas>().field("objetos", &DropBoxPreviewIdiomas::objetos);
    _registro.add<DropBoxPreviewHTML>()
        .field("image", &DropBoxPreviewHTML::image)
        .field("previewSprite", &DropBoxPreviewHTML::previewSprite);
    // Inheriting brings in `image` and `previewSprite`, which the receipt's Awake needs: with no
    // image or pictures, the base step returns without drawing anything.
    _registro.add<DropBoxPreviewTicket>()
        .inherit("DropBoxPreviewHTML")
        .field("text", &DropBoxPreviewTicket::text);
}

}  // namespace zv

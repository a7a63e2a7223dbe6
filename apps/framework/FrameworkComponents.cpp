/*
 * Tells the layout registry which component types exist, tying the names a layout writes to C++
 * members: fields to fill, setters to call and operations for buttons to run. One public function
 * registers the app frame, then the panels, then the locks. The locks share a base entry for their
 * common fields, and a template adds the password field and its placeholder to the plain ones. The
 * quoted names are a contract with the layouts, so renaming one here means changing the layouts
 * that use it.
 */
#include "apps/framework/FrameworkComponents.h"

#include "apps/framework/AlertViewClues.h"
#include "apps/framework/AlertViewInput.h"
#include "apps/framework/App.h"
#include "apps/framework/BloqueoCamara.h"
#include "apps/framework/BloqueoCorreo.h"
#include "apps/framework/BloqueoDocumentos.h"
#include "apps/framework/BloqueoGaleria.h"
#include "apps/framework/BloqueoInternet.h"
#include "apps/framework/BloqueoMaps.h"
#include "apps/framework/BloqueoMusica.h"
#include "apps/framework/BloqueoNotas.h"
#include "apps/framework/BloqueoRecetas.h"
#include "apps/framework/BloqueoTelefono.h"
#include "apps/framework/VisorDocumento.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace zv {

namespace {

void RegistrarApp(eng::ComponentRegistry& r) {
    // Plain App serves the screens whose own controller is not written yet: the frame works
    // the same, and their clue requests show nothing.
    r.add<App>()
        .field("logo", &App::logo)
        .texts("appName", &App::appName)
        .field("barTopColor", &App::barTopColor)
        .field("barColor", &App::barColor)
        .field("top", &App::top)
        .field("pistaAppButton", &App::pistaAppButton)
        .field("mainScreen", &App::mainScreen)
        .field("previewScreen", &App::previewScreen)
        .field("bloqueoPanel", &App::bloqueoPanel)
        .field("barName", &App::barName)
        .operation("BackButton", &App::BackButton)
        .operation("OnClickPanelPistas", &App::OnClickPanelPistas)
        .operation("OpenPreview", &App::OpenPreview)
        .operation("ClosePreview", &App::ClosePreview)
        .operation("MostrarAnuncioBonificado", &App::MostrarAnuncioBonificado)
        .operation("OpenPanelPistas", &App::OpenPanelPistas);
}

void RegistrarPaneles(eng::ComponentRegistry& r) {
    r.add<AlertViewClues>()
        .field("titulo", &AlertViewClues::titulo)
        .field("pista1", &AlertViewClues::pista1)
        .field("pista2", &AlertViewClues::pista2)
        .field("pistaSolucion", &AlertViewClues::pistaSolucion)
        .field("cerrar", &AlertViewClues::cerrar)
        .operation("AVC_Action1", &AlertViewClues::AVC_Action1)
        .operation("AVC_Action2", &AlertViewClues::AVC_Action2)
        .operation("AVC_Solucion", &AlertViewClues::AVC_Solucion)
        .operation("Cerrar", &AlertViewClues::Cerrar);
    r.add<AlertViewInput>()
        .field("input_password", &AlertViewInput::input_password)
        .field("titulo", &AlertViewInput::titulo)
        .field("descripcion", &AlertViewInput::descripcion)
        .field("aceptarBtnTexto", &AlertViewInput::aceptarBtnTexto)
        .field("cerrarBtnTexto", &AlertViewInput::cerrarBtnTexto)
        .field("contraseña_placeholder_txt", &AlertViewInput::contraseña_placeholder_txt)
        .operation("AVI_Login", &AlertViewInput::AVI_Login)
        .operation("AVI_Clue", &AlertViewInput::AVI_Clue)
        .operation("Cerrar", &AlertViewInput::Cerrar);
    // VisorDocumento lists no operations: it receives taps and drags as a pointer handler, so a
    // layout gives it only the page and the zoom.
    r.add<VisorDocumento>()
        .field("hoja", &VisorDocumento::hoja)
        .field("zoom", &VisorDocumento::zoom);
}

// The fields every plain password lock has.
template <class T>
eng::TypeBuilder<T> Candado(eng::ComponentRegistry& r) {
    // T must have input_password and input_password_placeholder as accessible members, or the
    // template does not compile.
    auto tipo = r.add<T>();
    // Inheriting brings in app and bloquearPistas from the Bloqueo entry, so they are not listed
    // again.
    tipo.inherit("Bloqueo")
        .field("input_password", &T::input_password)
        .field("input_password_placeholder", &T::input_password_placeholder);
    // Handing back the builder lets the caller chain the lock's own fields and operations after
    // the shared ones.
    return tipo;
}

// The base entry comes first, since the entries after it name it in inherit. Nine locks then go
// through Candado, and the recipes lock is written out by itself.
void RegistrarBloqueos(eng::ComponentRegistry& r) {
    // The answers and the unlock keys belong to the locks themselves (from the puzzle answers
    // and the saved keys), so a layout only says which app a lock guards and whether the unlock
    // hides its clue button.
    r.addAbstract<Bloqueo>("Bloqueo")
        .field("app", &Bloqueo::app)
        .field("bloquearPistas", &Bloqueo::bloquearPistas);

    // The camera lock is the exception: nothing in the phone hints at a camera password, so
    // whoever places it must give it its answer and key.
    Candado<BloqueoCamara>(r)
        .field("bloqueoPrefKey", &BloqueoCamara::bloqueoPrefKey)
        .texts("bloqueoKey", &BloqueoCamara::bloqueoKey)
        .operation("Login", &BloqueoCamara::Login);
    Candado<BloqueoCorreo>(r)
        .field("recordar_password", &BloqueoCorreo::recordar_password)
        .operation("Login", &BloqueoCorreo::Login)
        .operation("RecordarContraseña", &BloqueoCorreo::RecordarContraseña);
    // This lock's check is called ComprobarCodigo, where the other locks built with Candado use
    // Login, so its button must name that operation.
    Candado<BloqueoDocumentos>(r)
        .field("boton_login", &BloqueoDocumentos::boton_login)
        .operation("ComprobarCodigo", &BloqueoDocumentos::ComprobarCodigo);
    Candado<BloqueoGaleria>(r)
        .field("acertijoBloqueo", &BloqueoGaleria::acertijoBloqueo)
        .field("boton_login", &BloqueoGaleria::boton_login)
        .operation("Login", &BloqueoGaleria::Login);
    // The shared fields are enough for this lock, so only the button's operation is added.
    Candado<BloqueoInternet>(r).operation("Login", &BloqueoInternet::Login);
    Candado<BloqueoMaps>(r)
        .field("acertijoBloqueo", &BloqueoMaps::acertijoBloqueo)
        .field("boton_login", &BloqueoMaps::boton_login)
        .operation("Login", &BloqueoMaps::Login);
    Candado<BloqueoMusica>(r)
        .field("acertijoBloqueo", &BloqueoMusica::acertijoBloqueo)
        .field("boton_login", &BloqueoMusica::boton_login)
        .operation("Login", &BloqueoMusica::Login);
    // The notes lock names its riddle text acertijo, not acertijoBloqueo as the gallery, maps,
    // music and phone locks do, so a layout block copied from one of those needs that name
    // changed.
    Candado<BloqueoNotas>(r)
        .field("acertijo", &BloqueoNotas::acertijo)
        .field("boton_login", &BloqueoNotas::boton_login)
        .operation("Login", &BloqueoNotas::Login);
    Candado<BloqueoTelefono>(r)
        .field("acertijoBloqueo", &BloqueoTelefono::acertijoBloqueo)
        .field("boton_login", &BloqueoTelefono::boton_login)
        .operation("Login", &BloqueoTelefono::Login);
    // Candado cannot serve here: input_password is private in BloqueoRecetas, so naming it as a
    // member pointer would not compile. Setters take its place, and a layout still writes
    // input_user and input_password. Fields set this way are not remapped with the plain ones on
    // cloning, which is why BloqueoRecetas overrides remapReferences.
    r.add<BloqueoRecetas>()
        .inherit("Bloqueo")
        .setter("input_user", &BloqueoRecetas::SetInputUser)
        .setter("input_password", &BloqueoRecetas::SetInputPassword)
        .field("input_password_usuario", &BloqueoRecetas::input_password_usuario)
        .field("input_password_placeholder", &BloqueoRecetas::input_password_placeholder)
        .field("recordar_password", &BloqueoRecetas::recordar_password)
        .operation("OnClickLogin", &BloqueoRecetas::OnClickLogin)
        .operation("RecordarContraseña", &BloqueoRecetas::RecordarContraseña);
}

}  // namespace

void RegistrarComponentesFramework(eng::ComponentRegistry& _registro) {
    RegistrarApp(_registro);
    RegistrarPaneles(_registro);
    RegistrarBloqueos(_registro);
}

}  // namespace zv

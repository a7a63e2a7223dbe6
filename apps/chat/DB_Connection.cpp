/*
 * Gives the rest of the game one door to the chat history and keeps that history in step with the
 * saved progress. The public calls pass through Servicio, which connects on first use, so the
 * order in which screens start does not matter. Conectarse creates the DataService, records the
 * version, reconciles the rows with the preferences and then reports any repair. Later calls only
 * forward statements to that same service.
 */
#include "apps/chat/DB_Connection.h"

#include "engine/platform/Preferences.h"
#include "shell/KeyTextos.h"
#include "shell/MobileController.h"
#include "shell/Preferencias.h"

namespace zv {

// The connection is not copied: dataService stays null, and the copy connects through Start or its
// first call.
DB_Connection::DB_Connection(const DB_Connection& other)
    : eng::BehaviourOf<DB_Connection>(other), version(other.version) {}

DB_Connection::~DB_Connection() = default;

void DB_Connection::Awake() {
    if (!Preferencias::HasKey(UPDATE_KEY)) Preferencias::SetIntAndSave(UPDATE_KEY, 0);
}

void DB_Connection::Start() {
    if (!dataService) Conectarse();
}

void DB_Connection::Conectarse() {
    // Must come first, because the two private steps below use dataService directly; going through
    // Servicio before it is set would start connecting again.
    dataService = std::make_unique<DataService>(DatabaseName);
    PendienteActualizar(version);
    AcordarConLaPartida();
    AvisarReparacion();
}

void DB_Connection::AcordarConLaPartida() {
    DataService& servicio = *dataService;
    if (!servicio.Abierta()) return;
    if (Preferencias::HasKey(KeyTextos::AJUSTES_TOGGLE_DATOS)) {
        // Looks for one hidden row first, so a start with nothing left to reveal writes nothing.
        if (!servicio.ObtenerLineas("SELECT id FROM Witzapp WHERE visible = 0 LIMIT 1").empty())
            servicio.ActualizarCuandoActivanDatos();
        return;
    }
    if (servicio.ObtenerLineas(FILA_FUERA_DEL_PRINCIPIO).empty()) return;
    // A restart stopped half-way, or the progress lost: the history goes back to its start.
    servicio.UpdateBaseDatosByQuery(BORRAR_MENSAJES_JUGADOS);
    servicio.UpdateBaseDatosByQuery(OCULTAR_MENSAJES_DATOS);
}

// Without a shell there is nobody to tell, and the notice is dropped, not kept for later.
void DB_Connection::AvisarReparacion() {
    ServiciosMovil* shell = MobileController::controller;
    if (!shell) return;
    switch (dataService->Reparacion()) {
        case CopiaBaseDatos::Resultado::Reparacion::Ninguna:
            break;
        case CopiaBaseDatos::Resultado::Reparacion::Reparada:
            shell->AvisarDatosDanados(AvisoDatosDanados::REPARADOS);
            break;
        case CopiaBaseDatos::Resultado::Reparacion::Perdida:
            shell->AvisarDatosDanados(AvisoDatosDanados::PERDIDOS);
            break;
    }
}

// With 0 recorded and version 1 it stores 1 and returns true; on the next start 1 is not lower
// than 1, so it returns false. A missing key also gives false and writes nothing.
bool DB_Connection::PendienteActualizar(int _version) {
    eng::Preferences& prefs = Preferencias::get();
    if (!prefs.hasKey(UPDATE_KEY) || prefs.getInt(UPDATE_KEY) >= _version) return false;
    Preferencias::SetIntAndSave(UPDATE_KEY, _version);
    return true;
}

void DB_Connection::Actualizar() {}

std::vector<Witzapp> DB_Connection::ObtenerChat(std::string nombre, int idioma) {
    return Servicio().ObtenerChat(nombre, idioma);
}

bool DB_Connection::InsertarLinea(std::string mensaje_es, std::string mensaje_en, std::string chat,
                                  int tipo) {
    // CrearLineaChat leaves the id at 0 when nothing was inserted, which is what marks failure
    // here.
    return Servicio()
               .CrearLineaChat(std::move(mensaje_es), std::move(mensaje_en), std::move(chat), tipo)
               .id != 0;
}

std::vector<Witzapp> DB_Connection::ObtenerUltimoMensaje(std::string _chat) {
    // The chat key goes in as a parameter: the same row as splicing it into the text, and a
    // key with a quote in it cannot change the statement.
    return Servicio().ObtenerLineas(
        "SELECT * FROM Witzapp WHERE chat = ? AND visible = 1 ORDER BY id desc limit 1", {_chat});
}

bool DB_Connection::PonerMensajesVisibles() {
    return Servicio().ActualizarCuandoActivanDatos();
}

DB_Connection::Jugado DB_Connection::ContarJugado(const std::string& _chat) {
    Jugado jugado;
    const std::vector<Witzapp> filas =
        Servicio().ObtenerLineas("SELECT id, tipo FROM Witzapp WHERE chat = ? AND id > " +
                                     std::to_string(ULTIMA_FILA_EMPAQUETADA),
                                 {_chat});
    // Rows with tipo 1, 0, 0 give one enviado and two recibidos; a row with another tipo is
    // counted in neither.
    for (const Witzapp& fila : filas) {
        if (fila.tipo == 1) ++jugado.enviados;
        if (fila.tipo == 0) ++jugado.recibidos;
    }
    return jugado;
}

bool DB_Connection::EjecutarQuery(std::string query) {
    return Servicio().UpdateBaseDatosByQuery(query);
}

bool DB_Connection::Disponible() {
    return Servicio().Abierta();
}

std::string DB_Connection::MensajeError(int _lang) {
    DataService& servicio = Servicio();
    // A history that did not open is not persistent either, so this test must come first or the
    // player would get the milder message.
    if (!servicio.Abierta()) return HISTORIAL_NO_DISPONIBLE[_lang];
    if (!servicio.Persistente()) return HISTORIAL_SIN_GUARDAR[_lang];
    return {};
}

DataService& DB_Connection::Servicio() {
    if (!dataService) Conectarse();
    return *dataService;
}

}  // namespace zv

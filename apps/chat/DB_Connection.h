#pragma once

#include <memory>
#include <string>
#include <vector>

#include "apps/chat/DataService.h"
#include "apps/chat/Witzapp.h"
#include "engine/core/Behaviour.h"
#include "shell/HistorialChat.h"
#include "shell/LocalizedText.h"

namespace zv {

/// The chat history of the phone, for the whole game: the chat app, the settings app and the
/// restart reach it only through here.
///
/// The history is opened when the main scene starts; a call that comes earlier (a screen made
/// before this component's first frame) opens it there and then, so no caller ever finds it
/// closed. When it cannot be opened the calls answer with nothing, and MensajeError() gives the
/// text for the chat app to show.
class DB_Connection : public eng::BehaviourOf<DB_Connection>, public HistorialChat {
  public:
    static constexpr const char* kTypeName = "DB_Connection";
    /// The packaged history and the name of the player's copy in private storage.
    static constexpr const char* DatabaseName = "zv2.db";
    /// The database version last recorded, in the saved progress.
    static constexpr const char* UPDATE_KEY = "update";

    /// The last row of the packaged history: every row above it was exchanged in play.
    static constexpr int ULTIMA_FILA_EMPAQUETADA = 345;

    /// The bubbles a chat exchanged in play: the player's replies and the contact's answers.
    struct Jugado {
        int enviados = 0;
        int recibidos = 0;
    };

    /// The restart's two statements, in their order: drop every bubble added in play, then hide
    /// again the messages that arrive with mobile data.
    static constexpr const char* BORRAR_MENSAJES_JUGADOS =
        "DELETE FROM main.Witzapp WHERE id > 345";
    static constexpr const char* OCULTAR_MENSAJES_DATOS =
        "UPDATE main.Witzapp SET visible = 0 WHERE id in ( "
        "35, 36,37,38,39,40,41,42,43,79,158,176,240,241,255,256)";
    /// A row that the restart's two statements would change: a row played, or one of the same
    /// held-back messages shown.
    static constexpr const char* FILA_FUERA_DEL_PRINCIPIO =
        "SELECT id FROM Witzapp WHERE id > 345 OR (visible = 1 AND id IN "
        "(35, 36, 37, 38, 39, 40, 41, 42, 43, 79, 158, 176, 240, 241, 255, 256)) LIMIT 1";

    /// Shown by the chat app when there is no history to show.
    static inline constexpr LocalizedText HISTORIAL_NO_DISPONIBLE{
        "No se pueden leer los chats del teléfono. Reinstala el juego para recuperarlos",
        "The phone's chats cannot be read. Reinstall the game to get them back"};
    /// Shown by the chat app when the history can be read but not saved.
    static inline constexpr LocalizedText HISTORIAL_SIN_GUARDAR{
        "Los chats no se pueden guardar en este dispositivo: lo que pase en ellos se perderá al "
        "cerrar el juego",
        "The chats cannot be saved on this device: what happens in them will be lost when the "
        "game closes"};

    std::unique_ptr<DataService> dataService;
    /// The database version this build expects (set in the scene).
    int version = 1;

    DB_Connection() = default;
    // A copy (never made by the game) opens its own connection when first used.
    DB_Connection(const DB_Connection& other);
    ~DB_Connection() override;

    void Awake() override;
    void Start() override;

    /// Opens the history (copying the packaged one on the first run) and records its version.
    void Conectarse();
    /// Raises the recorded version to `version` when it is lower. True when it did.
    bool PendienteActualizar(int _version);
    /// Where a future change of the history's layout would be applied; there is none yet.
    void Actualizar();

    std::vector<Witzapp> ObtenerChat(std::string nombre, int idioma);
    /// False when the bubble could not be written.
    bool InsertarLinea(std::string mensaje_es, std::string mensaje_en, std::string chat, int tipo);
    /// The last bubble shown in `_chat`: no row, or one.
    std::vector<Witzapp> ObtenerUltimoMensaje(std::string _chat);
    bool PonerMensajesVisibles() override;
    bool BorrarMensajesJugados() override { return EjecutarQuery(BORRAR_MENSAJES_JUGADOS); }
    bool OcultarMensajesDatos() override { return EjecutarQuery(OCULTAR_MENSAJES_DATOS); }
    /// What chat `_chat` has exchanged in play, from the history itself.
    Jugado ContarJugado(const std::string& _chat);
    /// Runs one of the game's own statements (the restart's). False when it failed.
    bool EjecutarQuery(std::string query);

    /// True when the chats can be read.
    bool Disponible();
    /// The text the chat app shows about the history, in language `_lang`; empty when all is
    /// well.
    std::string MensajeError(int _lang);

  private:
    DataService& Servicio();
    // The history and the saved progress are written one after the other, so a game stopped
    // between the two (a kill during the restart, a damaged file) could find them apart. The
    // saved progress decides: the held-back messages show only once mobile data has been
    // switched on, and before that no message was ever exchanged in play.
    void AcordarConLaPartida();
    // A damaged history found at opening is told to the player.
    void AvisarReparacion();
};

}  // namespace zv

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "apps/chat/CopiaBaseDatos.h"
#include "apps/chat/Witzapp.h"

namespace eng {
class Database;
class DbRow;
}  // namespace eng

namespace zv {

/// The open chat history and every statement the game runs on it.
///
/// Made once per run by DB_Connection. Statements run at once on the caller's thread (the main
/// thread); each change is its own commit. A statement that fails is logged and reported by
/// an empty answer or a false result: the chats go on without it rather than stop the game.
class DataService {
  public:
    /// Makes sure the player's copy of `DatabaseName` exists in private storage and opens it.
    explicit DataService(std::string DatabaseName);
    ~DataService();
    DataService(const DataService&) = delete;
    DataService& operator=(const DataService&) = delete;

    /// The bubbles of chat `_name` that are shown now, oldest first. `_idioma` plays no part:
    /// each row holds both languages.
    std::vector<Witzapp> ObtenerChat(const std::string& _name, int _idioma);

    /// Appends a shown bubble to chat `_chat` and returns it with the id it was given; id 0
    /// when it could not be written.
    Witzapp CrearLineaChat(std::string _mensaje_es, std::string _mensaje_en, std::string _chat,
                           int _tipo);

    /// Runs one of the game's own SELECT texts, with `_parametros` bound in order to its '?'
    /// marks, and maps each row to a record by column name. Outside text goes in the
    /// parameters, never into `query`.
    std::vector<Witzapp> ObtenerLineas(const std::string& query,
                                       const std::vector<std::string>& _parametros = {});

    /// Runs one of the game's own statements that return nothing. False when it failed.
    bool UpdateBaseDatosByQuery(const std::string& query);

    /// Shows every held-back message: the phone's mobile data has been switched on.
    bool ActualizarCuandoActivanDatos();

    /// The statement that shows the held-back messages.
    static constexpr const char* MOSTRAR_MENSAJES_RETENIDOS =
        "UPDATE main.Witzapp SET visible = 1 WHERE visible = 0";

    /// True when there is a history to read.
    bool Abierta() const { return _connection != nullptr; }
    /// True when changes reach the private file (false: in memory only, or nothing open).
    bool Persistente() const { return persistente_; }
    /// What went wrong while opening, in a line; empty when nothing did.
    const std::string& Error() const { return error_; }
    /// What became of a damaged copy of the history at opening.
    CopiaBaseDatos::Resultado::Reparacion Reparacion() const { return reparacion_; }

    /// The full path of the player's copy.
    std::string dbPathAux;
    std::string filePathAux;

  private:
    static Witzapp Leer(const eng::DbRow& _fila);

    std::unique_ptr<eng::Database> _connection;
    bool persistente_ = false;
    std::string error_;
    CopiaBaseDatos::Resultado::Reparacion reparacion_ =
        CopiaBaseDatos::Resultado::Reparacion::Ninguna;
};

}  // namespace zv

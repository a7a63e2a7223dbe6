#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace SQLite {
class Database;
}

namespace zv {

/// Finds, or makes, the player's own copy of the chat history and opens it.
///
/// The packaged history is copied into private storage on the first run and the copy is the
/// player's record from then on. A copy that is no chat history any more (cut short by a full
/// disk, overwritten) is kept aside under a new name, for whoever wants to look at it, and the
/// packaged history takes its place: the chats start over, the game goes on. When the private
/// folder cannot be written the history is read into memory, so the chats can still be played,
/// only not kept.
class CopiaBaseDatos {
  public:
    struct Resultado {
        /// The open history; null when there is none to show.
        std::unique_ptr<SQLite::Database> conexion;
        /// True when changes reach the private file.
        bool persistente = false;
        /// What went wrong, in a line for the log; empty when nothing did.
        std::string error;
    };

    /// Opens the private copy at `_ruta`, making it from the packaged asset `_asset` when it is
    /// missing or damaged.
    static Resultado Abrir(const std::string& _ruta, const std::string& _asset);

    CopiaBaseDatos() = delete;

  private:
    static bool CopiarDelPaquete(const std::string& _ruta, const std::string& _asset,
                                 Resultado& _resultado);
    static std::unique_ptr<SQLite::Database> AbrirValida(const std::string& _ruta,
                                                         std::string& _fallo);
    static Resultado EnMemoria(const std::string& _asset, std::string _motivo);
    static std::optional<std::string> Apartar(const std::string& _ruta);
};

}  // namespace zv

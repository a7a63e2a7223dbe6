#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace eng {
class Database;
}

namespace zv {

/// Finds, or makes, the player's own copy of the chat history and opens it.
///
/// The packaged history is copied into private storage on the first run and the copy is the
/// player's record from then on. A copy that is no sound chat history any more (cut short by a
/// full disk, a damaged page) is kept aside under a new name, for whoever wants to look at it,
/// and a fresh copy of the packaged history takes its place holding every row that could still
/// be read from it: the messages the player exchanged and what the player had revealed. A copy
/// of the package that is itself broken holds nothing of the player's and is never kept aside. When
/// the private folder cannot be written the history is read into memory, so the chats can still be
/// played, only not kept.
class CopiaBaseDatos {
  public:
    struct Resultado {
        /// The open history; null when there is none to show.
        std::unique_ptr<eng::Database> conexion;
        /// True when changes reach the private file.
        bool persistente = false;
        /// What went wrong, in a line for the log; empty when nothing did.
        std::string error;
        /// What became of a damaged copy: none was damaged, its readable rows were kept, or
        /// nothing of it could be read.
        enum class Reparacion { Ninguna, Reparada, Perdida } reparacion = Reparacion::Ninguna;
    };

    /// Opens the private copy at `_ruta`, making it from the packaged asset `_asset` when it is
    /// missing or damaged.
    static Resultado Abrir(const std::string& _ruta, const std::string& _asset);

    CopiaBaseDatos() = delete;

  private:
    static bool CopiarDelPaquete(const std::string& _ruta, const std::string& _asset,
                                 Resultado& _resultado);
    static std::unique_ptr<eng::Database> AbrirValida(const std::string& _ruta,
                                                      std::string& _fallo);
    static Resultado EnMemoria(const std::string& _asset, std::string _motivo);
    static std::optional<std::string> Apartar(const std::string& _ruta);
    static Resultado PaqueteDanado(const std::string& _ruta, const std::string& _asset,
                                   const std::string& _fallo, Resultado _resultado);
    // Lays the rows read from a damaged copy over a fresh copy of the package: the package's
    // rows keep their texts and take the old copy's visibility, the rows played are added.
    // The number of rows kept; -1 when they could not be written.
    static int Restaurar(eng::Database& _db, const std::string& _danada);
};

}  // namespace zv

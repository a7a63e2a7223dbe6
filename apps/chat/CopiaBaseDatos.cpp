/*
 * Opens the player's chat database and works down a ladder of fallbacks when that fails. Abrir
 * copies the package if no file exists, then opens and validates it; a damaged file is renamed,
 * replaced by a new copy and its readable rows are merged back in. If the file cannot be written
 * or moved, the package is opened from memory instead. The outcome travels in a Resultado that
 * owns the connection, and the helpers either fill it in or replace it whole. The damaged file
 * must be moved before the new copy is written, because both use the same path.
 */
#include "apps/chat/CopiaBaseDatos.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "apps/chat/FormatoHistorial.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Database.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/SalvageRows.h"
#include "engine/platform/Storage.h"

namespace zv {

namespace {

namespace fs = std::filesystem;

// SQLite keeps a write-ahead log and its index beside the file. They belong to that file
// only: moved with it when it is set aside, never left for a fresh copy to pick up.
constexpr const char* kCompanions[] = {"-wal", "-shm"};

// The error_code overload does not throw; a path that cannot be examined counts as absent.
bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// A name beside `ruta` that nothing uses yet: "zv2.db.corrupt-<seconds>", then "-1", "-2"...
std::string FreeAsideName(const std::string& ruta) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    const std::string base = ruta + ".corrupt-" + std::to_string(seconds);
    std::string name = base;
    // The companions are tested too, since Apartar gives them the same base name. If
    // "zv2.db.corrupt-50" is free but "zv2.db.corrupt-50-wal" exists, the loop moves on to
    // "zv2.db.corrupt-50-1".
    for (int n = 1; Exists(name) || Exists(name + "-wal") || Exists(name + "-shm"); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

}  // namespace

CopiaBaseDatos::Resultado CopiaBaseDatos::Abrir(const std::string& _ruta,
                                                const std::string& _asset) {
    Resultado resultado;
    bool delPaquete = false;
    if (!eng::Storage::fileExists(_ruta)) {
        eng::DebugLog::write("Database not in Persistent path");
        // A log left behind by a copy that is gone would be replayed into the new copy.
        if (Exists(_ruta + "-wal") || Exists(_ruta + "-shm")) Apartar(_ruta);
        // On failure the result is already complete: either an error without a connection, or the
        // outcome of the in-memory attempt.
        if (!CopiarDelPaquete(_ruta, _asset, resultado)) return resultado;
        delPaquete = true;
    }

    std::string fallo;
    if ((resultado.conexion = AbrirValida(_ruta, fallo))) {
        // A read-only file is still returned as a usable history; only persistente and the error
        // text tell the caller that changes will not last.
        resultado.persistente = !resultado.conexion->readOnly();
        if (!resultado.persistente)
            resultado.error = "the chat history " + _ruta + " is read-only: chats are not kept";
        return resultado;
    }
    // The file was written from the package a moment ago, so copying it again would only give the
    // same damaged bytes.
    if (delPaquete) return PaqueteDanado(_ruta, _asset, fallo, std::move(resultado));

    std::error_code ec;
    // The size has to be read before Apartar moves the file. On error file_size returns the
    // largest value, which is above zero, hence the test of ec after it. A file of zero bytes held
    // no chats, so its replacement is not reported as a loss.
    const bool conDatos = fs::file_size(_ruta, ec) > 0 && !ec;
    const std::optional<std::string> apartado = Apartar(_ruta);
    if (!apartado)
        return EnMemoria(_asset, "the chat history " + _ruta + " is damaged (" + fallo +
                                     ") and cannot be moved aside");
    if (!CopiarDelPaquete(_ruta, _asset, resultado)) return resultado;
    if (!(resultado.conexion = AbrirValida(_ruta, fallo)))
        return PaqueteDanado(_ruta, _asset, fallo, std::move(resultado));
    resultado.persistente = true;
    // Both 0 (nothing readable) and -1 (rows read but not written) lead to Perdida when the old
    // file had data; the log line below turns -1 into 0.
    const int guardadas = Restaurar(*resultado.conexion, *apartado);
    if (guardadas > 0)
        resultado.reparacion = Resultado::Reparacion::Reparada;
    else if (conDatos)
        resultado.reparacion = Resultado::Reparacion::Perdida;
    eng::DebugLog::error(
        "Chat database " + _ruta + " is damaged (" + fallo + "); kept as " + *apartado + "; " +
        std::to_string(std::max(guardadas, 0)) +
        " rows could be read and are kept in a fresh copy of the packaged history");
    return resultado;
}

CopiaBaseDatos::Resultado CopiaBaseDatos::PaqueteDanado(const std::string& _ruta,
                                                        const std::string& _asset,
                                                        const std::string& _fallo,
                                                        Resultado _resultado) {
    // A copy of a broken package holds nothing of the player's: it is removed, not kept aside,
    // so that starting again and again leaves nothing behind.
    _resultado.conexion.reset();
    // Errors are ignored here: a companion that does not exist is the normal case, and the result
    // already reports a failure.
    std::error_code ec;
    fs::remove(_ruta, ec);
    for (const char* companion : kCompanions)
        fs::remove(_ruta + companion, ec);
    _resultado.error = "the packaged chat history " + _asset + " is damaged (" + _fallo + ")";
    eng::DebugLog::error("Chat database: " + _resultado.error);
    return _resultado;
}

int CopiaBaseDatos::Restaurar(eng::Database& _db, const std::string& _danada) {
    // The column order in this list fixes the indexes used below: fila[0] is the id, fila[4] is
    // tipo and fila[5] is visible.
    const std::vector<eng::SalvageRows::Row> filas = eng::SalvageRows::read(
        _danada, "Witzapp", {"id", "mensaje_es", "mensaje_en", "chat", "tipo", "visible"});
    if (filas.empty()) return 0;
    auto entero = [](const eng::SalvageRows::Value& v) {
        return eng::DbValue(static_cast<std::int64_t>(eng::SalvageRows::integer(v)));
    };
    // All the rows or none: one transaction.
    bool bien = _db.exec("BEGIN");
    // Each row takes two statements. For a packaged id such as 35 the insert is ignored, so the
    // text of the package stays, and the update carries over the old visible value. For a played
    // id such as 346 the insert adds the row and the update writes the same value again. The first
    // failure clears bien and ends the loop.
    for (size_t i = 0; bien && i < filas.size(); ++i) {
        const eng::SalvageRows::Row& fila = filas[i];
        bien =
            _db.run(
                "INSERT OR IGNORE INTO Witzapp (id, mensaje_es, mensaje_en, chat, tipo, "
                "visible) VALUES (?, ?, ?, ?, ?, ?)",
                {entero(fila[0]), eng::SalvageRows::text(fila[1]), eng::SalvageRows::text(fila[2]),
                 eng::SalvageRows::text(fila[3]), entero(fila[4]), entero(fila[5])}) &&
            _db.run("UPDATE Witzapp SET visible = ? WHERE id = ?",
                    {entero(fila[5]), entero(fila[0])});
    }
    if (bien) bien = _db.exec("COMMIT");
    if (!bien) {
        // The message is taken before ROLLBACK runs, because a later statement can replace the
        // connection's last error.
        const std::string porque = _db.error();
        _db.exec("ROLLBACK");
        eng::DebugLog::error(std::string("Chat database: the rows read from ") + _danada +
                             " could not be kept (" + porque + ")");
        return -1;
    }
    // Counts the rows read from the damaged file, including packaged ones whose insert was
    // ignored.
    return static_cast<int>(filas.size());
}

bool CopiaBaseDatos::CopiarDelPaquete(const std::string& _ruta, const std::string& _asset,
                                      Resultado& _resultado) {
    const auto bytes = eng::Assets::readAll(_asset);
    if (!bytes) {
        _resultado.error = "the packaged chat history " + _asset + " is missing";
        eng::DebugLog::error("Chat database: " + _resultado.error);
        return false;
    }
    if (!eng::Storage::writeAllBytes(_ruta, *bytes)) {
        // Replaces the whole result, so the caller may receive an open in-memory connection even
        // though this method returns false.
        _resultado = EnMemoria(_asset, "the chat history cannot be written to " + _ruta);
        return false;
    }
    eng::DebugLog::write("Database written");
    return true;
}

std::unique_ptr<eng::Database> CopiaBaseDatos::AbrirValida(const std::string& _ruta,
                                                           std::string& _fallo) {
    auto db = eng::Database::open(_ruta, _fallo);
    // Returning null also destroys db, which releases the file before the caller renames or
    // deletes it. Validation comes first, so the durability settings are applied only to a
    // database that passed it.
    if (!db || !FormatoHistorial::EsValido(*db, _fallo)) return nullptr;
    if (!db->readOnly()) FormatoHistorial::HacerDurable(*db);
    return db;
}

// On success error stays filled and persistente stays false, so callers must look at conexion, not
// at error, to learn whether there is a history. If the package fails as well, its own error
// replaces the first reason.
CopiaBaseDatos::Resultado CopiaBaseDatos::EnMemoria(const std::string& _asset,
                                                    std::string _motivo) {
    Resultado resultado;
    resultado.error = std::move(_motivo) + "; the chats are kept only until the game closes";
    eng::DebugLog::error("Chat database: " + resultado.error);
    auto bytes = eng::Assets::readAll(_asset);
    if (!bytes || bytes->empty()) {
        resultado.error = "the packaged chat history " + _asset + " is missing";
        return resultado;
    }
    std::string fallo;
    auto db = eng::Database::openImage(std::move(*bytes), fallo);
    if (!db) {
        resultado.error = "the packaged chat history " + _asset + " cannot be read (" + fallo + ")";
        eng::DebugLog::error("Chat database: " + resultado.error);
        return resultado;
    }
    if (!FormatoHistorial::EsValido(*db, fallo)) {
        resultado.error = "the packaged chat history " + _asset + " is damaged (" + fallo + ")";
        eng::DebugLog::error("Chat database: " + resultado.error);
        return resultado;
    }
    resultado.conexion = std::move(db);
    return resultado;
}

// Also works when only the companions are left and the main file is gone. The main file moves
// first, so if that rename fails nothing has changed and the original set is still together.
std::optional<std::string> CopiaBaseDatos::Apartar(const std::string& _ruta) {
    const std::string aside = FreeAsideName(_ruta);
    std::error_code ec;
    if (Exists(_ruta)) {
        fs::rename(_ruta, aside, ec);
        if (ec) return std::nullopt;
    }
    for (const char* companion : kCompanions) {
        if (!Exists(_ruta + companion)) continue;
        fs::rename(_ruta + companion, aside + companion, ec);
        // A log that cannot be moved must not reach the fresh copy either.
        if (ec) fs::remove(_ruta + companion, ec);
        // A successful remove clears ec, so this gives up only when the companion could be neither
        // moved nor deleted.
        if (ec) return std::nullopt;
    }
    return aside;
}

}  // namespace zv

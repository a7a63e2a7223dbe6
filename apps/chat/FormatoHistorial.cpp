/*
 * Two separate steps on a database that is already open: a check that stops at its first failure
 * and gives the reason, and a setup of the journal and sync modes whose failures are logged but
 * not returned to the caller.
 */
#include "apps/chat/FormatoHistorial.h"

#include <set>

#include "engine/platform/Database.h"
#include "engine/platform/DebugLog.h"

namespace zv {

bool FormatoHistorial::EsValido(eng::Database& _db, std::string& _fallo) {
    // quick_check reads every page, so a file cut short is caught here and not in the middle
    // of a conversation.
    auto check = _db.query("PRAGMA quick_check");
    if (!check) {
        _fallo = _db.error();
        return false;
    }
    // A sound file answers with the single row "ok". Otherwise the first row describes a problem,
    // and only that row becomes the reason.
    if (check->empty() || eng::DbRow::asText(check->front().value(0)) != "ok") {
        _fallo =
            check->empty() ? "no answer to the check" : eng::DbRow::asText(check->front().value(0));
        return false;
    }
    std::set<std::string> faltan{"id", "mensaje_es", "mensaje_en", "chat", "tipo", "visible"};
    auto columnas = _db.query("PRAGMA table_info(Witzapp)");
    if (!columnas) {
        _fallo = _db.error();
        return false;
    }
    // table_info answers with no rows, not with an error, for a table that does not exist, so all
    // six names still left is reported as a missing table.
    for (const eng::DbRow& columna : *columnas)
        faltan.erase(columna.text("name"));
    if (faltan.size() == 6) {
        _fallo = "no Witzapp table";
        return false;
    }
    if (!faltan.empty()) {
        _fallo = "the Witzapp table lacks the column " + *faltan.begin();
        return false;
    }
    return true;
}

void FormatoHistorial::HacerDurable(eng::Database& _db) {
    auto modo = _db.query("PRAGMA journal_mode=WAL");
    const std::string nombre =
        modo && !modo->empty() ? eng::DbRow::asText(modo->front().value(0)) : _db.error();
    if (nombre != "wal")
        eng::DebugLog::error("Chat database: no write-ahead log here (journal mode " + nombre +
                             "); every change is still saved at once");
    if (!_db.exec("PRAGMA synchronous=FULL"))
        eng::DebugLog::error("Chat database: full sync refused (" + _db.error() + ")");
}

}  // namespace zv

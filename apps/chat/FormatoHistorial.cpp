#include "apps/chat/FormatoHistorial.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <set>

#include "engine/platform/DebugLog.h"

namespace zv {

bool FormatoHistorial::EsValido(SQLite::Database& _db, std::string& _fallo) {
    // quick_check reads every page, so a file cut short is caught here and not in the middle
    // of a conversation.
    SQLite::Statement check(_db, "PRAGMA quick_check");
    if (!check.executeStep() || check.getColumn(0).getString() != "ok") {
        _fallo = check.hasRow() ? check.getColumn(0).getString() : "no answer to the check";
        return false;
    }
    std::set<std::string> faltan{"id", "mensaje_es", "mensaje_en", "chat", "tipo", "visible"};
    SQLite::Statement columnas(_db, "PRAGMA table_info(Witzapp)");
    while (columnas.executeStep())
        faltan.erase(columnas.getColumn("name").getString());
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

void FormatoHistorial::HacerDurable(SQLite::Database& _db) {
    const std::string modo = _db.execAndGet("PRAGMA journal_mode=WAL").getString();
    if (modo != "wal")
        eng::DebugLog::write("Chat database: no write-ahead log here (journal mode " + modo +
                             "); every change is still saved at once");
    _db.exec("PRAGMA synchronous=FULL");
}

}  // namespace zv

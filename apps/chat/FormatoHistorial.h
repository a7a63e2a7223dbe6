#pragma once

#include <string>

namespace SQLite {
class Database;
}

namespace zv {

/// Tells whether an open database is a usable chat history, and prepares it for play.
class FormatoHistorial {
  public:
    /// True when the file is sound and holds the table `Witzapp` with every column of the
    /// record; otherwise false, with the reason in `_fallo`. May throw SQLite::Exception for a
    /// file that is not a database at all.
    static bool EsValido(SQLite::Database& _db, std::string& _fallo);

    /// Write-ahead log with full sync: each appended bubble is one commit that survives the app
    /// being killed right after, and costs a single small sync.
    static void HacerDurable(SQLite::Database& _db);

    FormatoHistorial() = delete;
};

}  // namespace zv

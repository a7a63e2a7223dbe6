#pragma once

#include <string>

namespace eng {
class Database;
}

namespace zv {

/// Tells whether an open database is a usable chat history, and prepares it for play.
class FormatoHistorial {
  public:
    /// True when the file is sound and holds the table `Witzapp` with every column of the
    /// record; otherwise false, with the reason in `_fallo` (a file that is no database at all
    /// included).
    static bool EsValido(eng::Database& _db, std::string& _fallo);

    /// Write-ahead log with full sync: each appended bubble is one commit that survives the app
    /// being killed right after, and costs a single small sync.
    static void HacerDurable(eng::Database& _db);

    FormatoHistorial() = delete;
};

}  // namespace zv

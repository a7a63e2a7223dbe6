#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/chatdb/HistoryRow.h"

namespace zv::chatdb {

/// Writes the packaged chat database: the one table Witzapp, rows in id order. The id column
/// uses AUTOINCREMENT so that sqlite_sequence remembers 345 and a message appended in play is
/// always numbered above every id used before, even after the restart deleted played rows.
class ChatDatabaseWriter {
  public:
    /// Builds the file beside `target` and renames it into place. `rows` must have passed the
    /// check. Returns false with `error` filled when SQLite or the file system refuses; the
    /// target is then left as it was.
    static bool write(const std::vector<HistoryRow>& rows, const std::filesystem::path& target,
                      std::string& error);

    /// The table as the game's object mapper expects it: named after the record, one column
    /// per field.
    static constexpr const char* kSchema =
        "CREATE TABLE Witzapp (id INTEGER PRIMARY KEY AUTOINCREMENT, mensaje_es TEXT, "
        "mensaje_en TEXT, chat TEXT, tipo INTEGER, visible INTEGER)";
};

}  // namespace zv::chatdb

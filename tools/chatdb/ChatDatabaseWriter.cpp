/*
 * Fills a new SQLite file with the checked rows and moves it over the target through AtomicFile.
 * Table and rows go in as one transaction, and the database is closed before the rename.
 */
#include "tools/chatdb/ChatDatabaseWriter.h"

#include <algorithm>

#include <SQLiteCpp/SQLiteCpp.h>

#include "tools/chatdb/AtomicFile.h"

namespace zv::chatdb {

bool ChatDatabaseWriter::write(const std::vector<HistoryRow>& rows,
                               const std::filesystem::path& target, std::string& error) {
    // Sorts pointers, which leaves the caller's rows in their order and copies no texts.
    std::vector<const HistoryRow*> ordered;
    ordered.reserve(rows.size());
    for (const HistoryRow& row : rows)
        ordered.push_back(&row);
    std::sort(ordered.begin(), ordered.end(),
              [](const HistoryRow* a, const HistoryRow* b) { return a->id < b->id; });

    AtomicFile file(target);
    // The database, transaction and statement live inside this block, so they are closed before
    // commit renames the file. An exception rolls the transaction back, and AtomicFile then
    // removes the temporary file.
    try {
        SQLite::Database db(file.temporaryPath().string(),
                            SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        SQLite::Transaction transaction(db);
        db.exec(kSchema);
        SQLite::Statement insert(db,
                                 "INSERT INTO Witzapp (id, mensaje_es, mensaje_en, chat, tipo, "
                                 "visible) VALUES (?, ?, ?, ?, ?, ?)");
        for (const HistoryRow* row : ordered) {
            insert.bind(1, row->id);
            insert.bind(2, row->mensajeEs);
            insert.bind(3, row->mensajeEn);
            insert.bind(4, row->chat.value_or(""));
            insert.bind(5, row->tipo.value_or(0));
            insert.bind(6, row->visible.value_or(1));
            insert.exec();
            // A statement must be reset before new values can be bound for the next row.
            insert.reset();
        }
        transaction.commit();
    } catch (const std::exception& e) {
        error = "cannot write " + file.temporaryPath().string() + ": " + e.what();
        return false;
    }
    return file.commit(error);
}

}  // namespace zv::chatdb

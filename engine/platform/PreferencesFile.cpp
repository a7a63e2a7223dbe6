/*
 * Opens a preferences database and, when the file turns out damaged, builds a fresh one from the
 * values that can still be read. open() drives the rest: tryOpen() sorts each attempt into a
 * Problem, and only Damaged leads on to salvage(), setAside(), a second tryOpen() and writeRows().
 * That order matters: salvage() reads under the original path, so it must run before the rename,
 * and the rename must free the path before a new file is made there. A file that is busy or cannot
 * be written stays where it is and is at most opened read-only.
 */
#include "engine/platform/PreferencesFile.h"

#include <SDL.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <set>
#include <system_error>

#include "engine/platform/DebugLog.h"
#include "engine/platform/SalvageRows.h"
#include "engine/platform/SqliteUri.h"
#include "engine/platform/Storage.h"

namespace eng {

namespace {

// A lock held by another connection is retried for up to two seconds; after that SQLite reports
// SQLITE_BUSY, which tryOpen() turns into Problem::Busy.
constexpr int kBusyTimeoutMs = 2000;

// Local time to the second in the form YYYYMMDD-HHMMSS, fit for a file name. Two calls within one
// second give the same text, so setAside() still has to test whether the name is taken.
std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
    return text;
}

// Only ENOENT counts as a free name. A file that is there but cannot be opened, for lack of
// permission for instance, counts as taken, so setAside() does not rename over it.
bool pathExists(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return errno != ENOENT;
    std::fclose(f);
    return true;
}

}  // namespace

// On None `db` holds the open database; on any other result it is null and `detail` says why. A
// file that already existed without a prefs table is Damaged rather than given one, since it may
// be some other program's database or an empty file.
PreferencesFile::Problem PreferencesFile::tryOpen(const std::string& path,
                                                  std::unique_ptr<SQLite::Database>& db,
                                                  std::string& detail) {
    // Asked before opening, because OPEN_CREATE can make the file; afterwards a new file and an
    // old one without its table would look alike.
    bool existed = Storage::fileExists(path);
    try {
        db = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                kBusyTimeoutMs);
        // WAL with FULL sync: a commit is one append and one fsync of the log, and a process
        // killed after the commit returns has lost nothing.
        db->execAndGet("PRAGMA journal_mode=WAL");
        db->exec("PRAGMA synchronous=FULL");
        // quick_check gives "ok" or rows that describe the problems; only the first row is read,
        // and it ends up in `detail`.
        std::string check = db->execAndGet("PRAGMA quick_check").getString();
        if (check != "ok") {
            // Closed before returning, so that open() can salvage and rename the file with no
            // connection of ours left on it.
            db.reset();
            detail = "integrity check: " + check;
            return Problem::Damaged;
        }
        if (!existed || !db->tableExists("prefs")) {
            if (existed) {
                db.reset();
                detail = "it has no preferences table";
                return Problem::Damaged;
            }
            db->exec(
                "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                "int_value INTEGER, text_value TEXT)");
        }
        // Proves the columns are the ones the store reads.
        SQLite::Statement probe(*db, kSelectAll);
        // A missing column already fails when the statement is prepared. The result of the step is
        // ignored because an empty table is a valid store.
        probe.executeStep();
        return Problem::None;
    } catch (const SQLite::Exception& e) {
        // Unwinding has already destroyed the probe statement, which must go before the connection
        // it belongs to.
        db.reset();
        detail = e.what();
        // The codes listed here concern access to the file, not its content. They must not end up
        // as Damaged, because open() would then move a possibly good file away.
        switch (e.getErrorCode()) {
            case SQLITE_BUSY:
            case SQLITE_LOCKED:
                return Problem::Busy;
            case SQLITE_CANTOPEN:
            case SQLITE_READONLY:
            case SQLITE_PERM:
            case SQLITE_IOERR:
            case SQLITE_FULL:
            case SQLITE_AUTH:
                return Problem::Unwritable;
            default:  // not a database, damaged, wrong table shape
                return Problem::Damaged;
        }
    }
}

// On success `path` is free for a new file and `asidePath` names the old one; false means the
// rename failed and `path` still holds the old file.
bool PreferencesFile::setAside(const std::string& path, std::string& asidePath) {
    std::string base = path + ".corrupt-" + timestamp();
    asidePath = base;
    // Tries the base name, then base-2, base-3 and so on, since rename() would silently replace a
    // file of the same name.
    for (int n = 2; pathExists(asidePath); ++n)
        asidePath = base + "-" + std::to_string(n);
    if (std::rename(path.c_str(), asidePath.c_str()) != 0) return false;
    // The log and its index belong to the bad file: applied to a fresh file they would damage it.
    std::rename((path + "-wal").c_str(), (asidePath + "-wal").c_str());
    // The -shm file is only an index that SQLite rebuilds from the log, so it is not kept. Neither
    // result is checked: often there is simply no such file.
    std::remove((path + "-shm").c_str());
    return true;
}

// Returns null when the file is missing or its rows cannot be read in the expected columns. Since
// the log is not consulted, commits that are still only in the -wal file do not show.
std::unique_ptr<SQLite::Database> PreferencesFile::openReadOnly(const std::string& path) {
    if (!Storage::fileExists(path)) return nullptr;
    try {
        // Immutable: no lock files or log need be created in a folder we cannot write.
        auto db = std::make_unique<SQLite::Database>(readOnlyFileUri(path),
                                                     SQLite::OPEN_READONLY | SQLite::OPEN_URI);
        SQLite::Statement probe(*db, kSelectAll);
        probe.executeStep();
        return db;
    } catch (const SQLite::Exception&) {
        return nullptr;
    }
}

std::vector<PreferencesFile::Row> PreferencesFile::salvage(const std::string& path) {
    const std::vector<SalvageRows::Row> read =
        SalvageRows::read(path, "prefs", {"key", "kind", "int_value", "text_value"});
    // A key read twice (a damaged index) counts once: the last reading wins.
    std::vector<Row> rows;
    std::set<std::string> seen;
    // Walking backwards makes the first sight of a key its last reading: from a=1, b=2, a=3 come
    // a=3 and b=2. The changed order is harmless, as kSelectAll sorts by key.
    for (auto it = read.rbegin(); it != read.rend(); ++it) {
        Row row;
        row.key = SalvageRows::text((*it)[0]);
        if (!seen.insert(row.key).second) continue;
        row.kind = static_cast<int>(SalvageRows::integer((*it)[1]));
        row.intValue = static_cast<int>(SalvageRows::integer((*it)[2]));
        row.textValue = SalvageRows::text((*it)[3]);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Keeps all rows or none: an exception leaves the block before commit(), and the transaction's
// destructor rolls back. IMMEDIATE takes the write lock at the start, so a competing writer is
// noticed before the first insert.
bool PreferencesFile::writeRows(SQLite::Database& db, const std::vector<Row>& rows) {
    try {
        SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
        SQLite::Statement insert(db,
                                 "INSERT OR REPLACE INTO prefs (key, kind, int_value, text_value) "
                                 "VALUES (?, ?, ?, ?)");
        for (const Row& row : rows) {
            insert.bind(1, row.key);
            insert.bind(2, row.kind);
            insert.bind(3, row.intValue);
            insert.bind(4, row.textValue);
            insert.exec();
            // SQLite refuses new bindings on a statement that has been stepped until it is reset.
            insert.reset();
        }
        transaction.commit();
        return true;
    } catch (const SQLite::Exception& e) {
        DebugLog::errorf(
            "Preferences: the values read from the damaged file could not be kept (%s)", e.what());
        return false;
    }
}

PreferencesFile::Opened PreferencesFile::open(const std::string& path) {
    Opened opened;
    std::error_code ec;
    // On failure file_size() returns the largest possible value, which is also above 0, so `ec`
    // must be tested too. The size is taken before tryOpen(), which may create the file.
    const bool hadBytes = std::filesystem::file_size(path, ec) > 0 && !ec;
    std::string detail;
    Problem problem = tryOpen(path, opened.db, detail);
    if (problem == Problem::Damaged) {
        // Damage rarely reaches every value: whatever can still be read is the player's
        // progress, kept in the fresh file.
        const std::vector<Row> rows = salvage(path);
        // The second tryOpen() may overwrite `detail`, while the log message below needs the
        // reason the old file was rejected.
        const std::string damage = detail;
        std::string aside;
        if (setAside(path, aside)) {
            problem = tryOpen(path, opened.db, detail);
            const bool kept =
                problem == Problem::None && !rows.empty() && writeRows(*opened.db, rows);
            if (kept) {
                opened.recovery = Opened::Recovery::Repaired;
                DebugLog::errorf(
                    "Preferences: '%s' was damaged; %zu values could be read and are kept, the "
                    "damaged file is kept as '%s'",
                    path.c_str(), rows.size(), aside.c_str());
            } else {
                // An empty file had no values to lose, so it is replaced without reporting a loss.
                if (hadBytes) opened.recovery = Opened::Recovery::Lost;
                DebugLog::errorf(
                    "Preferences: '%s' is not a usable preferences file (%s); kept as '%s', "
                    "starting with empty preferences",
                    path.c_str(), damage.c_str(), aside.c_str());
            }
        } else {
            DebugLog::errorf(
                "Preferences: '%s' is not a usable preferences file (%s) and cannot be moved "
                "aside (%s); starting with empty preferences that will not be saved",
                path.c_str(), detail.c_str(), std::strerror(errno));
            return opened;
        }
    }
    // After a move aside, `problem` is the result for the fresh file. Damaged can only mean that
    // second attempt here, because a first one was either retried or has returned above.
    switch (problem) {
        case Problem::None:
            break;
        case Problem::Busy:
            DebugLog::errorf(
                "Preferences: '%s' is in use by another process (%s); preferences will not "
                "be saved in this run",
                path.c_str(), detail.c_str());
            opened.readOnly = openReadOnly(path);
            break;
        case Problem::Unwritable:
        case Problem::Damaged:
            DebugLog::errorf(
                "Preferences: cannot open '%s' for writing (%s); preferences will not be "
                "saved in this run",
                path.c_str(), detail.c_str());
            opened.readOnly = openReadOnly(path);
            break;
    }
    return opened;
}

}  // namespace eng

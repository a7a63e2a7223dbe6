/*
 * Collects the rows of a damaged SQLite table that can still be read. read() makes up to two
 * attempts, first opening the file normally and then through the immutable URI, and stops once an
 * attempt has given a row. Within an attempt readFrom() walks the table by rowid and restarts its
 * query further on after each failure. SQLite errors are not passed on; they only make the result
 * shorter or empty.
 */
#include "engine/platform/SalvageRows.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <limits>

#include "engine/platform/SqliteUri.h"

namespace eng {

namespace {

void readFrom(SQLite::Database& db, const std::string& table,
              const std::vector<std::string>& columns, std::vector<SalvageRows::Row>& rows) {
    std::string select = "SELECT rowid";
    for (const std::string& c : columns)
        select += ", " + c;
    select += " FROM " + table + " WHERE rowid > ? ORDER BY rowid";
    sqlite3_int64 after = std::numeric_limits<sqlite3_int64>::min();
    // Failures are counted over the whole table; after 24 the rows gathered so far are the result.
    for (int failures = 0; failures < 24;) {
        try {
            SQLite::Statement query(db, select);
            query.bind(1, static_cast<int64_t>(after));
            while (query.executeStep()) {
                // Noted before the other columns are read: if one of them throws, the retry starts
                // beyond this row instead of meeting it again.
                after = query.getColumn(0).getInt64();
                SalvageRows::Row row;
                for (int i = 1; i <= static_cast<int>(columns.size()); ++i) {
                    const SQLite::Column c = query.getColumn(i);
                    if (c.isNull())
                        row.emplace_back(std::monostate{});
                    else if (c.isInteger())
                        row.emplace_back(static_cast<std::int64_t>(c.getInt64()));
                    else
                        row.emplace_back(c.getString());
                }
                rows.push_back(std::move(row));
            }
            return;
        } catch (const SQLite::Exception&) {
            ++failures;
            // Past the page that stopped the read: each failure skips further.
            if (after < 0) after = 0;
            // The jump doubles each time: a read that stopped at rowid 100 resumes above 102, and
            // if that fails at once, above 106. Starting from the lowest integer, such small steps
            // would never reach ordinary rowids, hence the move to 0 first.
            after += sqlite3_int64{1} << failures;
        }
    }
}

}  // namespace

std::vector<SalvageRows::Row> SalvageRows::read(const std::string& path, const std::string& table,
                                                const std::vector<std::string>& columns) {
    std::vector<Row> rows;
    // As SQLite reads it, with the log of the last writes; failing that, the file alone.
    for (const bool alone : {false, true}) {
        try {
            SQLite::Database db(alone ? readOnlyFileUri(path) : path,
                                SQLite::OPEN_READONLY | (alone ? SQLite::OPEN_URI : 0));
            // A file shorter than its header says is refused outright otherwise; here every
            // page that is there is worth reading.
            db.exec("PRAGMA writable_schema=ON");
            readFrom(db, table, columns, rows);
        } catch (const SQLite::Exception&) {
        }
        // The second attempt runs only when the first gave nothing, so rows from the two are never
        // mixed or doubled.
        if (!rows.empty()) break;
    }
    return rows;
}

std::int64_t SalvageRows::integer(const Value& v) {
    const std::int64_t* n = std::get_if<std::int64_t>(&v);
    return n ? *n : 0;
}

std::string SalvageRows::text(const Value& v) {
    if (const std::string* s = std::get_if<std::string>(&v)) return *s;
    if (const std::int64_t* n = std::get_if<std::int64_t>(&v)) return std::to_string(*n);
    return {};
}

}  // namespace eng

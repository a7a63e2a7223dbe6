/*
 * Wraps a SQLite connection: opens it from a file or from bytes in memory, runs statements with
 * bound values, and hands rows back as variants that convert on request. Statements with
 * parameters go through query(), which prepares, binds, steps and copies every column out, so the
 * rows stay usable after the statement is finalized. exec() takes plain text without parameters.
 * Failures end up as a message in error_, which a later successful statement clears, so it has to
 * be read before the next call.
 */
#include "engine/platform/Database.h"

#include <sqlite3.h>

#include <cstring>
#include <new>

namespace eng {

namespace {

// db may be null when SQLite could not even allocate a connection; the text then comes from the
// code alone.
std::string messageOf(sqlite3* db, int rc) {
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (message.empty()) message = sqlite3_errstr(rc);
    return message;
}

// A prepared statement that is always finalized.
struct Prepared {
    sqlite3_stmt* statement = nullptr;
    // Finalizing null does nothing, so a failed prepare can return early as well.
    ~Prepared() { sqlite3_finalize(statement); }
};

// SQLITE_OK, or the code of the first value that could not be bound.
int bindAll(sqlite3_stmt* statement, const std::vector<DbValue>& params) {
    for (std::size_t i = 0; i < params.size(); ++i) {
        // SQLite numbers its parameters from 1, so params[0] goes to index 1.
        const int index = static_cast<int>(i + 1);
        const DbValue& v = params[i];
        int rc = SQLITE_OK;
        if (std::holds_alternative<std::monostate>(v))
            rc = sqlite3_bind_null(statement, index);
        else if (const auto* n = std::get_if<std::int64_t>(&v))
            rc = sqlite3_bind_int64(statement, index, *n);
        else if (const auto* d = std::get_if<double>(&v))
            rc = sqlite3_bind_double(statement, index, *d);
        else {
            const std::string& s = std::get<std::string>(v);
            // SQLITE_TRANSIENT makes SQLite take its own copy, so the binding does not depend on
            // how long the string lives. Passing the length keeps any zero bytes inside it.
            rc = sqlite3_bind_text(statement, index, s.data(), static_cast<int>(s.size()),
                                   SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

DbValue columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return DbValue(static_cast<std::int64_t>(sqlite3_column_int64(statement, column)));
        case SQLITE_FLOAT:
            return DbValue(sqlite3_column_double(statement, column));
        case SQLITE_NULL:
            return DbValue();
        default: {
            // Blobs land here along with texts. The text is fetched before its length because the
            // fetch may convert the value, and the byte count must describe the converted form.
            const auto* text = sqlite3_column_text(statement, column);
            const int bytes = sqlite3_column_bytes(statement, column);
            return DbValue(std::string(text ? reinterpret_cast<const char*>(text) : "",
                                       static_cast<std::size_t>(bytes)));
        }
    }
}

}  // namespace

// --- DbRow ------------------------------------------------------------------------------------

const DbValue* DbRow::find(std::string_view column) const {
    for (std::size_t i = 0; i < values_.size(); ++i)
        if ((*columns_)[i] == column) return &values_[i];
    return nullptr;
}

std::int64_t DbRow::asInteger(const DbValue& value, std::int64_t fallback) {
    if (const auto* n = std::get_if<std::int64_t>(&value)) return *n;
    if (const auto* d = std::get_if<double>(&value)) return static_cast<std::int64_t>(*d);
    if (const auto* s = std::get_if<std::string>(&value)) {
        // As SQLite reads a text as a number: its leading digits, 0 without any.
        std::int64_t n = 0;
        std::size_t i = 0;
        const bool negative = !s->empty() && (*s)[0] == '-';
        // Skips the sign so that the loop sees digits only: "-12ab" starts at 1, builds 1 then 12,
        // stops at 'a' and gives -12. A text without digits gives 0, not the fallback.
        if (negative || (!s->empty() && (*s)[0] == '+')) i = 1;
        for (; i < s->size() && (*s)[i] >= '0' && (*s)[i] <= '9'; ++i)
            n = n * 10 + ((*s)[i] - '0');
        return negative ? -n : n;
    }
    return fallback;
}

std::string DbRow::asText(const DbValue& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    if (const auto* n = std::get_if<std::int64_t>(&value)) return std::to_string(*n);
    // Written with six decimals, so 2.5 becomes "2.500000".
    if (const auto* d = std::get_if<double>(&value)) return std::to_string(*d);
    return {};
}

std::int64_t DbRow::integer(std::string_view column, std::int64_t fallback) const {
    const DbValue* v = find(column);
    return v ? asInteger(*v, fallback) : fallback;
}

std::string DbRow::text(std::string_view column) const {
    const DbValue* v = find(column);
    return v ? asText(*v) : std::string();
}

// --- Database ---------------------------------------------------------------------------------

struct Database::Handle {
    sqlite3* db = nullptr;
    // Also runs when opening failed, since SQLite can hand back a connection along with an error
    // and that one needs closing too. Closing null does nothing.
    ~Handle() { sqlite3_close_v2(db); }
};

Database::Database(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}

// Defined here because Handle is complete only in this file, and unique_ptr needs the complete
// type to delete it.
Database::~Database() = default;

std::unique_ptr<Database> Database::open(const std::string& path, std::string& error) {
    auto handle = std::make_unique<Handle>();
    const int rc = sqlite3_open_v2(path.c_str(), &handle->db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // The message is copied before the return destroys the handle, which closes the connection
        // it is read from.
        error = messageOf(handle->db, rc);
        return nullptr;
    }
    sqlite3_extended_result_codes(handle->db, 1);
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<Database>(new Database(std::move(handle)));
}

std::unique_ptr<Database> Database::openImage(std::vector<std::uint8_t> bytes, std::string& error) {
    if (bytes.empty()) {
        error = "no bytes to read";
        return nullptr;
    }
    // A database in memory cannot keep a write-ahead log: an image of a file that used one is
    // marked as a plain journal database (header bytes 18 and 19) before it is read.
    if (bytes.size() > 19) bytes[18] = bytes[19] = 1;
    auto handle = std::make_unique<Handle>();
    int rc = sqlite3_open_v2(":memory:", &handle->db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        error = messageOf(handle->db, rc);
        return nullptr;
    }
    const auto size = static_cast<sqlite3_int64>(bytes.size());
    // The buffer has to come from SQLite's own allocator: the flags given below let SQLite grow it
    // as the database grows and free it on closing.
    auto* image = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    if (!image) {
        error = "out of memory";
        return nullptr;
    }
    std::memcpy(image, bytes.data(), bytes.size());
    // SQLite owns the copy from here on, also when it refuses it.
    rc = sqlite3_deserialize(handle->db, "main", image, size, size,
                             SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE);
    if (rc != SQLITE_OK) {
        error = messageOf(handle->db, rc);
        return nullptr;
    }
    return std::unique_ptr<Database>(new Database(std::move(handle)));
}

bool Database::readOnly() const {
    // SQLite answers 1 for read-only, 0 for writable and -1 for an unknown name, so only 1 counts.
    return sqlite3_db_readonly(handle_->db, "main") == 1;
}

// Statements run in order up to the first failure. Those before it keep their effect unless the
// text or the caller opened a transaction around them.
bool Database::exec(const std::string& sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(handle_->db, sql.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        error_ = message ? message : messageOf(handle_->db, rc);
        // The message was allocated by SQLite and is freed here once error_ holds a copy; freeing
        // null does nothing.
        sqlite3_free(message);
        return false;
    }
    error_.clear();
    return true;
}

std::optional<std::vector<DbRow>> Database::query(const std::string& sql,
                                                  const std::vector<DbValue>& params) {
    Prepared p;
    int rc = sqlite3_prepare_v2(handle_->db, sql.c_str(), static_cast<int>(sql.size()),
                                &p.statement, nullptr);
    // Text that is empty or only a comment prepares without an error yet yields no statement, so
    // both results are checked.
    if (rc != SQLITE_OK || !p.statement) {
        error_ = rc != SQLITE_OK ? messageOf(handle_->db, rc) : "no statement in the text";
        return std::nullopt;
    }
    if ((rc = bindAll(p.statement, params)) != SQLITE_OK) {
        error_ = messageOf(handle_->db, rc);
        return std::nullopt;
    }
    const int count = sqlite3_column_count(p.statement);
    // One list of names is shared by all the rows of the result, and it lives as long as any of
    // them does.
    auto columns = std::make_shared<std::vector<std::string>>();
    for (int c = 0; c < count; ++c) {
        const char* name = sqlite3_column_name(p.statement, c);
        columns->push_back(name ? name : "");
    }
    std::vector<DbRow> rows;
    // Stepping is what executes the statement. An INSERT without returned rows reaches SQLITE_DONE
    // on the first step, leaving an empty but present result, which run() counts as success.
    while ((rc = sqlite3_step(p.statement)) == SQLITE_ROW) {
        std::vector<DbValue> values;
        values.reserve(static_cast<std::size_t>(count));
        for (int c = 0; c < count; ++c)
            values.push_back(columnValue(p.statement, c));
        rows.emplace_back(columns, std::move(values));
    }
    // The loop also ends on an error midway; the rows gathered so far are then discarded instead
    // of passing for a full result.
    if (rc != SQLITE_DONE) {
        error_ = messageOf(handle_->db, rc);
        return std::nullopt;
    }
    error_.clear();
    return rows;
}

bool Database::run(const std::string& sql, const std::vector<DbValue>& params) {
    // The same path as a query; whatever rows it might return are not needed.
    return query(sql, params).has_value();
}

// Kept by the connection, not by a statement: it is 0 before any insert, and a failed insert does
// not reset it.
std::int64_t Database::lastInsertId() const {
    return sqlite3_last_insert_rowid(handle_->db);
}

}  // namespace eng

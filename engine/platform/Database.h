#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

/// A value bound to a statement's '?' mark, or read from a column: nothing (SQL NULL), an
/// integer, a number or a text.
using DbValue = std::variant<std::monostate, std::int64_t, double, std::string>;

/// One row a query returned, with its columns by name.
class DbRow {
  public:
    DbRow(std::shared_ptr<const std::vector<std::string>> columns, std::vector<DbValue> values)
        : columns_(std::move(columns)), values_(std::move(values)) {}

    std::size_t size() const { return values_.size(); }
    const std::string& name(std::size_t index) const { return (*columns_)[index]; }
    const DbValue& value(std::size_t index) const { return values_[index]; }

    /// The column as an integer (a number is cut, a text read as SQLite would); `fallback` when
    /// there is no such column or it holds NULL.
    std::int64_t integer(std::string_view column, std::int64_t fallback = 0) const;
    /// The column as text (numbers written out); empty when absent or NULL.
    std::string text(std::string_view column) const;

    static std::int64_t asInteger(const DbValue& value, std::int64_t fallback = 0);
    static std::string asText(const DbValue& value);

  private:
    const DbValue* find(std::string_view column) const;

    std::shared_ptr<const std::vector<std::string>> columns_;
    std::vector<DbValue> values_;
};

/// A SQLite database file, for the game's own stores (the chat history).
///
/// Nothing here throws: a statement that fails answers false or no rows, and error() says why
/// in a line. Statements run at once on the caller's thread; each one outside an explicit
/// transaction is its own commit. Outside text always goes in as a bound value, never into the
/// statement's text.
class Database {
  public:
    /// Opens the file for reading and writing, creating an empty one when it is missing. Null,
    /// with the reason in `error`, when it cannot be opened. A file that only allows reading
    /// opens read-only (see readOnly()).
    static std::unique_ptr<Database> open(const std::string& path, std::string& error);

    /// A database held in memory, made from the bytes of a database file (a packaged copy when
    /// no file can be written). Changes live until it is closed. Null, with the reason in
    /// `error`, when the bytes are no database image.
    static std::unique_ptr<Database> openImage(std::vector<std::uint8_t> bytes, std::string& error);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// True when changes cannot be written (the file or its folder is read-only).
    bool readOnly() const;

    /// Runs one or more statements that return nothing. False when one failed.
    bool exec(const std::string& sql);

    /// Runs one statement with `params` bound in order to its '?' marks and gives back every
    /// row it returns; nothing when it failed.
    std::optional<std::vector<DbRow>> query(const std::string& sql,
                                            const std::vector<DbValue>& params = {});

    /// Runs one statement with bound values that returns no rows (an INSERT, an UPDATE). False
    /// when it failed.
    bool run(const std::string& sql, const std::vector<DbValue>& params = {});

    /// The row id the last successful INSERT gave its row.
    std::int64_t lastInsertId() const;

    /// Why the last call failed, in a line; empty after a call that succeeded.
    const std::string& error() const { return error_; }

  private:
    struct Handle;
    explicit Database(std::unique_ptr<Handle> handle);

    std::unique_ptr<Handle> handle_;
    std::string error_;
};

}  // namespace eng

#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace eng {

/// Reads what can still be read of one table of a damaged SQLite file.
///
/// Storage rarely spoils every page of a file: a wrong count of free pages, a torn last page or
/// a damaged index leave most rows readable, and those rows are a player's progress. Rows are
/// read in rowid order; a read stopped by a damaged page goes on past it, skipping further each
/// time, a bounded number of times. The file is only read.
class SalvageRows {
  public:
    /// One column's value: NULL, an integer or a text (a real number is kept as its text).
    using Value = std::variant<std::monostate, std::int64_t, std::string>;
    using Row = std::vector<Value>;

    /// The rows of `table` that can be read, each with the values of `columns` in order.
    /// `table` and `columns` are the caller's own names, never outside text. Nothing (no row)
    /// when the file, the table or a column cannot be read at all.
    static std::vector<Row> read(const std::string& path, const std::string& table,
                                 const std::vector<std::string>& columns);

    /// The integer of a value (0 for NULL or a text).
    static std::int64_t integer(const Value& v);
    /// The text of a value ("" for NULL; an integer's digits).
    static std::string text(const Value& v);

    SalvageRows() = delete;
};

}  // namespace eng

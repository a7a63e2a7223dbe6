#pragma once

#include <memory>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

namespace eng {

/// Opens the preferences database file, recovering from files that cannot serve as one.
///
/// Internal to Preferences: it decides what a bad file is and what to do with it, so that the
/// store itself only deals with keys and values.
class PreferencesFile {
  public:
    /// The outcome of opening: a writable database, or none (the store then lives in memory).
    /// `readOnly` may still hold the old file opened read-only, so its values can be shown.
    struct Opened {
        std::unique_ptr<SQLite::Database> db;
        std::unique_ptr<SQLite::Database> readOnly;
        /// What became of a damaged file's values: none was damaged, they were copied into the
        /// fresh file (all that could be read), or none could be read.
        enum class Recovery { None, Repaired, Lost } recovery = Recovery::None;
    };

    /// Opens `path` for reading and writing, creating it with its table when missing. A file that
    /// is not a usable store is renamed aside and a fresh one created, holding every value that
    /// could still be read from the damaged one; a file or folder that cannot be written yields
    /// no writable database. Every such case is logged.
    static Opened open(const std::string& path);

    /// The statement that reads every row: key, kind, int value, text value.
    static constexpr const char* kSelectAll =
        "SELECT key, kind, int_value, text_value FROM prefs ORDER BY key";

  private:
    enum class Problem { None, Damaged, Unwritable, Busy };

    static Problem tryOpen(const std::string& path, std::unique_ptr<SQLite::Database>& db,
                           std::string& detail);
    static bool setAside(const std::string& path, std::string& asidePath);
    static std::unique_ptr<SQLite::Database> openReadOnly(const std::string& path);

    /// One stored value as the file holds it.
    struct Row {
        std::string key;
        int kind = 0;
        int intValue = 0;
        std::string textValue;
    };
    static std::vector<Row> salvage(const std::string& path);
    static bool writeRows(SQLite::Database& db, const std::vector<Row>& rows);
};

}  // namespace eng

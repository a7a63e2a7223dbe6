#pragma once

#include <memory>
#include <string>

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
    };

    /// Opens `path` for reading and writing, creating it with its table when missing. A file that
    /// is not a usable store is renamed aside and a fresh one created; a file or folder that
    /// cannot be written yields no writable database. Every such case is logged.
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
};

}  // namespace eng

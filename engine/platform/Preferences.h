#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
}

namespace eng {

/// The persistent key/value store: each key holds an integer or a string.
///
/// Changes are kept in memory and reach the file only at save(), in one transaction holding
/// every change since the previous save (deletions included); once save() returns true the
/// changes survive the process being killed. The file is a SQLite database in WAL mode with
/// synchronous=FULL, so a save costs one fsync of a small log.
///
/// Keys are compared exactly: letter case is never normalised. A key holds one kind of value;
/// setting the other kind replaces it, and reading the wrong kind gives the default (0 or "").
///
/// The store never fails to open. A file that is not a usable store (not a database, damaged,
/// table missing) is renamed aside ("prefs.db.corrupt-<time>") and the store starts again with
/// every value that could still be read from it (recovery() tells which case it was); a
/// folder that cannot be written leaves the store working in memory, and every save() then
/// reports false. Both are logged. Main thread only; open one store per folder, since each keeps
/// its own copy of the values in memory.
class Preferences {
  public:
    /// Value kinds, as stored in the file's `kind` column.
    enum class Kind { Int = 0, String = 1 };

    /// One key and its value, for listings.
    struct Entry {
        std::string key;
        Kind kind = Kind::Int;
        int intValue = 0;
        std::string stringValue;
    };

    /// The file name used inside the folder by open().
    static constexpr const char* kFileName = "prefs.db";

    /// Opens (or creates) the store file `kFileName` in `folder`, creating the folder if needed.
    static Preferences open(const std::string& folder);

    /// A store that lives only in memory: save() always reports false. For tools and tests.
    static Preferences inMemory();

    Preferences(Preferences&&) noexcept;
    Preferences& operator=(Preferences&&) noexcept;
    /// Unsaved changes are dropped, as they would be if the process were killed.
    ~Preferences();

    void setInt(const std::string& key, int value);
    /// The integer under `key`; 0 when absent or when the key holds a string.
    int getInt(const std::string& key) const;

    void setString(const std::string& key, const std::string& value);
    /// The string under `key`; "" when absent or when the key holds an integer.
    std::string getString(const std::string& key) const;

    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();

    /// Writes the changes made since the last successful save. True when they are durable
    /// (also when there was nothing to write and the file is usable); false, with a log line,
    /// when they could not be written: they stay pending and the next save tries again.
    bool save();

    /// Every key with its value, in key order.
    std::vector<Entry> entries() const;

    /// What became of a damaged store file at open(): nothing was damaged, every value that
    /// could still be read was kept in a fresh file, or nothing could be read (the store starts
    /// empty). In the last two cases the damaged file is kept aside.
    enum class Recovery { None, Repaired, Lost };
    Recovery recovery() const { return recovery_; }

    /// True when the store has a file behind it (saves can succeed).
    bool isPersistent() const { return db_ != nullptr; }

    /// The store file's path ("" for a store in memory).
    const std::string& filePath() const { return path_; }

    /// True when there are changes not yet saved.
    bool hasUnsavedChanges() const { return clearAll_ || !dirty_.empty(); }

  private:
    using Value = std::variant<int, std::string>;

    Preferences();
    void loadRows(SQLite::Database& db);

    std::map<std::string, Value> values_;
    std::set<std::string> dirty_;  // keys changed or deleted since the last save
    bool clearAll_ = false;        // deleteAll() since the last save
    std::unique_ptr<SQLite::Database> db_;
    std::string path_;
    Recovery recovery_ = Recovery::None;
};

}  // namespace eng

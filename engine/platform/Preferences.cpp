/*
 * Holds key/value settings in a map in memory and copies changes to a SQLite table on request.
 * Opening fills the map from the file; from then on reads use the map alone, while setters and
 * deletes change it and note what save() must write. Those notes are the set of touched keys plus
 * one flag for a full clear, and they are dropped only after a commit. Without a writable database
 * everything but saving still works.
 */
#include "engine/platform/Preferences.h"

#include <SDL.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include "engine/platform/DebugLog.h"
#include "engine/platform/PreferencesFile.h"
#include "engine/platform/Storage.h"

namespace eng {

// Defaulted here, not in the header, because the header only forward-declares SQLite::Database and
// unique_ptr needs the complete type to destroy it.
Preferences::Preferences() = default;
Preferences::Preferences(Preferences&&) noexcept = default;
Preferences& Preferences::operator=(Preferences&&) noexcept = default;
Preferences::~Preferences() = default;

Preferences Preferences::inMemory() {
    return Preferences();
}

Preferences Preferences::open(const std::string& folder) {
    Preferences prefs;
    std::string dir = folder.empty() ? "." : folder;
    // Both "saves" and "saves/" give "saves/prefs.db", and an empty folder gives "./prefs.db". The
    // path is set before anything can fail, so save() can name it in its log line.
    prefs.path_ = dir + (dir.back() == '/' ? "" : "/") + kFileName;
    if (!Storage::createFolders(dir)) {
        DebugLog::errorf(
            "Preferences: the folder '%s' cannot be created; preferences will not be saved "
            "in this run",
            dir.c_str());
        return prefs;
    }
    PreferencesFile::Opened opened = PreferencesFile::open(prefs.path_);
    prefs.db_ = std::move(opened.db);
    switch (opened.recovery) {
        case PreferencesFile::Opened::Recovery::None:
            break;
        case PreferencesFile::Opened::Recovery::Repaired:
            prefs.recovery_ = Recovery::Repaired;
            break;
        case PreferencesFile::Opened::Recovery::Lost:
            prefs.recovery_ = Recovery::Lost;
            break;
    }
    if (prefs.db_) {
        prefs.loadRows(*prefs.db_);
    } else if (opened.readOnly) {
        // The values are loaded but db_ stays null, so the store can be read and changed while
        // save() reports false.
        prefs.loadRows(*opened.readOnly);
    }
    return prefs;
}

// Fills values_ directly, not through the setters, so loaded keys do not count as unsaved. Rows
// read before an exception are kept.
void Preferences::loadRows(SQLite::Database& db) {
    int skipped = 0;
    try {
        SQLite::Statement query(db, PreferencesFile::kSelectAll);
        while (query.executeStep()) {
            std::string key = query.getColumn(0).getString();
            int kind = query.getColumn(1).getInt();
            if (kind == static_cast<int>(Kind::Int)) {
                values_[key] = query.getColumn(2).getInt();
            } else if (kind == static_cast<int>(Kind::String)) {
                values_[key] = query.getColumn(3).getString();
            } else {
                // The row stays in the file, since save() touches only changed keys: it goes when
                // its key is set or deleted, or on deleteAll().
                ++skipped;
            }
        }
    } catch (const SQLite::Exception& e) {
        DebugLog::errorf("Preferences: reading '%s' stopped early (%s); some keys may be missing",
                         path_.c_str(), e.what());
    }
    if (skipped > 0)
        DebugLog::errorf("Preferences: %d entries of '%s' have an unknown kind and were ignored",
                         skipped, path_.c_str());
}

void Preferences::setInt(const std::string& key, int value) {
    values_[key] = value;
    dirty_.insert(key);
}

int Preferences::getInt(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : 0;
}

void Preferences::setString(const std::string& key, const std::string& value) {
    values_[key] = value;
    dirty_.insert(key);
}

std::string Preferences::getString(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return "";
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : "";
}

bool Preferences::hasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

void Preferences::deleteKey(const std::string& key) {
    values_.erase(key);
    // Noted even when the key is not in values_; save() takes a noted key without a value as a row
    // to delete.
    dirty_.insert(key);
}

void Preferences::deleteAll() {
    values_.clear();
    // Earlier notes are moot once the table is emptied. Set a, deleteAll(), set b: save() clears
    // the table, then writes only b.
    dirty_.clear();
    clearAll_ = true;
}

bool Preferences::save() {
    if (!db_) {
        if (hasUnsavedChanges())
            DebugLog::errorf(
                "Preferences: not saved, there is no writable preferences file%s%s; changes "
                "last only until the game closes",
                path_.empty() ? "" : " at ", path_.c_str());
        return false;
    }
    if (!hasUnsavedChanges()) return true;
    try {
        // IMMEDIATE takes the write lock up front, so a locked file fails before any change.
        // Leaving the block without commit() rolls everything back.
        SQLite::Transaction transaction(*db_, SQLite::TransactionBehavior::IMMEDIATE);
        // Must come before the loop, or it would erase the rows just written.
        if (clearAll_) db_->exec("DELETE FROM prefs");
        SQLite::Statement upsert(*db_,
                                 "INSERT OR REPLACE INTO prefs (key, kind, int_value, text_value) "
                                 "VALUES (?, ?, ?, ?)");
        SQLite::Statement erase(*db_, "DELETE FROM prefs WHERE key = ?");
        for (const std::string& key : dirty_) {
            auto it = values_.find(key);
            if (it == values_.end()) {
                erase.bind(1, key);
                erase.exec();
                erase.reset();
                continue;
            }
            upsert.bind(1, key);
            if (const int* number = std::get_if<int>(&it->second)) {
                upsert.bind(2, static_cast<int>(Kind::Int));
                upsert.bind(3, *number);
                // Binds NULL to the unused column. reset() keeps old bindings, so otherwise the
                // text of an earlier key would be stored in this row.
                upsert.bind(4);
            } else {
                upsert.bind(2, static_cast<int>(Kind::String));
                upsert.bind(3);
                upsert.bind(4, std::get<std::string>(it->second));
            }
            upsert.exec();
            upsert.reset();
        }
        transaction.commit();
    } catch (const SQLite::Exception& e) {
        DebugLog::errorf(
            "Preferences: saving '%s' failed (%s); the changes are kept and will be written "
            "at the next save",
            path_.c_str(), e.what());
        return false;
    }
    dirty_.clear();
    clearAll_ = false;
    return true;
}

std::vector<Preferences::Entry> Preferences::entries() const {
    std::vector<Entry> list;
    list.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        Entry entry;
        entry.key = key;
        if (const int* number = std::get_if<int>(&value)) {
            entry.kind = Kind::Int;
            entry.intValue = *number;
        } else {
            entry.kind = Kind::String;
            entry.stringValue = std::get<std::string>(value);
        }
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace eng

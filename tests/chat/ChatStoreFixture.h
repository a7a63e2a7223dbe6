#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "apps/chat/DB_Connection.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Storage.h"
#include "shell/Preferencias.h"
#include "tests/platform/TempFolder.h"

namespace zv::test {

/// The 16 messages that arrive with mobile data.
inline const std::vector<int> kHiddenIds{35, 36, 37,  38,  39,  40,  41,  42,
                                         43, 79, 158, 176, 240, 241, 255, 256};

/// Private storage, packaged content and saved progress of a phone of its own, and the lines
/// the game writes to the debug log.
///
/// The packaged history is the one this build made when it exists; otherwise a history of the
/// same shape (345 rows, the same 16 hidden) is written for the test.
class ChatStoreFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        previousAssets_ = eng::Assets::root();
        eng::Assets::setRoot(package_.path());
        ASSERT_TRUE(eng::Storage::setFolder(storage_.path()));
        prefs_ = std::make_unique<eng::Preferences>(eng::Preferences::open(prefsFolder_.path()));
        Preferencias::install(prefs_.get());
        SDL_LogGetOutputFunction(&previousLog_, &previousLogData_);
        SDL_LogSetOutputFunction(&ChatStoreFixture::Capture, this);
        InstallPackage();
    }

    void TearDown() override {
        SDL_LogSetOutputFunction(previousLog_, previousLogData_);
        Preferencias::install(nullptr);
        eng::Storage::useDefaultFolder();
        eng::Assets::setRoot(previousAssets_);
    }

    /// Puts the packaged history into the content folder.
    void InstallPackage() {
        const std::filesystem::path built = ZV_CONTENT_DIR "/zv2.db";
        const std::string target = package_.file("zv2.db");
        if (std::filesystem::exists(built)) {
            std::filesystem::copy_file(built, target,
                                       std::filesystem::copy_options::overwrite_existing);
            return;
        }
        SQLite::Database db(target, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec(
            "CREATE TABLE Witzapp (id INTEGER PRIMARY KEY AUTOINCREMENT, mensaje_es TEXT, "
            "mensaje_en TEXT, chat TEXT, tipo INTEGER, visible INTEGER)");
        const char* chats[] = {"Julia", "Papa",   "Daniel", "Alex",  "Angel", "Grupo",
                               "David", "Brenda", "Laura",  "Oscar", "Diana", "Jesus"};
        SQLite::Transaction all(db);
        SQLite::Statement insert(db, "INSERT INTO Witzapp VALUES (?, ?, ?, ?, ?, ?)");
        for (int id = 1; id <= 345; ++id) {
            const bool hidden =
                std::find(kHiddenIds.begin(), kHiddenIds.end(), id) != kHiddenIds.end();
            insert.bind(1, id);
            insert.bind(2, "mensaje " + std::to_string(id));
            insert.bind(3, "message " + std::to_string(id));
            insert.bind(4, chats[(id - 1) % 12]);
            insert.bind(5, id % 4);
            insert.bind(6, hidden ? 0 : 1);
            insert.exec();
            insert.reset();
        }
        all.commit();
    }

    void RemovePackage() { std::filesystem::remove(package_.file("zv2.db")); }

    /// The player's copy of the history.
    std::string PrivateCopy() const { return storage_.file("zv2.db"); }

    /// One start of the game: a scene holding the chat store is loaded and runs a frame.
    /// The store stays open until the returned run is dropped.
    struct Run {
        eng::Engine engine{true};
        DB_Connection* bbdd = nullptr;
    };
    std::unique_ptr<Run> StartGame(int version = 1) {
        auto run = std::make_unique<Run>();
        Run* r = run.get();
        r->engine.scenes().registerScene(1, [r, version](eng::LoadProgress&) {
            auto scene = std::make_unique<eng::Scene>("main");
            r->bbdd = &scene->root().createChild("bbdd").addComponent<DB_Connection>();
            r->bbdd->version = version;
            return scene;
        });
        r->engine.scenes().loadScene(1);
        r->engine.frame();
        return run;
    }

    /// Reads the private copy directly, as a check from outside the game.
    std::vector<int> Ids(const std::string& where = "1") const {
        SQLite::Database db(PrivateCopy(), SQLite::OPEN_READONLY);
        SQLite::Statement q(db, "SELECT id FROM Witzapp WHERE " + where + " ORDER BY id");
        std::vector<int> ids;
        while (q.executeStep())
            ids.push_back(q.getColumn(0).getInt());
        return ids;
    }

    /// Files in private storage whose names start with `prefix`.
    std::vector<std::string> StorageFiles(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& name : storage_.entries())
            if (name.rfind(prefix, 0) == 0) found.push_back(name);
        std::sort(found.begin(), found.end());
        return found;
    }

    int LogCount(const std::string& line) const {
        return static_cast<int>(std::count(log_.begin(), log_.end(), line));
    }
    bool LogMentions(const std::string& part) const {
        return std::any_of(log_.begin(), log_.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    eng::testing::TempFolder storage_, package_, prefsFolder_;
    std::unique_ptr<eng::Preferences> prefs_;
    std::vector<std::string> log_;

  private:
    static void Capture(void* self, int, SDL_LogPriority, const char* message) {
        static_cast<ChatStoreFixture*>(self)->log_.emplace_back(message);
    }

    std::string previousAssets_;
    SDL_LogOutputFunction previousLog_ = nullptr;
    void* previousLogData_ = nullptr;
};

}  // namespace zv::test

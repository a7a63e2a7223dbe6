/*
 * Checks that a persister component saves its data assets to numbered files when its object is
 * hidden and loads them back when it is shown. Each test builds a scene on a temporary folder of
 * its own, changes records in memory and toggles the holder to drive the writes and reads. The
 * assets are reached through raw pointers that the scene builder fills in, so they are usable only
 * after the scene has loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/platform/DataAsset.h"
#include "engine/platform/Storage.h"
#include "shell/AssetPersistence.h"

namespace {

struct Volumen {
    static constexpr const char* xmlName = "Volumen";
    int nivel = 5;
    std::string nombre = "altavoz";
    static void describe(eng::RecordFields<Volumen>& f) {
        f.field("nivel", &Volumen::nivel);
        f.field("nombre", &Volumen::nombre);
    }
};

class VolumenAsset : public eng::DataAssetOf<VolumenAsset, Volumen> {
  public:
    static constexpr const char* kTypeName = "VolumenAsset";
};

struct Escena {
    std::filesystem::path folder;
    eng::Engine engine;
    eng::Object* holder = nullptr;
    zv::AssetPersistence* persist = nullptr;
    VolumenAsset* a = nullptr;
    VolumenAsset* b = nullptr;

    explicit Escena(const std::string& name)
        : folder(std::filesystem::temp_directory_path() / ("zv_pso_" + name)) {
        // Files left by an interrupted run would otherwise be read at the first showing and
        // replace the defaults.
        std::filesystem::remove_all(folder);
        eng::Storage::setFolder(folder.string());
        engine.scenes().registerScene(0, [this](eng::LoadProgress&) {
            auto s = std::make_unique<eng::Scene>("pso");
            holder = &s->root().createChild("Persister");
            // Hidden before the persister exists, so a test's first setActive(true) is a real
            // change to shown.
            holder->setActive(false);
            a = &holder->addComponent<VolumenAsset>();
            b = &holder->addComponent<VolumenAsset>();
            persist = &holder->addComponent<zv::AssetPersistence>();
            persist->persisterName = "P";
            // The position gives the file number: a goes to P_0.pso, b to P_1.pso.
            persist->assets = {a, b};
            return s;
        });
        engine.scenes().loadScene(0);
    }
    ~Escena() {
        eng::Storage::useDefaultFolder();
        std::filesystem::remove_all(folder);
    }
};

TEST(AssetPersistence, HidingWritesEveryEntryShowingReadsThoseWithAFile) {
    Escena e("roundtrip");
    EXPECT_EQ(e.persist->FileOf(1), (e.folder / "P_1.pso").string());
    e.holder->setActive(true);  // no files yet: nothing read, nothing lost
    EXPECT_EQ(e.a->record.nivel, 5);
    e.a->record.nivel = 9;
    e.b->record.nombre = "cascos";
    e.holder->setActive(false);
    ASSERT_TRUE(std::filesystem::exists(e.folder / "P_0.pso"));
    ASSERT_TRUE(std::filesystem::exists(e.folder / "P_1.pso"));
    // Overwrites the saved values in memory, so the 9 and "cascos" expected below can come only
    // from the files.
    e.a->record.nivel = 1;
    e.b->record.nombre = "nada";
    e.holder->setActive(true);
    EXPECT_EQ(e.a->record.nivel, 9);
    EXPECT_EQ(e.b->record.nombre, "cascos");
}

TEST(AssetPersistence, BrokenOrMissingFileIsSkipped) {
    Escena e("broken");
    std::filesystem::create_directories(e.folder);
    // Cut off inside an element, and only for entry 0; entry 1 has no file.
    eng::Storage::writeAllText((e.folder / "P_0.pso").string(), "<Volumen><nivel>cinco");
    e.a->record.nivel = 7;
    e.holder->setActive(true);
    EXPECT_EQ(e.a->record.nivel, 7) << "a broken file leaves the asset as it was";
    EXPECT_EQ(e.b->record.nivel, 5) << "an entry without a file is left alone";
    e.holder->setActive(false);
    e.a->record.nivel = 0;
    e.holder->setActive(true);
    EXPECT_EQ(e.a->record.nivel, 7) << "the next hiding wrote a good file over the broken one";
}

}  // namespace

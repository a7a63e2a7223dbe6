// A saved game that storage has damaged: the player keeps everything that can still be read,
// is told so once, and the damaged file is kept aside.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "engine/platform/Preferences.h"
#include "shell/AvisoDatosDanados.h"
#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

struct Dano {
    const char* name;
    // Spoils the saved preferences of the data folder `_datos`.
    void (*estropear)(const std::string& _datos);
    zv::AvisoDatosDanados::Estado aviso;
};

// The header's count of free pages, one too many: the file fails its integrity check, every
// value is still there.
void EspacioLibreMalContado(const std::string& _datos) {
    std::fstream file(_datos + "/prefs.db", std::ios::in | std::ios::out | std::ios::binary);
    unsigned char count[4];
    file.seekg(36);
    file.read(reinterpret_cast<char*>(count), 4);
    count[3] = static_cast<unsigned char>(count[3] + 1);
    file.seekp(36);
    file.write(reinterpret_cast<const char*>(count), 4);
}

void BytesAlAzar(const std::string& _datos) {
    std::mt19937 random(11);
    std::string bytes(8192, '\0');
    for (char& b : bytes)
        b = static_cast<char>(random());
    std::ofstream(_datos + "/prefs.db", std::ios::binary | std::ios::trunc) << bytes;
}

const Dano kDanos[] = {
    {"FreeSpaceMiscounted", EspacioLibreMalContado, zv::AvisoDatosDanados::REPARADOS},
    {"RandomBytes", BytesAlAzar, zv::AvisoDatosDanados::PERDIDOS},
};

class DamagedSave : public PhoneFixture, public ::testing::WithParamInterface<Dano> {
  protected:
    int Apartados() const {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(datos_)) {
            const std::string nombre = e.path().filename().string();
            if (nombre.starts_with("prefs.db.corrupt-") && !nombre.ends_with("-wal")) ++n;
        }
        return n;
    }
};

TEST_P(DamagedSave, KeepsWhatCanBeReadAndSaysSoOnce) {
    // A game well on its way, in a store that has had many keys come and go.
    std::map<std::string, int> muchas;
    for (int i = 0; i < 300; ++i)
        muchas["RELLENO_" + std::to_string(1000 + i)] = i;
    Guardar(muchas);
    {
        eng::Preferences prefs = eng::Preferences::open(datos_);
        for (int i = 0; i < 300; ++i)
            prefs.deleteKey("RELLENO_" + std::to_string(1000 + i));
        prefs.setInt("IDIOMA_SELECCIONADO", 0);
        prefs.setInt("ZV2_INIT", 1);
        prefs.setInt("ZV2_MAPAS", 1);
        ASSERT_TRUE(prefs.save());
    }
    GetParam().estropear(datos_);

    const std::string mira = "waitscene 1\nframes 2\nvisible #AlertView\n";
    GameRun run = JugarSinFallos(mira +
                                     "text Movil/Alertas/AlertView/Mensaje\n"
                                     "tap =ACEPTAR\nwait 0.5\nvisible #Entradilla\nprefs\nquit\n",
                                 "es");
    ASSERT_GE(run.lines.size(), 3u) << run.transcript();
    EXPECT_EQ(run.lines[0], "true") << run.transcript();
    EXPECT_EQ(run.lines[1], zv::AvisoDatosDanados::Texto(GetParam().aviso, 0));
    const bool guardada =
        std::find(run.lines.begin(), run.lines.end(), "ZV2_MAPAS=1") != run.lines.end();
    if (GetParam().aviso == zv::AvisoDatosDanados::REPARADOS) {
        EXPECT_TRUE(guardada) << "the progress is kept\n" << run.transcript();
        EXPECT_EQ(run.lines[2], "false") << "no intro again: it was seen";
    } else {
        EXPECT_FALSE(guardada);
        EXPECT_EQ(run.lines[2], "true") << "a game started over begins with its intro";
    }
    EXPECT_EQ(Apartados(), 1);

    // Once: the next start finds a sound store.
    GameRun otra = JugarSinFallos(mira + "quit\n");
    ASSERT_GE(otra.lines.size(), 1u) << otra.transcript();
    EXPECT_EQ(otra.lines[0], "false");
    EXPECT_EQ(Apartados(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedSave, ::testing::ValuesIn(kDanos),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zvtest

// The media module (FFmpeg) through the game: a launch that plays no clip never loads it; the
// weather clip and the camera load it when they open. A module that is missing, no library or of
// another version leaves one clear line in the log, the clip and the camera fail as a broken file
// does, and the game goes on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "engine/platform/MediaModule.h"
#include "tests/game/CamaraFixture.h"
#include "tests/game/PhoneFixture.h"
#include "tests/media/TestClips.h"

namespace zvtest {
namespace {

// The module the game's launches look for, for as long as it lives.
class ModuloEnLugarDe {
  public:
    explicit ModuloEnLugarDe(const std::string& nombre) {
        ::setenv("ZV_MEDIA_MODULE", nombre.c_str(), 1);
    }
    ~ModuloEnLugarDe() { ::unsetenv("ZV_MEDIA_MODULE"); }
    ModuloEnLugarDe(const ModuloEnLugarDe&) = delete;
    ModuloEnLugarDe& operator=(const ModuloEnLugarDe&) = delete;
};

// "libzv_media.so" with another name after "zv_media" ("libzv_media_missing.so").
std::string ModuloLlamado(const std::string& sufijo) {
    std::string nombre = eng::MediaModule::fileName();
    const std::string raiz = "zv_media";
    nombre.insert(nombre.find(raiz) + raiz.size(), sufijo);
    return nombre;
}

// What a `memory` line says of the clips' module and the devices' one: "unloaded unloaded",
// "loaded unloaded", "failed unloaded"...
std::string Modulo(const std::string& linea) {
    auto valor = [&](const std::string& clave) {
        const auto at = linea.find(" " + clave + "=");
        if (at == std::string::npos) return std::string("?");
        const auto desde = at + clave.size() + 2;
        return linea.substr(desde, linea.find(' ', desde) - desde);
    };
    return valor("media") + " " + valor("media_devices");
}

int LineasCon(const std::string& log, const std::string& parte) {
    std::istringstream lineas(log);
    int n = 0;
    for (std::string l; std::getline(lineas, l);)
        n += l.find(parte) != std::string::npos;
    return n;
}

class MediaModuleGameTest : public CamaraFixture {};

// The home screen, other apps and the camera app's first screen need no module; the clip and
// the camera's feed load it on their decoding thread. A camera that is a file needs no device
// input: the devices' module (libavdevice) stays unloaded.
TEST_F(MediaModuleGameTest, LoadedOnlyWhenTheWeatherClipOrTheCameraFeedOpens) {
    struct Caso {
        const char* que;
        std::string abrir;
        std::string comprobar;
    };
    const std::vector<Caso> casos = {
        {"weather", "tap #IconoTiempo\nwait 1\n", "dump #TiempoRaw\n"},
        {"camera", "tap #IconoCamara\nwait 0.5\nmemory main\ntap #Acceder\nwait 1\n",
         "visible Movil/Apps/AppCamara/PantallaCamara\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        GameRun run =
            JugarSinFallos(std::string(kAbrir) + "memory home\n" +
                           "tap #IconoNotas\nwait 0.5\nkey back\nwait 0.5\n" + "memory notes\n" +
                           c.abrir + "memory opened\n" + c.comprobar + "quit\n");
        const bool camara = std::string(c.que) == "camera";
        ASSERT_EQ(run.lines.size(), camara ? 5u : 4u) << run.transcript();
        EXPECT_EQ(Modulo(run.lines[0]), "unloaded unloaded") << run.lines[0];
        EXPECT_EQ(Modulo(run.lines[1]), "unloaded unloaded") << run.lines[1];
        if (camara) {
            EXPECT_EQ(Modulo(run.lines[2]), "unloaded unloaded")
                << "its first screen shows no feed";
            EXPECT_EQ(Modulo(run.lines[3]), "loaded unloaded") << run.log;
            EXPECT_EQ(run.lines[4], "true");
        } else {
            EXPECT_EQ(Modulo(run.lines[2]), "loaded unloaded") << run.log;
            EXPECT_NE(run.lines[3].find("playing=\"true\""), std::string::npos) << run.lines[3];
        }
        EXPECT_EQ(LineasCon(run.log, "ERROR"), 0) << run.log;
    }
}

TEST_F(MediaModuleGameTest, WithoutAUsableModuleNoClipOrFeedPlaysAndTheGameGoesOn) {
    struct Caso {
        std::string modulo;
        const char* motivo;  // in the module's log line
    };
    const std::vector<Caso> casos = {
        {ModuloLlamado("_missing"), "cannot load the media module"},
        {ModuloLlamado("_not_a_library"), "cannot load the media module"},
        {ModuloLlamado("_other_version"), "another version"},
        {"../" + eng::MediaModule::fileName(), "without a folder"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modulo);
        ModuloEnLugarDe modulo(c.modulo);
        GameRun run = JugarSinFallos(
            std::string(kAbrir) +
            // The clip ends at once: the weather app's failure comes instead of its 8.8 s.
            "tap #IconoTiempo\nwait 0.5\ndump #TiempoRaw\nvisible Movil/Alertas/AlertView\n"
            "tap Movil/Alertas/AlertView/Aceptar\nwait 0.5\nvisible Movil/Apps/AppTiempo\n"
            // The camera screen opens on a feed with no picture, and back leaves it.
            "tap #IconoCamara\nwait 0.5\ntap #Acceder\nwait 1\n"
            "visible Movil/Apps/AppCamara/PantallaCamara\nmemory camera\n"
            "key back\nwait 0.3\nkey back\nwait 0.5\nvisible Movil/Apps/AppCamara\n"
            // And the rest of the phone is as it was.
            "tap #IconoNotas\nwait 0.5\nvisible Movil/Apps/AppNotas\nquit\n");
        ASSERT_EQ(run.lines.size(), 7u) << run.transcript();
        EXPECT_NE(run.lines[0].find("playing=\"false\""), std::string::npos) << run.lines[0];
        EXPECT_EQ(run.lines[1], "true") << "the clip's end brings the app's failure";
        EXPECT_EQ(run.lines[2], "false") << "accepting leaves the app";
        EXPECT_EQ(run.lines[3], "true") << "the camera screen opens";
        EXPECT_EQ(Modulo(run.lines[4]), "failed unloaded") << run.lines[4];
        EXPECT_EQ(run.lines[5], "false") << "back leaves the camera";
        EXPECT_EQ(run.lines[6], "true") << "another app opens";
        // One line for the module, saying why and where it was looked for; one per source.
        EXPECT_EQ(LineasCon(run.log, c.motivo), 1) << run.log;
        EXPECT_EQ(LineasCon(run.log, "Media: "), 1) << run.log;
        EXPECT_EQ(LineasCon(run.log, "weather.webm: no media module"), 1) << run.log;
        EXPECT_EQ(LineasCon(run.log, "camera720p.webm: no media module"), 1) << run.log;
    }
}

}  // namespace
}  // namespace zvtest

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/chat/DB_Connection.h"
#include "engine/platform/Preferences.h"
#include "tests/game/Instalacion.h"

namespace {

using zvtest::Instalacion;

// Without its content the game does not crash: it says so on screen, in both languages, and in
// the log, and goes on running until closed.
TEST(BrokenContent, MissingContentIsShownNotCrashed) {
    Instalacion sinContenido(false);
    const auto run = sinContenido.Jugar("frames 3\ntext #Titulo\ntext #Detalles\nquit\n", "es");
    EXPECT_EQ(run.estado, 0) << run.log;
    ASSERT_EQ(run.lineas.size(), 2u) << run.log;
    EXPECT_EQ(run.lineas[0], "No se puede abrir el teléfono\\nThe phone cannot be opened");
    EXPECT_NE(run.lineas[1].find("layouts/boot.xml is not in"), std::string::npos) << run.lineas[1];
    EXPECT_NE(run.log.find("The game's content is missing"), std::string::npos) << run.log;
}

// A fault in a layout of the phone gives the boot screen's bar, then the list of faults with
// their files and lines instead of the phone.
TEST(BrokenContent, ALayoutFaultListsItsFileAndLine) {
    Instalacion rota(true);
    rota.Cambiar("layouts/home.xml", "<Image sprite=\"images/icons/notes.png\"/>",
                 "<Imagen sprite=\"images/icons/notes.png\"/>");
    rota.Cambiar("layouts/alerts.xml", "#AlertViewDoble\"/>", "#AlertViewDobl\"/>");
    const auto run = rota.Jugar("waitscene 1\ntext #Detalles\nquit\n", "en");
    EXPECT_EQ(run.estado, 0) << run.log;
    ASSERT_EQ(run.lineas.size(), 1u) << run.log;
    const std::string& detalles = run.lineas[0];
    EXPECT_NE(detalles.find("layouts/main.xml cannot be built"), std::string::npos) << detalles;
    EXPECT_NE(detalles.find("layouts/home.xml:"), std::string::npos) << detalles;
    EXPECT_NE(detalles.find("Imagen"), std::string::npos) << detalles;
    EXPECT_NE(detalles.find("layouts/alerts.xml:"), std::string::npos) << detalles;
    EXPECT_NE(run.log.find("Imagen"), std::string::npos) << run.log;
}

// A broken packaged history is the installed game's fault: the chat app says the chats cannot
// be read, and no start leaves a copy of it behind or sets one aside.
TEST(BrokenContent, ABrokenPackagedHistoryIsSaidAndLeavesNothingBehind) {
    Instalacion rota(true);
    rota.Escribir("zv2.db", std::string(8192, '\x5a'));
    {
        eng::Preferences prefs = eng::Preferences::open(rota.Datos());
        prefs.setInt("IDIOMA_SELECCIONADO", 1);
        prefs.setInt("ZV2_INIT", 1);
        ASSERT_TRUE(prefs.save());
    }
    for (int arranque = 0; arranque < 2; ++arranque) {
        const auto run = rota.Jugar(
            "waitscene 1\ndown 0 #HuellaIzquierda\ndown 1 #HuellaDerecha\nwait 0.5\nup 0\nup 1\n"
            "wait 0.5\ntap #IconoWitzapp\nwait 0.5\ntext Movil/Alertas/AlertView/Mensaje\nquit\n",
            "en");
        EXPECT_EQ(run.estado, 0) << run.log;
        ASSERT_FALSE(run.lineas.empty()) << run.log;
        EXPECT_EQ(run.lineas.back(), zv::DB_Connection::HISTORIAL_NO_DISPONIBLE[1]);
    }
    for (const auto& e : std::filesystem::directory_iterator(rota.Datos()))
        EXPECT_NE(e.path().filename().string().rfind("zv2.db", 0), 0u) << e.path();
}

// Failures go to the error log, where a phone's tools and a tester look for them; the debug log
// keeps only the two lines of the first copy of the chat history.
TEST(BrokenContent, FailuresGoToTheErrorLogAndTheDebugLogKeepsTwoLines) {
    Instalacion rota(true);
    // A picture of the home screen that cannot be decoded, and a preferences file that is no
    // database.
    rota.Escribir("images/ui/wallpaper.png", "not a picture");
    std::ofstream(rota.Datos() + "/prefs.db", std::ios::binary) << std::string(4096, '\x33');
    const auto run = rota.Jugar("waitscene 1\nframes 3\nshot /dev/null/x.png\nquit\n", "en");
    std::vector<std::string> info, errores;
    std::istringstream lineas(run.log);
    for (std::string l; std::getline(lineas, l);) {
        if (l.rfind("INFO: ", 0) == 0) info.push_back(l.substr(6));
        if (l.rfind("ERROR: ", 0) == 0) errores.push_back(l.substr(7));
    }
    EXPECT_EQ(info,
              (std::vector<std::string>{"Database not in Persistent path", "Database written"}))
        << run.log;
    auto dice = [&](const std::string& parte) {
        return std::any_of(errores.begin(), errores.end(), [&](const std::string& e) {
            return e.find(parte) != std::string::npos;
        });
    };
    EXPECT_TRUE(dice("prefs.db")) << run.log;
    EXPECT_TRUE(dice("wallpaper.png")) << run.log;
}

}  // namespace

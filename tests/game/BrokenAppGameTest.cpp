#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

namespace fs = std::filesystem;

// A copy of the game with a content folder of its own, which a test may damage.
class BrokenAppGameTest : public PhoneFixture {
  protected:
    void Copiar() {
        fs::remove_all(tmp_.file("game"));
        fs::remove_all(datos_);
        fs::create_directories(tmp_.file("game"));
        fs::copy_file(ZV_GAME_BINARY, juego_);
        fs::copy(ZV_CONTENT_DIR, tmp_.file("game/content"), fs::copy_options::recursive);
    }

    std::string Leer(const std::string& _archivo) const {
        std::ifstream in(tmp_.file("game/content/" + _archivo));
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void Escribir(const std::string& _archivo, const std::string& _texto) const {
        std::ofstream(tmp_.file("game/content/" + _archivo), std::ios::trunc) << _texto;
    }

    GameRun JugarCopia(const std::string& _script, const std::string& _lang = "") {
        return GameRun::playCopy(juego_, datos_, _script, _lang);
    }

    std::string juego_ = tmp_.file("game/zorvik2");
};

struct Rotura {
    const char* nombre;
    const char* archivo;
    // What is done to the file: cut to its first half, or one line replaced.
    const char* antes;
    const char* despues;
    const char* icono;
    const char* app;
};

// The app screen named in each case cannot be built; the phone plays on around it: the app's
// icon says why and stays shut, the chat app opens and plays, other apps open, and the log
// names the file and line.
TEST_F(BrokenAppGameTest, ABrokenAppScreenClosesOnlyThatApp) {
    const Rotura kRoturas[] = {
        // The notes screen cut short, as a failed update would leave it.
        {"cut_short", "layouts/apps/notes.xml", nullptr, nullptr, "IconoNotas", "AppNotas"},
        // The info screen points at an object it does not have.
        {"bad_reference", "layouts/apps/info.xml", "<InfoController ",
         "<InfoController mainScreen=\"#Nada\" ", "IconoInfo", "AppInfo"},
    };
    const std::string alerta = "Movil/Alertas/AlertView/";
    for (const Rotura& r : kRoturas) {
        SCOPED_TRACE(r.nombre);
        Copiar();
        std::string texto = Leer(r.archivo);
        if (!r.antes) {
            texto.resize(texto.size() / 2);
        } else {
            const size_t at = texto.find(r.antes);
            ASSERT_NE(at, std::string::npos) << r.antes;
            texto.replace(at, std::string(r.antes).size(), r.despues);
        }
        Escribir(r.archivo, texto);
        YaPresentado(1);
        const GameRun run = JugarCopia(
            std::string(kAbrir) + "visible #PantallaPrincipal\n" + "tap #" + r.icono +
            "\nvisible " + "Movil/Apps/" + r.app + "\ntext " + alerta + "Titulo\ntext " + alerta +
            "Mensaje\ntap " + alerta + "Aceptar\n" +
            // The rest of the phone: the chat app opens a conversation.
            "tap #IconoWitzapp\nwait 0.5\ntap #ChatJulia\nwait 0.5\ntext #ChatTitle\n"
            "tap #WitzappBack\nwait 0.5\ntap #WitzappBack\nwait 0.5\n"
            // Another app with its own screen opens and closes.
            "tap #IconoCalculadora\nwait 0.5\nvisible #AppCalculadora\nkey back\nwait 0.5\n"
            "visible #PantallaPrincipal\nquit\n");
        ASSERT_EQ(run.exitCode, 0) << run.transcript() << run.log;
        EXPECT_EQ(run.errors(), std::vector<std::string>{}) << run.transcript();
        ASSERT_EQ(run.lines.size(), 7u) << run.transcript() << run.log;
        EXPECT_EQ(run.lines[0], "true");
        EXPECT_EQ(run.lines[1], "false") << "the broken app must not open";
        EXPECT_EQ(run.lines[2], "ERROR");
        EXPECT_NE(run.lines[3].find("This app cannot be opened"), std::string::npos)
            << run.lines[3];
        EXPECT_NE(run.lines[3].find(std::string(r.archivo) + ":"), std::string::npos)
            << run.lines[3];
        EXPECT_EQ(run.lines[4], "Julia");
        EXPECT_EQ(run.lines[5], "true");
        EXPECT_EQ(run.lines[6], "true");
        // The log has the file and the line.
        EXPECT_NE(run.log.find(std::string(r.archivo) + ":"), std::string::npos) << run.log;
    }
}

// The boot and main layouts keep the fault screen: without them there is no phone to play.
TEST_F(BrokenAppGameTest, ABrokenMainLayoutStillShowsTheFaultScreen) {
    Copiar();
    std::string main = Leer("layouts/main.xml");
    main.resize(main.size() / 2);
    Escribir("layouts/main.xml", main);
    const GameRun run = JugarCopia("waitscene 1\ntext #Detalles\nquit\n", "en");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.lines.size(), 1u) << run.transcript();
    EXPECT_NE(run.lines[0].find("layouts/main.xml cannot be built"), std::string::npos)
        << run.lines[0];
}

}  // namespace
}  // namespace zvtest

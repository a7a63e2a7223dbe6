#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "tests/platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A copy of the game in a folder of its own, with its content as a test leaves it: the game
// looks for its content beside itself.
class Instalacion {
  public:
    explicit Instalacion(bool conContenido) {
        fs::copy_file(ZV_GAME_BINARY, juego());
        if (conContenido)
            fs::copy(ZV_CONTENT_DIR, carpeta_.file("content"), fs::copy_options::recursive);
    }

    // Replaces `antes` with `despues` in a content file.
    void Cambiar(const std::string& archivo, const std::string& antes, const std::string& despues) {
        const std::string path = carpeta_.file("content/" + archivo);
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        std::string texto = s.str();
        const size_t at = texto.find(antes);
        ASSERT_NE(at, std::string::npos) << antes << " is not in " << archivo;
        texto.replace(at, antes.size(), despues);
        std::ofstream(path, std::ios::trunc) << texto;
    }

    struct Salida {
        int estado = -1;
        std::vector<std::string> lineas;
        std::string log;
    };

    Salida Jugar(const std::string& script, const std::string& lang) const {
        std::ofstream(carpeta_.file("script")) << script;
        const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + juego() +
                                    "' --offscreen --data-dir '" + carpeta_.file("datos") +
                                    "' --lang " + lang + " --script '" + carpeta_.file("script") +
                                    "' 2>'" + carpeta_.file("log") + "'";
        Salida out;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return out;
        std::string texto;
        std::array<char, 4096> buffer;
        for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
            texto.append(buffer.data(), n);
        const int status = ::pclose(pipe);
        out.estado = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::istringstream lineas(texto);
        for (std::string l; std::getline(lineas, l);)
            out.lineas.push_back(l);
        std::ifstream log(carpeta_.file("log"));
        std::stringstream s;
        s << log.rdbuf();
        out.log = s.str();
        return out;
    }

  private:
    std::string juego() const { return carpeta_.file("zorvik2"); }
    eng::testing::TempFolder carpeta_;
};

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

}  // namespace

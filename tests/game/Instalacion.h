#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "engine/platform/MediaModule.h"
#include "tests/platform/TempFolder.h"

namespace zvtest {

/// A copy of the game in a folder of its own, with its content as a test leaves it (the game
/// looks for its content beside itself), and the player's data folder beside it.
class Instalacion {
  public:
    explicit Instalacion(bool conContenido) {
        namespace fs = std::filesystem;
        fs::copy_file(ZV_GAME_BINARY, juego());
        // The media module goes with the game, as in every package of it.
        const fs::path modulo =
            fs::path(ZV_GAME_BINARY).parent_path() / eng::MediaModule::fileName();
        std::error_code ec;
        if (fs::exists(modulo, ec))
            fs::copy_file(modulo, carpeta_.file(eng::MediaModule::fileName()));
        if (conContenido)
            fs::copy(ZV_CONTENT_DIR, carpeta_.file("content"), fs::copy_options::recursive);
        fs::create_directories(Datos());
    }

    /// Replaces `antes` with `despues` in a content file.
    void Cambiar(const std::string& archivo, const std::string& antes, const std::string& despues) {
        const std::string path = carpeta_.file("content/" + archivo);
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        std::string texto = s.str();
        const size_t at = texto.find(antes);
        ASSERT_NE(at, std::string::npos) << antes << " is not in " << archivo;
        texto.replace(at, antes.size(), despues);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << texto;
    }

    /// Writes a content file with these bytes.
    void Escribir(const std::string& archivo, const std::string& bytes) {
        carpeta_.write("content/" + archivo, bytes);
    }

    /// The player's data folder.
    std::string Datos() const { return carpeta_.file("datos"); }

    struct Salida {
        int estado = -1;
        std::vector<std::string> lineas;
        std::string log;
    };

    Salida Jugar(const std::string& script, const std::string& lang) const {
        std::ofstream(carpeta_.file("script")) << script;
        const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + juego() +
                                    "' --offscreen --data-dir '" + Datos() + "' --lang " + lang +
                                    " --script '" + carpeta_.file("script") + "' 2>'" +
                                    carpeta_.file("log") + "'";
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

}  // namespace zvtest

#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Preferences.h"
#include "shell/KeyTextos.h"
#include "tests/game/GameRun.h"
#include "tests/platform/TempFolder.h"

namespace zvtest {

/// Launches of the built game on one data folder, for the app frame and its locks: the saved
/// progress a launch starts from is written first, as an earlier session would have left it.
class PartidaFramework {
  public:
    /// The language choice and the intro are behind the player, unless `_conIntro`.
    explicit PartidaFramework(int _idioma = 0, bool _conIntro = false) {
        Sembrar({{zv::KeyTextos::IDIOMA_KEY, _idioma}});
        if (!_conIntro) Sembrar({{zv::KeyTextos::ENTRADILLA_KEY, 1}});
    }

    /// Writes integer keys into the saved progress.
    void Sembrar(std::initializer_list<std::pair<const char*, int>> _claves) const {
        eng::Preferences prefs = eng::Preferences::open(carpeta_.path());
        for (const auto& [clave, valor] : _claves)
            prefs.setInt(clave, valor);
        prefs.save();
    }

    /// One launch played by `_script`; the script ends with a quit.
    GameRun Jugar(const std::string& _script) const {
        return GameRun::play(carpeta_.path(), _script + "quit\n");
    }

    /// The saved progress after the launches, as `prefs` prints it.
    std::vector<std::string> Claves() const {
        std::vector<std::string> out;
        eng::Preferences prefs = eng::Preferences::open(carpeta_.path());
        for (const auto& e : prefs.entries())
            out.push_back(e.key);
        return out;
    }

    bool Tiene(const std::string& _clave) const {
        return eng::Preferences::open(carpeta_.path()).hasKey(_clave);
    }

    /// The main scene, then both pads held at once: the phone's home screen.
    static std::string Desbloquear() {
        return "waitscene 1\n"
               "down 0 #HuellaIzquierda\n"
               "down 1 #HuellaDerecha\n"
               "up 0\n"
               "up 1\n";
    }

    /// `_n` presses of the keyboard's delete key.
    static std::string Borrar(size_t _n) {
        std::string s;
        for (size_t i = 0; i < _n; ++i)
            s += "key backspace\n";
        return s;
    }

  private:
    eng::testing::TempFolder carpeta_;
};

/// The lines of a run, for comparing with what was expected.
inline std::string Lineas(const GameRun& _run) {
    std::string out;
    for (const std::string& l : _run.lines)
        out += l + "\n";
    return out;
}

}  // namespace zvtest

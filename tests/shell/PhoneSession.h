#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Preferences.h"
#include "tests/game/GameRun.h"
#include "tests/platform/TempFolder.h"

namespace zvtest {

/// A player's phone between launches: a data folder that the game keeps its progress in, which a
/// test may fill beforehand with what earlier sessions would have saved.
class PhoneSession {
  public:
    /// Saves integer keys as an earlier session would have (each one saved at once).
    void Guardar(const std::vector<std::pair<std::string, int>>& _claves) const {
        eng::Preferences prefs = eng::Preferences::open(Carpeta());
        for (const auto& [clave, valor] : _claves)
            prefs.setInt(clave, valor);
        prefs.save();
    }

    /// A returning player: the language chosen and the intro seen.
    void Veterano(int _idioma) const {
        Guardar({{"IDIOMA_SELECCIONADO", _idioma}, {"ZV2_INIT", 1}});
    }

    /// One launch played by `script`.
    GameRun Jugar(const std::string& _script, const std::string& _lang = "") const {
        return GameRun::play(Carpeta(), _script, _lang);
    }

    std::string Carpeta() const { return folder_.path() + "/datos"; }

  private:
    eng::testing::TempFolder folder_;
};

/// Waits for the phone and opens its lock screen the way a player does: a finger on each pad at
/// the same time.
inline constexpr const char* kAbrirTelefono =
    "waitscene 1\n"
    "down 0 #HuellaIzquierda\n"
    "down 1 #HuellaDerecha\n"
    "up 1\n"
    "up 0\n";

}  // namespace zvtest

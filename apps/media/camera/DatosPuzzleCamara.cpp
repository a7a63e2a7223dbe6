/*
 * Looks up puzzle screens by id and checks the loaded riddle before anything is built from it. The
 * check gathers every fault as text instead of stopping at the first. PuzzleCamara builds only
 * when that list is empty, and it relies on this when it uses screen lookups without testing for
 * null.
 */
#include "apps/media/camera/DatosPuzzleCamara.h"

#include <set>

namespace zv {

const PantallaPuzzle* DatosPuzzleCamara::Pantalla(const std::string& _id) const {
    // The first match wins if an id is repeated. The pointer leads into the vector, so it holds
    // only while the screen list is unchanged.
    for (const auto& p : screen)
        if (p.id == _id) return &p;
    return nullptr;
}

std::vector<std::string> DatosPuzzleCamara::Comprobar() const {
    std::vector<std::string> faltas;
    int inicios = 0;
    for (const auto& p : screen)
        inicios += p.start ? 1 : 0;
    if (inicios != 1) faltas.push_back("there must be exactly one start screen");
    if (filter.size() != 2) faltas.push_back("the puzzle has two filters");
    for (const auto& f : filter) {
        const std::string nombre = "filter " + std::to_string(f.number) + ": ";
        // The empty test comes first because front() on an empty trail is undefined.
        if (f.step.empty() || !Pantalla(f.step.front().screen) ||
            !Pantalla(f.step.front().screen)->start)
            faltas.push_back(nombre + "its trail must begin at the start screen");
        std::set<int> cifras;
        std::set<std::string> camino;
        for (size_t i = 0; i < f.step.size(); ++i) {
            const PasoPuzzle& s = f.step[i];
            if (!Pantalla(s.screen)) faltas.push_back(nombre + "no screen '" + s.screen + "'");
            camino.insert(s.screen);
            // Digit 0 marks a step without a digit, so it may repeat and is not collected.
            if (s.digit != 0 && !cifras.insert(s.digit).second)
                faltas.push_back(nombre + "digit " + std::to_string(s.digit) + " twice");
            const bool ultimo = i + 1 == f.step.size();
            if (!ultimo && s.to != f.step[i + 1].screen)
                faltas.push_back(nombre + "the arrow of '" + s.screen + "' must lead to '" +
                                 f.step[i + 1].screen + "'");
            if (ultimo && !s.to.empty()) faltas.push_back(nombre + "the last screen has no arrow");
        }
        // Comparing whole sets catches a missing digit as well as one outside 1 to 4.
        if (cifras != std::set<int>{1, 2, 3, 4})
            faltas.push_back(nombre + "the trail must show digits 1, 2, 3 and 4 once each");
        for (const auto& d : f.decoy) {
            if (!Pantalla(d.screen) || (!d.to.empty() && !Pantalla(d.to)))
                faltas.push_back(nombre + "a decoy names a screen that does not exist");
            // This needs the complete trail, so the decoys are checked after the step loop.
            if (camino.count(d.screen))
                faltas.push_back(nombre + "a decoy on its own trail ('" + d.screen + "')");
            if (d.value != "0" && d.value != "1")
                faltas.push_back(nombre + "a decoy digit is 0 or 1");
        }
    }
    return faltas;
}

}  // namespace zv

#pragma once

#include <string>
#include <vector>

#include "engine/platform/RecordFields.h"

namespace zv {

/// The camera puzzle as authored in data/camera/puzzle.xml (see content/STORY.md).
struct PantallaPuzzle {
    std::string id;
    float yaw = 0, pitch = 0;
    bool start = false;
    static void describe(eng::RecordFields<PantallaPuzzle>& f) {
        f.field("id", &PantallaPuzzle::id);
        f.field("yaw", &PantallaPuzzle::yaw);
        f.field("pitch", &PantallaPuzzle::pitch);
        f.field("start", &PantallaPuzzle::start);
    }
};

/// A screen of a filter's trail: the digit position it shows (1 to 4, 0 for the start screen)
/// and the screen its arrow leads to (none for the last).
struct PasoPuzzle {
    std::string screen;
    int digit = 0;
    std::string to;
    static void describe(eng::RecordFields<PasoPuzzle>& f) {
        f.field("screen", &PasoPuzzle::screen);
        f.field("digit", &PasoPuzzle::digit);
        f.field("to", &PasoPuzzle::to);
    }
};

/// A digit and an arrow that only this filter shows, off its trail.
struct SenueloPuzzle {
    std::string screen;
    std::string value;
    std::string to;
    static void describe(eng::RecordFields<SenueloPuzzle>& f) {
        f.field("screen", &SenueloPuzzle::screen);
        f.field("value", &SenueloPuzzle::value);
        f.field("to", &SenueloPuzzle::to);
    }
};

struct FiltroPuzzle {
    int number = 0;
    std::string color;
    std::vector<PasoPuzzle> step;
    std::vector<SenueloPuzzle> decoy;
    static void describe(eng::RecordFields<FiltroPuzzle>& f) {
        f.field("number", &FiltroPuzzle::number);
        f.field("color", &FiltroPuzzle::color);
        f.field("step", &FiltroPuzzle::step);
        f.field("decoy", &FiltroPuzzle::decoy);
    }
};

struct DatosPuzzleCamara {
    static constexpr const char* xmlName = "puzzle";
    float distance = 5;
    float width = 1.6f, height = 1.1f;
    std::vector<PantallaPuzzle> screen;
    std::vector<FiltroPuzzle> filter;
    static void describe(eng::RecordFields<DatosPuzzleCamara>& f) {
        f.field("distance", &DatosPuzzleCamara::distance);
        f.field("width", &DatosPuzzleCamara::width);
        f.field("height", &DatosPuzzleCamara::height);
        f.field("screen", &DatosPuzzleCamara::screen);
        f.field("filter", &DatosPuzzleCamara::filter);
    }

    const PantallaPuzzle* Pantalla(const std::string& _id) const;
    /// The faults that make the riddle unfair or unsolvable: each filter must lead from the start
    /// screen along existing screens to its four digit positions once each, and its decoys must
    /// stand off its trail. Empty when all is well.
    std::vector<std::string> Comprobar() const;
};

}  // namespace zv

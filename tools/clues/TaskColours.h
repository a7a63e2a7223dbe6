#pragma once

namespace zv::clues {

/// A colour of the notes' task list, with its names and the second sign shown beside it for
/// players who cannot tell the colours apart.
struct TaskColour {
    const char* es;
    const char* en;
    const char* hex;
    const char* sign;
};

/// The notes task palette, by the index the notes app cycles through: the things-to-do picture
/// draws each task in one of them, and the notes screen must step through the same ones.
inline constexpr TaskColour kColours[] = {{"gris", "grey", "#9E9E9E", "—"},
                                          {"verde", "green", "#43A047", "●"},
                                          {"azul", "blue", "#1E88E5", "■"},
                                          {"rojo", "red", "#E53935", "▲"}};

}  // namespace zv::clues

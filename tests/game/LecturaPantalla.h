#pragma once

#include <string>
#include <vector>

namespace zvtest {

/// Reading the screen as a player does: what follows a mark in a text, the lines a picture's
/// alt text carries, and matching a picture's labels with the tasks of a list.

/// What follows `_marca` in `_texto` ("Escribe: fallas" gives "fallas"); "" without the mark.
std::string Tras(const std::string& _texto, const std::string& _marca);

/// The lines of the alt text of a `dump` line ("" when it has none).
std::vector<std::string> LineasAlt(const std::string& _dump);

/// True when every word of the shorter name is in the longer one, in any capitals ("Billetes"
/// and "Comprar billetes"), as a player matches a picture's label with a task.
bool Parecidos(const std::string& _a, const std::string& _b);

/// For each of `_tareas` (the captions of a list, in order), the picture label that names it:
/// the same words first, else the one `Parecidos` finds, each label used once. The index into
/// `_etiquetas`, or -1 for a task no label names.
std::vector<int> Emparejar(const std::vector<std::string>& _tareas,
                           const std::vector<std::string>& _etiquetas);

}  // namespace zvtest

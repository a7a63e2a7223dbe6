/*
 * Compares the notes screen's layout with kColours, the colours and signs of the things-to-do
 * picture. The NotasController node supplies everything: two word lists for the palette, matched
 * entry by entry, and one object path per task, which leads to the Image whose starting colour
 * must be in the table. An absent layout file ends the check silently, and a missing controller or
 * a palette of the wrong length ends it with an error. Single mismatches are reported one by one
 * without stopping.
 */
#include "tools/clues/NotesClues.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <vector>

#include "tools/clues/TaskColours.h"

namespace zv::clues {

namespace {

constexpr const char* kLayout = "layouts/apps/notes.xml";
// The task rows of the notes controller, in list order.
constexpr const char* kTareas[] = {"comprar",  "leer",  "viajar",   "comida",   "pasar",
                                   "publicar", "jugar", "billetes", "programar"};

// Splits at any run of whitespace, so double spaces make no empty words and a missing attribute
// gives an empty list, which the length test then reports.
std::vector<std::string> Palabras(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// "#9e9e9e" and "#9E9E9EFF" are the same opaque colour.
std::string Color(std::string hex) {
    std::transform(hex.begin(), hex.end(), hex.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // Nine characters are "#" and eight hex digits. Just an opaque FF is dropped: "#9E9E9E80"
    // keeps its alpha and so differs from "#9E9E9E".
    if (hex.size() == 9 && hex.substr(7) == "FF") hex.resize(7);
    return hex;
}

// The object at `path` (names separated by "/") below `root`.
pugi::xml_node Objeto(pugi::xml_node root, const std::string& path) {
    pugi::xml_node at = root;
    std::istringstream in(path);
    // Each name is looked up among the direct children of the object found before: "Lista/Fila"
    // needs Fila right below Lista. The walk stops at the first name not found and returns a null
    // node; an empty path returns root itself.
    for (std::string name; at && std::getline(in, name, '/');)
        at = at.find_child_by_attribute("object", "name", name.c_str());
    return at;
}

}  // namespace

void NotesClues::run(CheckContext& context) {
    if (!std::filesystem::exists(context.content() / kLayout)) return;  // not built yet
    zv::chatdb::XmlSource layout;
    if (!context.loadXml(kLayout, layout)) return;
    const pugi::xml_node root = layout.document().child("object");
    const pugi::xml_node notas = root.child("NotasController");
    if (!notas) {
        context.error(layout.path(), layout.lineOf(root),
                      "the notes screen has no NotasController");
        return;
    }
    const int line = layout.lineOf(notas);
    const std::vector<std::string> colores = Palabras(notas.attribute("colores").value());
    const std::vector<std::string> signos = Palabras(notas.attribute("signos").value());
    const std::size_t total = std::size(kColours);
    // Both lists must be exactly as long as kColours, since the loop below indexes all three with
    // the same counter.
    if (colores.size() != total || signos.size() != total) {
        context.error(layout.path(), line,
                      "the notes palette has " + std::to_string(colores.size()) + " colours and " +
                          std::to_string(signos.size()) + " signs, but the things-to-do picture " +
                          "draws the tasks in " + std::to_string(total));
        return;
    }
    for (std::size_t c = 0; c < total; ++c) {
        // The position counts, not just the presence: the right colours in another order are
        // errors. The table's hex is compared as it stands, so it must be written the way Color()
        // returns it, in capitals and without an FF alpha.
        if (Color(colores[c]) != kColours[c].hex)
            context.error(layout.path(), line,
                          "the notes palette's colour " + std::to_string(c) + " is " + colores[c] +
                              ", but the things-to-do picture draws " + kColours[c].en + " as " +
                              kColours[c].hex);
        if (signos[c] != kColours[c].sign)
            context.error(layout.path(), line,
                          "the notes palette's sign " + std::to_string(c) + " is " + signos[c] +
                              ", but the things-to-do picture marks " + kColours[c].en + " with " +
                              kColours[c].sign);
    }
    for (const char* tarea : kTareas) {
        // The paths start at the screen's root object, not at the controller that holds them.
        const pugi::xml_node fila = Objeto(root, notas.attribute(tarea).value());
        const pugi::xml_node imagen = fila.child("Image");
        // A null fila has null children in pugixml, so this one test covers both a path that leads
        // nowhere and an object without an Image.
        if (!imagen) {
            context.error(layout.path(), line,
                          std::string("the task ") + tarea + " is no object with an Image");
            continue;
        }
        const std::string color = Color(imagen.attribute("color").value());
        // Any colour of the table will do as a start; which one the task has is not compared with
        // an answer here.
        const bool enPaleta = std::any_of(std::begin(kColours), std::end(kColours),
                                          [&](const TaskColour& k) { return color == k.hex; });
        if (!enPaleta)
            context.error(layout.path(), layout.lineOf(imagen),
                          std::string("the task ") + tarea + " starts in " + color +
                              ", no colour of the palette: a tap would never change it");
    }
}

}  // namespace zv::clues

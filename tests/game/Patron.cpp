/*
 * Compiles a regular expression once, in the constructor, and runs each search on that compiled
 * form. Both searches turn their matches into plain strings through one helper, so no result
 * points into the searched text or shows a std::regex type to the caller.
 */
#include "tests/game/Patron.h"

#include <regex>

namespace zvtest {

struct Patron::Expresion {
    std::regex re;
};

namespace {

Patron::Grupos GruposDe(const std::smatch& _m) {
    Patron::Grupos grupos;
    grupos.reserve(_m.size());
    for (const std::ssub_match& g : _m)
        grupos.push_back(g.str());
    return grupos;
}

}  // namespace

Patron::Patron(const std::string& _expresion)
    : expresion_(std::make_unique<const Expresion>(Expresion{std::regex(_expresion)})) {}

// Defined here because unique_ptr needs the complete Expresion to delete it.
Patron::~Patron() = default;

std::optional<Patron::Grupos> Patron::Buscar(const std::string& _texto) const {
    std::smatch m;
    if (!std::regex_search(_texto, m, expresion_->re)) return std::nullopt;
    return GruposDe(m);
}

std::vector<Patron::Grupos> Patron::BuscarTodas(const std::string& _texto) const {
    std::vector<Grupos> todas;
    for (std::sregex_iterator it(_texto.begin(), _texto.end(), expresion_->re), fin; it != fin;
         ++it)
        todas.push_back(GruposDe(*it));
    return todas;
}

}  // namespace zvtest

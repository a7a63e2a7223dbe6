#pragma once

#include <string>
#include <vector>

#include "apps/framework/TextoIdiomas.h"

namespace zv {

/// One ingredient of a recipe: its name, and its weight in grams or, for what is not weighed,
/// a quantity in words ("media" / "half").
struct IngredienteReceta {
    std::string es;
    std::string en;
    int gramos = 0;
    TextoIdiomas cantidad;

    static void describe(eng::RecordFields<IngredienteReceta>& f) {
        f.field("es", &IngredienteReceta::es);
        f.field("en", &IngredienteReceta::en);
        f.field("gramos", &IngredienteReceta::gramos);
        f.field("cantidad", &IngredienteReceta::cantidad);
    }
};

/// The ingredients for one part of a dish ("Masa" / "Dough").
struct GrupoReceta {
    TextoIdiomas titulo;
    std::vector<IngredienteReceta> ingrediente;

    static void describe(eng::RecordFields<GrupoReceta>& f) {
        f.field("titulo", &GrupoReceta::titulo);
        f.field("ingrediente", &GrupoReceta::ingrediente);
    }
};

/// A recipe of the owner's recipe site, as authored in "data/recipes/<name>.xml".
struct RecetaItem {
    static constexpr const char* xmlName = "RecetaItem";

    /// The photo's picture name.
    std::string foto;
    TextoIdiomas titulo;
    TextoIdiomas entradilla;
    /// One line of facts: servings, time, difficulty.
    TextoIdiomas datos;
    TextoIdiomas tituloIngredientes;
    TextoIdiomas tituloPasos;
    std::vector<GrupoReceta> grupo;
    std::vector<TextoIdiomas> paso;

    static void describe(eng::RecordFields<RecetaItem>& f) {
        f.field("foto", &RecetaItem::foto);
        f.field("titulo", &RecetaItem::titulo);
        f.field("entradilla", &RecetaItem::entradilla);
        f.field("datos", &RecetaItem::datos);
        f.field("tituloIngredientes", &RecetaItem::tituloIngredientes);
        f.field("tituloPasos", &RecetaItem::tituloPasos);
        f.field("grupo", &RecetaItem::grupo);
        f.field("paso", &RecetaItem::paso);
    }
};

}  // namespace zv

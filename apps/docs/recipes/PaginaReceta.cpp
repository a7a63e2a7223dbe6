#include "apps/docs/recipes/PaginaReceta.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zv {

namespace {

void Escribir(eng::Text* _texto, const std::string& _valor) {
    if (_texto) _texto->setText(_valor);
}

// The two columns of the ingredients, line for line: the names (each group's title in bold, a
// blank line between groups) and the quantities ("500 g", or the quantity in words).
void Columnas(const RecetaItem& _receta, int _idioma, std::string& _nombres,
              std::string& _cantidades) {
    const bool ingles = LocalizedText::Indice(_idioma) == LocalizedText::INGLES;
    for (std::size_t g = 0; g < _receta.grupo.size(); ++g) {
        const GrupoReceta& grupo = _receta.grupo[g];
        if (g > 0) {
            _nombres += "\n\n";
            _cantidades += "\n\n";
        }
        _nombres += "<b>" + grupo.titulo[_idioma] + "</b>";
        for (const IngredienteReceta& i : grupo.ingrediente) {
            _nombres += "\n" + (ingles ? i.en : i.es);
            _cantidades +=
                "\n" + (i.gramos > 0 ? std::to_string(i.gramos) + " g" : i.cantidad[_idioma]);
        }
    }
}

// The steps, numbered, a blank line between them.
std::string Pasos(const RecetaItem& _receta, int _idioma) {
    std::string out;
    for (std::size_t i = 0; i < _receta.paso.size(); ++i) {
        if (i > 0) out += "\n\n";
        out += "<b>" + std::to_string(i + 1) + ".</b> " + _receta.paso[i][_idioma];
    }
    return out;
}

}  // namespace

void PaginaReceta::Awake() {
    if (foto && imagen) foto->setSprite(imagen);
    Escribir(titulo, datos.titulo[idioma]);
    Escribir(entradilla, datos.entradilla[idioma]);
    Escribir(datosTxt, datos.datos[idioma]);
    Escribir(tituloIngredientes, datos.tituloIngredientes[idioma]);
    Escribir(tituloPasos, datos.tituloPasos[idioma]);
    std::string nombres, pesos;
    Columnas(datos, idioma, nombres, pesos);
    Escribir(ingredientes, nombres);
    Escribir(cantidades, pesos);
    Escribir(pasos, Pasos(datos, idioma));
}

}  // namespace zv

/*
 * Binds the notes controller to the layout system by name. Each string is the name a layout uses
 * and is paired with a member or method of NotasController, so a renamed member needs its string
 * kept or the layouts changed with it. Plain values and references go in as fields, the two
 * space-separated lists are parsed by small functions, and the methods registered as operations
 * are the taps a layout can call.
 */
#include "apps/docs/notes/ComponentesNotas.h"

#include "apps/docs/notes/NotasController.h"
#include "apps/framework/AlertViewClues.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutValues.h"
#include "engine/layout/LoadContext.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zv {

// The registration is a single chained expression, so a new member is added as one more link
// before the closing semicolon. A member left out of the chain keeps its default from the header.
void RegistrarComponentesNotas(eng::ComponentRegistry& _registro) {
    using N = NotasController;
    _registro.add<N>()
        .inherit("App")
        // The palette: colours separated by spaces.
        .property("colores",
                  [](N& _n, const std::string& _texto, eng::LoadContext& _ctx) {
                      // The colours are gathered in a local list first, so a bad word halfway
                      // leaves the controller's palette as it was.
                      std::vector<eng::Color> colores;
                      // Word order becomes palette index, and the task check relies on it: the
                      // first word is colour 0, the fourth is colour 3. Reordering the words in
                      // the layout changes the puzzle's answer.
                      for (const std::string& palabra : eng::LayoutValues::words(_texto)) {
                          auto color = eng::LayoutValues::toColor(palabra);
                          // One unreadable word rejects the whole list, and the report carries the
                          // full text, not just that word. Skipping the word instead would shift
                          // each later colour down one index.
                          if (!color) return _ctx.badValue("colores", _texto, "a list of colours");
                          colores.push_back(*color);
                      }
                      // An empty text gets here too and gives an empty palette, with which taps
                      // change nothing and the task puzzle cannot be solved.
                      _n.colores = std::move(colores);
                  })
        // The second sign of each palette colour, separated by spaces.
        .property("signos", [](N& _n, const std::string& _texto,
                               eng::LoadContext&) { _n.signos = eng::LayoutValues::words(_texto); })
        .field("comprar", &N::comprar)
        .field("leer", &N::leer)
        .field("viajar", &N::viajar)
        .field("comida", &N::comida)
        .field("pasar", &N::pasar)
        .field("publicar", &N::publicar)
        .field("jugar", &N::jugar)
        .field("billetes", &N::billetes)
        .field("programar", &N::programar)
        .field("notas", &N::notas)
        .field("manzanaKey", &N::manzanaKey)
        .field("tareaKey", &N::tareaKey)
        .field("listaNotasCompra", &N::listaNotasCompra)
        .field("listaNotasTareas", &N::listaNotasTareas)
        .field("pistaBtn", &N::pistaBtn)
        .field("alertViewPista", &N::alertViewPista)
        .field("notasLista", &N::notasLista)
        .field("mainScreen_otros_txt", &N::mainScreen_otros_txt)
        .field("mainScreen_personales_txt", &N::mainScreen_personales_txt)
        .field("preview_otros_txt_listacompra", &N::preview_otros_txt_listacompra)
        .field("preview_otros_txt_agua", &N::preview_otros_txt_agua)
        .field("preview_otros_txt_chocolate", &N::preview_otros_txt_chocolate)
        .field("preview_otros_txt_mayonesa", &N::preview_otros_txt_mayonesa)
        .field("preview_otros_txt_leche", &N::preview_otros_txt_leche)
        .field("preview_otros_txt_queso", &N::preview_otros_txt_queso)
        .field("preview_otros_txt_papelhig", &N::preview_otros_txt_papelhig)
        .field("preview_otros_txt_zanahora", &N::preview_otros_txt_zanahora)
        .field("preview_otros_txt_yogur", &N::preview_otros_txt_yogur)
        .field("preview_otros_txt_muesli", &N::preview_otros_txt_muesli)
        .field("preview_otros_txt_contraseña_lc", &N::preview_otros_txt_contraseña_lc)
        .field("preview_otros_txt_key_lc", &N::preview_otros_txt_key_lc)
        .field("preview_otros_txt_tareas", &N::preview_otros_txt_tareas)
        .field("preview_otros_txt_comprar", &N::preview_otros_txt_comprar)
        .field("preview_otros_txt_leer", &N::preview_otros_txt_leer)
        .field("preview_otros_txt_viajar", &N::preview_otros_txt_viajar)
        .field("preview_otros_txt_comida", &N::preview_otros_txt_comida)
        .field("preview_otros_txt_pasarapuntes", &N::preview_otros_txt_pasarapuntes)
        .field("preview_otros_txt_publicarreceta", &N::preview_otros_txt_publicarreceta)
        .field("preview_otros_txt_jugartenis", &N::preview_otros_txt_jugartenis)
        .field("preview_otros_txt_comprarBilletes", &N::preview_otros_txt_comprarBilletes)
        .field("preview_otros_txt_progJuego", &N::preview_otros_txt_progJuego)
        .field("preview_otros_txt_contraseña_t", &N::preview_otros_txt_contraseña_t)
        .field("preview_otros_txt_key_t", &N::preview_otros_txt_key_t)
        .field("preview_p_frases", &N::preview_p_frases)
        .field("titulosNotas", &N::titulosNotas)
        .field("horasNotas", &N::horasNotas)
        .field("signosTareas", &N::signosTareas)
        .field("textoCompra", &N::textoCompra)
        .field("colorSugerencia", &N::colorSugerencia)
        .field("colorEscrito", &N::colorEscrito)
        .operation("OnClickTipoNota", &N::OnClickTipoNota)
        .operation("OnClickNotaTarea", &N::OnClickNotaTarea)
        .operation("OpenKeyBoard", &N::OpenKeyBoard)
        .operation("OpenPistasCompra", &N::OpenPistasCompra)
        .operation("OpenPistasTareas", &N::OpenPistasTareas);
}

}  // namespace zv

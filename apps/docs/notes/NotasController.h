#pragma once

#include <string>
#include <vector>

#include "apps/docs/notes/NoteItem.h"
#include "apps/framework/App.h"
#include "engine/core/Types.h"

namespace eng {
class Image;
class Object;
class Text;
}  // namespace eng

namespace zv {

class AlertViewClues;

/// The notes app: the owner's diary (personal notes) and two other notes that are puzzles. The
/// shopping list is solved by typing the food it lacks, and then shows the gallery's password;
/// the task list is solved by tapping each task to its colour, once the documents app is open,
/// and then shows the mail's password. Both solutions are saved and shown again in later runs.
class NotasController : public eng::ComponentOf<NotasController, App> {
  public:
    static constexpr const char* kTypeName = "NotasController";

    /// The task palette; a tapped task steps through it. Entries 0 to 3 are the check's.
    std::vector<eng::Color> colores;
    eng::Image* comprar = nullptr;
    eng::Image* leer = nullptr;
    eng::Image* viajar = nullptr;
    eng::Image* comida = nullptr;
    eng::Image* pasar = nullptr;
    eng::Image* publicar = nullptr;
    eng::Image* jugar = nullptr;
    eng::Image* billetes = nullptr;
    eng::Image* programar = nullptr;
    /// The note panels of the detail view; one shows at a time.
    std::vector<eng::Object*> notas;
    /// The two reveals, hidden until their puzzle is solved.
    eng::Object* manzanaKey = nullptr;
    eng::Object* tareaKey = nullptr;
    /// What each puzzle hides once solved.
    std::vector<eng::Object*> listaNotasCompra;
    std::vector<eng::Object*> listaNotasTareas;
    eng::Object* pistaBtn = nullptr;
    /// The app's own clue panel for the two puzzles.
    AlertViewClues* alertViewPista = nullptr;
    eng::Text* mainScreen_otros_txt = nullptr;
    eng::Text* mainScreen_personales_txt = nullptr;
    eng::Text* preview_otros_txt_listacompra = nullptr;
    eng::Text* preview_otros_txt_agua = nullptr;
    eng::Text* preview_otros_txt_chocolate = nullptr;
    eng::Text* preview_otros_txt_mayonesa = nullptr;
    eng::Text* preview_otros_txt_leche = nullptr;
    eng::Text* preview_otros_txt_queso = nullptr;
    eng::Text* preview_otros_txt_papelhig = nullptr;
    eng::Text* preview_otros_txt_zanahora = nullptr;
    eng::Text* preview_otros_txt_yogur = nullptr;
    eng::Text* preview_otros_txt_muesli = nullptr;
    eng::Text* preview_otros_txt_contraseña_lc = nullptr;
    eng::Text* preview_otros_txt_key_lc = nullptr;
    eng::Text* preview_otros_txt_tareas = nullptr;
    eng::Text* preview_otros_txt_comprar = nullptr;
    eng::Text* preview_otros_txt_leer = nullptr;
    eng::Text* preview_otros_txt_viajar = nullptr;
    eng::Text* preview_otros_txt_comida = nullptr;
    eng::Text* preview_otros_txt_pasarapuntes = nullptr;
    eng::Text* preview_otros_txt_publicarreceta = nullptr;
    eng::Text* preview_otros_txt_jugartenis = nullptr;
    eng::Text* preview_otros_txt_comprarBilletes = nullptr;
    eng::Text* preview_otros_txt_progJuego = nullptr;
    eng::Text* preview_otros_txt_contraseña_t = nullptr;
    eng::Text* preview_otros_txt_key_t = nullptr;
    std::vector<eng::Text*> preview_p_frases;

    // The look of a notes app around the puzzles.
    /// The notes of the list (data/notes/notes.xml), with the rows that show them.
    std::vector<NoteItem> notasLista;
    std::vector<eng::Text*> titulosNotas;
    std::vector<eng::Text*> horasNotas;
    /// A second sign per palette colour for players who cannot tell the colours apart, and the
    /// task rows' texts that show it, in task order. Neither is what the check reads.
    std::vector<std::string> signos;
    std::vector<eng::Text*> signosTareas;
    /// The shopping list's line where the typed food shows, faint while it only invites.
    eng::Text* textoCompra = nullptr;
    eng::Color colorSugerencia{138, 147, 155, 255};
    eng::Color colorEscrito{30, 31, 36, 255};

    void AppEnable() override {}
    void Start() override;
    void Update() override;
    void LanguageTranslation() override;
    void Pistas() override;
    /// Leaving the app also closes the notes' own clue panel.
    void TareasExtraCompletamenteApp() override;

    void OnClickTipoNota(int _index);
    void OnClickNotaTarea();
    void OpenKeyBoard();
    void OpenPistasCompra();
    void OpenPistasTareas();
    void ComprobarTareas();
    void ComprobarManzanaKey();

  private:
    static void OcultarLista(const std::vector<eng::Object*>& _lista);
    std::vector<eng::Image*> Tareas() const;
    void PonerSigno(size_t _tarea);
    void MostrarEscrito();
    void AbrirPanel(int _posicion);
};

}  // namespace zv

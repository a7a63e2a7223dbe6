/*
 * Runs the two puzzles by polling. Start writes the texts and restores solved puzzles from the
 * saved flags; after that each Update compares the task colours and the keyboard's text with the
 * answers. A match hides the puzzle's list, shows its reveal and saves the flag that Start reads
 * next time. A tap on a task only recolours it, and the next Update judges the result. Clue
 * requests go through AbrirPanel with a number that Pistas also uses to choose its text.
 */
#include "apps/docs/notes/NotasController.h"

#include "apps/docs/email/EmailTextos.h"
#include "apps/docs/notes/NotasTextos.h"
#include "apps/framework/AlertViewClues.h"
#include "apps/framework/ConversionTexto.h"
#include "apps/media/gallery/GaleriaTextos.h"
#include "engine/core/Object.h"
#include "engine/platform/Keyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/KeyTextos.h"
#include "shell/Language.h"
#include "shell/MobileController.h"
#include "shell/Preferencias.h"

namespace zv {

namespace {

void Escribir(eng::Text* _t, const LocalizedText& _texto, int _lang) {
    if (_t) _t->setText(_texto[_lang]);
}

void Activar(eng::Object* _o, bool _activo) {
    if (_o) _o->setActive(_activo);
}

}  // namespace

// The signs are written here because PonerSigno otherwise runs only after a tap, so the rows would
// start without the sign of their first colour.
void NotasController::Start() {
    LanguageTranslation();
    for (size_t i = 0; i < Tareas().size(); ++i)
        PonerSigno(i);
    if (Preferencias::HasKey(KeyTextos::NOTAS_MANZANA_KEY)) {
        Activar(manzanaKey, true);
        OcultarLista(listaNotasCompra);
    }
    if (Preferencias::HasKey(KeyTextos::NOTAS_TAREAS_KEY)) {
        Activar(tareaKey, true);
        OcultarLista(listaNotasTareas);
    }
}

// MostrarEscrito comes last so that, when the shopping check closes the keyboard, the line is
// drawn from the state after closing.
void NotasController::Update() {
    ComprobarTareas();
    ComprobarManzanaKey();
    // Once the app is open its general clue button goes; the puzzles keep their own.
    if (pistaBtn && !(bloqueoPanel && bloqueoPanel->activeInHierarchy()))
        pistaBtn->setActive(false);
    MostrarEscrito();
}

void NotasController::LanguageTranslation() {
    Escribir(mainScreen_otros_txt, NotasTextos::OTHER_NOTES, lang);
    Escribir(mainScreen_personales_txt, NotasTextos::PERSONAL_NOTES, lang);
    // Pairs each text field with its entry. A field the layout leaves null is skipped by Escribir,
    // so layouts need not have them all.
    const std::pair<eng::Text*, const LocalizedText*> textos[] = {
        {preview_otros_txt_listacompra, &NotasTextos::NOTAS_OTROS_OTROS_TITULO},
        {preview_otros_txt_agua, &NotasTextos::NOTAS_OTROS_OTROS_AGUA},
        {preview_otros_txt_chocolate, &NotasTextos::NOTAS_OTROS_OTROS_CHOCOLATE},
        {preview_otros_txt_mayonesa, &NotasTextos::NOTAS_OTROS_OTROS_MAYO},
        {preview_otros_txt_leche, &NotasTextos::NOTAS_OTROS_OTROS_LECHE},
        {preview_otros_txt_queso, &NotasTextos::NOTAS_OTROS_OTROS_QUESO},
        {preview_otros_txt_papelhig, &NotasTextos::NOTAS_OTROS_OTROS_PAPELHI},
        {preview_otros_txt_zanahora, &NotasTextos::NOTAS_OTROS_OTROS_ZANAHA},
        {preview_otros_txt_yogur, &NotasTextos::NOTAS_OTROS_OTROS_YOGUR},
        {preview_otros_txt_muesli, &NotasTextos::NOTAS_OTROS_OTROS_MUESLI},
        {preview_otros_txt_tareas, &NotasTextos::NOTAS_OTROS_TAREAS_TITULO},
        {preview_otros_txt_comprar, &NotasTextos::NOTAS_OTROS_TAREAS_COMPRAR},
        {preview_otros_txt_leer, &NotasTextos::NOTAS_OTROS_TAREAS_LEER},
        {preview_otros_txt_viajar, &NotasTextos::NOTAS_OTROS_TAREAS_VIAJAR},
        {preview_otros_txt_comida, &NotasTextos::NOTAS_OTROS_TAREAS_PONERCOMIDA},
        {preview_otros_txt_pasarapuntes, &NotasTextos::NOTAS_OTROS_TAREAS_APUNTES},
        {preview_otros_txt_publicarreceta, &NotasTextos::NOTAS_OTROS_TAREAS_RECETA},
        {preview_otros_txt_jugartenis, &NotasTextos::NOTAS_OTROS_TAREAS_TENIS},
        {preview_otros_txt_comprarBilletes, &NotasTextos::NOTAS_OTROS_TAREAS_BILLETES},
        {preview_otros_txt_progJuego, &NotasTextos::NOTAS_OTROS_TAREAS_PROGRAMA},
        {preview_otros_txt_contraseña_lc, &Language::CONTRASEÑA},
        {preview_otros_txt_key_lc, &GaleriaTextos::DESBLOQUEO_PISTA_KEY},
        {preview_otros_txt_contraseña_t, &Language::EMAI_PASSWORD},
        {preview_otros_txt_key_t, &EmailTextos::DESBLOQUEO_PISTA_KEY},
    };
    for (const auto& [campo, texto] : textos)
        Escribir(campo, *texto, lang);
    const LocalizedText* frases[] = {
        &NotasTextos::NOTAS_PERSONALES_FRASE1, &NotasTextos::NOTAS_PERSONALES_FRASE2,
        &NotasTextos::NOTAS_PERSONALES_FRASE3, &NotasTextos::NOTAS_PERSONALES_FRASE4,
        &NotasTextos::NOTAS_PERSONALES_FRASE5, &NotasTextos::NOTAS_PERSONALES_FRASE6,
        &NotasTextos::NOTAS_PERSONALES_FRASE7, &NotasTextos::NOTAS_PERSONALES_FRASE8};
    // Stops at the shorter list: with five lines in the layout only the first five phrases show.
    for (size_t i = 0; i < preview_p_frases.size() && i < std::size(frases); ++i)
        Escribir(preview_p_frases[i], *frases[i], lang);
    // Rows match notes by index; a note beyond the last row is not shown, and a row beyond the
    // last note is left untouched.
    for (size_t i = 0; i < notasLista.size(); ++i) {
        if (i < titulosNotas.size() && titulosNotas[i])
            titulosNotas[i]->setText(notasLista[i].texto[lang]);
        if (i < horasNotas.size() && horasNotas[i]) horasNotas[i]->setText(notasLista[i].hora);
        // A note that does not open is only listed.
        if (i < titulosNotas.size() && titulosNotas[i])
            for (eng::Object* o = &titulosNotas[i]->object(); o; o = o->parent())
                if (auto* boton = o->getComponent<eng::Button>()) {
                    // The button may sit on the title or on an ancestor, so the climb starts at
                    // the title itself and stops at the nearest one, leaving outer buttons alone.
                    boton->setInteractable(notasLista[i].esClikable);
                    break;
                }
    }
}

// This order is shared with signosTareas and kRequeridos, which are matched to it by index. Moving
// a task here means moving it in both.
std::vector<eng::Image*> NotasController::Tareas() const {
    return {comprar, leer, viajar, comida, pasar, publicar, jugar, billetes, programar};
}

void NotasController::OcultarLista(const std::vector<eng::Object*>& _lista) {
    for (eng::Object* o : _lista)
        Activar(o, false);
}

// An index outside the panels is ignored before anything is hidden, so the preview does not open
// empty.
void NotasController::OnClickTipoNota(int _index) {
    if (_index < 0 || static_cast<size_t>(_index) >= notas.size()) return;
    OcultarLista(notas);
    Activar(notas[static_cast<size_t>(_index)], true);
    OpenPreview();
}

// The tapped image is found through Tocado, so one operation serves all the task rows. An image
// whose colour is not in the palette keeps it.
void NotasController::OnClickNotaTarea() {
    eng::Object* tocado = Tocado();
    eng::Image* imagen = tocado ? tocado->getComponent<eng::Image>() : nullptr;
    if (!imagen || colores.empty()) return;
    for (size_t i = 0; i < colores.size(); ++i) {
        if (imagen->color() != colores[i]) continue;
        // A colour that differs from the last one cannot be at the last index, so i + 1 stays in
        // range. With four colours, 1 goes to 2 and 3 goes back to 0.
        imagen->setColor(imagen->color() == colores.back() ? colores.front() : colores[i + 1]);
        // Without this the loop would meet the new colour at the next index and step again: a tap
        // on colour 1 would run on through 2 and 3 to 0.
        break;
    }
    const std::vector<eng::Image*> tareas = Tareas();
    for (size_t t = 0; t < tareas.size(); ++t)
        if (tareas[t] == imagen) PonerSigno(t);
}

// The sign is looked up from the image's current colour, so call this after recolouring. A colour
// with no match blanks the sign.
void NotasController::PonerSigno(size_t _tarea) {
    const std::vector<eng::Image*> tareas = Tareas();
    if (_tarea >= tareas.size() || _tarea >= signosTareas.size() || !tareas[_tarea] ||
        !signosTareas[_tarea])
        return;
    std::string signo;
    for (size_t i = 0; i < colores.size() && i < signos.size(); ++i)
        if (tareas[_tarea]->color() == colores[i]) {
            signo = signos[i];
            break;
        }
    signosTareas[_tarea]->setText(signo);
}

// Colours tapped before the documents flag exists still count: if they already match, the first
// Update after it is set solves the puzzle. The puzzle's own flag stops the check once solved.
void NotasController::ComprobarTareas() {
    if (!Preferencias::HasKey(KeyTextos::DOCUMENTOS_DESBLOQUEO) ||
        Preferencias::HasKey(KeyTextos::NOTAS_TAREAS_KEY))
        return;
    // Palette index wanted for each task, in the order of Tareas: comprar needs colour 3, leer 1,
    // viajar 2, and so on to programar with 1. It needs one entry per task, since the loop below
    // indexes it by task.
    static constexpr size_t kRequeridos[] = {3, 1, 2, 2, 0, 1, 3, 3, 1};
    const std::vector<eng::Image*> tareas = Tareas();
    for (size_t i = 0; i < tareas.size(); ++i)
        if (!tareas[i] || kRequeridos[i] >= colores.size() ||
            tareas[i]->color() != colores[kRequeridos[i]])
            return;
    OcultarLista(listaNotasTareas);
    Activar(tareaKey, true);
    Preferencias::SetFlag(KeyTextos::NOTAS_TAREAS_KEY);
}

// The typed text is lowered before comparing, so capitals do not matter, but the match must be
// exact: an extra space or letter fails. It stops checking while the reveal is visible.
void NotasController::ComprobarManzanaKey() {
    if (manzanaKey && manzanaKey->activeInHierarchy()) return;
    ServiciosMovil* shell = MobileController::controller;
    if (!shell || !shell->keyboard) return;
    if (ConversionTexto::Minusculas(shell->keyboard->text()) !=
        NotasTextos::COMPRA_PISTA_SOLUCION.Ver(lang))
        return;
    OcultarLista(listaNotasCompra);
    shell->keyboard->close();
    Activar(manzanaKey, true);
    Preferencias::SetFlag(KeyTextos::NOTAS_MANZANA_KEY);
}

void NotasController::MostrarEscrito() {
    // The shell's keyboard draws nothing of its own: what is typed shows on the list's line.
    if (!textoCompra) return;
    ServiciosMovil* shell = MobileController::controller;
    const bool escribiendo = shell && shell->keyboard && shell->keyboard->isOpen();
    // When this is false the keyboard is open, which means shell and keyboard are not null; the
    // reads of its text below depend on that.
    const bool vacio = !escribiendo || shell->keyboard->text().empty();
    const std::string texto =
        vacio ? NotasTextos::NOTAS_OTROS_OTROS_ANADIR[lang] : shell->keyboard->text();
    // This runs on each Update, so the text is set only when it differs.
    if (textoCompra->text() != texto) textoCompra->setText(texto);
    textoCompra->setColor(vacio ? colorSugerencia : colorEscrito);
}

void NotasController::TareasExtraCompletamenteApp() {
    App::TareasExtraCompletamenteApp();
    if (alertViewPista) alertViewPista->object().setActive(false);
}

void NotasController::OpenKeyBoard() {
    if (ServiciosMovil* shell = MobileController::controller) shell->OpenKeyBoard("normal");
}

// The panel keeps a callback that uses this controller, so it also captures a reference to the
// object and tests it before the call. The callback is set before the panel is shown, so a press
// finds the right clue number.
void NotasController::AbrirPanel(int _posicion) {
    if (!alertViewPista) return;
    alertViewPista->AVC_Setter([this, vivo = object().ref(), _posicion] {
        if (vivo) MostrarAnuncioBonificado(_posicion);
    });
    alertViewPista->object().setActive(true);
}

void NotasController::OpenPistasCompra() {
    AbrirPanel(7);
}

void NotasController::OpenPistasTareas() {
    AbrirPanel(10);
}

// Chooses by adDeseado, which must be set beforehand. 4 and 5 are the lock's clues, 6 its
// solution, and 7 and 10 the numbers passed by OpenPistasCompra and OpenPistasTareas; other values
// show nothing.
void NotasController::Pistas() {
    ServiciosMovil* shell = MobileController::controller;
    if (!shell) return;
    switch (adDeseado) {
        case 4:
            shell->AlertView(Language::PISTA[lang], NotasTextos::DESBLOQUEO_PISTA_1[lang]);
            break;
        case 5:
            shell->AlertView(Language::PISTA[lang], NotasTextos::DESBLOQUEO_PISTA_2[lang]);
            break;
        case 6:
            shell->AlertView(Language::SOLUCION[lang],
                             NotasTextos::DESBLOQUEO_PISTA_SOLUCION[lang]);
            break;
        case 7:
            shell->AlertView(Language::PISTA[lang], NotasTextos::COMPRA_PISTA[lang]);
            break;
        case 10:
            shell->AlertView(Language::PISTA[lang], NotasTextos::TAREAS_PISTA[lang]);
            break;
        default:
            break;
    }
}

}  // namespace zv

/*
 * Plays the songs and runs the equalizer puzzle that reveals their titles. One saved flag, read
 * through Revelado, decides whether the titles are shown or withheld. Taps go to the Ecualizador,
 * which holds the heights, and the segments on screen follow what it returns. The check compares
 * its code with the puzzle answer and starts one of two timed sequences. Sound goes through a
 * shared SoundManager, which Update watches to bring back the play button when the music has
 * ended.
 */
#include "apps/media/music/MusicaController.h"

#include "Respuestas.h"
#include "apps/framework/AlertViewClues.h"
#include "apps/media/music/ListaObjects.h"
#include "apps/media/music/MusicaTextos.h"
#include "engine/core/Object.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/KeyTextos.h"
#include "shell/Language.h"
#include "shell/MobileController.h"
#include "shell/NotificacionController.h"
#include "shell/Preferencias.h"
#include "shell/SoundManager.h"

namespace zv {

namespace {

void Escribir(eng::Text* _texto, const std::string& _valor) {
    if (_texto) _texto->setText(_valor);
}

void Activar(eng::Object* _objeto, bool _activo) {
    if (_objeto) _objeto->setActive(_activo);
}

// The static instance comes first and the shell's is the fallback. Both can be missing, so the
// result must be tested for null.
SoundManager* Altavoz() {
    if (SoundManager::soundInstance) return SoundManager::soundInstance;
    ServiciosMovil* shell = MobileController::controller;
    return shell ? shell->SoundManager() : nullptr;
}

}  // namespace

void MusicaController::Awake() {
    App::Awake();
    LanguageTranslation();
}

bool MusicaController::Revelado() const {
    return Preferencias::HasKey(KeyTextos::MUSICA_MOSTRAR_NOTIFIACION);
}

void MusicaController::AppEnable() {
    // A flash cut short by leaving the app (its sequence stops with the screen) leaves no colour.
    PintarSegmentos(amarillo);
    // Read again at each entry, so titles revealed in an earlier run appear without solving the
    // puzzle again.
    if (Revelado()) {
        ActivarNombreCanciones();
        return;
    }
    for (eng::Text* t : titulosMainScreen)
        Escribir(t, MusicaTextos::NOMBRE_NO_ENCONTRADO[lang]);
}

void MusicaController::LanguageTranslation() {
    Escribir(album1, MusicaTextos::ALBUM_1[lang]);
    Escribir(album2, MusicaTextos::ALBUM_2[lang]);
    Escribir(cancion_no_usa_1, MusicaTextos::CANCION[lang] + " 1");
    Escribir(cancion_no_usa_2, MusicaTextos::CANCION[lang] + " 2");
    Escribir(verificarTxt, Language::VERIFICAR[lang]);
}

void MusicaController::Update() {
    // A song that played to its end leaves the play button, as every music player does.
    SoundManager* altavoz = Altavoz();
    // A paused song does not count as playing, so isPaused is tested as well; without it, a pause
    // would look like the end of the song.
    if (altavoz && pause && pause->activeSelf() && !altavoz->musicSource.isPlaying() &&
        !altavoz->musicSource.isPaused()) {
        Activar(pause, false);
        Activar(play, true);
    }
}

void MusicaController::ActivarNombreCanciones() {
    for (size_t i = 0; i < titulosMainScreen.size() && i < musicaItems.size(); ++i)
        Escribir(titulosMainScreen[i], musicaItems[i].titulo[lang]);
    // The song screen can be open when the puzzle is solved, so its withheld title and rating are
    // replaced here as well.
    DatosCancionEnPreview();
    Activar(verificarBtn, false);
}

void MusicaController::OpenCancion(int index) {
    if (index < 0 || index >= static_cast<int>(musicaItems.size())) return;
    // Stored before either branch, because DatosCancionEnPreview and OnPlay read the current song
    // from here instead of taking an index.
    currentCancion = index;
    if (Revelado()) {
        DatosCancionEnPreview();
    } else {
        // Until the reveal only the title and the rating are withheld; the album and the cover are
        // the real ones.
        Escribir(titulo, Language::NOMBRE_NO_ENCONTRADO[lang]);
        Escribir(album, musicaItems[static_cast<size_t>(index)].album[lang]);
        EstrellasLlenas(0);
        if (portada && static_cast<size_t>(index) < portadas.size())
            portada->setSprite(portadas[static_cast<size_t>(index)]);
    }
    App::OpenPreview();
}

void MusicaController::DatosCancionEnPreview() {
    // ActivarNombreCanciones can call this before a song was opened. The index is then 0, which is
    // out of range when the song list is empty.
    if (currentCancion < 0 || currentCancion >= static_cast<int>(musicaItems.size())) return;
    const MusicaItem& cancion = musicaItems[static_cast<size_t>(currentCancion)];
    Escribir(titulo, cancion.titulo[lang]);
    Escribir(album, cancion.album[lang]);
    EstrellasLlenas(cancion.estrellas[lang]);
    if (portada && static_cast<size_t>(currentCancion) < portadas.size())
        portada->setSprite(portadas[static_cast<size_t>(currentCancion)]);
}

void MusicaController::EstrellasLlenas(int _llenas) {
    if (estrellasImg.size() < 2) return;
    // With five stars and `_llenas` 3, stars 0 to 2 get the full image and stars 3 and 4 the empty
    // one. Zero empties them all, and a number above the star count fills them all.
    for (size_t i = 0; i < estrellas.size(); ++i)
        if (estrellas[i])
            estrellas[i]->setSprite(estrellasImg[static_cast<int>(i) < _llenas ? 1 : 0]);
}

void MusicaController::OpenCancionFail() {
    if (ServiciosMovil* shell = MobileController::controller)
        shell->AlertView(Language::ERROR[lang], MusicaTextos::CANCION_NO_OPEN[lang]);
}

void MusicaController::OnPlay() {
    SoundManager* altavoz = Altavoz();
    // A song without a clip starts nothing, yet the buttons below still switch. If the speaker is
    // silent and not paused, the next Update switches them back.
    if (altavoz && currentCancion >= 0 && currentCancion < static_cast<int>(audioClips.size()))
        altavoz->PlayMusicNoLoop(audioClips[static_cast<size_t>(currentCancion)]);
    Activar(pause, true);
    Activar(play, false);
}

void MusicaController::OnPause() {
    if (SoundManager* altavoz = Altavoz()) altavoz->Pause();
    Activar(pause, false);
    Activar(play, true);
}

void MusicaController::IncrementarBarra(int barra) {
    // The height changes before the screen objects are looked up, so a tap counts in the code even
    // if its column or segment is missing from the layout.
    const int efecto = ecualizador_.Incrementar(barra);
    // FUERA also covers negative numbers, so the cast below gets a valid index.
    if (efecto == Ecualizador::FUERA || barra >= static_cast<int>(conjuntosBarras.size())) return;
    ListaObjects* columna = conjuntosBarras[static_cast<size_t>(barra)];
    if (!columna) return;
    // A column starts at height 1, so the first tap returns 1, lights segment 1 and leaves the
    // height at 2. The fifth returns 5 and leaves it at 6. The sixth returns VACIADA and hides the
    // whole column, and the seventh lights segment 0 again.
    if (efecto == Ecualizador::VACIADA) {
        for (eng::Object* segmento : columna->list)
            Activar(segmento, false);
    } else if (efecto < static_cast<int>(columna->list.size())) {
        Activar(columna->list[static_cast<size_t>(efecto)], true);
    }
}

void MusicaController::ComprobarEcualizador() {
    // The code has one digit for each column, since heights stay between 0 and 6; an untouched
    // equalizer gives "111111". The `es` text is the one compared, whatever the language of the
    // run.
    if (ecualizador_.Codigo() == Respuestas::MUSICA_ECUALIZADOR.es)
        startSequence(ThrowBarraCorrecta());
    else
        startSequence(ThrowBarraError());
}

void MusicaController::PintarSegmentos(eng::Color _color) {
    // Shown and hidden segments alike, so a segment lit later has the same colour.
    for (ListaObjects* columna : conjuntosBarras)
        if (columna)
            for (eng::Object* segmento : columna->list)
                if (segmento)
                    if (auto* imagen = segmento->getComponent<eng::Image>())
                        imagen->setColor(_color);
}

eng::Sequence MusicaController::ThrowBarraCorrecta() {
    // The reveal is saved first: leaving the app during the flash keeps the titles.
    Preferencias::SetFlag(KeyTextos::MUSICA_MOSTRAR_NOTIFIACION);
    PintarSegmentos(azul);
    // The sequence waits here while the app keeps running. If the screen closes during the wait,
    // the two steps below are lost, and AppEnable does the same work at the next entry because the
    // flag is already set.
    co_await eng::Seconds{DESTELLO};
    PintarSegmentos(amarillo);
    ActivarNombreCanciones();
}

// A wrong pattern saves nothing and keeps the heights, so the player corrects the columns from
// where they stand.
eng::Sequence MusicaController::ThrowBarraError() {
    if (SoundManager* altavoz = Altavoz()) altavoz->MusicKeyFail();
    PintarSegmentos(rojo);
    co_await eng::Seconds{DESTELLO};
    PintarSegmentos(amarillo);
}

void MusicaController::TareasExtraCompletamenteApp() {
    App::TareasExtraCompletamenteApp();
    // The banner depends on the unlock key alone, not on whether a song is playing.
    if (!Preferencias::HasKey(KeyTextos::MUSICA_DESBLOQUEO)) return;
    ServiciosMovil* shell = MobileController::controller;
    if (shell && shell->notification)
        shell->notification->SetAndLaunch(GetAppName(lang), MusicaTextos::notifiacion_play[lang],
                                          GetAppLogo());
}

void MusicaController::OpenPanelPistas(std::string _tipoPista) {
    AlertViewClues* panel = PanelPistas();
    if (!panel) return;
    // Makes the callback for one clue number. It runs after this method has returned, so the
    // number is copied, and `vivo` is tested at that moment so that `this` is used only while the
    // object still exists.
    auto pedir = [this, vivo = object().ref()](int _posicion) {
        return [this, vivo, _posicion] {
            if (vivo) MostrarAnuncioBonificado(_posicion);
        };
    };
    // The lock: its clue and its solution. The equalizer: two clues and no solution, so the
    // songs' names are earned.
    if (_tipoPista == "desbloqueo")
        panel->AVC_Setter(pedir(4), nullptr, pedir(6));
    else if (_tipoPista == "juego")
        panel->AVC_Setter(pedir(1), pedir(2), nullptr);
    // For a type other than these two, AVC_Setter is not called and the panel opens as it was last
    // set.
    panel->object().setActive(true);
}

void MusicaController::Pistas() {
    ServiciosMovil* shell = MobileController::controller;
    if (!shell) return;
    // The numbers match those that OpenPanelPistas passes on: 1 and 2 for the equalizer, 4 and 6
    // for the lock. Changing one means changing both places, since a number without a case shows
    // nothing.
    switch (adDeseado) {
        case 1:
            shell->AlertView(Language::PISTA[lang], MusicaTextos::JUEGO_PISTA_1[lang]);
            break;
        case 2:
            shell->AlertView(Language::PISTA[lang], MusicaTextos::JUEGO_PISTA_2[lang]);
            break;
        case 4:
            shell->AlertView(Language::PISTA[lang], MusicaTextos::DESBLOQUEO_PISTA_1[lang]);
            break;
        case 6:
            shell->AlertView(Language::SOLUCION[lang],
                             MusicaTextos::DESBLOQUEO_PISTA_SOLUCION[lang]);
            break;
        default:
            break;
    }
}

}  // namespace zv

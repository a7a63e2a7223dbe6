#pragma once

#include <memory>
#include <string>
#include <vector>

#include "apps/framework/App.h"
#include "apps/media/music/Ecualizador.h"
#include "apps/media/music/MusicaItem.h"
#include "engine/core/Types.h"

namespace eng {
class AudioClip;
class Image;
class Object;
class Picture;
class Text;
}  // namespace eng

namespace zv {

class ListaObjects;

/// The music app: two albums whose song titles are hidden until the equalizer of any song is
/// set to the pattern of lit windows of a city picture in the chats. The right pattern flashes
/// blue and reveals the titles and ratings for good; a wrong one flashes red with the error
/// sound. Songs play on after the player leaves the app; leaving an unlocked music app says so
/// in a banner.
class MusicaController : public eng::ComponentOf<MusicaController, App> {
  public:
    static constexpr const char* kTypeName = "MusicaController";
    /// How long the equalizer shows its verdict colour.
    static constexpr double DESTELLO = 0.5;

    int currentCancion = 0;
    /// The songs' audio, indexed like `musicaItems`.
    std::vector<std::shared_ptr<eng::AudioClip>> audioClips;
    eng::Text* titulo = nullptr;
    eng::Text* album = nullptr;
    /// The song screen's album cover (shown whether or not the titles are revealed).
    eng::Image* portada = nullptr;
    /// The equalizer: six columns, column 0 first, each with its six segments.
    std::vector<ListaObjects*> conjuntosBarras;
    /// The star icons, left to right.
    std::vector<eng::Image*> estrellas;
    /// [0] the empty star, [1] the full star.
    std::vector<std::shared_ptr<eng::Picture>> estrellasImg;
    std::vector<MusicaItem> musicaItems;
    eng::Color amarillo{255, 183, 3, 255};
    eng::Color rojo{232, 80, 91, 255};
    eng::Color azul{46, 134, 222, 255};
    eng::Object* play = nullptr;
    eng::Object* pause = nullptr;
    eng::Object* verificarBtn = nullptr;
    /// The verify button's caption.
    eng::Text* verificarTxt = nullptr;
    /// The song titles of the main screen, indexed like `musicaItems`.
    std::vector<eng::Text*> titulosMainScreen;
    eng::Text* album1 = nullptr;
    eng::Text* album2 = nullptr;
    eng::Text* cancion_no_usa_1 = nullptr;
    eng::Text* cancion_no_usa_2 = nullptr;

    void Awake() override;
    void Update() override;
    void AppEnable() override;
    void LanguageTranslation() override;
    void TareasExtraCompletamenteApp() override;
    void OpenPanelPistas(std::string _tipoPista) override;
    void Pistas() override;

    void ActivarNombreCanciones();
    /// A song of the list: its screen, with or without its real name.
    void OpenCancion(int index);
    void DatosCancionEnPreview();
    /// A song that cannot be played.
    void OpenCancionFail();
    void OnPlay();
    void OnPause();
    /// A tap on equalizer column `barra` (0 to 5).
    void IncrementarBarra(int barra);
    void ComprobarEcualizador();

    /// The height of a column, for whoever reads the equalizer.
    int Altura(int barra) const { return ecualizador_.Altura(barra); }

  private:
    eng::Sequence ThrowBarraCorrecta();
    eng::Sequence ThrowBarraError();
    void PintarSegmentos(eng::Color _color);
    void EstrellasLlenas(int _llenas);
    bool Revelado() const;

    Ecualizador ecualizador_;

  public:
    /// The cover of each song, found when the layout is read (a missing one is a fault of the
    /// layout).
    std::vector<std::shared_ptr<eng::Picture>> portadas;
};

}  // namespace zv

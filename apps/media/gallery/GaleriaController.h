#pragma once

#include <memory>
#include <string>
#include <vector>

#include "apps/framework/App.h"

namespace eng {
class Image;
class Object;
class Picture;
class Text;
}  // namespace eng

namespace zv {

/// The gallery: a grid of the owner's photos, in the set of the run's language (the photos carry
/// words), behind its lock. A photo opens full screen; the player browses with a swipe or the
/// arrows and goes back to the grid. The clue button serves the lock only.
class GaleriaController : public eng::ComponentOf<GaleriaController, App> {
  public:
    static constexpr const char* kTypeName = "GaleriaController";

    /// The picture slots of the grid, in display order.
    std::vector<eng::Image*> imagenes;
    /// Each photo in Spanish and in English, indexed like `imagenes`.
    std::vector<std::shared_ptr<eng::Picture>> imagenesES;
    std::vector<std::shared_ptr<eng::Picture>> imagenesEN;
    /// Small copies of the same photos, at the grid's size, for the slots (the full photos are
    /// for the photo opened full screen). Without them the slots show the full photos.
    std::vector<std::shared_ptr<eng::Picture>> miniaturasES;
    std::vector<std::shared_ptr<eng::Picture>> miniaturasEN;
    /// The number of slots, taken at creation.
    int numeroImg = 0;

    /// The photo shown full screen, its position ("3 / 8") and the two arrows.
    eng::Image* foto = nullptr;
    eng::Text* contador = nullptr;
    eng::Object* anterior = nullptr;
    eng::Object* siguiente = nullptr;
    /// The photo open full screen.
    int actual = 0;

    void Awake() override;
    void AppEnable() override;
    void Pistas() override;

    /// Every slot shows its photo in the run's language.
    void GestionarImagenesIdioma();

    /// A photo of the grid (the selected control; its position among its siblings is the photo).
    void OpenFoto();
    /// Shows photo `_indice` full screen; false (nothing changes) past either end.
    bool MostrarFoto(int _indice);
    void Siguiente();
    void Anterior();

  private:
    const std::vector<std::shared_ptr<eng::Picture>>& Fotos() const;
};

}  // namespace zv

/*
 * Registers the music app's types for the layouts. Most members are bound directly, but two go
 * through a reader: the audio, loaded from a list of sound names, and the song data, which also
 * yields the covers. The controller later uses one song number to index the clips, the songs and
 * the covers, so the three lists must keep the same order.
 */
#include "apps/media/music/ComponentesMusica.h"

#include "apps/framework/LecturaDatos.h"
#include "apps/media/music/ListaObjects.h"
#include "apps/media/music/MusicaController.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutValues.h"
#include "engine/platform/AudioClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zv {

namespace {

// The songs' audio: sounds of the content folder, in the order of the songs; a missing one is a
// load fault.
void Canciones(MusicaController& _m, const std::string& _texto, eng::LoadContext& _ctx) {
    // Collected apart from the controller, so a name that fails to load leaves its audioClips as
    // they were instead of half replaced.
    std::vector<std::shared_ptr<eng::AudioClip>> clips;
    for (const std::string& nombre : eng::LayoutValues::words(_texto)) {
        auto clip = eng::AudioClip::load(nombre);
        // Reading stops at the first missing sound; skipping it would move each later song onto
        // the audio of the one after it.
        if (!clip) return _ctx.badValue("audioClips", nombre, "a sound of the content folder");
        clips.push_back(std::move(clip));
    }
    _m.audioClips = std::move(clips);
}

}  // namespace

void RegistrarComponentesMusica(eng::ComponentRegistry& _registro) {
    using M = MusicaController;
    _registro.add<M>()
        .inherit("App")
        .property("audioClips", &Canciones)
        .field("titulo", &M::titulo)
        .field("album", &M::album)
        .field("portada", &M::portada)
        .field("conjuntosBarras", &M::conjuntosBarras)
        .field("estrellas", &M::estrellas)
        .field("estrellasImg", &M::estrellasImg)
        // The songs and, found now, their covers.
        .property("musicaItems",
                  [](M& _m, const std::string& _texto, eng::LoadContext& _ctx) {
                      // If the songs cannot be read, the covers are not touched either.
                      if (!LeerDatos(_ctx, _texto, _m.musicaItems)) return;
                      // Started from empty and given one entry for each song, so portadas[i]
                      // belongs to musicaItems[i] even if the property is read twice.
                      _m.portadas.clear();
                      for (const MusicaItem& c : _m.musicaItems)
                          _m.portadas.push_back(FotoDeDatos(_ctx, c.portada));
                  })
        .field("amarillo", &M::amarillo)
        .field("rojo", &M::rojo)
        .field("azul", &M::azul)
        .field("play", &M::play)
        .field("pause", &M::pause)
        .field("verificarBtn", &M::verificarBtn)
        .field("verificarTxt", &M::verificarTxt)
        .field("titulosMainScreen", &M::titulosMainScreen)
        .field("album1", &M::album1)
        .field("album2", &M::album2)
        .field("cancion_no_usa_1", &M::cancion_no_usa_1)
        .field("cancion_no_usa_2", &M::cancion_no_usa_2)
        .operation("OpenCancion", &M::OpenCancion)
        .operation("OpenCancionFail", &M::OpenCancionFail)
        .operation("OnPlay", &M::OnPlay)
        .operation("OnPause", &M::OnPause)
        .operation("IncrementarBarra", &M::IncrementarBarra)
        .operation("ComprobarEcualizador", &M::ComprobarEcualizador);
    // conjuntosBarras points to these columns, and a position in `list` is the segment number that
    // a tap lights.
    _registro.add<ListaObjects>().field("list", &ListaObjects::list);
}

}  // namespace zv

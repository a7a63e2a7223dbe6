#pragma once

#include <string>

#include "apps/framework/TextoIdiomas.h"
#include "engine/platform/RecordFields.h"

namespace zv {

/// A song's star rating in each language: `<estrellas es="3" en="2"/>`.
struct EstrellasIdiomas {
    int es = 0;
    int en = 0;

    int operator[](int _lang) const {
        return LocalizedText::Indice(_lang) == LocalizedText::INGLES ? en : es;
    }

    static void describe(eng::RecordFields<EstrellasIdiomas>& f) {
        f.field("es", &EstrellasIdiomas::es);
        f.field("en", &EstrellasIdiomas::en);
    }
};

/// One song of the music app, as authored in `data/music/songs.xml` (in list order).
struct MusicaItem {
    static constexpr const char* xmlName = "MusicaItem";

    TextoIdiomas album;
    TextoIdiomas titulo;
    EstrellasIdiomas estrellas;
    /// The album's cover, shown on the song's screen: a picture of the content folder.
    std::string portada;

    static void describe(eng::RecordFields<MusicaItem>& f) {
        f.field("album", &MusicaItem::album);
        f.field("titulo", &MusicaItem::titulo);
        f.field("estrellas", &MusicaItem::estrellas);
        f.field("portada", &MusicaItem::portada);
    }
};

}  // namespace zv

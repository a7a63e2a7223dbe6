#pragma once

#include <string>

#include "apps/framework/TextoIdiomas.h"
#include "engine/platform/RecordFields.h"

namespace zv {

/// One workout of the running log, as authored in `data/runner/workouts.xml` (in list order).
struct EntramientoItem {
    static constexpr const char* xmlName = "EntramientoItem";

    TextoIdiomas duracion;
    TextoIdiomas distancia;
    /// The average pace, as shown.
    TextoIdiomas media;
    /// The route map: a picture of the content folder.
    std::string mapa;
    /// The runner's own note, the same in both languages; empty when the workout has none.
    std::string nota;
    /// The workout's description line, shown whether or not it has a note.
    TextoIdiomas notaDescripcion;

    static void describe(eng::RecordFields<EntramientoItem>& f) {
        f.field("duracion", &EntramientoItem::duracion);
        f.field("distancia", &EntramientoItem::distancia);
        f.field("media", &EntramientoItem::media);
        f.field("mapa", &EntramientoItem::mapa);
        f.field("nota", &EntramientoItem::nota);
        f.field("notaDescripcion", &EntramientoItem::notaDescripcion);
    }
};

}  // namespace zv

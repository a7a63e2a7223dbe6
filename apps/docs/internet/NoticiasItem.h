#pragma once

#include <string>
#include <vector>

#include "apps/framework/TextoIdiomas.h"

namespace zv {

/// One article of the news page: its section, headline, photo (a picture name, may be empty)
/// and text.
struct NoticiaItem {
    std::string foto;
    TextoIdiomas seccion;
    TextoIdiomas titular;
    TextoIdiomas texto;

    static void describe(eng::RecordFields<NoticiaItem>& f) {
        f.field("foto", &NoticiaItem::foto);
        f.field("seccion", &NoticiaItem::seccion);
        f.field("titular", &NoticiaItem::titular);
        f.field("texto", &NoticiaItem::texto);
    }
};

/// The news page as authored in "data/internet/news.xml": the paper's name, the day and the
/// articles in page order.
struct NoticiasItem {
    static constexpr const char* xmlName = "PaginaNoticias";

    TextoIdiomas cabecera;
    TextoIdiomas fecha;
    std::vector<NoticiaItem> noticia;

    static void describe(eng::RecordFields<NoticiasItem>& f) {
        f.field("cabecera", &NoticiasItem::cabecera);
        f.field("fecha", &NoticiasItem::fecha);
        f.field("noticia", &NoticiasItem::noticia);
    }
};

}  // namespace zv

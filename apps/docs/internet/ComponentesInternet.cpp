/*
 * Tells the layout registry which names a layout can use for the browser's types and which member
 * each name fills. The three page controllers take the address fields from WebBase, while
 * PaginaNoticias stands on its own. Nearly all names bind straight to a member; the news data
 * instead goes through a function that reads it and looks up its pictures while the layout loads.
 */
#include "apps/docs/internet/ComponentesInternet.h"

#include "apps/docs/internet/InternetController.h"
#include "apps/docs/internet/InternetWeb1Controller.h"
#include "apps/docs/internet/InternetWeb2Controller.h"
#include "apps/docs/internet/InternetWeb3Controller.h"
#include "apps/docs/internet/PaginaNoticias.h"
#include "apps/framework/LecturaDatos.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zv {

void RegistrarComponentesInternet(eng::ComponentRegistry& _registro) {
    using I = InternetController;
    // The parent is named by a string, so a misspelling here is not caught by the compiler.
    _registro.add<I>()
        .inherit("App")
        .field("webs", &I::webs)
        .field("last_web_tmp", &I::last_web_tmp)
        .field("ultimaweb1", &I::ultimaweb1)
        .field("ultimaweb2", &I::ultimaweb2)
        .field("ultimaweb3", &I::ultimaweb3)
        .field("ultimaweb4", &I::ultimaweb4)
        .field("passwordPlaceholderBloqueo", &I::passwordPlaceholderBloqueo)
        .field("btnVerificar", &I::btnVerificar)
        .operation("OpenWebsite", &I::OpenWebsite);
    // The address text and its field are registered once here and reach the three page types
    // through inherit.
    _registro.addAbstract<WebBase>("WebBase")
        .texts("url", &WebBase::url)
        .field("url_tmp", &WebBase::url_tmp);
    _registro.add<InternetWeb1Controller>().inherit("WebBase").field(
        "web1Idiomas", &InternetWeb1Controller::web1Idiomas);
    using W2 = InternetWeb2Controller;
    _registro.add<W2>()
        .inherit("WebBase")
        .field("universidad_tmp", &W2::universidad_tmp)
        .field("usuario_tmpi", &W2::usuario_tmpi)
        .field("pass_tmpi", &W2::pass_tmpi);
    using W3 = InternetWeb3Controller;
    // Mind the spelling: imagenesLlegada is the list of pictures, imagenLLegada the Image that
    // shows one of them.
    _registro.add<W3>()
        .inherit("WebBase")
        .field("titulo_tab_tmp_l", &W3::titulo_tab_tmp_l)
        .field("aeropuerto_tmp_l", &W3::aeropuerto_tmp_l)
        .field("info_tmp_l", &W3::info_tmp_l)
        .field("titulo_tab_tmp_s", &W3::titulo_tab_tmp_s)
        .field("aeropuerto_tmp_s", &W3::aeropuerto_tmp_s)
        .field("info_tmp_s", &W3::info_tmp_s)
        .field("imagenesLlegada", &W3::imagenesLlegada)
        .field("imagenesSalida", &W3::imagenesSalida)
        .field("imagenLLegada", &W3::imagenLLegada)
        .field("imagenSalida", &W3::imagenSalida);
    using P = PaginaNoticias;
    _registro.add<P>()
        .field("idioma", &P::idioma)
        .property("datos",
                  [](P& _pagina, const std::string& _texto, eng::LoadContext& _ctx) {
                      // When the read fails, the pictures already in fotos are left alone.
                      if (!LeerDatos(_ctx, _texto, _pagina.datos)) return;
                      // Emptied first so that reading the property again does not append a second
                      // set.
                      _pagina.fotos.clear();
                      // One entry is pushed per article even if its picture is null, which keeps
                      // fotos[i] in step with noticia[i]. With three articles and no picture for
                      // the second, the third picture still sits at index 2.
                      for (const NoticiaItem& n : _pagina.datos.noticia)
                          _pagina.fotos.push_back(FotoDeDatos(_ctx, n.foto));
                  })
        .field("cabecera", &P::cabecera)
        .field("fecha", &P::fecha)
        .field("articulos", &P::articulos);
}

}  // namespace zv

#include "apps/docs/email/ComponentesEmail.h"

#include "apps/docs/email/EmailController.h"
#include "apps/framework/LecturaDatos.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/Image.h"

namespace zv {

void RegistrarComponentesEmail(eng::ComponentRegistry& _registro) {
    using E = EmailController;
    _registro.add<E>()
        .inherit("App")
        .property("emails",
                  [](E& _app, const std::string& _texto, eng::LoadContext& _ctx) {
                      if (!LeerDatos(_ctx, _texto, _app.emails)) return;
                      // Each message's pictures are looked for now: a missing one is a fault
                      // of the layout, not an empty attachment found by the player.
                      _app.imagenes.clear();
                      for (const EmailItem& e : _app.emails) {
                          std::vector<std::shared_ptr<eng::Picture>> fotos;
                          for (const std::string& nombre : e.imagenCorreo)
                              if (auto foto = FotoDeDatos(_ctx, nombre)) fotos.push_back(foto);
                          _app.imagenes.push_back(std::move(fotos));
                      }
                  })
        .field("emails_go", &E::emails_go)
        .field("pistaBtn", &E::pistaBtn)
        .field("detalleEmail", &E::detalleEmail)
        .field("avatarDetalle", &E::avatarDetalle)
        .operation("OpenEmail", &E::OpenEmail);
}

}  // namespace zv

/*
 * Tells the component registry which names a layout may use for the documents app and its preview
 * panel, and which member each name sets or calls.
 */
#include "apps/docs/documents/ComponentesDocumentos.h"

#include "apps/docs/documents/DocumentoGestionImagen.h"
#include "apps/docs/documents/DocumentsController.h"
#include "apps/framework/AlertViewClues.h"
#include "apps/framework/AlertViewInput.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zv {

void RegistrarComponentesDocumentos(eng::ComponentRegistry& _registro) {
    using D = DocumentsController;
    // DocumentoOnClick uses one tapped position as the index into documentos, documentosEN and
    // documentosPreviews, so a layout has to list all three in the same order as the buttons.
    _registro.add<D>()
        .inherit("App")
        .field("documentos", &D::documentos)
        .field("documentosEN", &D::documentosEN)
        .field("documentosPreviews", &D::documentosPreviews)
        .field("doc1", &D::doc1)
        .field("doc2", &D::doc2)
        .field("doc3", &D::doc3)
        .field("doc4", &D::doc4)
        .field("doc5", &D::doc5)
        .field("candado_DOC1", &D::candado_DOC1)
        .field("alertViewPista", &D::alertViewPista)
        .field("doc2_info", &D::doc2_info)
        .field("alertInput", &D::alertInput)
        .operation("DocumentoOnClick", &D::DocumentoOnClick);
    _registro.add<DocumentoGestionImagen>().field("imagen", &DocumentoGestionImagen::imagen);
}

}  // namespace zv

#pragma once

#include <memory>
#include <vector>

#include "apps/framework/App.h"

namespace eng {
class Object;
class Picture;
class Text;
}  // namespace eng

namespace zv {

class AlertViewClues;
class AlertViewInput;

/// The documents app: five picture documents of the owner, behind the app's lock. The airline
/// tickets are locked again by a code read from the marked grids against the airport page of
/// the internet app; the other documents carry clues for other apps (the calculator's keys, the
/// colours of the notes' tasks).
class DocumentsController : public eng::ComponentOf<DocumentsController, App> {
  public:
    static constexpr const char* kTypeName = "DocumentsController";
    /// The locked document's index: the airline tickets.
    static constexpr int DOCUMENTO_BILLETES = 1;

    /// Each document's picture, Spanish and English, by document index.
    std::vector<std::shared_ptr<eng::Picture>> documentos;
    std::vector<std::shared_ptr<eng::Picture>> documentosEN;
    /// One preview panel per document, each with a DocumentoGestionImagen.
    std::vector<eng::Object*> documentosPreviews;
    eng::Text* doc1 = nullptr;
    eng::Text* doc2 = nullptr;
    eng::Text* doc3 = nullptr;
    eng::Text* doc4 = nullptr;
    eng::Text* doc5 = nullptr;
    int currentDocumento = 0;
    /// Saved once the tickets' code was given.
    const char* documentoBloqueadoKey = "DOC_BLOQUEADO";
    eng::Object* candado_DOC1 = nullptr;
    /// The app's own clue panel for the tickets' code.
    AlertViewClues* alertViewPista = nullptr;
    /// The tickets' information overlay, one per language.
    std::vector<eng::Object*> doc2_info;
    /// The code dialog.
    AlertViewInput* alertInput = nullptr;

    void AppEnable() override;
    void Start() override;
    void LanguageTranslation() override;
    void Pistas() override;
    /// Leaving the app also closes the code dialog and the tickets' clue panel.
    void TareasExtraCompletamenteApp() override;

    /// A tap on a document of the list (the selected control).
    void DocumentoOnClick();
    /// The code dialog's success: the padlock goes; the tickets open on the next tap.
    void ComprobarBloqueo();
    void OcultarCandadoDoc1();
    /// The code dialog's clue button.
    void OpenSubPanelClues();

  private:
};

}  // namespace zv

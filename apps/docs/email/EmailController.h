#pragma once

#include <memory>
#include <string>
#include <vector>

#include "apps/docs/email/EmailItem.h"
#include "apps/framework/App.h"

namespace eng {
class Image;
class Picture;
}  // namespace eng

namespace zv {

/// The owner's inbox: row i shows message i (sender and subject), a tapped row opens the message
/// (subject, sender, body and the picture of the player's language) in the detail view.
///
/// The mail lock only takes its password once the browser is open, and the password comes from
/// the notes app once the documents app is open: the app's clues are offered only when both are
/// open. Once the mail is open the clue button is hidden at the first showing of a run; later
/// showings offer it again, with the game clues, which the mail does not have.
class EmailController : public eng::ComponentOf<EmailController, App> {
  public:
    static constexpr const char* kTypeName = "EmailController";

    std::vector<EmailItem> emails;
    /// The inbox rows: child 0 the sender's avatar, child 1 the sender, child 2 the subject.
    std::vector<eng::Object*> emails_go;
    /// The message opened last.
    int currentEmail = 0;
    /// The app's clue button.
    eng::Object* pistaBtn = nullptr;

    // The message's own screen and pictures.
    /// The message's screen: child 0 the subject, 1 the sender, 3 the body, 4 the picture.
    eng::Object* detalleEmail = nullptr;
    /// The sender's avatar in the message's screen: the tapped row's own.
    eng::Image* avatarDetalle = nullptr;
    /// The attached pictures of each message, found when the layout is read.
    std::vector<std::vector<std::shared_ptr<eng::Picture>>> imagenes;

    void AppEnable() override;
    /// First showing (after the every-showing step): the clue button, then the rows.
    void Start() override;

    /// A row of the inbox, found by its position among its siblings.
    void OpenEmail();
    /// The clue button: the frame's clue panel once the browser and the documents are open;
    /// before that a notice, and closing it goes back.
    void OpenPanelPistas(std::string _tipoPista) override;
    void Pistas() override;

  private:
    static bool PistasDisponibles();
};

}  // namespace zv

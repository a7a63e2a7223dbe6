#pragma once

#include <memory>
#include <string>

namespace eng {
class Picture;
}

namespace zv {

/// The chat app as the rest of the phone reaches it: the settings app moves the chats that got
/// new messages to the top, the end screen's "try again" goes back to the last chat, and the
/// banner that announces the new messages speaks with the chat app's name and icon. The shell
/// holds the one chat app under this type (set in the main layout), so nobody searches for it.
class OperacionesChat {
  public:
    virtual ~OperacionesChat() = default;

    /// The chats whose held-back messages have arrived go to the top, marked as unread.
    virtual void NuevosMensajesUp() = 0;
    /// Back from the end screen to the chat, the game not finished any more.
    virtual void TryAgain() = 0;
    virtual std::string GetAppName(int _lang) const = 0;
    virtual std::shared_ptr<eng::Picture> GetAppLogo() const = 0;

  protected:
    OperacionesChat() = default;
    OperacionesChat(const OperacionesChat&) = default;
    OperacionesChat& operator=(const OperacionesChat&) = default;
};

}  // namespace zv

#pragma once

#include <vector>

#include "apps/framework/App.h"

namespace zv {

/// The phone's browser: the list of recently visited sites and, in the detail view, the page of
/// the entry tapped. Every page opens with the notice that it cannot be refreshed (there is no
/// connection); the fourth site of the list no longer exists.
class InternetController : public eng::ComponentOf<InternetController, App> {
  public:
    static constexpr const char* kTypeName = "InternetController";

    /// The page of each entry of the list, by the entry's position.
    std::vector<eng::Object*> webs;
    /// The entry tapped last.
    int currentWeb = 0;
    /// The list's heading and the captions of its four entries.
    eng::Text* last_web_tmp = nullptr;
    eng::Text* ultimaweb1 = nullptr;
    eng::Text* ultimaweb2 = nullptr;
    eng::Text* ultimaweb3 = nullptr;
    eng::Text* ultimaweb4 = nullptr;
    /// The lock's placeholder and check button caption.
    eng::Text* passwordPlaceholderBloqueo = nullptr;
    eng::Text* btnVerificar = nullptr;

    /// First showing: the list's texts and the lock's.
    void Start() override;

    /// An entry of the list, found by its position among its siblings.
    void OpenWebsite();
    void Pistas() override;
};

}  // namespace zv

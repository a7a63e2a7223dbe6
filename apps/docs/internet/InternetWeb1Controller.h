#pragma once

#include <vector>

#include "apps/docs/internet/WebBase.h"

namespace zv {

/// The news page: one page per language, all hidden in the layout; the player's is shown.
class InternetWeb1Controller : public eng::ComponentOf<InternetWeb1Controller, WebBase> {
  public:
    static constexpr const char* kTypeName = "InternetWeb1Controller";

    /// The page of each language, by the language index.
    std::vector<eng::Object*> web1Idiomas;

    /// First showing: the player's page and the address.
    void Start() override;
};

}  // namespace zv

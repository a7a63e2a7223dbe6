#pragma once

#include "apps/docs/internet/WebBase.h"

namespace zv {

/// The university's login page. It only shows: the owner never signed in from this phone, and
/// nothing of the puzzles lies behind it.
class InternetWeb2Controller : public eng::ComponentOf<InternetWeb2Controller, WebBase> {
  public:
    static constexpr const char* kTypeName = "InternetWeb2Controller";

    eng::Text* universidad_tmp = nullptr;
    /// The captions of the user and password boxes.
    eng::Text* usuario_tmpi = nullptr;
    eng::Text* pass_tmpi = nullptr;

    /// First showing: the university's name, the two captions and the address.
    void Start() override;
};

}  // namespace zv

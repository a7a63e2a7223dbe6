#pragma once

#include <vector>

#include "apps/framework/App.h"

namespace zv {

/// The Info app: one page about the game per language (how to play, on a phone and on a
/// computer). No lock, no puzzle, no clues.
class InfoController : public eng::ComponentOf<InfoController, App> {
  public:
    static constexpr const char* kTypeName = "InfoController";

    /// One page per language, by the language index (0 Spanish, 1 English); all hidden in the
    /// layout.
    std::vector<eng::Object*> infos;

    /// First showing: the page of the player's language.
    void Start() override;
};

}  // namespace zv

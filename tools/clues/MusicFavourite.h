#pragma once

#include "tools/clues/ContentCheck.h"

namespace zv::clues {

/// The music app's ratings: the song named by answer BOXTOBOX (the favourite of its album, asked
/// for by the BoxToBox security question) has more stars than every other song of its album, in
/// each language.
class MusicFavourite : public ContentCheck {
  public:
    std::string name() const override { return "music"; }
    void run(CheckContext& context) override;
};

}  // namespace zv::clues

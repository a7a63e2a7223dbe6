#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/Picture.h"

namespace eng {

/// Pictures cut to the ellipse of their own rectangle, for round masks (avatars). Made once per
/// picture on the CPU, so a round avatar costs a plain copy per frame.
class RoundPictures {
  public:
    static RoundPictures& instance();
    std::shared_ptr<Picture> roundOf(const std::shared_ptr<Picture>& square);
    void clear() { cache_.clear(); }

  private:
    std::unordered_map<const Picture*, std::pair<std::weak_ptr<Picture>, std::shared_ptr<Picture>>>
        cache_;
};

}  // namespace eng

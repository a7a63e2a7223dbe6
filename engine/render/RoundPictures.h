#pragma once

#include <cstdint>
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
    /// The round copy of `square` is made already (it needs no pixels of the square).
    bool has(const std::shared_ptr<Picture>& square) const {
        auto it = cache_.find(square.get());
        return it != cache_.end() && !it->second.first.expired();
    }
    /// A white disc, tinted to draw plain colours inside round masks.
    const std::shared_ptr<Picture>& disc();
    /// Forgets the round copies not drawn since `frame` of the picture cache (those of closed
    /// screens): they are made again from their picture when shown.
    void dropUnusedSince(uint64_t frame);
    /// Forgets every picture made here (before the renderer goes: they hold its textures).
    void clear() {
        cache_.clear();
        disc_.reset();
    }

  private:
    std::unordered_map<const Picture*, std::pair<std::weak_ptr<Picture>, std::shared_ptr<Picture>>>
        cache_;
    std::shared_ptr<Picture> disc_;
};

}  // namespace eng

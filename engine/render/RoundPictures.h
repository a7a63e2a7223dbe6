#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "engine/render/Picture.h"

namespace eng {

/// Pictures cut to the ellipse of their own rectangle, for round masks (avatars). Made once per
/// picture (or drawn size) on the CPU, so a round avatar costs a plain copy per frame.
class RoundPictures {
  public:
    static RoundPictures& instance();
    std::shared_ptr<Picture> roundOf(const std::shared_ptr<Picture>& square);
    /// The round copy of `square` is made already (it needs no pixels of the square).
    bool has(const std::shared_ptr<Picture>& square) const {
        auto it = cache_.find(square.get());
        return it != cache_.end() && !it->second.first.expired();
    }
    /// The round copy of `square` made at w x h pixels, for a software renderer: the picture
    /// scaled to the drawn size first and then cut, with the soft edge on the circle itself.
    /// A screen of avatars coming back costs a few small copies, not a full-size cut and a
    /// scaled copy of each.
    std::shared_ptr<Picture> roundAt(const std::shared_ptr<Picture>& square, int w, int h);
    bool hasAt(const std::shared_ptr<Picture>& square, int w, int h) const {
        auto it = sized_.find({square.get(), w, h});
        return it != sized_.end() && !it->second.first.expired();
    }
    /// A white disc, tinted to draw plain colours inside round masks.
    const std::shared_ptr<Picture>& disc();
    /// Forgets the round copies not drawn since `frame` of the picture cache (those of closed
    /// screens): they are made again from their picture when shown.
    void dropUnusedSince(uint64_t frame);
    /// Forgets every picture made here (before the renderer goes: they hold its textures).
    void clear() {
        cache_.clear();
        sized_.clear();
        disc_.reset();
    }

  private:
    using Entry = std::pair<std::weak_ptr<Picture>, std::shared_ptr<Picture>>;
    std::unordered_map<const Picture*, Entry> cache_;
    std::map<std::tuple<const Picture*, int, int>, Entry> sized_;
    std::shared_ptr<Picture> disc_;
};

}  // namespace eng

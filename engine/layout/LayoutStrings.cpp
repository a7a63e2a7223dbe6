#include "engine/layout/LayoutStrings.h"

#include <mutex>
#include <string>
#include <unordered_set>

namespace eng {

std::string_view LayoutStrings::keep(std::string_view text) {
    static std::mutex mutex;
    // Node-based: a kept string never moves when more are added.
    static std::unordered_set<std::string> kept;
    std::lock_guard lock(mutex);
    return *kept.emplace(text).first;
}

}  // namespace eng

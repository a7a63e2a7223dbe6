#include "engine/platform/DebugLog.h"

#include <SDL.h>

namespace eng {

void DebugLog::write(std::string_view line) {
    // "%.*s" rather than the text itself as the format: a line may hold a '%'.
    SDL_Log("%.*s", static_cast<int>(line.size()), line.data());
}

}  // namespace eng

#pragma once

#include <string>

// SDL stays inside the engine: its types are only named here.
struct SDL_Renderer;

namespace eng {

/// Saves what a renderer shows now as a PNG (the offscreen backend's surface, or a window's back
/// buffer before it is presented).
class FrameShot {
  public:
    /// False with `error` saying why (nothing drawn yet, the file cannot be written).
    static bool save(SDL_Renderer* renderer, const std::string& path, std::string& error);
};

}  // namespace eng

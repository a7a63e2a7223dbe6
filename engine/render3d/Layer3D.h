#pragma once

// SDL stays inside the engine: its types are only named here.
struct SDL_Renderer;
struct SDL_FRect;

#include <vector>

namespace eng {

class Scene;
class Object;
class Camera3D;
class Quad3D;

/// Draws 3D quads as seen by a camera. Each quad is cut into a grid of cells of at most
/// `kCellPixels` on screen (2 x 2 to 16 x 16), because SDL_RenderGeometry maps textures affinely
/// and a perspective quad drawn as two triangles would bend its picture; the small triangles
/// also keep SDL's software renderer away from the large slanted triangles it cannot fill safely
/// (SDL 2.26.5 crashes on some from about 1,000 pixels a side).
class Layer3D {
  public:
    static constexpr int kSubdivisions = 16;
    static constexpr float kCellPixels = 64;
    /// Every quad of the scene, over the whole screen (behind a camera-space canvas).
    static void draw(SDL_Renderer* renderer, Scene& scene, const Camera3D& camera, int width,
                     int height);
    /// The active quads under `root`, into the pixel rectangle `viewport`.
    static void draw(SDL_Renderer* renderer, const Object& root, const Camera3D& camera,
                     const SDL_FRect& viewport);

  private:
    static void drawQuads(SDL_Renderer* renderer, const std::vector<Quad3D*>& quads,
                          const Camera3D& camera, const SDL_FRect& viewport);
};

}  // namespace eng

#pragma once

// SDL stays inside the engine: its types are only named here.
struct SDL_Renderer;

namespace eng {

class Scene;
class Camera3D;

/// Draws the scene's 3D quads as seen by a camera, behind the UI. Each quad is cut into a 16 x 16
/// grid, because SDL_RenderGeometry maps textures affinely and a perspective quad drawn as two
/// triangles would bend its picture.
class Layer3D {
  public:
    static constexpr int kSubdivisions = 16;
    static void draw(SDL_Renderer* renderer, Scene& scene, const Camera3D& camera, int width,
                     int height);
};

}  // namespace eng

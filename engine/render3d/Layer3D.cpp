#include "engine/render3d/Layer3D.h"

#include <SDL.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Picture.h"
#include "engine/render3d/Camera3D.h"
#include "engine/render3d/View3D.h"

namespace eng {

void Layer3D::draw(SDL_Renderer* renderer, Scene& scene, const Camera3D& camera, int width,
                   int height) {
    std::vector<Quad3D*> quads;
    scene.root().getComponentsInChildren<Quad3D>(quads);
    // Quads inside a View3D are drawn by that view, in the UI's order: not twice.
    std::erase_if(quads, [](Quad3D* q) {
        for (const Object* o = q->object().parent(); o; o = o->parent())
            if (o->getComponent<View3D>()) return true;
        return false;
    });
    drawQuads(renderer, quads, camera,
              SDL_FRect{0, 0, static_cast<float>(width), static_cast<float>(height)});
}

void Layer3D::draw(SDL_Renderer* renderer, const Object& root, const Camera3D& camera,
                   const SDL_FRect& viewport) {
    std::vector<Quad3D*> quads;
    root.getComponentsInChildren<Quad3D>(quads);
    drawQuads(renderer, quads, camera, viewport);
}

void Layer3D::drawQuads(SDL_Renderer* renderer, const std::vector<Quad3D*>& quads,
                        const Camera3D& camera, const SDL_FRect& viewport) {
    if (quads.empty()) return;
    const glm::mat4 vp = camera.viewProjection(viewport.w / std::max(1.0f, viewport.h));
    constexpr int N = kSubdivisions;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (Quad3D* q : quads) {
        auto pic = PictureCache::instance().get(q->picture);
        if (!pic) continue;
        SDL_Texture* tex = pic->texture(renderer);
        if (!tex) continue;
        vertices.clear();
        indices.clear();
        bool behind = false;
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        const glm::quat rot = q->drawnRotation();
        const glm::vec3 right = rot * glm::vec3(q->size.x, 0, 0);
        const glm::vec3 up = rot * glm::vec3(0, q->size.y, 0);
        const glm::vec3 corner = q->position - right * 0.5f - up * 0.5f;
        for (int j = 0; j <= N && !behind; ++j)
            for (int i = 0; i <= N; ++i) {
                const float u = static_cast<float>(i) / N, v = static_cast<float>(j) / N;
                const glm::vec4 clip = vp * glm::vec4(corner + right * u + up * (1 - v), 1);
                // A quad that reaches behind the camera is not drawn (no clipping needed for
                // markers that stand well in front).
                if (clip.w <= 0.01f) {
                    behind = true;
                    break;
                }
                const float x = viewport.x + (clip.x / clip.w * 0.5f + 0.5f) * viewport.w;
                const float y = viewport.y + (1 - (clip.y / clip.w * 0.5f + 0.5f)) * viewport.h;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
                vertices.push_back(SDL_Vertex{{x, y}, {255, 255, 255, q->alpha}, {u, v}});
            }
        // Behind the camera, or wholly outside the view: nothing to fill.
        if (behind || maxX < viewport.x || minX > viewport.x + viewport.w || maxY < viewport.y ||
            minY > viewport.y + viewport.h)
            continue;
        for (int j = 0; j < N; ++j)
            for (int i = 0; i < N; ++i) {
                const int a = j * (N + 1) + i, b = a + 1, c = a + N + 1, d = c + 1;
                indices.insert(indices.end(), {a, b, c, b, d, c});
            }
        SDL_RenderGeometry(renderer, tex, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
    }
}

}  // namespace eng

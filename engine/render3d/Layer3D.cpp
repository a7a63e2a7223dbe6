#include "engine/render3d/Layer3D.h"

#include <SDL.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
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
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (Quad3D* q : quads) {
        // Asked for even out of view, so that the picture stays at hand while the player turns.
        auto pic = PictureCache::instance().get(q->picture);
        if (!pic) continue;
        SDL_Texture* tex = pic->texture(renderer);
        if (!tex) continue;
        const glm::quat rot = q->drawnRotation();
        const glm::vec3 right = rot * glm::vec3(q->size.x, 0, 0);
        const glm::vec3 up = rot * glm::vec3(0, q->size.y, 0);
        const glm::vec3 corner = q->position - right * 0.5f - up * 0.5f;
        // Where a point of the picture (u, v from its top left) lands in the viewport; false when
        // it lies behind the camera.
        auto project = [&](float u, float v, SDL_FPoint& out) {
            const glm::vec4 clip = vp * glm::vec4(corner + right * u + up * (1 - v), 1);
            if (clip.w <= 0.01f) return false;
            out.x = viewport.x + (clip.x / clip.w * 0.5f + 0.5f) * viewport.w;
            out.y = viewport.y + (1 - (clip.y / clip.w * 0.5f + 0.5f)) * viewport.h;
            return true;
        };
        // The corners decide: every point of a flat quad is in front of the camera when its
        // corners are, and its picture lies inside their outline. A quad that reaches behind the
        // camera is not drawn (no clipping needed for markers that stand well in front).
        SDL_FPoint c[4];
        if (!project(0, 0, c[0]) || !project(1, 0, c[1]) || !project(1, 1, c[2]) ||
            !project(0, 1, c[3]))
            continue;
        float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
        for (const SDL_FPoint& p : c) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        // Wholly outside the view: nothing to fill.
        if (maxX < viewport.x || minX > viewport.x + viewport.w || maxY < viewport.y ||
            minY > viewport.y + viewport.h)
            continue;
        // Cells of at most kCellPixels on screen: a small quad (an arrow, a far screen) takes a
        // few triangles, a near one up to the full grid, and no triangle grows large.
        const float extent = std::max(maxX - minX, maxY - minY);
        const int n =
            std::clamp(static_cast<int>(std::ceil(extent / kCellPixels)), 2, kSubdivisions);
        vertices.clear();
        indices.clear();
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i) {
                const float u = static_cast<float>(i) / static_cast<float>(n);
                const float v = static_cast<float>(j) / static_cast<float>(n);
                SDL_FPoint at{};
                project(u, v, at);
                vertices.push_back(SDL_Vertex{at, {255, 255, 255, q->alpha}, {u, v}});
            }
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const int tl = j * (n + 1) + i, tr = tl + 1, bl = tl + n + 1, br = bl + 1;
                indices.insert(indices.end(), {tl, tr, bl, tr, br, bl});
            }
        SDL_RenderGeometry(renderer, tex, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
    }
}

}  // namespace eng

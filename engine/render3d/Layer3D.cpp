#include "engine/render3d/Layer3D.h"

#include <SDL.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Picture.h"
#include "engine/render3d/Camera3D.h"

namespace eng {

void Layer3D::draw(SDL_Renderer* renderer, Scene& scene, const Camera3D& camera, int width,
                   int height) {
    std::vector<Quad3D*> quads;
    scene.root().getComponentsInChildren<Quad3D>(quads);
    const glm::mat4 vp = camera.viewProjection(static_cast<float>(width) / std::max(1, height));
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
        const glm::vec3 right = q->rotation * glm::vec3(q->size.x, 0, 0);
        const glm::vec3 up = q->rotation * glm::vec3(0, q->size.y, 0);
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
                const float x = (clip.x / clip.w * 0.5f + 0.5f) * width;
                const float y = (1 - (clip.y / clip.w * 0.5f + 0.5f)) * height;
                vertices.push_back(SDL_Vertex{{x, y}, {255, 255, 255, q->alpha}, {u, v}});
            }
        if (behind) continue;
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

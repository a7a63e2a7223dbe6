/*
 * Draws one textured quad through a 3D camera onto the offscreen surface and judges whether it is
 * visible by the centre pixel, before and after the camera turns.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/platform/Assets.h"
#include "engine/render3d/Camera3D.h"
#include "engine/render3d/Layer3D.h"
#include "tests/ui/UiFixture.h"

namespace {

// The pitch is in bytes, so dividing it by 4 gives the row step in 32-bit pixels.
Uint32 pixelAt(SDL_Surface* s, int x, int y) {
    return static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
}

// A picture in front of the camera is drawn in the middle of the screen; turning the camera away
// leaves the middle empty.
TEST(Layer3D, QuadSeenByTheCameraAndNotWhenItTurnsAway) {
    eng::Assets::setRoot(ZV_CONTENT_DIR);
    zvtest::UiFixture f;
    auto& camObject = f.canvas->createChild("Camera");
    auto& cam = camObject.addComponent<eng::Camera3D>();
    auto& quadObject = f.canvas->createChild("Marker");
    auto& quad = quadObject.addComponent<eng::Quad3D>();
    quad.picture = "images/icons/witzapp.png";
    quad.position = {0, 0, 3};
    quad.size = {2, 2};
    f.canvas->getComponent<eng::Canvas>()->setRenderMode(eng::RenderMode::CameraSpace);

    auto draw = [&] {
        // Cleared on each call, or the quad from the first draw would still be there in the
        // second.
        SDL_SetRenderDrawColor(f.backend.renderer(), 0, 0, 0, 255);
        SDL_RenderClear(f.backend.renderer());
        eng::Layer3D::draw(f.backend.renderer(), *f.engine.scenes().current(), cam, 1080, 1920);
        return pixelAt(f.backend.surface(), 540, 960);
    };
    const Uint32 black = SDL_MapRGBA(f.backend.surface()->format, 0, 0, 0, 255);
    if (!eng::PictureCache::instance().exists(quad.picture)) GTEST_SKIP() << "content not built";
    EXPECT_NE(draw(), black);
    // The quad reaches 1 unit to each side at distance 3, about 18 degrees, so a turn of 120
    // degrees puts all of it behind the camera.
    cam.setRotation(glm::angleAxis(glm::radians(120.0f), glm::vec3(0, 1, 0)));
    EXPECT_EQ(draw(), black);
}

}  // namespace

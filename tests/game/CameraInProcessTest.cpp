// What a script cannot read of the camera app: the live image's ratio, mirroring and rotation,
// the feed made again when the focus comes back, no camera at all, and the arrows' direction on
// screen (the 3D layer draws both faces: a marker turned the wrong way reads mirrored).
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

#include "apps/media/camera/CameraController.h"
#include "engine/backend/offscreen/OffscreenBackend.h"
#include "engine/platform/CameraFeed.h"
#include "engine/render3d/Camera3D.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/RawImage.h"
#include "tests/framework/TelefonoEnProceso.h"
#include "tests/media/TestClips.h"

namespace zvtest {
namespace {

constexpr const char* kApp = "Movil/Apps/AppCamara";
const char* const kAcceder =
    "down 0 #HuellaIzquierda\ndown 1 #HuellaDerecha\nwait 0.5\nup 0\nup 1\n"
    "wait 0.5\ntap #IconoCamara\nwait 0.5\ntap #Acceder\nwait 0.5\n";

struct Semilla {
    void operator()(eng::Preferences& p) const {
        p.setInt("IDIOMA_SELECCIONADO", 0);
        p.setInt("ZV2_INIT", 1);
        p.setInt("DROPBOX_BLOQUEADO2", 1);
    }
};

class CameraInProcess : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(TestClips::get().ok()); }
    void TearDown() override { eng::CameraFeed::clearFileCamera(); }
};

// A 1280 x 720 feed mirrored and turned by 90°: the picture keeps the ratio 1280/720 (not the
// integer quotient), is flipped upside down and turned back by the angle.
TEST_F(CameraInProcess, FeedRatioMirrorAndRotation) {
    eng::CameraFeed::useFileCamera(TestClips::get().camera720p(), 90, true);
    TelefonoEnProceso t(Semilla{}, "layouts/main.xml", true);
    t.Jugar(std::string(kAcceder) + "wait 0.3\n");
    EXPECT_EQ(t.Fallos(), 0);
    auto* c = t.Componente<zv::CameraController>(kApp);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->camAvailable);
    ASSERT_TRUE(c->backCam);
    EXPECT_NEAR(c->filter->aspectRatio(), 1280.0f / 720.0f, 1e-4);
    const eng::RectTransform& rt = c->background->object().rect();
    EXPECT_EQ(rt.localScale().x, 1);
    EXPECT_EQ(rt.localScale().y, -1);
    EXPECT_EQ(rt.rotation(), -90);
    EXPECT_EQ(c->background->source(), c->backCam);
}

// A feed reported upside down but not turned (a front camera, say) is drawn flipped, not left
// out: each point of the picture shows on the other side of the screen's middle row.
TEST_F(CameraInProcess, AFeedUpsideDownIsDrawnFlipped) {
    std::vector<Uint32> vistos[2];
    for (bool espejo : {false, true}) {
        eng::CameraFeed::useFileCamera(TestClips::get().camera720p(), 0, espejo);
        TelefonoEnProceso t(Semilla{}, "layouts/main.xml", true);
        t.Jugar(std::string(kAcceder) + "wait 0.3\ndraw\n");
        ASSERT_EQ(t.Fallos(), 0);
        SDL_Surface* s = static_cast<eng::OffscreenBackend&>(t.Anfitrion().backend()).surface();
        // A column left of the virtual screens and clear of the controls, row by row.
        for (int y = 400; y < 1520; y += 40)
            vistos[espejo].push_back(
                static_cast<Uint32*>(s->pixels)[(espejo ? 1919 - y : y) * (s->pitch / 4) + 100]);
    }
    EXPECT_EQ(vistos[1], vistos[0]);
    const Uint32 negro = vistos[0].empty() ? 0 : vistos[0][0] & 0xFF000000;
    EXPECT_NE(std::count(vistos[1].begin(), vistos[1].end(), negro), std::ssize(vistos[1]))
        << "the live picture shows, not the black cover";
}

// Regaining the focus (or coming back from the background) after the camera was allowed makes a
// new feed, which gets the camera (the old one let it go); with no camera at all nothing is started
// and the cover stays off.
TEST_F(CameraInProcess, FocusBackMakesANewFeedAndNoCameraStartsNone) {
    eng::CameraFeed::useFileCamera(TestClips::get().camera720p(), 0, false);
    // Another window taking the focus, and the game sent to the background for a minute.
    for (const char* vuelta :
         {"focus lost\nfocus gained\n", "app background\nwait 60\napp foreground\n"}) {
        SCOPED_TRACE(vuelta);
        TelefonoEnProceso t(Semilla{}, "layouts/main.xml", true);
        t.Jugar(std::string(kAcceder) + "wait 0.3\n");
        auto* c = t.Componente<zv::CameraController>(kApp);
        ASSERT_TRUE(c && c->backCam);
        const eng::CameraFeed* antes = c->backCam.get();
        t.Jugar(std::string(vuelta) + "wait 0.5\n");
        EXPECT_EQ(t.Fallos(), 0);
        ASSERT_TRUE(c->backCam);
        EXPECT_NE(c->backCam.get(), antes);
        EXPECT_TRUE(c->backCam->isPlaying());
        EXPECT_TRUE(c->backCam->hasPicture());
        EXPECT_EQ(t.Prefs().getInt("USAR_CAMARA"), 1);
    }
    eng::CameraFeed::useFileCamera("none", 0, false);
    TelefonoEnProceso t(Semilla{}, "layouts/main.xml", true);
    t.Jugar(std::string(kAcceder) + "wait 0.3\n");
    auto* c = t.Componente<zv::CameraController>(kApp);
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->camAvailable);
    EXPECT_FALSE(c->backCam);
    EXPECT_FALSE(c->background->source()) << "the background keeps its own look";
}

// Every arrow in view points, on screen, toward the screen it leads to, and reads the right way
// round (its picture's left-to-right runs the way its own axis points, not mirrored).
TEST_F(CameraInProcess, ArrowsPointAtTheNextScreenAndAreNotMirrored) {
    TelefonoEnProceso t(Semilla{}, "layouts/main.xml", true);
    t.Jugar(std::string(kAcceder) + "tap #CamFiltro1Btn\n");
    auto* cam = t.Componente<eng::Camera3D>("Camera Gyro/CamaraGiro");
    ASSERT_NE(cam, nullptr) << "the camera moved under \"Camera Gyro\"";
    struct Caso {
        float yaw, pitch;  // looking at this screen
        const char* paso;  // its step under filter 1
        float nextYaw, nextPitch;
    };
    // The start screen leads right and up; B leads right and up; C leads on to F behind.
    for (Caso k : {Caso{0, 0, "Paso_inicio", 40, 12}, Caso{85, -8, "Paso_B", 135, 14}}) {
        SCOPED_TRACE(k.paso);
        t.Jugar("look " + std::to_string(k.yaw) + " " + std::to_string(k.pitch) + "\n");
        auto* q = t.Componente<eng::Quad3D>(
            std::string(kApp) + "/PantallaCamara/Vista/CamFiltro1/" + k.paso + "/Flecha");
        ASSERT_NE(q, nullptr);
        ASSERT_TRUE(q->object().activeInHierarchy());
        const glm::mat4 vp = cam->viewProjection(1080.0f / 1920.0f);
        auto pantalla = [&](glm::vec3 p) {
            const glm::vec4 c = vp * glm::vec4(p, 1);
            return glm::vec2(c.x / c.w, c.y / c.w);  // y up
        };
        const glm::quat r = q->drawnRotation();
        const glm::vec2 centro = pantalla(q->position);
        const glm::vec2 derecha =
            pantalla(q->position + r * glm::vec3(q->size.x * 0.5f, 0, 0)) - centro;
        const glm::vec2 arriba =
            pantalla(q->position + r * glm::vec3(0, q->size.y * 0.5f, 0)) - centro;
        // Not mirrored: turning from the picture's right to its up is counter-clockwise.
        EXPECT_GT(derecha.x * arriba.y - derecha.y * arriba.x, 0);
        const float dy = std::remainder(k.nextYaw - k.yaw, 360.0f), dp = k.nextPitch - k.pitch;
        const glm::vec2 haciaSiguiente = glm::normalize(glm::vec2(dy, dp));
        EXPECT_GT(glm::dot(glm::normalize(derecha), haciaSiguiente), 0.9f)
            << "the arrow's tip points at the next screen";
    }
}

}  // namespace
}  // namespace zvtest

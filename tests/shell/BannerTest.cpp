#include <string>

#include "engine/core/Object.h"
#include "shell/NotificacionController.h"
#include "tests/shell/MainSceneFixture.h"

namespace {

using Banner = zvtest::MainSceneFixture;

const std::string kAviso = "sounds/notificacion.ogg";

// A request while a banner is on its way is lost: two in one frame show only the first, with one
// chime.
TEST_F(Banner, TwoRequestsInOneFrameShowTheFirst) {
    zv::NotificacionController& banner = *movil().notification;
    banner.SetAndLaunch("Witzapp", "primera", nullptr);
    banner.SetAndLaunch("Camera", "segunda", nullptr);
    EXPECT_EQ(Una("visible #Notificacion"), "true");
    EXPECT_EQ(Una("text #TituloNotificacion"), "Witzapp");
    EXPECT_EQ(Una("text #TextoNotificacion"), "primera");
    EXPECT_EQ(Sonado(kAviso), 1);
}

// The banner slides in over 1 s to its place, rests, slides back up and is hidden 5.6 s after
// the request: a request 5.5 s after the previous one is dropped, one at 5.7 s is shown.
TEST_F(Banner, ANewRequestIsTakenOnly5Point6SecondsAfterThePrevious) {
    zv::NotificacionController& banner = *movil().notification;
    banner.SetAndLaunch("Witzapp", "primera", nullptr);
    Jugar("wait 1.1\n");
    EXPECT_EQ(movil().notification->notification_panel->rect().anchoredPosition(), eng::Vec2(0, 0));
    Jugar("wait 4.4\n");
    banner.SetAndLaunch("Music", "a los 5,5 s", nullptr);
    EXPECT_EQ(Una("text #TituloNotificacion"), "Witzapp");
    EXPECT_TRUE(banner.notifying);
    Jugar("wait 0.2\n");
    EXPECT_FALSE(banner.notifying);
    EXPECT_EQ(Una("visible #Notificacion"), "false");
    EXPECT_EQ(banner.notification_panel->rect().anchoredPosition(), eng::Vec2(0, 260));
    banner.SetAndLaunch("Camera", "a los 5,7 s", nullptr);
    EXPECT_EQ(Una("visible #Notificacion"), "true");
    EXPECT_EQ(Una("text #TituloNotificacion"), "Camera");
    EXPECT_EQ(Una("text #TextoNotificacion"), "a los 5,7 s");
    EXPECT_EQ(Sonado(kAviso), 2);
}

}  // namespace

// The camera app through the game: the 3D puzzle over a camera that is a video file, read by
// looking at each virtual screen; the filters' captions and overlays; back, easy mode, no
// gyroscope, no camera; and the code read there opening the Phone app's lock.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "apps/media/camera/CamaraTextos.h"
#include "tests/game/CamaraFixture.h"
#include "tests/game/LecturaPantalla.h"
#include "tests/game/PhoneFixture.h"
#include "tests/media/TestClips.h"

namespace zvtest {
namespace {

class CameraGameTest : public CamaraFixture {
  protected:
    static std::string Acceder() {
        return std::string(kAbrir) + "tap #IconoCamara\nwait 0.5\ntap #Acceder\nwait 0.5\n";
    }
};

// Looking at each virtual screen under a filter and its special filter, a player reads the
// digits in view and their order; the decoys are crossed out. The eight digits, filter 1 then
// filter 2, open the Phone app's lock.
TEST_F(CameraGameTest, DigitsReadAroundThePlayerOpenThePhoneLock) {
    std::string codigo;
    for (int filtro : {1, 2}) {
        std::string script = Acceder() + "tap #CamFiltro" + std::to_string(filtro) + "Btn\n" +
                             "tap #CamEspecial" + std::to_string(filtro) + "Btn\n";
        const auto pantallas = PantallasCamara();
        ASSERT_GE(pantallas.size(), 5u);
        for (const auto& p : pantallas)
            script +=
                "look " + std::to_string(p.yaw) + " " + std::to_string(p.pitch) + "\ndump #Vista\n";
        GameRun run = JugarSinFallos(script + "quit\n");
        // Per screen: the digit and the badge in view, only those of that screen.
        std::map<std::string, std::string> porOrden;
        int senuelos = 0;
        const auto vistas = VistasCamara(run.lines, pantallas.size());
        for (size_t n = 0; n < pantallas.size(); ++n) {
            const VistaPantalla& v = vistas[n];
            EXPECT_LE(v.cifras.size(), 1u) << pantallas[n].id << ": one screen in view at a time";
            if (!v.orden.empty()) {
                ASSERT_EQ(v.cifras.size(), 1u) << pantallas[n].id;
                porOrden[v.orden[0]] = v.cifras[0];
            }
            if (!v.tachado.empty()) ++senuelos;
        }
        ASSERT_EQ(porOrden.size(), 4u) << "four digits under filter " << filtro;
        EXPECT_EQ(senuelos, 2) << "two decoys, crossed out by the special filter";
        for (const auto& [orden, cifra] : porOrden) {
            EXPECT_EQ(orden.substr(0, 1), std::to_string(filtro));
            EXPECT_TRUE(cifra == "0" || cifra == "1");
            codigo += cifra;
        }
    }
    ASSERT_EQ(codigo.size(), 8u);
    opciones_.clear();
    GameRun run = JugarSinFallos(std::string(kAbrir) +
                                 "tap #IconoTelefono\nwait 0.5\n"
                                 "tap Movil/Apps/AppTelefono/Bloqueo/Campo\ntype " +
                                 codigo +
                                 "\ntap Movil/Apps/AppTelefono/Bloqueo/Verificar\nwait 0.5\n"
                                 "visible Movil/Apps/AppTelefono/Bloqueo\nquit\n");
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.lines.back(), "false") << "the lock opened with " << codigo;
}

// Filter captions and overlays: the chosen ordinary filter black among white captions, a
// special filter beside an ordinary one leaves both shown and every caption black, and back
// resets the captions and hides the overlays but not the special ones.
TEST_F(CameraGameTest, FilterCaptionsOverlaysAndBack) {
    for (const auto& [lang, filtro2] :
         std::vector<std::pair<std::string, std::string>>{{"es", "FILTRO 2"}, {"en", "FILTER 2"}}) {
        SCOPED_TRACE(lang);
        YaPresentado(lang == "es" ? 0 : 1);
        GameRun run =
            JugarSinFallos(Acceder() +
                           "tap #CamFiltro2Btn\n"
                           "visible Movil/Apps/AppCamara/PantallaCamara/Vista/CamFiltro1\n"
                           "visible Movil/Apps/AppCamara/PantallaCamara/Vista/CamFiltro2\n"
                           "dump #CamFiltro1Txt\ndump #CamFiltro2Txt\ntext #CamFiltroActual\n"
                           "tap #CamEspecial1Btn\n"
                           "visible Movil/Apps/AppCamara/PantallaCamara/Vista/CamFiltro2\n"
                           "visible Movil/Apps/AppCamara/PantallaCamara/Vista/CamEspecial1\n"
                           "dump #CamFiltro1Txt\ndump #CamFiltro2Txt\n"
                           "key back\nwait 0.2\n"
                           "visible Movil/Apps/AppCamara/CamFiltroActual\n"
                           "visible Movil/Apps/AppCamara/CamPistaPuzzle\n"
                           "visible Movil/Apps/AppCamara/Principal\n"
                           "tap #Acceder\nwait 0.5\n"
                           "visible Movil/Apps/AppCamara/PantallaCamara/Vista/CamFiltro2\n"
                           "visible Movil/Apps/AppCamara/PantallaCamara/Vista/CamEspecial1\n"
                           "dump #CamFiltro2Txt\ntext #CamFiltroActual\nquit\n");
        auto color = [](const std::string& l) {
            const auto at = l.find("color=\"");
            return at == std::string::npos ? std::string() : l.substr(at + 7, 9);
        };
        ASSERT_EQ(run.lines.size(), 16u) << run.transcript();
        EXPECT_EQ(run.lines[0], "false");
        EXPECT_EQ(run.lines[1], "true");
        EXPECT_EQ(color(run.lines[2]), "#FFFFFFFF");
        EXPECT_EQ(color(run.lines[3]), "#000000FF");
        EXPECT_EQ(run.lines[4], filtro2);
        EXPECT_EQ(run.lines[5], "true") << "the ordinary overlay stays beside the special one";
        EXPECT_EQ(run.lines[6], "true");
        EXPECT_EQ(color(run.lines[7]), "#000000FF");
        EXPECT_EQ(color(run.lines[8]), "#000000FF");
        EXPECT_EQ(run.lines[9], "false") << "the current filter's caption hidden";
        EXPECT_EQ(run.lines[10], "false") << "the clue button hidden";
        EXPECT_EQ(run.lines[11], "true");
        EXPECT_EQ(run.lines[12], "false") << "back hid the ordinary overlays";
        EXPECT_EQ(run.lines[13], "true") << "the special ones keep their state";
        EXPECT_EQ(color(run.lines[14]), "#FFFFFFFF");
        EXPECT_EQ(run.lines[15], zv::CamaraTextos::SELECCIONAR_FILTRO[lang == "es" ? 0 : 1]);
    }
}

// Without a gyroscope the main screen says so and the access opens the flat screen; the clue
// panel offers clue 1 only, whose text follows the screen in use.
TEST_F(CameraGameTest, WithoutAGyroscopeTheFlatScreenAndItsClue) {
    opciones_ = "--camera " + TestClips::get().camera720p();
    GameRun run = JugarSinFallos(std::string(kAbrir) +
                                 "tap #IconoCamara\nwait 0.5\ntext #CamMensajeSensores\n"
                                 "tap #Acceder\nwait 0.5\n"
                                 "visible Movil/Apps/AppCamara/PantallaPlana\n"
                                 "visible Movil/Apps/AppCamara/PantallaCamara\n"
                                 "tap #CamPistaPuzzle\nwait 0.3\n"
                                 "visible #Pista2\n"
                                 "tap #Pista1\nwait 0.3\n"
                                 "text Movil/Alertas/AlertView/Mensaje\nquit\n");
    ASSERT_EQ(run.lines.size(), 5u) << run.transcript();
    EXPECT_EQ(run.lines[0].rfind("Esta aplicación necesita una cámara y un giroscopio", 0), 0u)
        << run.lines[0];
    EXPECT_EQ(run.lines[1], "true");
    EXPECT_EQ(run.lines[2], "false");
    EXPECT_EQ(run.lines[3], "false") << "no clue 2";
    EXPECT_EQ(run.lines[4], zv::CamaraTextos::JUEGO_PISTA_1_NO[0]);
}

// Easy mode from the camera screen's help: the flat screen replaces it at once, still in the
// puzzle (bars hidden), the clue text changes, and back closes the flat screen.
TEST_F(CameraGameTest, EasyModeSwapsTheCameraScreenForTheFlatOne) {
    GameRun run = JugarSinFallos(
        Acceder() +
        "tap #CamPistaPuzzle\nwait 0.3\ntap #Pista1\nwait 0.3\n"
        "text Movil/Alertas/AlertView/Mensaje\ntap Movil/Alertas/AlertView/Aceptar\n"
        "tap #CerrarPistas\ntap #CamInfo\nwait 0.3\n"
        "text Movil/Alertas/AlertViewDoble/Titulo\ntext Movil/Alertas/AlertViewDoble/Mensaje\n"
        "tap =VER\nwait 0.3\n"
        "visible Movil/Apps/AppCamara/PantallaPlana\nvisible Movil/Apps/AppCamara/PantallaCamara\n"
        "visible #Top\n"
        "tap #CamPistaPuzzle\nwait 0.3\ntap #Pista1\nwait 0.3\n"
        "text Movil/Alertas/AlertView/Mensaje\ntap Movil/Alertas/AlertView/Aceptar\n"
        "tap #CerrarPistas\nkey back\nwait 0.3\nvisible Movil/Apps/AppCamara/PantallaPlana\n"
        "visible Movil/Apps/AppCamara/Principal\nquit\n");
    ASSERT_EQ(run.lines.size(), 9u) << run.transcript();
    EXPECT_EQ(run.lines[0], zv::CamaraTextos::JUEGO_PISTA_1_SI[0]);
    EXPECT_EQ(run.lines[1], "AYUDA");
    EXPECT_EQ(run.lines[2], zv::CamaraTextos::INFO_DESC[0]);
    EXPECT_EQ(run.lines[3], "true");
    EXPECT_EQ(run.lines[4], "false");
    EXPECT_EQ(run.lines[5], "false") << "still in the puzzle: the phone's bars stay hidden";
    EXPECT_EQ(run.lines[6], zv::CamaraTextos::JUEGO_PISTA_1_NO[0]);
    EXPECT_EQ(run.lines[7], "false");
    EXPECT_EQ(run.lines[8], "true");
}

// The biggest quad of the puzzle, a virtual screen seen face on at full resolution, is drawn
// whole by the software renderer (its triangles stay small), over the camera image.
TEST_F(CameraGameTest, BiggestScreenFaceOnIsDrawnWhole) {
    const std::string kInicio =
        "Movil/Apps/AppCamara/PantallaCamara/Vista/CamPantallas/Pantalla_inicio/Inicio";
    const std::string png = tmp_.file("start.png");
    GameRun run =
        JugarSinFallos(Acceder() + "tap #CamFiltro1Btn\nlook 0 0\nshot " + png + "\nvisible " +
                       kInicio + "\nlook 180 0\nvisible " + kInicio + "\nquit\n");
    ASSERT_EQ(run.lines.size(), 2u) << run.transcript();
    EXPECT_EQ(run.lines[0], "true");
    EXPECT_EQ(run.lines[1], "false") << "behind the player: not in view";
    EXPECT_TRUE(std::ifstream(png).good());
}

}  // namespace
}  // namespace zvtest

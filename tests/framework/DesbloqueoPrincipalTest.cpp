// The phone's own lock screen: two pads held at once open it, a held pad spins.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "shell/DesbloqueoPrincipalHuellas.h"
#include "shell/KeyTextos.h"
#include "tests/framework/TelefonoEnProceso.h"

namespace zvtest {
namespace {

constexpr const char* kBloqueo = "Movil/BloqueoPrincipal";
constexpr const char* kIzquierda = "Movil/BloqueoPrincipal/HuellaIzquierda";
constexpr const char* kDerecha = "Movil/BloqueoPrincipal/HuellaDerecha";

// The intro was seen: the run starts on the lock screen.
void IntroVista(eng::Preferences& p) {
    p.setInt(zv::KeyTextos::IDIOMA_KEY, 0);
    p.setInt(zv::KeyTextos::ENTRADILLA_KEY, 1);
}

float Angulo(const TelefonoEnProceso& t, const char* ruta) {
    return t.Buscar(ruta)->rect().rotation();
}

TEST(DesbloqueoPrincipal, OnePadSpinsTenDegreesAFrameAndNeverOpens) {
    TelefonoEnProceso t(IntroVista);
    ASSERT_EQ(t.Errores(), "");
    EXPECT_EQ(t.Jugar("down 0 " + std::string(kIzquierda) + "\n"), "");
    const float inicio = Angulo(t, kIzquierda);
    t.Jugar("frames 5\n");
    EXPECT_NEAR(Angulo(t, kIzquierda) - inicio, 50.0f, 1e-3);
    EXPECT_EQ(Angulo(t, kDerecha), 0.0f);
    // A long hold keeps turning, and the angle stays within one turn.
    t.Jugar("wait 10\n");
    EXPECT_TRUE(t.Buscar(kBloqueo)->activeSelf());
    EXPECT_GE(Angulo(t, kIzquierda), 0.0f);
    EXPECT_LT(Angulo(t, kIzquierda), 360.0f);
    // Lifted, it stops where it is.
    t.Jugar("up 0\n");
    const float suelto = Angulo(t, kIzquierda);
    t.Jugar("frames 3\n");
    EXPECT_EQ(Angulo(t, kIzquierda), suelto);
    EXPECT_EQ(t.Fallos(), 0);
}

TEST(DesbloqueoPrincipal, BothPadsOpenInTheFirstFrameBothAreHeld) {
    TelefonoEnProceso t(IntroVista);
    const size_t claves = t.Prefs().entries().size();
    t.Jugar(std::string("down 0 ") + kIzquierda + "\n");
    EXPECT_TRUE(t.Buscar(kBloqueo)->activeSelf());
    // The second finger's frame: no minimum spin.
    t.Jugar(std::string("down 1 ") + kDerecha + "\n");
    EXPECT_FALSE(t.Buscar(kBloqueo)->activeSelf());
    EXPECT_TRUE(t.Buscar("Movil/Inicio/PantallaPrincipal")->activeInHierarchy());
    // Nothing is stored: the next start is locked again.
    EXPECT_EQ(t.Prefs().entries().size(), claves);
    EXPECT_EQ(t.Fallos(), 0);
}

TEST(DesbloqueoPrincipal, FingersOneAfterTheOtherDoNotOpen) {
    TelefonoEnProceso t(IntroVista);
    t.Jugar(std::string("down 0 ") + kIzquierda + "\nup 0\ndown 0 " + kDerecha + "\nframes 3\n");
    EXPECT_TRUE(t.Buscar(kBloqueo)->activeSelf());
}

TEST(DesbloqueoPrincipal, APadThatCannotTurnNeitherSpinsNorCounts) {
    TelefonoEnProceso t(IntroVista);
    t.Componente<zv::DesbloqueoPrincipalHuellas>(kDerecha)->puedeGirar = false;
    t.Jugar(std::string("down 0 ") + kIzquierda + "\ndown 1 " + kDerecha + "\nframes 4\n");
    EXPECT_TRUE(t.Buscar(kBloqueo)->activeSelf());
    EXPECT_EQ(Angulo(t, kDerecha), 0.0f);
    EXPECT_GT(Angulo(t, kIzquierda), 0.0f);
}

}  // namespace
}  // namespace zvtest

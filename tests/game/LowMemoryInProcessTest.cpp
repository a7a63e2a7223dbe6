// The system short of memory: the pictures and text drawings of screens that are closed are let
// go at once, whatever the budgets allow, and the screens look the same when shown again.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/render/Picture.h"
#include "engine/ui/Text.h"
#include "tests/framework/TelefonoEnProceso.h"

namespace zvtest {
namespace {

std::string Leer(const std::string& _archivo) {
    std::ifstream in(_archivo, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(LowMemoryInProcess, ClosedScreensAreLetGoAndLookTheSameWhenShownAgain) {
    eng::testing::TempFolder tmp;
    TelefonoEnProceso t([](eng::Preferences& p) {
        p.setInt("IDIOMA_SELECCIONADO", 0);
        p.setInt("ZV2_INIT", 1);
    });
    t.Jugar(
        "down 0 #HuellaIzquierda\ndown 1 #HuellaDerecha\nwait 0.5\nup 0\nup 1\nwait 0.5\n"
        "tap #IconoGaleria\nwait 0.5\nshot " +
        tmp.file("galeria1.png") + "\nkey back\nwait 0.5\nshot " + tmp.file("inicio1.png") +
        "\nwait 1.5\n");
    eng::PictureCache& fotos = eng::PictureCache::instance();
    const size_t fotosAntes = fotos.residentBytes();
    const size_t textosAntes = eng::Text::textureBytes();
    t.Jugar("app lowmemory\n");
    EXPECT_LT(fotos.residentBytes(), fotosAntes) << "within the budget, yet let go";
    EXPECT_LT(eng::Text::textureBytes(), textosAntes);
    t.Jugar("shot " + tmp.file("inicio2.png") + "\ntap #IconoGaleria\nwait 0.5\nshot " +
            tmp.file("galeria2.png") + "\n");
    EXPECT_EQ(t.Fallos(), 0);
    EXPECT_EQ(Leer(tmp.file("inicio1.png")), Leer(tmp.file("inicio2.png")));
    const std::string galeria = Leer(tmp.file("galeria1.png"));
    EXPECT_GT(galeria.size(), 1000u);
    EXPECT_EQ(galeria, Leer(tmp.file("galeria2.png")));
}

}  // namespace
}  // namespace zvtest

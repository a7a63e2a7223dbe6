#include <gtest/gtest.h>

#include <string>

#include "tests/game/Instalacion.h"

namespace {

using zvtest::Instalacion;

// Without its content the game does not crash: it says so on screen, in both languages, and in
// the log, and goes on running until closed.
TEST(BrokenContent, MissingContentIsShownNotCrashed) {
    Instalacion sinContenido(false);
    const auto run = sinContenido.Jugar("frames 3\ntext #Titulo\ntext #Detalles\nquit\n", "es");
    EXPECT_EQ(run.estado, 0) << run.log;
    ASSERT_EQ(run.lineas.size(), 2u) << run.log;
    EXPECT_EQ(run.lineas[0], "No se puede abrir el teléfono\\nThe phone cannot be opened");
    EXPECT_NE(run.lineas[1].find("layouts/boot.xml is not in"), std::string::npos) << run.lineas[1];
    EXPECT_NE(run.log.find("The game's content is missing"), std::string::npos) << run.log;
}

// A fault in a layout of the phone gives the boot screen's bar, then the list of faults with
// their files and lines instead of the phone.
TEST(BrokenContent, ALayoutFaultListsItsFileAndLine) {
    Instalacion rota(true);
    rota.Cambiar("layouts/home.xml", "<Image sprite=\"images/icons/notes.png\"/>",
                 "<Imagen sprite=\"images/icons/notes.png\"/>");
    rota.Cambiar("layouts/alerts.xml", "#AlertViewDoble\"/>", "#AlertViewDobl\"/>");
    const auto run = rota.Jugar("waitscene 1\ntext #Detalles\nquit\n", "en");
    EXPECT_EQ(run.estado, 0) << run.log;
    ASSERT_EQ(run.lineas.size(), 1u) << run.log;
    const std::string& detalles = run.lineas[0];
    EXPECT_NE(detalles.find("layouts/main.xml cannot be built"), std::string::npos) << detalles;
    EXPECT_NE(detalles.find("layouts/home.xml:"), std::string::npos) << detalles;
    EXPECT_NE(detalles.find("Imagen"), std::string::npos) << detalles;
    EXPECT_NE(detalles.find("layouts/alerts.xml:"), std::string::npos) << detalles;
    EXPECT_NE(run.log.find("Imagen"), std::string::npos) << run.log;
}

}  // namespace

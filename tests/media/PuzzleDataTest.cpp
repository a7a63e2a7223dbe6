// The camera puzzle's data: the real file makes a solvable riddle, and each way of breaking it
// that would strand or mislead a player is refused with a reason.
#include <gtest/gtest.h>

#include "apps/media/camera/DatosPuzzleCamara.h"
#include "apps/media/camera/PuzzleCamara.h"
#include "engine/layout/DataRecords.h"
#include "engine/platform/Assets.h"

namespace {

// The sound riddle that the broken cases are cut from. Filter 1 walks s, a, b, c, d and filter 2
// walks s, d, c, b, a; the start has no digit, the next four screens give 1 to 4, and the last has
// no arrow. Screen x is on neither trail, so it can hold a decoy. The cases find their text here
// letter by letter, so a change of spacing or attribute order breaks them.
const char* const kBueno = R"(<puzzle>
  <screen id="s" yaw="0" pitch="0" start="true"/>
  <screen id="a" yaw="40" pitch="0"/><screen id="b" yaw="80" pitch="0"/>
  <screen id="c" yaw="120" pitch="0"/><screen id="d" yaw="160" pitch="0"/>
  <screen id="x" yaw="-60" pitch="0"/>
  <filter number="1" color="#F5A623">
    <step screen="s" to="a"/><step screen="a" digit="1" to="b"/><step screen="b" digit="2" to="c"/>
    <step screen="c" digit="3" to="d"/><step screen="d" digit="4"/>
    <decoy screen="x" value="1"/>
  </filter>
  <filter number="2" color="#35C6F4">
    <step screen="s" to="d"/><step screen="d" digit="1" to="c"/><step screen="c" digit="2" to="b"/>
    <step screen="b" digit="3" to="a"/><step screen="a" digit="4"/>
  </filter>
</puzzle>)";

// A parse error fails the test by itself, so a broken case can't pass just because its XML was
// unreadable. An empty list means the riddle was accepted.
std::vector<std::string> Faltas(const std::string& xml) {
    zv::DatosPuzzleCamara d;
    auto errores = eng::readDataRecord(d, xml, "puzzle.xml");
    EXPECT_TRUE(errores.empty()) << errores.report();
    return d.Comprobar();
}

// Changes the first match in a copy. Text that isn't found fails the test, as the case would
// otherwise try the sound riddle under another name.
std::string Cambiar(std::string s, const std::string& de, const std::string& a) {
    const auto at = s.find(de);
    EXPECT_NE(at, std::string::npos) << de;
    return at == std::string::npos ? s : s.replace(at, de.size(), a);
}

TEST(PuzzleData, TheGamesPuzzleIsSolvableAndTakesItsDigitsFromTheAnswer) {
    eng::Assets::setRoot(ZV_CONTENT_DIR);
    zv::DatosPuzzleCamara d;
    auto errores = eng::loadDataRecord(d, zv::PuzzleCamara::kDatos);
    ASSERT_TRUE(errores.empty()) << errores.report();
    EXPECT_EQ(d.Comprobar(), std::vector<std::string>{});
    EXPECT_EQ(zv::PuzzleCamara::Cifras(1).size(), 4u);
    EXPECT_EQ(zv::PuzzleCamara::Cifras(2).size(), 4u);
    EXPECT_EQ(zv::PuzzleCamara::Cifras(3), "");
}

// The sound riddle must come out with no faults first; otherwise a fault in it would make the
// broken cases pass for the wrong reason.
TEST(PuzzleData, BrokenRiddlesAreRefused) {
    EXPECT_EQ(Faltas(kBueno), std::vector<std::string>{});
    struct Caso {
        const char* que;
        std::string xml;
    };
    const Caso casos[] = {
        {"no start", Cambiar(kBueno, " start=\"true\"", "")},
        {"a digit twice", Cambiar(kBueno, "digit=\"2\" to=\"c\"", "digit=\"1\" to=\"c\"")},
        {"an arrow off the trail", Cambiar(kBueno, "digit=\"1\" to=\"b\"", "digit=\"1\" to=\"x\"")},
        {"a screen that does not exist",
         Cambiar(kBueno, "<step screen=\"d\" digit=\"4\"/>", "<step screen=\"z\" digit=\"4\"/>")},
        {"a decoy on its own trail", Cambiar(kBueno, "decoy screen=\"x\"", "decoy screen=\"a\"")},
        {"a decoy that is no binary digit", Cambiar(kBueno, "value=\"1\"", "value=\"7\"")},
        {"an arrow from the last screen", Cambiar(kBueno, "<step screen=\"a\" digit=\"4\"/>",
                                                  "<step screen=\"a\" digit=\"4\" to=\"s\"/>")},
        {"a trail not from the start",
         Cambiar(kBueno, "<step screen=\"s\" to=\"d\"/>", "<step screen=\"x\" to=\"d\"/>")},
    };
    for (const Caso& c : casos)
        EXPECT_FALSE(Faltas(c.xml).empty()) << c.que;
}

}  // namespace

// The gallery through the game: its lock opened with what its own solution clue says, the photo
// set of each language, browsing a photo full screen, the clue button that serves only the lock,
// and the city photos whose letters, read in the order of their dots, open the documents lock.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/game/Patron.h"
#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

const std::string kApp = "Movil/Apps/AppGaleria";
const std::string kAlerta = "Movil/Alertas/AlertView";

std::string Foto(int _n) {
    return kApp + "/Principal/Cuadricula/Foto" + std::to_string(_n);
}

// The picture and the alt text of the first object of a `dump` line.
std::string Atributo(const std::string& _linea, const std::string& _nombre) {
    const std::string marca = _nombre + "=\"";
    const size_t p = _linea.find(marca);
    if (p == std::string::npos) return "";
    const size_t fin = _linea.find('"', p + marca.size());
    return _linea.substr(p + marca.size(), fin - p - marca.size());
}

class GalleryGameTest : public PhoneFixture {
  protected:
    static std::string Abrir() { return std::string(kAbrir) + "tap #IconoGaleria\nwait 0.5\n"; }
};

TEST_F(GalleryGameTest, TheLockOpensWithWhatItsSolutionClueSaysAndTheClueButtonGoes) {
    YaPresentado(1);
    GameRun pista = JugarSinFallos(Abrir() + "tap " + kApp +
                                   "/Bar/Pista\nwait 0.5\nvisible #Pista1\nvisible #Pista2\n"
                                   "visible #PistaSolucion\ntap #PistaSolucion\nwait 0.5\ntext " +
                                   kAlerta + "/Titulo\ntext " + kAlerta + "/Mensaje\nquit\n");
    ASSERT_EQ(pista.lines.size(), 5u) << pista.transcript();
    EXPECT_EQ(pista.lines[0] + pista.lines[1] + pista.lines[2], "truetruetrue");
    EXPECT_EQ(pista.lines[3], "SOLUTION");
    // The solution ends with the password the notes app shows.
    const std::string solucion = pista.lines[4];
    const std::string respuesta = solucion.substr(solucion.rfind(' ') + 1);

    // Typed in small letters: the lock reads them as capitals.
    std::string minusculas = respuesta;
    std::transform(minusculas.begin(), minusculas.end(), minusculas.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    GameRun abrir = JugarSinFallos(Abrir() + "tap " + kApp + "/Bloqueo/Campo\ntype " + minusculas +
                                   "\ntap " + kApp + "/Bloqueo/Verificar\nwait 0.5\nvisible " +
                                   kApp + "/Bloqueo\nvisible " + kApp + "/Bar/Pista\nquit\n");
    EXPECT_EQ(abrir.lines, (std::vector<std::string>{"false", "false"})) << abrir.transcript();

    // A later start: no lock, no clue button; the game clues 1 to 3 would show nothing anyway.
    GameRun despues =
        JugarSinFallos(Abrir() + "visible " + kApp + "/Bloqueo\nvisible " + kApp +
                       "/Bar/Pista\ncall " + kApp + ".MostrarAnuncioBonificado(1)\ncall " + kApp +
                       ".MostrarAnuncioBonificado(3)\nvisible " + kAlerta + "\nprefs\nquit\n");
    ASSERT_GE(despues.lines.size(), 3u) << despues.transcript();
    EXPECT_EQ(despues.lines[0], "false");
    EXPECT_EQ(despues.lines[1], "false");
    EXPECT_EQ(despues.lines[2], "false");
    EXPECT_NE(despues.transcript().find("ZV2_GALERIA=1"), std::string::npos);
}

TEST_F(GalleryGameTest, EachLanguageShowsItsOwnPhotoSet) {
    for (const char* lang : {"es", "en"}) {
        SCOPED_TRACE(lang);
        YaPresentado(std::string(lang) == "en");
        std::string script = Abrir();
        for (int i = 1; i <= 8; ++i)
            script += "dump " + Foto(i) + "\n";
        GameRun run = JugarSinFallos(script + "quit\n");
        ASSERT_EQ(run.lines.size(), 8u) << run.transcript();
        for (int i = 1; i <= 8; ++i) {
            const std::string nombre = i < 8 ? "photo" + std::to_string(i) : "whiteboard";
            // The grid shows the photos' small copies, with the same alt texts.
            EXPECT_EQ(Atributo(run.lines[static_cast<size_t>(i - 1)], "sprite"),
                      "images/clues/gallery/thumbs/" + nombre + "_" + lang + ".png");
        }
    }
}

TEST_F(GalleryGameTest, APhotoOpensFullScreenAndTheGalleryIsBrowsed) {
    YaPresentado();
    Guardar({{"ZV2_GALERIA", 1}});
    const std::string abierta = kApp + "/Detalle/FotoAbierta";
    GameRun run = JugarSinFallos(
        Abrir() + "tap " + Foto(7) + "\nwait 0.3\ndump " + abierta + "\ntext #FotoContador\n" +
        "tap #FotoSiguiente\ndump " + abierta + "\ntext #FotoContador\nvisible #FotoSiguiente\n" +
        // A swipe to the right goes back one photo; a short one does nothing.
        "drag " + abierta + " 400 0\ntext #FotoContador\ndrag " + abierta + " 60 0\n" +
        "text #FotoContador\nkey back\nvisible " + kApp + "/Detalle\nvisible " + kApp +
        "/Principal\n" + "tap " + Foto(1) + "\nwait 0.3\nvisible #FotoAnterior\n" + "drag " +
        abierta + " -400 0\ntext #FotoContador\nquit\n");
    ASSERT_EQ(run.lines.size(), 11u) << run.transcript();
    EXPECT_EQ(Atributo(run.lines[0], "sprite"), "images/clues/gallery/photo7_es.png");
    EXPECT_EQ(run.lines[1], "7 / 8");
    EXPECT_EQ(Atributo(run.lines[2], "sprite"), "images/clues/gallery/whiteboard_es.png");
    EXPECT_EQ(run.lines[3], "8 / 8");
    EXPECT_EQ(run.lines[4], "false") << "no arrow past the last photo";
    EXPECT_EQ(run.lines[5], "7 / 8");
    EXPECT_EQ(run.lines[6], "7 / 8");
    EXPECT_EQ(run.lines[7], "false");
    EXPECT_EQ(run.lines[8], "true");
    EXPECT_EQ(run.lines[9], "false") << "no arrow before the first photo";
    EXPECT_EQ(run.lines[10], "2 / 8");
}

// The city photos each hide a letter and carry a badge of dots: read as a player reads them
// (their alt text), in the order of the dots, they open the documents app.
TEST_F(GalleryGameTest, TheCityLettersInTheOrderOfTheirDotsOpenTheDocuments) {
    YaPresentado(1);
    Guardar({{"ZV2_GALERIA", 1}});
    std::string script = Abrir();
    for (int i = 1; i <= 8; ++i)
        script += "dump " + Foto(i) + "\n";
    GameRun fotos = JugarSinFallos(script + "quit\n");
    std::map<int, std::string> letras;
    static const Patron letra("letter: ([A-Z])");
    static const Patron puntos("dots: ([0-9]+)");
    for (const std::string& l : fotos.lines) {
        const std::string alt = Atributo(l, "alt");
        if (const auto a = letra.Buscar(alt))
            if (const auto b = puntos.Buscar(alt)) letras[std::stoi((*b)[1])] = (*a)[1];
    }
    ASSERT_EQ(letras.size(), 7u) << fotos.transcript();
    std::string palabra;
    for (const auto& [n, l] : letras)
        palabra += l;

    GameRun documentos =
        JugarSinFallos(std::string(kAbrir) + "tap #IconoDocumentos\nwait 0.5\n" +
                       "tap Movil/Apps/AppDocumentos/Bloqueo/Campo\ntype " + palabra +
                       "\ntap Movil/Apps/AppDocumentos/Bloqueo/Verificar\nwait 0.5\nprefs\nquit\n");
    EXPECT_NE(documentos.transcript().find("ZV2_DOCUMENTOS=1"), std::string::npos)
        << palabra << "\n"
        << documentos.transcript();
}

}  // namespace
}  // namespace zvtest

// The music app through the game: its lock opened with what its own solution clue says, the hidden
// song names, the equalizer (its heights, its check against the city picture of the chats, the
// flashes), the ratings per language, playing, the unplayable songs and the banner on leaving.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/LecturaPantalla.h"
#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

// Drives the music app with text scripts: a test joins taps, waits and queries, JugarSinFallos
// plays them, and the test checks the answer lines by position or searches the transcript. Abrir
// begins the scripts. Saved keys carry state between the runs of a test: ZV2_MUSICA means the lock
// is gone and MOSTABLE_ZB2 that the names are revealed, and Guardar sets them to skip those steps.
// The equalizer's answer is not written here: VentanasEncendidas counts it from the picture's
// pixels and Patron turns it into taps.
const std::string kApp = "Movil/Apps/AppMusica";
// Built from kApp at start-up. Constants of one source file are initialised in the order they are
// defined, so this must stay below kApp.
const std::string kEcualizador = kApp + "/Detalle/Ecualizador";
const std::string kMensaje = "Movil/Alertas/AlertView/Mensaje";

// Both numbers count from 0: columns 0 to 5 from the left, segments 0 to 5 from the bottom.
std::string Segmento(int _columna, int _segmento) {
    return kEcualizador + "/Columna" + std::to_string(_columna) + "/Segmento" +
           std::to_string(_segmento);
}

// Every line ends in a newline, so the result can be joined straight onto a script; zero taps give
// an empty string.
std::string Toques(int _columna, int _veces) {
    std::string s;
    for (int i = 0; i < _veces; ++i)
        s += "tap " + kEcualizador + "/Columna" + std::to_string(_columna) + "\n";
    return s;
}

// The lit windows of the city picture Laura sends in the chat, tower by tower from the left, as
// a player counts them: the picture as the game shows it.
std::vector<int> VentanasEncendidas() {
    const std::string archivo =
        std::string(ZV_CONTENT_DIR) + "/images/Whatsapp_Imagenes/ciudad_noche.png";
    // A picture that cannot be loaded gives an empty list, which the caller's check for six towers
    // turns into a failure.
    SDL_Surface* leida = IMG_Load(archivo.c_str());
    if (!leida) return {};
    // RGBA32 fixes the byte order in memory as red, green, blue, alpha on any machine, which the
    // indices 0 to 2 below depend on.
    SDL_Surface* p = SDL_ConvertSurfaceFormat(leida, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(leida);
    auto encendida = [p](int _x, int _y) {
        // A row takes pitch bytes, which can be more than 4 * w because of padding, so the row
        // offset must use pitch.
        const auto* px = static_cast<const Uint8*>(p->pixels) + _y * p->pitch + _x * 4;
        // High red and green with low blue make yellow; the limit on blue keeps white and pale
        // grey out.
        return px[0] > 200 && px[1] > 160 && px[2] < 140;  // warm yellow light
    };
    // Every tower has its lowest window lit: the lowest row of light gives the towers' columns.
    int filaBaja = -1;
    // Goes up from the bottom row. The break leaves the inner loop, and the test on filaBaja ends
    // the outer one at the first row with light.
    for (int y = p->h - 1; y >= 0 && filaBaja < 0; --y)
        for (int x = 0; x < p->w; ++x)
            if (encendida(x, y)) {
                // Samples four rows above the lowest lit pixel, so the line cuts through the
                // windows and not along their bottom edge: light ending at row 300 gives row 296.
                filaBaja = y - 4;
                break;
            }
    std::vector<int> centros;
    // Runs one step past the last column, to x == w, where luz is false, so a window touching the
    // right edge is still closed and counted. The bound in luz comes first and prevents a read
    // outside the row.
    for (int x = 0, inicio = -1; x <= p->w; ++x) {
        const bool luz = x < p->w && filaBaja >= 0 && encendida(x, filaBaja);
        if (luz && inicio < 0) inicio = x;
        if (!luz && inicio >= 0) {
            // The middle of the lit stretch: pixels 10 to 19 lit close at x = 20 and give 15.
            centros.push_back((inicio + x) / 2);
            inicio = -1;
        }
    }
    std::vector<int> alturas;
    for (int x : centros) {
        int ventanas = 0;
        // Counts where light begins, a lit pixel with a dark one above it, so a window counts once
        // whatever its height: rows 5 to 9 and 15 to 19 lit give 2. Row 0 has nothing above it and
        // counts as a beginning.
        for (int y = 0; y < p->h; ++y)
            if (encendida(x, y) && (y == 0 || !encendida(x, y - 1))) ++ventanas;
        alturas.push_back(ventanas);
    }
    // The lambda reads through p, so the surface can be freed only after the last count.
    SDL_FreeSurface(p);
    return alturas;
}

// Taps that bring the six columns from height 1 to `_alturas` (a height of 0 is seven taps).
std::string Patron(const std::vector<int>& _alturas) {
    std::string s;
    // A column starts at 1 and goes through 2, 3, 4, 5, 6, 0 and back to 1, a cycle of seven.
    // Height 1 gives 7 % 7 = 0 taps, height 4 gives 3, and height 0 gives 6.
    for (size_t c = 0; c < _alturas.size(); ++c)
        s += Toques(static_cast<int>(c), (_alturas[c] + 6) % 7);
    return s;
}

class MusicGameTest : public PhoneFixture {
  protected:
    static std::string Abrir() { return std::string(kAbrir) + "tap #IconoMusica\nwait 0.5\n"; }
    // The answers after the first line equal to the mark. If the mark is missing the list is
    // empty, so the caller's size check reports it.
    std::vector<std::string> Desde(const GameRun& _run, const std::string& _marca) {
        auto it = std::find(_run.lines.begin(), _run.lines.end(), _marca);
        return it == _run.lines.end() ? std::vector<std::string>{}
                                      : std::vector<std::string>(it + 1, _run.lines.end());
    }
};

TEST_F(MusicGameTest, TheLockOpensWithWhatItsSolutionClueSaysAndStaysOpen) {
    YaPresentado(1);
    // The lock's panel: its clue and its solution, no second clue.
    GameRun pista = JugarSinFallos(Abrir() + "tap " + kApp +
                                   "/Bar/Pista\nwait 0.5\nvisible #Pista1\n"
                                   "visible #Pista2\nvisible #PistaSolucion\ntap #PistaSolucion\n"
                                   "wait 0.5\ntext Movil/Alertas/AlertView/Titulo\ntext " +
                                   kMensaje + "\nquit\n");
    // Three visible answers and two text answers; the size is asserted first because the lines
    // below are read by index.
    ASSERT_EQ(pista.lines.size(), 5u) << pista.transcript();
    EXPECT_EQ(pista.lines[0], "true");
    EXPECT_EQ(pista.lines[1], "false");
    EXPECT_EQ(pista.lines[2], "true");
    EXPECT_EQ(pista.lines[3], "SOLUTION");
    // The whole message is the answer, typed as it stands in the next run.
    const std::string respuesta = pista.lines[4];

    // This run's answers are not looked at: its effect is the saved key, which the next launch
    // must find.
    JugarSinFallos(Abrir() + "tap " + kApp + "/Bloqueo/Campo\ntype " + respuesta + "\ntap " + kApp +
                   "/Bloqueo/Verificar\nwait 0.5\nquit\n");
    // After a relaunch: no lock, and the panel offers the equalizer's two clues, no solution.
    GameRun despues = JugarSinFallos(Abrir() + "visible " + kApp + "/Bloqueo\ntap " + kApp +
                                     "/Bar/Pista\nwait 0.5\nvisible #Pista1\nvisible #Pista2\n"
                                     "visible #PistaSolucion\ntap #Pista2\nwait 0.5\ntext " +
                                     kMensaje + "\nprefs\nquit\n");
    // At least five, not exactly, because prefs adds a line for the saved keys after the answers.
    ASSERT_GE(despues.lines.size(), 5u) << despues.transcript();
    EXPECT_EQ(despues.lines[0], "false");
    EXPECT_EQ(despues.lines[1], "true");
    EXPECT_EQ(despues.lines[2], "true");
    EXPECT_EQ(despues.lines[3], "false");
    EXPECT_NE(despues.lines[4].find("Witzapp"), std::string::npos) << despues.lines[4];
    // No Guardar in this test, so the key can come only from the lock opened in the run before.
    EXPECT_NE(despues.transcript().find("ZV2_MUSICA=1"), std::string::npos);
}

TEST_F(MusicGameTest, HiddenNamesSayNameNotFoundInTheListAndUnknownOnTheSongScreen) {
    // Spanish uses the same words in the list and on the song screen while English has two texts,
    // hence the separate fields.
    struct Caso {
        int lang;
        const char* lista;
        const char* cancion;
        const char* sinUso;
    };
    for (const Caso& c : {Caso{0, "Nombre no encontrado", "Nombre no encontrado", "Cancion 1"},
                          Caso{1, "Name not found", "Unknown", "Song 1"}}) {
        SCOPED_TRACE(c.lang);
        YaPresentado(c.lang);
        Guardar({{"ZV2_MUSICA", 1}});
        GameRun run = JugarSinFallos(Abrir() +
                                     "text Movil/Apps/AppMusica/Principal/Cancion1/Titulo\ntext "
                                     "Movil/Apps/AppMusica/Principal/Cancion6/Titulo\n" +
                                     "text Movil/Apps/AppMusica/Principal/NoUsa1/Titulo\ntap "
                                     "Movil/Apps/AppMusica/Principal/Cancion3\nwait 0.3\n"
                                     "text Movil/Apps/AppMusica/Detalle/CancionTitulo\ntext "
                                     "Movil/Apps/AppMusica/Detalle/CancionAlbum\n"
                                     "dump Movil/Apps/AppMusica/Detalle/Estrellas\nvisible "
                                     "Movil/Apps/AppMusica/Detalle/Verificar\nquit\n");
        // The dump of the stars may print several lines, so the answers before it are read from
        // the front and the one after it from the back.
        ASSERT_GE(run.lines.size(), 6u) << run.transcript();
        EXPECT_EQ(run.lines[0], c.lista);
        EXPECT_EQ(run.lines[1], c.lista);
        EXPECT_EQ(run.lines[2], c.sinUso);
        EXPECT_EQ(run.lines[3], c.cancion);
        EXPECT_FALSE(run.lines[4].empty()) << "the album is shown";
        // Searches the whole transcript, so a full star in any line of the dump would fail it.
        EXPECT_EQ(run.transcript().find("star_full"), std::string::npos) << "no star before";
        EXPECT_EQ(run.lines.back(), "true");
    }
}

TEST_F(MusicGameTest, AColumnRunsOneToSixThenEmptiesThenStartsAgain) {
    YaPresentado();
    Guardar({{"ZV2_MUSICA", 1}});
    // After each tap, how many segments of the column are shown.
    std::string script = Abrir() + "tap Movil/Apps/AppMusica/Principal/Cancion1\nwait 0.3\n";
    auto contar = [] {
        std::string s;
        for (int k = 0; k < 6; ++k)
            s += "visible " + Segmento(2, k) + "\n";
        return s;
    };
    // The title is asked just before the first count so that its answer can serve as the mark for
    // Desde.
    script += "text Movil/Apps/AppMusica/Detalle/CancionTitulo\n" + contar();
    for (int tap = 0; tap < 7; ++tap)
        script += Toques(2, 1) + contar();
    GameRun run = JugarSinFallos(script + "quit\n");
    std::vector<std::string> lineas = Desde(run, "Nombre no encontrado");
    // One reading before the taps and one after each of seven taps: 8 readings of 6 segments.
    ASSERT_EQ(lineas.size(), 48u) << run.transcript();
    std::vector<int> alturas;
    for (size_t i = 0; i < lineas.size(); i += 6) {
        int shown = 0;
        // Adds the visible segments, then the loop below requires them to be the first ones: with
        // 3 shown, segments 0 to 2 are true and 3 to 5 false. A gap would fail even with the right
        // total.
        for (size_t k = 0; k < 6; ++k)
            shown += lineas[i + k] == "true";
        // Shown segments are always the lowest ones.
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(lineas[i + static_cast<size_t>(k)], k < shown ? "true" : "false");
        alturas.push_back(shown);
    }
    // The first number is the height before any tap; the 0 shows that an empty column comes
    // between 6 and 1.
    EXPECT_EQ(alturas, (std::vector<int>{1, 2, 3, 4, 5, 6, 0, 1}));
}

TEST_F(MusicGameTest, AWrongPatternFlashesRedWithTheErrorSound) {
    YaPresentado();
    Guardar({{"ZV2_MUSICA", 1}});
    // Every column at 1 is 111111; an emptied column adds a 0: both wrong.
    GameRun run = JugarSinFallos(Abrir() +
                                 "tap Movil/Apps/AppMusica/Principal/Cancion1\nwait 0.3\nsounds "
                                 "clear\ntap Movil/Apps/AppMusica/Detalle/Verificar\n" +
                                 "dump " + Segmento(0, 0) + "\nsounds\nwait 0.6\ndump " +
                                 Segmento(0, 0) + "\n" + Toques(1, 6) +
                                 "tap Movil/Apps/AppMusica/Detalle/Verificar\nwait 0.6\n" +
                                 "visible Movil/Apps/AppMusica/Detalle/Verificar\ntext "
                                 "Movil/Apps/AppMusica/Principal/Cancion1/Titulo\nprefs\nquit\n");
    const std::string t = run.transcript();
    ASSERT_GE(run.lines.size(), 4u) << t;
    EXPECT_NE(run.lines[0].find("#E8505BFF"), std::string::npos) << run.lines[0];
    EXPECT_EQ(run.lines[1], "oneshot sounds/musicfail.ogg");
    EXPECT_NE(run.lines[3].find("#FFB703FF"), std::string::npos) << run.lines[3];
    EXPECT_EQ(t.find("MOSTABLE_ZB2"), std::string::npos);
    // The two answers must be adjacent: the check button is still visible and the first song still
    // has no name.
    EXPECT_NE(t.find("true\nNombre no encontrado"), std::string::npos) << t;
}

TEST_F(MusicGameTest, TheCityPatternRevealsTheSongsForGoodAndIsSavedBeforeTheFlashEnds) {
    const std::vector<int> alturas = VentanasEncendidas();
    // Also catches a picture that did not load, before the heights are used as a pattern.
    ASSERT_EQ(alturas.size(), 6u) << "six towers in the chat's city picture";
    YaPresentado();
    Guardar({{"ZV2_MUSICA", 1}});
    // The player leaves in the middle of the blue flash.
    GameRun run = JugarSinFallos(
        Abrir() + "tap Movil/Apps/AppMusica/Principal/Cancion5\nwait 0.3\n" + Patron(alturas) +
        "tap Movil/Apps/AppMusica/Detalle/Verificar\nframes 3\ndump " + Segmento(0, 0) +
        "\nkey back\nkey back\nprefs\n"
        // Back in the same run: the flash cut short left no colour.
        "tap #IconoMusica\nwait 0.5\ntap Movil/Apps/AppMusica/Principal/Cancion1\nwait 0.3\ndump " +
        Segmento(0, 0) + "\nquit\n");
    ASSERT_FALSE(run.lines.empty()) << run.transcript();
    EXPECT_NE(run.lines[0].find("#2E86DEFF"), std::string::npos) << run.lines[0];
    // The dump after coming back is the last thing printed, so it is the last line whatever prefs
    // lists before it.
    EXPECT_NE(run.lines.back().find("#FFB703FF"), std::string::npos) << run.lines.back();
    EXPECT_NE(run.transcript().find("MOSTABLE_ZB2=1"), std::string::npos) << run.transcript();

    // A new launch reads the reveal from the saved data alone; the check button must be hidden, as
    // there is nothing left to solve.
    GameRun despues = JugarSinFallos(Abrir() +
                                     "text Movil/Apps/AppMusica/Principal/Cancion1/Titulo\ntext "
                                     "Movil/Apps/AppMusica/Principal/Cancion5/Titulo\n" +
                                     "tap Movil/Apps/AppMusica/Principal/Cancion5\nwait 0.3\ntext "
                                     "Movil/Apps/AppMusica/Detalle/CancionTitulo\n"
                                     "visible Movil/Apps/AppMusica/Detalle/Verificar\nquit\n");
    EXPECT_EQ(despues.lines,
              (std::vector<std::string>{"Neon Lights", "Revenge", "Revenge", "false"}))
        << despues.transcript();
}

TEST_F(MusicGameTest, RatingsAreThoseOfTheLanguage) {
    // The third song has three stars in Spanish and two in English.
    for (int lang : {0, 1}) {
        SCOPED_TRACE(lang);
        YaPresentado(lang);
        // Both keys are needed: without the second the names are hidden and the song shows no full
        // star.
        Guardar({{"ZV2_MUSICA", 1}, {"MOSTABLE_ZB2", 1}});
        GameRun run = JugarSinFallos(Abrir() +
                                     "tap Movil/Apps/AppMusica/Principal/Cancion3\nwait 0.3\ndump "
                                     "Movil/Apps/AppMusica/Detalle/Estrellas\nquit\n");
        const std::string t = run.transcript();
        size_t llenas = 0;
        // Counts occurrences by searching again from one character past the last match; npos ends
        // the loop.
        for (size_t p = t.find("star_full"); p != std::string::npos; p = t.find("star_full", p + 1))
            ++llenas;
        EXPECT_EQ(llenas, lang == 0 ? 3u : 2u) << t;
        // A screen reader hears the same: each star's alt text says whether it is lit.
        const std::string llena = lang == 0 ? "estrella llena" : "full star";
        size_t estrellas = 0, oidas = 0;
        for (const std::string& linea : run.lines) {
            const std::vector<std::string> alt = LineasAlt(linea);
            // The name prefix would also match a container called Estrellas, so lines with no alt
            // text are left out of the count.
            if (linea.find("name=\"Estrella") == std::string::npos || alt.empty()) continue;
            ++estrellas;
            if (std::find(alt.begin(), alt.end(), llena) != alt.end()) ++oidas;
        }
        EXPECT_EQ(estrellas, 5u) << t;
        // Ties the spoken stars to the drawn ones, so changing a picture without its alt text
        // fails.
        EXPECT_EQ(oidas, llenas) << t;
    }
}

TEST_F(MusicGameTest, PlayPauseTheUnplayableSongsAndMusicThatGoesOnAfterLeaving) {
    YaPresentado(1);
    Guardar({{"ZV2_MUSICA", 1}});
    // Each "sounds clear" drops the earlier sounds, so the first list begins at Play and the
    // second holds just what Pause caused. The song is opened again before the second clear for
    // that reason.
    GameRun run = JugarSinFallos(
        Abrir() +
        "tap Movil/Apps/AppMusica/Principal/NoUsa2\nwait 0.3\ntext "
        "Movil/Alertas/AlertView/Titulo\ntext " +
        kMensaje +
        "\ntap =ACCEPT\nwait 0.3\ntap Movil/Apps/AppMusica/Principal/Cancion6\nwait 0.3\nsounds "
        "clear\ntap Movil/Apps/AppMusica/Detalle/Play\n"
        "visible Movil/Apps/AppMusica/Detalle/Pause\nvisible "
        "Movil/Apps/AppMusica/Detalle/Play\nkey back\nkey back\nwait 0.5\nsounds\n"
        "tap #IconoMusica\nwait 0.3\ntap Movil/Apps/AppMusica/Principal/Cancion6\nwait 0.3\nsounds "
        "clear\ntap "
        "Movil/Apps/AppMusica/Detalle/Pause\nvisible Movil/Apps/AppMusica/Detalle/Play\nsounds\n"
        "quit\n");
    const std::vector<std::string> esperado = {
        "ERROR", "Cannot play song", "true", "false", "stop ", "play sounds/songs/dust.ogg",
        // Leaving shows the banner, with its sound; the song goes on.
        "oneshot sounds/notificacion.ogg", "end"};
    // Must stop the test here: begin() + 8 below is valid only with at least eight lines.
    ASSERT_GE(run.lines.size(), esperado.size()) << run.transcript();
    EXPECT_EQ(std::vector<std::string>(run.lines.begin(), run.lines.begin() + 8), esperado)
        << run.transcript();
    // Pausing after reopening brings Play back and acts on the same song, dust.ogg, with no other
    // sound in between.
    EXPECT_NE(run.transcript().find("true\npause sounds/songs/dust.ogg\nend"), std::string::npos)
        << run.transcript();
}

TEST_F(MusicGameTest, LeavingShowsTheKeepListeningBannerOnlyOnceUnlocked) {
    struct Caso {
        bool desbloqueada;
        const char* esperado;
    };
    // The locked case goes first, before Guardar writes the key in this test.
    for (const Caso& c : {Caso{false, "false"}, Caso{true, "true"}}) {
        SCOPED_TRACE(c.desbloqueada);
        YaPresentado(1);
        if (c.desbloqueada) Guardar({{"ZV2_MUSICA", 1}});
        std::string script = Abrir() + "key back\nwait 0.5\nvisible #Notificacion\n";
        // Leaves the app a second time after a pause of six seconds, to show that the banner is
        // not limited to the first time.
        if (c.desbloqueada)
            script +=
                "text #TextoNotificacion\nwait 6\ntap #IconoMusica\nwait 0.5\nkey back\n"
                "wait 0.5\nvisible #Notificacion\n";
        GameRun run = JugarSinFallos(script + "quit\n");
        ASSERT_FALSE(run.lines.empty()) << run.transcript();
        EXPECT_EQ(run.lines[0], c.esperado);
        if (c.desbloqueada) {
            EXPECT_NE(
                run.transcript().find("Keep listening to the songs while browsing the mobile"),
                std::string::npos)
                << run.transcript();
            EXPECT_EQ(run.lines.back(), "true") << "every time";
        }
    }
}

}  // namespace
}  // namespace zvtest

// The app locks, played on the built game: every lock takes its answer in other capitals and
// refuses a wrong one or the right one with a space; the unlock survives a relaunch.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "Respuestas.h"
#include "apps/docs/email/EmailTextos.h"
#include "apps/media/maps/MapasTextos.h"
#include "shell/KeyTextos.h"
#include "shell/Language.h"
#include "shell/MensajesError.h"
#include "tests/framework/PartidaFramework.h"

namespace zvtest {
namespace {

// A stored key that the maps and phone rows need before their locks take an answer; the other rows
// do not seed it.
constexpr const char* kCajaPrivada = "DROPBOX_BLOQUEADO2";
constexpr const char* kTitulo = "Movil/Alertas/AlertView/Titulo";
constexpr const char* kMensaje = "Movil/Alertas/AlertView/Mensaje";
constexpr const char* kAlerta = "Movil/Alertas/AlertView";

// The rows at the end of the file fill this by position, so a new or moved field has to be matched
// in each row. `clase` does more than name the case: the helpers compare it with `BloqueoGaleria`
// and `BloqueoRecetas` to pick their special handling, so renaming one of those rows changes what
// is typed or expected.
struct Caso {
    const char* clase;
    const char* icono;
    const char* app;  // path of the app's screen
    const char* boton;
    zv::Respuestas::Respuesta respuesta;
    const char* clave;
    // The success hides the app's clue button (the lock's own rule or its bloquearPistas, or
    // the app itself once its lock is gone: the notes, whose puzzles have clues of their own).
    bool ocultaPista;
    std::vector<const char*> antes;  // keys the app or the lock waits for
};

// GoogleTest needs a unique name for each row, made of letters, digits or underscores, which the
// class names satisfy.
std::string Nombre(const testing::TestParamInfo<Caso>& i) {
    return i.param.clase;
}

// The answer as the player might type it: every other letter's case turned round; the gallery
// gets it in lower case, which its lock turns into capitals.
std::string OtrasMayusculas(const Caso& c) {
    // Starts from the Spanish answer, as the runs in these tests use the default language.
    std::string s = c.respuesta.es;
    if (std::string(c.clase) == "BloqueoGaleria") {
        for (char& ch : s)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return s;
    }
    // Even positions become capitals and odd ones small letters, so "abcd" is typed as "AbCd".
    // Positions count digits and spaces too, though those come out unchanged. The cast to unsigned
    // char is needed because the C case functions are undefined for negative values.
    for (size_t i = 0; i < s.size(); ++i) {
        const auto ch = static_cast<unsigned char>(s[i]);
        s[i] = static_cast<char>(i % 2 ? std::tolower(ch) : std::toupper(ch));
    }
    // An answer that already alternates would come out identical and prove nothing about capitals,
    // so it is typed all in capitals instead: "AbCd" becomes "ABCD". An answer made only of digits
    // stays the same either way.
    if (s == c.respuesta.es)
        for (char& ch : s)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

// Both tests below run once for each row of the table. The helpers only put together script text
// or expected text, except `Preparar`, which writes to the stored game and so has to come before
// `Jugar`.
class Bloqueos : public testing::TestWithParam<Caso> {
  protected:
    std::string Campo() const { return std::string(GetParam().app) + "/Bloqueo/Campo"; }
    // The check button sits beside the field under `Bloqueo`, but its name comes from the row:
    // `Entrar` for the login-like locks, `Verificar` for the rest.
    std::string Boton() const {
        return std::string(GetParam().app) + "/Bloqueo/" + GetParam().boton;
    }
    // Opens the app and types `_texto` into the password field (and the user number for the
    // recipes login), then presses the check button.
    std::string Intentar(const std::string& _texto) const {
        // A refused attempt stays in the field, so it is cleared first; otherwise the second
        // attempt would be joined to the first. The 20 has to cover the longest attempt, including
        // its added space.
        std::string s =
            "tap " + Campo() + "\n" + PartidaFramework::Borrar(20) + "type " + _texto + "\n";
        // The user number is typed correctly on each attempt, so only the password decides whether
        // the recipes open. It is cleared first as well, since it would otherwise pile up over
        // repeated attempts.
        if (std::string(GetParam().clase) == "BloqueoRecetas")
            s += "tap " + std::string(GetParam().app) + "/Bloqueo/Usuario\n" +
                 PartidaFramework::Borrar(20) + "type " + zv::Respuestas::RECETAS_USUARIO.es + "\n";
        return s + "tap " + Boton() + "\n";
    }
    // What the app or the lock waits for is already solved.
    void Preparar(const PartidaFramework& _partida) const {
        // Rows with an empty list seed nothing and start from a fresh game.
        for (const char* k : GetParam().antes)
            _partida.Sembrar({{k, 1}});
    }
    std::string Error() const {
        // The recipes check two fields and have their own message for a failed login; the other
        // locks share the common one. Index 0 picks the Spanish text.
        const bool recetas = std::string(GetParam().clase) == "BloqueoRecetas";
        return (recetas ? zv::MensajesError::AVISO_USUS_PASS_FAIL
                        : zv::MensajesError::PASS_INCOR_TRY_AGAAIN)[0];
    }
};

TEST_P(Bloqueos, TheRightAnswerInOtherCapitalsUnlocksForGood) {
    const Caso& c = GetParam();
    PartidaFramework partida;
    Preparar(partida);
    const std::string app = c.app;
    // The lock is asked for before the attempt, so that the later false means it went away and not
    // that it never showed. Leaving with the back arrow and opening the app again checks that the
    // unlock holds within the same run. For the maps, the alert has to be asked about soon after
    // the check, before their low-battery notice arrives.
    GameRun run = partida.Jugar(PartidaFramework::Desbloquear() + "tap " + c.icono + "\n" +
                                "visible " + app + "/Bloqueo\n" + Intentar(OtrasMayusculas(c)) +
                                "visible " + app + "/Bloqueo\n" + "visible " + kAlerta + "\n" +
                                "visible " + app + "/Bar/Pista\n" + "tap " + app + "/Bar/Atras\n" +
                                "tap " + c.icono + "\n" + "visible " + app + "/Bloqueo\n");
    ASSERT_TRUE(run.errors().empty()) << run.transcript();
    const std::string pista = c.ocultaPista ? "false" : "true";
    // The five answers are the lock before the attempt, the lock after it, the error alert, the
    // clue button, and the lock on reopening. Only the fourth depends on the row.
    EXPECT_EQ(Lineas(run), "true\nfalse\nfalse\n" + pista + "\nfalse\n") << run.transcript();
    // The screen alone would not show that the unlock was stored, which a relaunch depends on.
    EXPECT_TRUE(partida.Tiene(c.clave));
}

TEST_P(Bloqueos, AWrongAnswerOrASpaceAroundTheRightOneIsRefused) {
    const Caso& c = GetParam();
    PartidaFramework partida;
    Preparar(partida);
    const std::string app = c.app;
    const std::string correcta = c.respuesta.es;
    std::string script = PartidaFramework::Desbloquear() + "tap " + c.icono + "\n";
    // The three attempts go into one run, so each also starts from the state a refusal leaves
    // behind. The spaces would pass unnoticed if a lock trimmed its input.
    for (const std::string& intento : {std::string("000"), " " + correcta, correcta + " "}) {
        // Title, message and field are read while the alert is still up. It is then accepted,
        // which also clears the way for the next attempt.
        script += Intentar(intento) + "text " + kTitulo + "\n" + "text " + kMensaje + "\n" +
                  "text " + Campo() + "/Escrito\n" + "tap =ACEPTAR\n" + "visible " + kAlerta +
                  "\n" + "visible " + app + "/Bloqueo\n";
    }
    GameRun run = partida.Jugar(script);
    ASSERT_TRUE(run.errors().empty()) << run.transcript();
    std::string esperado;
    // This list has to keep the same attempts in the same order as the one that built the script.
    // Each attempt gives five lines, fifteen in all: title, message, the typed text with its space
    // intact, false for the closed alert and true for the lock.
    for (const std::string& intento : {std::string("000"), " " + correcta, correcta + " "})
        // The field keeps what was typed; the alert only closes.
        esperado += "ERROR\n" + Error() + "\n" + intento + "\nfalse\ntrue\n";
    EXPECT_EQ(Lineas(run), esperado) << run.transcript();
    // Checked after the last refusal, so none of the three attempts may have stored the unlock.
    EXPECT_FALSE(partida.Tiene(c.clave));
}

// Nine rows and two tests give eighteen cases. The mail row seeds the browser's unlock key, the
// maps and phone rows the private box key. Music is the one row whose clue button stays after the
// unlock. A new lock with the same field and alert needs only a row here, unless it takes a second
// field or has its own error text; then `Intentar` or `Error` must learn its name too.
INSTANTIATE_TEST_SUITE_P(Todos, Bloqueos,
                         testing::Values(Caso{"BloqueoNotas",
                                              "#IconoNotas",
                                              "Movil/Apps/AppNotas",
                                              "Verificar",
                                              zv::Respuestas::NOTAS,
                                              zv::KeyTextos::NOTAS_DESBLOQUEO,
                                              true,
                                              {}},
                                         Caso{"BloqueoGaleria",
                                              "#IconoGaleria",
                                              "Movil/Apps/AppGaleria",
                                              "Verificar",
                                              zv::Respuestas::GALERIA,
                                              zv::KeyTextos::GALERIA_DESBLOQUEO,
                                              true,
                                              {}},
                                         Caso{"BloqueoDocumentos",
                                              "#IconoDocumentos",
                                              "Movil/Apps/AppDocumentos",
                                              "Verificar",
                                              zv::Respuestas::DOCUMENTOS,
                                              zv::KeyTextos::DOCUMENTOS_DESBLOQUEO,
                                              true,
                                              {}},
                                         Caso{"BloqueoCorreo",
                                              "#IconoEmail",
                                              "Movil/Apps/AppEmail",
                                              "Entrar",
                                              zv::Respuestas::CORREO,
                                              zv::KeyTextos::CORREO_DESBLOQUEO,
                                              true,
                                              {zv::KeyTextos::INTERNET_DESBLOQUEO}},
                                         Caso{"BloqueoInternet",
                                              "#IconoInternet",
                                              "Movil/Apps/AppInternet",
                                              "Entrar",
                                              zv::Respuestas::INTERNET,
                                              zv::KeyTextos::INTERNET_DESBLOQUEO,
                                              true,
                                              {}},
                                         Caso{"BloqueoMaps",
                                              "#IconoMapas",
                                              "Movil/Apps/AppMapas",
                                              "Verificar",
                                              zv::Respuestas::MAPAS,
                                              zv::KeyTextos::MAPS_DESBLOQUEO,
                                              true,
                                              {kCajaPrivada}},
                                         Caso{"BloqueoMusica",
                                              "#IconoMusica",
                                              "Movil/Apps/AppMusica",
                                              "Verificar",
                                              zv::Respuestas::MUSICA,
                                              zv::KeyTextos::MUSICA_DESBLOQUEO,
                                              false,
                                              {}},
                                         Caso{"BloqueoRecetas",
                                              "#IconoRecetas",
                                              "Movil/Apps/AppRecetas",
                                              "Entrar",
                                              zv::Respuestas::RECETAS,
                                              zv::KeyTextos::RECETAS_DESBLOQUEO,
                                              true,
                                              {}},
                                         Caso{"BloqueoTelefono",
                                              "#IconoTelefono",
                                              "Movil/Apps/AppTelefono",
                                              "Verificar",
                                              zv::Respuestas::TELEFONO,
                                              zv::KeyTextos::TELEFONO_DESBLOQUEO,
                                              true,
                                              {kCajaPrivada}}),
                         Nombre);

}  // namespace
}  // namespace zvtest

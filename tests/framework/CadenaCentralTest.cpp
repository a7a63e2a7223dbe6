// The middle of the chain played through, in each language, from the browser's lock to the music
// lock: every answer is read from the screen as a player reads it (a clip's and a picture's alt
// text, a reveal, a message, a recipe).
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "shell/KeyTextos.h"
#include "tests/framework/TelefonoEnProceso.h"
#include "tests/game/Patron.h"

namespace zvtest {
namespace {

std::vector<std::string> Lineas(const std::string& _texto) {
    std::vector<std::string> out;
    std::istringstream in(_texto);
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

// The driver writes line breaks inside a text as the two characters \n.
std::vector<std::string> Partes(const std::string& _texto) {
    std::vector<std::string> out;
    std::size_t desde = 0;
    for (std::size_t at; (at = _texto.find("\\n", desde)) != std::string::npos; desde = at + 2)
        out.push_back(_texto.substr(desde, at - desde));
    out.push_back(_texto.substr(desde));
    return out;
}

class CadenaCentral : public testing::TestWithParam<int> {
  protected:
    // Types into a field of the app open now.
    static std::string Escribir(const std::string& _campo, const std::string& _texto) {
        return "tap " + _campo + "\ntype " + _texto + "\n";
    }
};

TEST_P(CadenaCentral, FromTheBrowsersLockToTheMusicLock) {
    const int idioma = GetParam();
    TelefonoEnProceso t([idioma](eng::Preferences& p) {
        p.setInt(zv::KeyTextos::IDIOMA_KEY, idioma);
        p.setInt(zv::KeyTextos::ENTRADILLA_KEY, 1);
        // The chain up to here: the notes and the documents are open and the notes' tasks have
        // their colours (played from the start in the notes' own chain test).
        p.setInt(zv::KeyTextos::NOTAS_DESBLOQUEO, 1);
        p.setInt(zv::KeyTextos::DOCUMENTOS_DESBLOQUEO, 1);
        p.setInt(zv::KeyTextos::NOTAS_TAREAS_KEY, 1);
    });
    ASSERT_EQ(t.Errores(), "");
    t.Jugar("down 0 #HuellaIzquierda\ndown 1 #HuellaDerecha\nup 0\nup 1\n");

    // The weather clip shows the browser's code: its symbols with their digits, in order. The
    // clip's end brings its notice, whose accept leaves the app.
    const std::string clip = t.Jugar(
        "tap #IconoTiempo\nwait 4\ndump #TiempoRaw\nwait 6\n"
        "tap Movil/Alertas/AlertView/Aceptar\n");
    const auto alt = Patron("alt=\"([^\"]*)\"").Buscar(clip);
    ASSERT_TRUE(alt.has_value()) << clip;
    // The clip speaks both languages, one line each; their digits are the same.
    const std::string linea = (*alt)[1].substr(0, (*alt)[1].find("&#10;"));
    std::string codigo;
    for (char c : linea)
        if (std::isdigit(static_cast<unsigned char>(c))) codigo += c;
    ASSERT_EQ(codigo.size(), 6u) << linea;
    const std::string internet = "Movil/Apps/AppInternet";
    t.Jugar("tap #IconoInternet\n");
    t.Jugar(Escribir(internet + "/Bloqueo/Campo", codigo) + "tap " + internet +
            "/Bloqueo/Entrar\n");
    ASSERT_TRUE(t.Prefs().hasKey(zv::KeyTextos::INTERNET_DESBLOQUEO));

    // The airport page: the tickets code is departures row 4's minutes and city, then arrivals
    // row 4's gate, as the tables' pictures read.
    const std::vector<std::string> tablas =
        Lineas(t.Jugar("tap #SitioAeropuerto\ntap Movil/Alertas/AlertView/Aceptar\n"
                       "dump #TablaSalidas\ndump #TablaLlegadas\n"));
    ASSERT_EQ(tablas.size(), 2u);
    const auto salida =
        Patron("&#10;4: \\d\\d:(\\d\\d), ([^,&]+), [^,&]+, (\\d)").Buscar(tablas[0]);
    ASSERT_TRUE(salida.has_value()) << tablas[0];
    const auto llegada = Patron("&#10;4: [^,&]+, [^,&]+, [^,&]+, (\\d)").Buscar(tablas[1]);
    ASSERT_TRUE(llegada.has_value()) << tablas[1];
    const std::string billetes = (*salida)[1] + (*salida)[2] + (*llegada)[1];
    t.Jugar("key back\nkey back\n");

    // The tickets document opens with it and names the passenger.
    const std::string docs = "Movil/Apps/AppDocumentos";
    const std::string dialogo = docs + "/AlertInputDocumentos/Tarjeta/";
    const std::string hoja =
        t.Jugar("tap #IconoDocumentos\ntap #DocBilletes\n" + Escribir(dialogo + "Campo", billetes) +
                "tap " + dialogo + "Verificar\ntap #DocBilletes\ndump " + docs +
                "/Detalle/VistaBilletes/Hoja\nkey back\nkey back\n");
    const auto pasajero = Patron(": ([A-Z]+) ([A-Z]+)&#10;").Buscar(hoja);
    ASSERT_TRUE(pasajero.has_value()) << hoja;

    // The notes' task list, coloured, shows the mail's password.
    const std::string clave =
        Lineas(t.Jugar("tap #IconoNotas\ntap #NotaTareas\ntext Movil/Apps/AppNotas/Detalle/Tareas/"
                       "ClaveTareas/Clave\nkey back\nkey back\n"))[0];
    const std::string correo = "Movil/Apps/AppEmail";
    t.Jugar("tap #IconoEmail\n" + Escribir(correo + "/Bloqueo/Campo", clave) + "tap " + correo +
            "/Bloqueo/Entrar\n");
    ASSERT_TRUE(t.Prefs().hasKey(zv::KeyTextos::CORREO_DESBLOQUEO)) << clave;

    // The recipe site's reminder gives the user number, and the hint for the password: the first
    // name and first surname, all together, as on the tickets.
    const std::string cuerpo =
        t.Jugar("tap " + correo + "/Principal/Scroll/Filas/FilaCorreo1\ntext " + correo +
                "/Detalle/Scroll/Mensaje/Cuerpo\nkey back\nkey back\n");
    const auto numero = Patron("\\b(\\d{7})\\b").Buscar(cuerpo);
    ASSERT_TRUE(numero.has_value()) << cuerpo;
    const std::string recetas = "Movil/Apps/AppRecetas";
    t.Jugar("tap #IconoRecetas\n" + Escribir(recetas + "/Bloqueo/Usuario", (*numero)[1]) +
            Escribir(recetas + "/Bloqueo/Campo", (*pasajero)[1] + (*pasajero)[2]) + "tap " +
            recetas + "/Bloqueo/Entrar\n");
    ASSERT_TRUE(t.Prefs().hasKey(zv::KeyTextos::RECETAS_DESBLOQUEO)) << (*pasajero)[0];

    // The recipe's dough: the grams of its first group, halved, open the music lock.
    const std::string pagina = recetas + "/Detalle/Scroll/Contenido/" +
                               (idioma ? "RecetaEn" : "RecetaEs") + "/Pagina/Ingredientes/Nombres";
    const std::vector<std::string> cantidades =
        Partes(Lineas(t.Jugar("tap #EntradaReceta\ntext " + pagina + "/Cantidades\n"))[0]);
    int masa = 0;
    for (std::size_t i = 1; i < cantidades.size() && !cantidades[i].empty(); ++i)
        masa += std::stoi(cantidades[i]);
    const std::string musica = "Movil/Apps/AppMusica";
    t.Jugar("key back\nkey back\ntap #IconoMusica\n" +
            Escribir(musica + "/Bloqueo/Campo", std::to_string(masa / 2)) + "tap " + musica +
            "/Bloqueo/Verificar\n");
    EXPECT_TRUE(t.Prefs().hasKey(zv::KeyTextos::MUSICA_DESBLOQUEO)) << masa;
    EXPECT_FALSE(t.Buscar(musica + "/Bloqueo")->activeSelf());
    EXPECT_EQ(t.Fallos(), 0);
}

INSTANTIATE_TEST_SUITE_P(Idiomas, CadenaCentral, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& i) {
                             return std::string(i.param ? "English" : "Spanish");
                         });

}  // namespace
}  // namespace zvtest

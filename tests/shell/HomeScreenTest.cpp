#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "engine/render/PngDecoder.h"
#include "tests/shell/PhoneSession.h"

namespace {

using zvtest::GameRun;
using zvtest::kAbrirTelefono;
using zvtest::PhoneSession;

// The home icons by label position, with the screen each one opens.
struct Icono {
    const char* nombre;  // object names: Icono<nombre>, Etiqueta<nombre>, Sombra<nombre>
    const char* ingles;
    const char* espanol;
};

const Icono kIconos[] = {
    {"Witzapp", "Witzapp", "Witzapp"},
    {"Runner", "Tap Tap Run", "Tap Tap Run"},
    {"Notas", "Notes", "Notas"},
    {"Tiempo", "Weather", "Tiempo"},
    {"Documentos", "Documents", "Documentos"},
    {"Recetas", "Pumu Recipes", "Pumu Recetas"},
    {"Musica", "Music", "Música"},
    {"BoxToBox", "BoxToBox", "BoxToBox"},
    {"Calculadora", "Calc", "Calc"},
    {"Telefono", "Phone", "Teléfono"},
    {"Mapas", "Maps", "Mapas"},
    {"Ajustes", "Settings", "Ajustes"},
    {"Info", "Info", "Info"},
    {"Salir", "Exit", "Salir"},
    {"Zorvik3", "Zorvik 3", "Zorvika 3"},
};

std::string Lineas(const std::vector<std::string>& lines, size_t from, size_t count) {
    std::string out;
    for (size_t i = from; i < from + count && i < lines.size(); ++i)
        out += lines[i] + "\n";
    return out;
}

// Every label reads as the language chosen at the first start, and its shadow with it.
TEST(HomeScreen, LabelsInTheChosenLanguage) {
    for (int idioma : {0, 1}) {
        PhoneSession phone;
        phone.Veterano(idioma);
        std::string script = kAbrirTelefono;
        for (const Icono& i : kIconos)
            script += std::string("text #Etiqueta") + i.nombre + "\ntext #Sombra" + i.nombre + "\n";
        const GameRun run = phone.Jugar(script);
        ASSERT_EQ(run.exitCode, 0) << run.transcript();
        std::vector<std::string> expected;
        for (const Icono& i : kIconos) {
            expected.push_back(idioma == 1 ? i.ingles : i.espanol);
            expected.push_back(idioma == 1 ? i.ingles : i.espanol);
        }
        EXPECT_EQ(run.lines, expected) << "language " << idioma;
    }
}

// How far a white label's letters stand out from what lies right round them on the screen, as
// the contrast ratio of white to the mean of the pixels 2 to 3 pixels from a letter's white core
// (between 1, nothing, and 21, white on black). Text reads well from 4.5 on.
double ContrasteEtiqueta(SDL_Surface* _pantalla, int _x, int _y, int _w, int _h) {
    const auto pixel = [&](int x, int y) {
        const auto* fila = static_cast<const Uint8*>(_pantalla->pixels) + y * _pantalla->pitch;
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(reinterpret_cast<const Uint32*>(fila)[x], _pantalla->format, &r, &g, &b);
        return std::array<Uint8, 3>{r, g, b};
    };
    const auto letra = [&](int x, int y) {
        const auto p = pixel(x, y);
        return std::min({p[0], p[1], p[2]}) >= 235;
    };
    const auto lineal = [](Uint8 c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    double suma = 0;
    int cuantos = 0;
    const int x0 = std::max(3, _x), y0 = std::max(3, _y);
    const int x1 = std::min(_pantalla->w - 3, _x + _w), y1 = std::min(_pantalla->h - 3, _y + _h);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            if (letra(x, y)) continue;
            // Two or three pixels from the nearest white core: past the letters' soft edge.
            bool cerca = false, pegado = false;
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx)
                    if (letra(x + dx, y + dy)) {
                        cerca = true;
                        if (std::abs(dx) <= 1 && std::abs(dy) <= 1) pegado = true;
                    }
            if (!cerca || pegado) continue;
            const auto p = pixel(x, y);
            suma += 0.2126 * lineal(p[0]) + 0.7152 * lineal(p[1]) + 0.0722 * lineal(p[2]);
            ++cuantos;
        }
    if (cuantos == 0) return 0;
    return 1.05 / (suma / cuantos + 0.05);
}

// Every label reads over every part of the wallpaper, the sunset's light sky and sun too, in
// both languages.
TEST(HomeScreen, EveryLabelStandsOutFromTheWallpaper) {
    for (int idioma : {0, 1}) {
        PhoneSession phone;
        phone.Veterano(idioma);
        const std::string foto = phone.Carpeta() + "/home.png";
        std::string script = std::string(kAbrirTelefono) + "shot " + foto + "\n";
        for (const Icono& i : kIconos)
            script += std::string("dump #Etiqueta") + i.nombre + "\n";
        const GameRun run = phone.Jugar(script);
        ASSERT_EQ(run.exitCode, 0) << run.transcript();
        SDL_Surface* pantalla = eng::decodePng(foto);
        ASSERT_NE(pantalla, nullptr) << foto;
        size_t encontradas = 0;
        for (const std::string& linea : run.lines) {
            int x = 0, y = 0, w = 0, h = 0;
            char nombre[64] = {};
            if (std::sscanf(linea.c_str(), " <object name=\"Etiqueta%63[^\"]\" rect=\"%d %d %d %d",
                            nombre, &x, &y, &w, &h) != 5)
                continue;
            ++encontradas;
            EXPECT_GE(ContrasteEtiqueta(pantalla, x, y, w, h), 4.5)
                << nombre << " in language " << idioma;
        }
        SDL_FreeSurface(pantalla);
        EXPECT_EQ(encontradas, std::size(kIconos)) << run.transcript();
    }
}

// The ungated icons open their screens over the home screen, with one tap sound, and the app's
// way back returns home.
TEST(HomeScreen, IconsOpenTheirAppScreens) {
    struct Abre {
        const char* icono;
        const char* app;
    };
    const Abre kAbre[] = {
        {"IconoWitzapp", "AppWitzapp"},
        {"IconoRunner", "AppRunner"},
        {"IconoNotas", "AppNotas"},
        {"IconoTiempo", "AppTiempo"},
        {"IconoDocumentos", "AppDocumentos"},
        {"IconoRecetas", "AppRecetas"},
        {"IconoMusica", "AppMusica"},
        {"IconoBoxToBox", "AppBoxToBox"},
        {"IconoCalculadora", "AppCalculadora"},
        {"IconoInfo", "AppInfo"},
        {"IconoGaleria", "AppGaleria"},
        {"IconoEmail", "AppEmail"},
        {"IconoInternet", "AppInternet"},
    };
    PhoneSession phone;
    phone.Veterano(1);
    std::string script = kAbrirTelefono;
    for (const Abre& a : kAbre)
        script += std::string("sounds clear\ntap #") + a.icono + "\nvisible #" + a.app +
                  "\nvisible #PantallaPrincipal\nsounds\ncall #Movil.ActivarPrincipal\nvisible #" +
                  a.app + "\nvisible #PantallaPrincipal\n";
    const GameRun run = phone.Jugar(script);
    ASSERT_EQ(run.exitCode, 0) << run.transcript();
    const std::vector<std::string> cadaUno = {"true", "false", "oneshot sounds/plop.ogg",
                                              "end",  "false", "true"};
    ASSERT_EQ(run.lines.size(), cadaUno.size() * std::size(kAbre)) << run.transcript();
    for (size_t i = 0; i < std::size(kAbre); ++i)
        EXPECT_EQ(Lineas(run.lines, i * cadaUno.size(), cadaUno.size()),
                  Lineas(cadaUno, 0, cadaUno.size()))
            << kAbre[i].icono;
}

// The back key from an open app returns home.
TEST(HomeScreen, BackKeyFromAnAppReturnsHome) {
    PhoneSession phone;
    phone.Veterano(0);
    const GameRun run = phone.Jugar(std::string(kAbrirTelefono) +
                                    "tap #IconoInfo\n"
                                    "visible #AppInfo\n"
                                    "key back\n"
                                    "visible #AppInfo\n"
                                    "visible #PantallaPrincipal\n");
    ASSERT_EQ(run.exitCode, 0) << run.transcript();
    EXPECT_EQ(run.lines, (std::vector<std::string>{"true", "false", "true"}));
}

// The four gated icons refuse with their alert until their key is stored, then open; the tap
// sound plays once either way.
TEST(HomeScreen, GatedIconsFollowTheirKeys) {
    struct Puerta {
        const char* icono;
        const char* app;
        const char* llave;
        int idioma;
        const char* titulo;
        const char* mensaje;
    };
    const Puerta kPuertas[] = {
        {"IconoCamara", "AppCamara", "DROPBOX_BLOQUEADO2", 1, "ERROR",
         "There's a problem with your camera. Come back later"},
        {"IconoMapas", "AppMapas", "DROPBOX_BLOQUEADO2", 1, "NOT SO FAST",
         "This application will be unlocked later. Check it again"},
        {"IconoTelefono", "AppTelefono", "DROPBOX_BLOQUEADO2", 1, "ERROR",
         "System failure. Come back later"},
        {"IconoAjustes", "AppAjustes", "ZV2_MAPAS", 1, "NOT SO FAST",
         "This application will be unlocked later. Check it again"},
        {"IconoMapas", "AppMapas", "DROPBOX_BLOQUEADO2", 0, "NO TAN RÁPIDO",
         "Esta aplicación se desbloqueará más adelante, vuelve a comprobarlo luego"},
        {"IconoCamara", "AppCamara", "DROPBOX_BLOQUEADO2", 0, "ERROR",
         "Hay un problema con tu cámara. Vuelve más tarde"},
    };
    const std::string alerta = "Movil/Alertas/AlertView/";
    for (const Puerta& p : kPuertas) {
        PhoneSession phone;
        phone.Veterano(p.idioma);
        const std::string intento = std::string("sounds clear\ntap #") + p.icono + "\nvisible #" +
                                    p.app + "\nvisible #PantallaPrincipal\nvisible #AlertView\n";
        GameRun run =
            phone.Jugar(std::string(kAbrirTelefono) + intento + "text " + alerta + "Titulo\ntext " +
                        alerta + "Mensaje\ntext " + alerta + "Aceptar\nsounds\ntap " + alerta +
                        "Aceptar\nvisible #AlertView\nvisible #FondoAlertas\n");
        ASSERT_EQ(run.exitCode, 0) << run.transcript();
        EXPECT_EQ(run.lines,
                  (std::vector<std::string>{"false", "true", "true", p.titulo, p.mensaje,
                                            p.idioma == 1 ? "ACCEPT" : "ACEPTAR",
                                            "oneshot sounds/plop.ogg", "end", "false", "false"}))
            << p.icono << " without " << p.llave;

        phone.Guardar({{p.llave, 1}});
        run = phone.Jugar(std::string(kAbrirTelefono) + intento + "sounds\n");
        ASSERT_EQ(run.exitCode, 0) << run.transcript();
        EXPECT_EQ(run.lines, (std::vector<std::string>{"true", "false", "false",
                                                       "oneshot sounds/plop.ogg", "end"}))
            << p.icono << " with " << p.llave;
    }
}

// The promo icon opens the next game's store page; the exit icon closes the game at once.
TEST(HomeScreen, PromoOpensItsStorePageAndExitQuits) {
    PhoneSession phone;
    phone.Veterano(1);
    const GameRun run = phone.Jugar(std::string(kAbrirTelefono) +
                                    "tap #IconoZorvik3\n"
                                    "urls\n"
                                    "visible #PantallaPrincipal\n"
                                    "tap #IconoSalir\n"
                                    "text #Reloj\n");
    EXPECT_EQ(run.exitCode, 0) << run.transcript();
    EXPECT_EQ(run.lines, (std::vector<std::string>{"https://tienda.zorvik.example/android/zorvik-3",
                                                   "end", "true"}))
        << run.transcript();
}

// Offscreen, the status bar clock starts at a fixed time and follows the game clock, so the same
// frame always draws the same pixels.
TEST(HomeScreen, StatusBarClockFollowsTheGameClockOffscreen) {
    PhoneSession phone;
    phone.Veterano(1);
    const GameRun run = phone.Jugar(
        "waitscene 1\ntext #Reloj\nwait 59\ntext #Reloj\nwait 1.1\n"
        "text #Reloj\n");
    ASSERT_EQ(run.exitCode, 0) << run.transcript();
    EXPECT_EQ(run.lines, (std::vector<std::string>{"10:00", "10:00", "10:01"}));
}

// On the real clock (what benchmarks of a player's frames run on) the offscreen phone lives in
// the player's time: the status bar shows the time of day, and two seconds of waiting are two
// seconds of the wall clock.
TEST(HomeScreen, OnTheRealClockTheStatusBarShowsTheTimeOfDay) {
    const auto hourMinute = [] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char text[16];
        std::strftime(text, sizeof text, "%H:%M", &local);
        return std::string(text);
    };
    PhoneSession phone;
    phone.Veterano(1);
    const std::string before = hourMinute();
    const auto start = std::chrono::steady_clock::now();
    const GameRun run =
        GameRun::play(phone.Carpeta(), "waitscene 1\nwait 2\ntext #Reloj\n", "", "--real-clock");
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string after = hourMinute();
    ASSERT_EQ(run.exitCode, 0) << run.transcript() << run.log;
    ASSERT_EQ(run.lines.size(), 1u) << run.transcript();
    EXPECT_TRUE(run.lines[0] == before || run.lines[0] == after)
        << run.lines[0] << " is not between " << before << " and " << after;
    EXPECT_GE(seconds, 2.0);
}

// The low-battery notice comes 7 s after it is raised, and the status bar's battery runs low.
TEST(HomeScreen, LowBatteryNoticeAfterSevenSeconds) {
    PhoneSession phone;
    phone.Veterano(0);
    const std::string alerta = "Movil/Alertas/AlertView/";
    const GameRun run = phone.Jugar(std::string(kAbrirTelefono) +
                                    "call #Movil.LanzarMensajeBateriaBaja\n"
                                    "wait 6.9\n"
                                    "visible #AlertView\n"
                                    "wait 0.1\n"
                                    "visible #AlertView\n"
                                    "text " +
                                    alerta +
                                    "Titulo\n"
                                    "text " +
                                    alerta +
                                    "Mensaje\n"
                                    "dump #Bateria\n");
    ASSERT_EQ(run.exitCode, 0) << run.transcript();
    ASSERT_EQ(run.lines.size(), 5u) << run.transcript();
    EXPECT_EQ(run.lines[0], "false");
    EXPECT_EQ(run.lines[1], "true");
    EXPECT_EQ(run.lines[2], "Batería baja");
    EXPECT_EQ(run.lines[3],
              "Accede a ajustes y ajusta el brillo en el % correcto para prolongar la batería");
    EXPECT_NE(run.lines[4].find("images/ui/battery_low.png"), std::string::npos) << run.lines[4];
}

}  // namespace

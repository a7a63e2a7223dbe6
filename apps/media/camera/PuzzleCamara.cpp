/*
 * Turns the puzzle data into scene objects, once for the 3D view and once for the flat screen.
 * Awake loads the data, checks it together with the password length, and calls the two builders
 * only when no fault was found. Both builders work alike: they place the shared frames first, then
 * add each filter's digits, arrows and badges under that filter's own parent object, so showing or
 * hiding the parent switches the whole layer. Digits on a trail come from Cifras, while decoy
 * digits come straight from the data.
 */
#include "apps/media/camera/PuzzleCamara.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

#include "Respuestas.h"
#include "engine/core/Object.h"
#include "engine/layout/DataRecords.h"
#include "engine/layout/LayoutValues.h"
#include "engine/platform/DebugLog.h"
#include "engine/render3d/Anchor3D.h"
#include "engine/render3d/Camera3D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fx/FechasController.h"

namespace zv {

namespace {

constexpr const char* kMarco = "images/camera/screen.png";
constexpr const char* kMarcoInicio = "images/camera/screen_start.png";
constexpr const char* kFlecha = "images/camera/arrow.png";
constexpr const char* kFlechaPlana = "images/camera/arrow_plain.png";
// Sizes in the 3D world (metres at 5 m) and on the flat screen (canvas units).
constexpr float kCifra = 150, kInsignia = 56;
constexpr float kFlecha3D = 0.34f;
constexpr float kRadioPlano = 400, kPanelAncho = 200, kPanelAlto = 136;

// Gives a unit vector from the centre: yaw 0 and pitch 0 is (0, 0, 1), yaw 90 is (1, 0, 0), and
// positive pitch raises y. Multiplying it by a distance puts a point on a sphere around the
// player.
glm::vec3 Direccion(float _yaw, float _pitch) {
    const float y = glm::radians(_yaw), p = glm::radians(_pitch);
    return {std::sin(y) * std::cos(p), std::sin(p), std::cos(y) * std::cos(p)};
}

// Degrees of turn from one screen to the other, the short way round.
float Giro(float _desde, float _hasta) {
    // From yaw 350 to yaw 10 the plain difference is -340, which becomes 20, so the arrow points
    // right across the wrap instead of left around the circle.
    return std::remainder(_hasta - _desde, 360.0f);
}

// Where on screen the next screen lies, seen from this one: 0 = right, 90 = up.
float AnguloHacia(const PantallaPuzzle& _de, const PantallaPuzzle& _a) {
    return glm::degrees(std::atan2(_a.pitch - _de.pitch, Giro(_de.yaw, _a.yaw)));
}

eng::Color ColorDe(const std::string& _texto) {
    // A colour text that cannot be read falls back to opaque white, so the digit still shows.
    if (auto c = eng::LayoutValues::toColor(_texto)) return *c;
    return eng::Color{255, 255, 255, 255};
}

eng::Object& Hijo(eng::Object& _padre, const std::string& _nombre, eng::Vec2 _tam) {
    eng::Object& o = _padre.createChild(_nombre);
    o.rect().setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    o.rect().setSizeDelta(_tam);
    return o;
}

eng::Text& Texto(eng::Object& _padre, const std::string& _nombre, const std::string& _texto,
                 float _tam, eng::Color _color) {
    // Wide enough for a badge such as "1·2º" on one line.
    const float ancho = _tam * (0.8f + 0.7f * static_cast<float>(_texto.size()));
    // size() counts bytes, not letters. In UTF-8 the badge "1·2º" is 6 bytes, so at size 56 the
    // box is 56 * (0.8 + 4.2) = 280 wide. A single digit at size 150 gets 225.
    eng::Object& o = Hijo(_padre, _nombre, {ancho, _tam * 1.3f});
    auto& t = o.addComponent<eng::Text>();
    t.setText(_texto);
    t.setFontSize(_tam);
    t.setBold(true);
    t.setColor(_color);
    t.setAlignment(eng::HAlign::Center, eng::VAlign::Middle);
    t.setRaycastTarget(false);
    return t;
}

// A point in the world that shows its children only while the camera sees it.
eng::Object& Ancla(eng::Object& _padre, const std::string& _nombre, glm::vec3 _pos, float _radio,
                   float _distancia) {
    eng::Object& o = Hijo(_padre, _nombre, {0, 0});
    auto& a = o.addComponent<eng::Anchor3D>();
    a.position = _pos;
    a.radius = _radio;
    a.referenceDistance = _distancia;
    return o;
}

}  // namespace

std::string PuzzleCamara::Cifras(int _numero) {
    const std::string clave = Respuestas::TELEFONO.es;
    // The length test keeps substr within range. A text "abcdefgh" gives "abcd" for filter 1 and
    // "efgh" for filter 2; other filter numbers give an empty string.
    if (clave.size() != 8 || (_numero != 1 && _numero != 2)) return "";
    return clave.substr(_numero == 1 ? 0 : 4, 4);
}

void PuzzleCamara::Awake() {
    if (construido_) return;
    // Set before loading, so a second Awake neither builds duplicates nor repeats the errors of a
    // failed load.
    construido_ = true;
    DatosPuzzleCamara datos;
    auto errores = eng::loadDataRecord(datos, kDatos);
    std::vector<std::string> faltas;
    for (const auto& e : errores.list())
        faltas.push_back(e.text());
    // The riddle is checked only after a clean load, since half-read data would add misleading
    // faults to the real ones.
    if (faltas.empty()) faltas = datos.Comprobar();
    if (Cifras(1).size() != 4) faltas.push_back("the Phone lock's password is not 8 digits");
    if (!faltas.empty()) {
        // A broken riddle shows nothing rather than wrong digits; the log says why.
        for (const auto& f : faltas)
            eng::DebugLog::error(std::string(kDatos) + ": " + f);
        return;
    }
    Construir3D(datos);
    ConstruirPlano(datos);
}

void PuzzleCamara::Construir3D(const DatosPuzzleCamara& _d) {
    const float dist = _d.distance;
    // Without a parent for the frames only this loop is skipped; the filter layers below are still
    // built.
    if (pantallas)
        for (const auto& p : _d.screen) {
            const glm::vec3 pos = Direccion(p.yaw, p.pitch) * dist;
            eng::Object& a = Ancla(*pantallas, "Pantalla_" + p.id, pos, _d.width * 0.6f, dist);
            eng::Object& marco = a.createChild(p.start ? "Inicio" : "Marco");
            auto& q = marco.addComponent<eng::Quad3D>();
            q.picture = p.start ? kMarcoInicio : kMarco;
            q.position = pos;
            q.size = {_d.width, _d.height};
            // The centre is where the player stands, so each frame is turned square to the line of
            // sight.
            q.faceAwayFrom(glm::vec3(0));
        }
    // Builds one screen's share of a filter: an optional digit and an optional arrow under one
    // anchor. The screen id must exist, because the lookup is used without a null test.
    auto capa = [&](const FiltroPuzzle& _f, const std::string& _pantalla, const std::string& _cifra,
                    const std::string& _hacia, eng::Object& _padre, const std::string& _nombre) {
        const PantallaPuzzle* p = _d.Pantalla(_pantalla);
        // Slightly nearer the player than the frame, 4.95 against 5 at the default distance, so
        // the layer lies in front of it.
        const glm::vec3 pos = Direccion(p->yaw, p->pitch) * (dist - 0.05f);
        eng::Object& a = Ancla(_padre, _nombre + "_" + p->id, pos, _d.width * 0.6f, dist);
        if (!_cifra.empty()) Texto(a, "Cifra", _cifra, kCifra, ColorDe(_f.color));
        if (const PantallaPuzzle* siguiente = _hacia.empty() ? nullptr : _d.Pantalla(_hacia)) {
            // The arrow sits by the edge facing the next screen and points at it.
            const float ang = AnguloHacia(*p, *siguiente);
            // This rotation looks outward along the line of sight, so its local x is the player's
            // right and y is up. It carries the flat arrow angle into the plane of the frame.
            const glm::quat giro = glm::quatLookAtLH(glm::normalize(pos), glm::vec3(0, 1, 0));
            const glm::vec3 dirPlano =
                giro * glm::vec3(std::cos(glm::radians(ang)), std::sin(glm::radians(ang)), 0);
            // Just outside the frame's edge, where the line toward the next screen leaves it.
            const float c = std::abs(std::cos(glm::radians(ang))),
                        sn = std::abs(std::sin(glm::radians(ang)));
            // Distance from the centre to the frame's border along the angle: the nearer of the
            // vertical and horizontal edges. For a 1.6 by 1.1 frame, 0 degrees gives 0.8, 90 gives
            // 0.55, and 45 gives min(1.131, 0.778) = 0.778. The large stand-by value avoids
            // dividing by a near-zero cosine or sine.
            const float borde = std::min(c > 1e-3f ? _d.width * 0.5f / c : 1e9f,
                                         sn > 1e-3f ? _d.height * 0.5f / sn : 1e9f);
            const float separacion = borde + kFlecha3D * 0.6f;
            eng::Object& flecha = a.createChild("Flecha");
            auto& q = flecha.addComponent<eng::Quad3D>();
            q.picture = kFlecha;
            // The arrow comes another 0.05 toward the player, beyond the offset already in pos.
            q.position = pos + dirPlano * separacion - glm::normalize(pos) * 0.05f;
            q.size = {kFlecha3D, kFlecha3D};
            q.roll = ang;
            flecha.addComponent<FechasController>();
        }
    };
    for (const auto& f : _d.filter) {
        // Filter 1 uses entry 0. A number of 0 wraps to a huge index, which the size tests below
        // reject.
        const size_t i = static_cast<size_t>(f.number - 1);
        const std::string cifras = Cifras(f.number);
        if (i < filtros.size() && filtros[i]) {
            // Digit positions count from 1, so position 3 reads index 2 of the filter's four
            // digits. Position 0 passes an empty string and shows no digit.
            for (const auto& s : f.step)
                capa(f, s.screen, s.digit > 0 ? cifras.substr(s.digit - 1, 1) : "", s.to,
                     *filtros[i], "Paso");
            for (const auto& s : f.decoy)
                capa(f, s.screen, s.value, s.to, *filtros[i], "Senuelo");
        }
        // The special filter numbers the trail's steps and crosses out the decoys.
        if (i < filtrosEspeciales.size() && filtrosEspeciales[i]) {
            for (const auto& s : f.step) {
                if (s.digit == 0) continue;
                const PantallaPuzzle* p = _d.Pantalla(s.screen);
                // Lowering the pitch by 4.5 degrees moves the badge about 0.39 down at distance
                // 4.95, which is still within the default frame's half height of 0.55.
                const glm::vec3 pos = Direccion(p->yaw, p->pitch - 4.5f) * (dist - 0.05f);
                eng::Object& a = Ancla(*filtrosEspeciales[i], "Orden_" + p->id, pos, 0.4f, dist);
                Texto(a, "Orden", std::to_string(f.number) + "·" + std::to_string(s.digit) + "º",
                      kInsignia, ColorDe(f.color));
            }
            for (const auto& s : f.decoy) {
                const PantallaPuzzle* p = _d.Pantalla(s.screen);
                const glm::vec3 pos = Direccion(p->yaw, p->pitch - 4.5f) * (dist - 0.05f);
                eng::Object& a = Ancla(*filtrosEspeciales[i], "Tachado_" + p->id, pos, 0.4f, dist);
                Texto(a, "Tachado", "✕", kInsignia, ColorDe(f.color));
            }
        }
    }
}

void PuzzleCamara::ConstruirPlano(const DatosPuzzleCamara& _d) {
    // Unlike the 3D builder, a missing parent here skips the filter layers too.
    if (!plano) return;
    // Seen from above: the player in the middle, each screen on a ring at its yaw (0 at the top,
    // turning right clockwise), a little higher or lower with its pitch.
    auto lugar = [](const PantallaPuzzle& _p) {
        const float y = glm::radians(_p.yaw);
        // Yaw 0 lands at (0, 400). Yaw 90 with pitch 10 lands at (400, 30), as each degree of
        // pitch adds 3 units of height.
        return eng::Vec2(kRadioPlano * std::sin(y), kRadioPlano * std::cos(y) + _p.pitch * 3.0f);
    };
    for (const auto& p : _d.screen) {
        eng::Object& o = Hijo(*plano, "Panel_" + p.id, {kPanelAncho, kPanelAlto});
        o.rect().setAnchoredPosition(lugar(p));
        auto& img = o.addComponent<eng::Image>();
        img.setSpriteByName(p.start ? kMarcoInicio : kMarco);
        img.setRaycastTarget(false);
    }
    // The group has the panel's size and position but hangs from the filter's parent, so it lines
    // up with the panel yet hides with the filter.
    auto capa = [&](const FiltroPuzzle& _f, const PantallaPuzzle& _p, const std::string& _cifra,
                    const std::string& _hacia, eng::Object& _padre) {
        eng::Object& g = Hijo(_padre, "Panel_" + _p.id, {kPanelAncho, kPanelAlto});
        g.rect().setAnchoredPosition(lugar(_p));
        if (!_cifra.empty()) Texto(g, "Cifra", _cifra, 76, ColorDe(_f.color));
        if (const PantallaPuzzle* s = _hacia.empty() ? nullptr : _d.Pantalla(_hacia)) {
            // The angle comes from the places on the ring, not from yaw and pitch as in the 3D
            // view. From yaw 0 to yaw 90 at pitch 0 the step is (400, -400), so the arrow turns to
            // -45 degrees and sits about (57, -57) from the panel's centre.
            const eng::Vec2 d = lugar(*s) - lugar(_p);
            const float ang = glm::degrees(std::atan2(d.y, d.x));
            eng::Object& f = Hijo(g, "Flecha", {64, 64});
            f.rect().setAnchoredPosition(
                eng::Vec2(std::cos(glm::radians(ang)), std::sin(glm::radians(ang))) * 80.0f);
            f.rect().setRotation(ang);
            auto& img = f.addComponent<eng::Image>();
            img.setSpriteByName(kFlechaPlana);
            // The flat arrow is tinted with the filter's colour, while the 3D arrow's picture is
            // given no tint here.
            img.setColor(ColorDe(_f.color));
            img.setRaycastTarget(false);
        }
    };
    for (const auto& f : _d.filter) {
        const size_t i = static_cast<size_t>(f.number - 1);
        const std::string cifras = Cifras(f.number);
        if (i < planoFiltros.size() && planoFiltros[i]) {
            for (const auto& s : f.step)
                capa(f, *_d.Pantalla(s.screen), s.digit > 0 ? cifras.substr(s.digit - 1, 1) : "",
                     s.to, *planoFiltros[i]);
            for (const auto& s : f.decoy)
                capa(f, *_d.Pantalla(s.screen), s.value, s.to, *planoFiltros[i]);
        }
        if (i < planoEspeciales.size() && planoEspeciales[i]) {
            for (const auto& s : f.step) {
                // Steps without a digit, such as the start screen, have no order to show.
                if (s.digit == 0) continue;
                eng::Object& g = Hijo(*planoEspeciales[i], "Orden", {kPanelAncho, 60});
                // 98 is half the panel's height plus half the label's, 68 + 30, so the label's top
                // edge meets the panel's bottom edge. Changing either height means changing this
                // offset.
                g.rect().setAnchoredPosition(lugar(*_d.Pantalla(s.screen)) + eng::Vec2(0, -98));
                Texto(g, "Orden", std::to_string(f.number) + "·" + std::to_string(s.digit) + "º",
                      40, ColorDe(f.color));
            }
            for (const auto& s : f.decoy) {
                eng::Object& g = Hijo(*planoEspeciales[i], "Tachado", {kPanelAncho, 60});
                // Crosses use the same spot as the order labels. Within one filter they cannot
                // collide, because Comprobar rejects a decoy on its own trail.
                g.rect().setAnchoredPosition(lugar(*_d.Pantalla(s.screen)) + eng::Vec2(0, -98));
                Texto(g, "Tachado", "✕", 40, ColorDe(f.color));
            }
        }
    }
}

}  // namespace zv

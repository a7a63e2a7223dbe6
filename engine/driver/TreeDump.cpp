/*
 * Writes the active part of an object tree as nested XML-like elements, with positions in screen
 * pixels. `write` prints one object's attributes according to the components it carries, then
 * calls itself for the children one level deeper. Names and texts pass through `escape` on the way
 * out, so each opening tag stays on one line and its quotes stay balanced. Hidden objects are left
 * out together with everything below them.
 */
#include "engine/driver/TreeDump.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Object.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/render/PictureAlt.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

std::string screenRect(const Object& o, const UiSystem& ui) {
    const Rect& r = o.rect().worldRect();
    // Canvas units have y up; the screen's top left corner is the rectangle's upper left.
    const Vec2 topLeft = ui.canvasToScreen(Vec2(r.min.x, r.max().y));
    const Vec2 bottomRight = ui.canvasToScreen(Vec2(r.max().x, r.min.y));
    const long x = std::lround(topLeft.x), y = std::lround(topLeft.y);
    // Width and height come from the rounded edges, so rectangles that share an edge still meet in
    // the output. Edges at 10.4 and 20.6 give x 10 and width 11, though the exact width is 10.2.
    const long w = std::lround(bottomRight.x) - x, h = std::lround(bottomRight.y) - y;
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%ld %ld %ld %ld", x, y, w, h);
    return buffer;
}

std::string hexColor(Color c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return buffer;
}

}  // namespace

// Works character by character, so the '&' of an entity just written is not escaped again. Line
// breaks and tabs become character references because an XML reader turns raw ones inside an
// attribute into spaces. Single quotes can stay as they are: the attributes are delimited by
// double quotes.
std::string TreeDump::escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\n':
                out += "&#10;";
                break;
            case '\r':
                out += "&#13;";
                break;
            case '\t':
                out += "&#9;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

void TreeDump::write(const Object& o, const UiSystem& ui, std::ostream& out, int depth) {
    if (!o.activeInHierarchy()) return;
    const std::string indent(static_cast<size_t>(depth) * 2, ' ');
    out << indent << "<object name=\"" << escape(o.name()) << "\" rect=\"" << screenRect(o, ui)
        << '"';
    if (const Text* t = o.getComponent<Text>()) {
        out << " text=\"" << escape(t->visibleText()) << '"';
        // A text its box could not hold as written: what the player sees of it, and where.
        const Rect& r = o.rect().worldRect();
        // These corners stay unrounded, unlike those in `screenRect`, because the fitting is
        // worked out from them.
        const Vec2 topLeft = ui.canvasToScreen(Vec2(r.min.x, r.max().y));
        const Vec2 bottomRight = ui.canvasToScreen(Vec2(r.max().x, r.min.y));
        // Pixels per canvas unit: subtracting the mapped origin cancels any offset. If x 0 maps to
        // 540 and x 1 to 542, the result is 2.
        const float perUnit = ui.canvasToScreen(Vec2(1, 0)).x - ui.canvasToScreen(Vec2(0, 0)).x;
        const Text::Fitting f = t->fitting(topLeft.x, topLeft.y, bottomRight.x - topLeft.x,
                                           bottomRight.y - topLeft.y, perUnit);
        // `shown` appears only for a text that was fitted, while `ink` also appears for one that
        // merely spills, so its extent can be compared with `rect`. A scale of 0.85 prints as
        // "85%".
        if (f.fitted) out << " shown=\"" << escape(f.shown) << '"';
        if (f.fitted || f.spills)
            out << " ink=\"" << f.x << ' ' << f.y << ' ' << f.w << ' ' << f.h << '"';
        if (f.scale < 1.0f) out << " scale=\"" << std::lround(f.scale * 100) << "%\"";
    }
    if (const Image* i = o.getComponent<Image>(); i && i->sprite()) {
        out << " sprite=\"" << escape(i->sprite()->name()) << '"';
        // Alt text is looked up by the sprite's name, and the attribute is dropped when there is
        // none.
        if (const std::string alt = PictureAlt::of(i->sprite()->name()); !alt.empty())
            out << " alt=\"" << escape(alt) << '"';
    }
    // A clip is read like a picture: its name, its alt text, and whether it plays now.
    if (const VideoPlayer* v = o.getComponent<VideoPlayer>(); v && !v->clip.empty()) {
        out << " clip=\"" << escape(v->clip) << '"';
        if (const std::string alt = PictureAlt::of(v->clip); !alt.empty())
            out << " alt=\"" << escape(alt) << '"';
        out << " playing=\"" << (v->isPlaying() ? "true" : "false") << '"';
    }
    if (const Graphic* g = o.getComponent<Graphic>())
        out << " color=\"" << hexColor(g->color()) << '"';
    if (const Button* b = o.getComponent<Button>())
        out << " interactable=\"" << (b->interactable() ? "true" : "false") << '"';
    // Only active children count: an object whose children are all hidden closes itself with "/>"
    // instead of opening an empty element.
    bool children = false;
    for (size_t i = 0; i < o.childCount(); ++i)
        if (o.child(i)->activeInHierarchy()) children = true;
    if (!children) {
        out << "/>\n";
        return;
    }
    out << ">\n";
    // Inactive children need no test here, as the call returns before printing anything for them.
    for (size_t i = 0; i < o.childCount(); ++i)
        write(*o.child(i), ui, out, depth + 1);
    out << indent << "</object>\n";
}

}  // namespace eng

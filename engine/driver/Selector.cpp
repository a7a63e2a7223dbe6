/*
 * Resolves a selector by its first character: '#', '=' and '%' each start a search of the tree,
 * and anything else is walked as a path, one child per step. The searches share one depth-first
 * walk whose callback returns true to stop it, which is how a search settles on the first match or
 * runs on to the last. A failure gives null with a message in `error`, which is left untouched on
 * success.
 */
#include "engine/driver/Selector.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/TextJoin.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {

// Depth-first, parents before children, siblings in order; inactive subtrees skipped if asked.
template <class F>
bool visit(Object& o, bool activeOnly, F&& f) {
    // An inactive object ends its whole branch here, since nothing below it can be active in the
    // hierarchy.
    if (activeOnly && !o.activeInHierarchy()) return false;
    // True travels up through every level of the recursion, so one accepted object ends the whole
    // walk.
    if (f(o)) return true;
    for (size_t i = 0; i < o.childCount(); ++i)
        if (visit(*o.child(i), activeOnly, f)) return true;
    return false;
}

}  // namespace

Object* Selector::byName(Object& root, std::string_view name, bool activeOnly) {
    Object* found = nullptr;
    // The walk starts at the root's children, so the root itself is never a match.
    for (size_t i = 0; i < root.childCount() && !found; ++i)
        visit(*root.child(i), activeOnly, [&](Object& o) {
            if (o.name() != name) return false;
            found = &o;
            return true;
        });
    return found;
}

Object* Selector::byType(Object& root, std::string_view type, int index, bool activeOnly) {
    Object* found = nullptr;
    int seen = 0;
    for (size_t i = 0; i < root.childCount() && !found; ++i)
        visit(*root.child(i), activeOnly, [&](Object& o) {
            if (!o.findComponent(type)) return false;
            // Counts matches before the wanted one: with index 2, the matches seen as 0 and 1 are
            // passed over and the third is taken.
            if (seen++ < index) return false;
            found = &o;
            return true;
        });
    return found;
}

Object* Selector::byText(Scene& scene, std::string_view text) {
    // Drawing order: canvases by sort order, each depth-first; the last match lies on top.
    const std::vector<Object*> tops = Canvas::drawingOrder(scene);
    Object* found = nullptr;
    for (Object* top : tops)
        visit(*top, true, [&](Object& o) {
            if (const Text* t = o.getComponent<Text>(); t && t->visibleText() == text) found = &o;
            // Returning false even on a match keeps the walk going, so a later match, drawn on
            // top, replaces an earlier one.
            return false;
        });
    return found;
}

Object* Selector::find(Scene& scene, std::string_view selector, std::string& error,
                       bool inactiveToo) {
    Object& root = scene.root();
    if (selector.empty()) {
        error = "empty selector";
        return nullptr;
    }
    const char kind = selector.front();
    const std::string_view rest = selector.substr(1);
    Object* found = nullptr;
    if (kind == '#') {
        found = byName(root, rest, true);
        // The second pass covers active and inactive objects alike, but runs only when no active
        // one matched, so an active object takes precedence.
        if (!found && inactiveToo) found = byName(root, rest, false);
        if (!found) error = joinText({"no active object named '", rest, "'"});
    } else if (kind == '=') {
        // A script is one line per command: "\n" stands for a line break of the text, as in the
        // driver's answers.
        std::string text(rest);
        // Each replacement leaves one character where two were, and `++at` steps past the new line
        // break before searching on.
        for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos; ++at)
            text.replace(at, 2, "\n");
        found = byText(scene, text);
        if (!found) error = joinText({"no active object shows the text \"", rest, "\""});
    } else if (kind == '%') {
        std::string_view type = rest;
        int index = 0;
        if (const size_t open = rest.find('['); open != std::string_view::npos) {
            // For "Type[2]" the size is 7 and `open` is 4, so one character, "2", is taken. For
            // "Type[" the length wraps round to the largest value, `digits` comes out empty, and
            // the check below rejects it.
            const std::string_view digits = rest.substr(open + 1, rest.size() - open - 2);
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
            if (rest.back() != ']' || digits.empty() || ec != std::errc() ||
                end != digits.data() + digits.size() || index < 0) {
                error = joinText({"bad index in '", selector, "' (write %Type[N], N from 0)"});
                return nullptr;
            }
            type = rest.substr(0, open);
        }
        found = byType(root, type, index, true);
        // The index counts afresh here over hidden and active objects together, so N is a position
        // among all carriers of the type.
        if (!found && inactiveToo) found = byType(root, type, index, false);
        if (!found) error = joinText({"no active object carries ", selector.substr(1)});
    } else {
        found = &root;
        std::string_view path = selector;
        while (found) {
            const size_t slash = path.find('/');
            const std::string_view part = path.substr(0, slash);
            // An empty part resolves to null, so "/a", "a//b" and "a/" all fail instead of
            // skipping the gap.
            found = part.empty() ? nullptr : found->findChild(part);
            if (slash == std::string_view::npos) break;
            path.remove_prefix(slash + 1);
        }
        if (!found) error = joinText({"no object at '", selector, "'"});
    }
    return found;
}

}  // namespace eng

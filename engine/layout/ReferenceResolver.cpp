#include "engine/layout/ReferenceResolver.h"

#include "engine/core/Object.h"
#include "engine/layout/LayoutValues.h"
#include "engine/platform/TextJoin.h"

namespace eng {

namespace {
Object* selfOrDescendant(Object& root, std::string_view name) {
    if (root.name() == name) return &root;
    return root.findDescendant(name);
}

// findPath skips empty parts; here a part must name a child, so "a//b" or a trailing "/" fail.
Object* strictPath(Object& from, std::string_view path) {
    Object* at = &from;
    while (at) {
        // For "a/b" the first turn descends to "a" and leaves "b"; the second finds no slash,
        // takes the rest as the last part and stops.
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (part.empty()) return nullptr;
        at = at->findChild(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return at;
}
}  // namespace

Object* ReferenceResolver::byName(std::string_view name) const {
    // The name as written comes first, ahead of a descendant that has the same name; then the
    // scope is searched by current names, and the whole tree last.
    if (name == scopeName_) return &scope_;
    if (Object* o = selfOrDescendant(scope_, name)) return o;
    return selfOrDescendant(top_, name);
}

Object* ReferenceResolver::find(std::string_view ref, std::string& error) const {
    ref = LayoutValues::trim(ref);
    if (ref.empty()) {
        error = "empty reference";
        return nullptr;
    }
    if (ref == ".") return &scope_;
    if (ref.front() == '#') {
        std::string_view rest = ref.substr(1);
        const size_t slash = rest.find('/');
        const std::string_view name = rest.substr(0, slash);
        if (name.empty()) {
            error = joinText({"'", ref, "' names no object"});
            return nullptr;
        }
        Object* named = byName(name);
        if (!named) {
            error = joinText({"no object named '", name, "'"});
            return nullptr;
        }
        if (slash == std::string_view::npos) return named;
        Object* below = strictPath(*named, rest.substr(slash + 1));
        if (!below) error = joinText({"no object at '", ref, "'"});
        return below;
    }
    Object* at = strictPath(scope_, ref);
    if (!at) error = joinText({"no object at '", ref, "' below '", scope_.name(), "'"});
    return at;
}

bool ReferenceResolver::findAll(std::string_view refs, std::vector<Object*>& out,
                                std::string& error) const {
    for (const std::string& word : LayoutValues::words(refs)) {
        std::string_view ref = word;
        const bool children = ref.ends_with("/*");
        if (children) ref.remove_suffix(2);
        Object* o = ref.empty() && children ? &scope_ : find(ref, error);
        // Objects found before the failure stay in `out`, so the list is complete only when the
        // result is true.
        if (!o) return false;
        if (!children) {
            out.push_back(o);
            continue;
        }
        for (size_t i = 0; i < o->childCount(); ++i)
            out.push_back(o->child(i));
    }
    return true;
}

}  // namespace eng

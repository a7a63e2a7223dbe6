/*
 * Carries the state of one layout load and postpones whatever needs the finished tree. While
 * elements are read, the current place, object, scope and part are set here, and setters report
 * faults or queue work through `defer`. Later `resolveAll` walks that queue, restores each item's
 * state and runs it; `find` and `findAll` depend on this, since they dereference `scope_` and
 * `top_`. Bindings take the same route: `bindCalls` splits the text and `bindOne` finds each
 * target and hands a BoundCall to `install`. The lambdas queued here hold `this`, so the context
 * has to stay alive until they have run.
 */
#include "engine/layout/LoadContext.h"

#include "engine/core/ObjectRef.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutValues.h"
#include "engine/layout/ReferenceResolver.h"
#include "engine/platform/Assets.h"
#include "engine/render/Picture.h"

namespace eng {

namespace {

std::string joinNames(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) {
        if (!out.empty()) out += ", ";
        out += n;
    }
    return out;
}

// An argument may be quoted so that it can hold spaces at its ends or a ')' of its own.
std::string_view unquoted(std::string_view arg) {
    // The size check keeps a lone quote character from counting as both ends.
    if (arg.size() >= 2 && (arg.front() == '"' || arg.front() == '\'') && arg.back() == arg.front())
        return arg.substr(1, arg.size() - 2);
    return arg;
}

}  // namespace

LoadContext::LoadContext(const ComponentRegistry& registry, LayoutErrors& errors)
    : registry_(registry), errors_(errors) {}

void LoadContext::error(std::string message) {
    errors_.add(place_.file(), place_.line(), std::move(message));
}

void LoadContext::badValue(std::string_view property, std::string_view text,
                           std::string_view expected) {
    error(joinText({"'", property, "' is not ", expected, ": \"", text, "\""}));
}

void LoadContext::defer(std::function<void()> work) {
    // A snapshot of the reader's state: when the work runs the reader has moved on, yet fault
    // messages and `#Name` lookups must still refer to where the work was written. The scope's
    // name is copied as text, so a later renaming of that root does not change it.
    deferred_.push_back(Deferred{place_, scope_, scopeName_, object_, std::move(work), part_});
}

int LoadContext::beginPart() {
    partErrors_.emplace_back();
    const int outer = part_;
    // The size after the insert is the new part's number: the first part gets 1, which partErrors
    // maps to index 0. The previous number goes back to the caller for endPart, so parts can nest.
    part_ = static_cast<int>(partErrors_.size());
    return outer;
}

void LoadContext::resolveAll(Object& top) {
    top_ = &top;
    // Work may defer more work (a binding found late); run until none is left.
    for (size_t i = 0; i < deferred_.size(); ++i) {
        // Moved out of the vector first: `work` may call defer, whose push_back can reallocate the
        // storage while this item is still running. Iterators would be invalidated the same way,
        // hence the index.
        Deferred d = std::move(deferred_[i]);
        place_ = d.where;
        scope_ = d.scope ? d.scope : &top;
        scopeName_ = d.scope ? d.scopeName : top.name();
        object_ = d.object;
        // Work deferred from inside this work inherits the part, so its faults land in the same
        // list.
        part_ = d.part;
        const size_t before = errors_.size();
        d.work();
        // A part's references fail the part only.
        if (d.part != 0) partErrors(d.part).append(errors_.split(before));
    }
    part_ = 0;
    deferred_.clear();
    top_ = nullptr;
}

Object* LoadContext::find(std::string_view ref) {
    std::string why;
    ReferenceResolver resolver(*scope_, scopeName_, *top_);
    Object* o = resolver.find(ref, why);
    if (!o) error(joinText({"unresolved reference '", ref, "': ", why}));
    return o;
}

bool LoadContext::findAll(std::string_view refs, std::vector<Object*>& out) {
    std::string why;
    ReferenceResolver resolver(*scope_, scopeName_, *top_);
    if (resolver.findAll(refs, out, why)) return true;
    error(joinText({"unresolved reference in '", refs, "': ", why}));
    return false;
}

void LoadContext::resolveObject(std::string ref, std::function<void(Object&)> assign) {
    defer([this, ref = std::move(ref), assign = std::move(assign)] {
        if (Object* o = find(ref)) assign(*o);
    });
}

void LoadContext::resolveObjects(std::string refs,
                                 std::function<void(std::vector<Object*>)> assign) {
    defer([this, refs = std::move(refs), assign = std::move(assign)] {
        std::vector<Object*> found;
        // One reference that fails drops the whole list; `assign` does not get a partial one.
        if (findAll(refs, found)) assign(std::move(found));
    });
}

std::shared_ptr<Picture> LoadContext::picture(std::string_view name) {
    name = LayoutValues::trim(name);
    if (name.empty()) {
        error("empty picture name");
        return nullptr;
    }
    if (!Assets::isSafeName(name)) {
        error(joinText({"picture name '", name, "' must stay inside the content folder"}));
        return nullptr;
    }
    auto picture = PictureCache::instance().get(std::string(name));
    if (!picture) error(joinText({"missing picture '", name, "'"}));
    return picture;
}

std::optional<std::string> LoadContext::readFile(std::string_view name) {
    name = LayoutValues::trim(name);
    if (!Assets::isSafeName(name)) {
        error(joinText({"file name '", name, "' must stay inside the content folder"}));
        return std::nullopt;
    }
    std::optional<std::string> text;
    // With no source set, `text` stays empty and the fault is the same as for an unreadable file.
    if (source_ && *source_) text = (*source_)(std::string(name));
    if (!text) error(joinText({"data file '", name, "' cannot be read"}));
    return text;
}

void LoadContext::bindCalls(std::string calls, std::function<void(BoundCall)> install) {
    defer([this, calls = std::move(calls), install = std::move(install)] {
        std::string_view rest = calls;
        bool any = false;
        // Each turn takes one call off the front. "A.Go(x;y); B.Stop" gives "A.Go(x;y)", because
        // its first ';' is at depth 1, and then "B.Stop".
        while (!rest.empty()) {
            // Calls are separated by ';' outside parentheses and quotes.
            size_t end = 0;
            int depth = 0;
            char quote = 0;
            for (; end < rest.size(); ++end) {
                const char c = rest[end];
                if (quote) {
                    if (c == quote) quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '(') {
                    ++depth;
                } else if (c == ')') {
                    --depth;
                } else if (c == ';' && depth <= 0) {
                    break;
                }
            }
            std::string_view call = LayoutValues::trim(rest.substr(0, end));
            rest = end < rest.size() ? rest.substr(end + 1) : std::string_view();
            // Empty pieces, such as one between two ';', are skipped; only a text without a single
            // call is a fault.
            if (call.empty()) continue;
            any = true;
            bindOne(call, install);
        }
        if (!any) error("empty binding: write Target.Operation");
    });
}

void LoadContext::bindOne(std::string_view call, const std::function<void(BoundCall)>& install) {
    std::string_view head = call;
    std::optional<std::string> argument;
    if (const size_t open = call.find('('); open != std::string_view::npos) {
        if (call.back() != ')') return error(joinText({"binding '", call, "' has no closing ')'"}));
        head = LayoutValues::trim(call.substr(0, open));
        std::string_view inside = LayoutValues::trim(call.substr(open + 1, call.size() - open - 2));
        // "Go()" leaves the argument unset, like plain "Go", while "Go('')" passes an argument
        // that is set but empty.
        if (!inside.empty()) argument = std::string(unquoted(inside));
    }
    // The last dot splits, so the target may contain dots itself: "..Open" is the operation Open
    // on ".", the file's root object.
    const size_t dot = head.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == head.size())
        return error(joinText({"binding '", call, "' should read Target.Operation(argument)"}));
    const std::string_view targetRef = head.substr(0, dot);
    const std::string_view operation = head.substr(dot + 1);
    Object* target = find(targetRef);
    if (!target) return;
    std::vector<std::string> types;
    // The first component whose type offers the operation decides: if its binder refuses, that is
    // a fault and later components are not tried.
    for (auto& component : target->components()) {
        const ComponentType* type = registry_.find(component->typeName());
        types.emplace_back(component->typeName());
        const OperationBinder* binder = type ? registry_.operation(*type, operation) : nullptr;
        if (!binder) continue;
        std::string why;
        // Built only to check the argument against the real target and to get the reason in `why`.
        // The function is then dropped, and `bound.bind` makes a new one when it is called.
        std::function<void()> fn = (*binder)(*component, argument, why);
        if (!fn)
            return error(joinText({"binding '", call, "': ", why.empty() ? "cannot bind" : why}));
        BoundCall bound;
        bound.target = component.get();
        bound.text = std::string(call);
        // Copies of a template rebind to their own targets; the argument is already checked.
        bound.bind = [binder = *binder, argument](Component& c) -> std::function<void()> {
            std::string unused;
            std::function<void()> f = binder(c, argument, unused);
            if (!f) return {};
            // A destroyed target ends the call quietly instead of running on freed memory.
            return [alive = ObjectRef(&c.object()), f = std::move(f)] {
                if (alive) f();
            };
        };
        install(std::move(bound));
        return;
    }
    error(joinText(
        {"binding '", call, "': no component of '", targetRef, "' has an operation '", operation,
         "' (it has: ", types.empty() ? std::string("no components") : joinNames(types), ")"}));
}

}  // namespace eng

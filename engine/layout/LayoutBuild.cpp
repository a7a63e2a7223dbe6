/*
 * Reads layout XML into a detached object tree and collects the faults it meets on the way. run
 * starts readFile on the outermost file; readObject and readChildren then walk the elements,
 * readComponent sets properties, and readInclude goes back into readFile for another file. The at
 * methods tell the shared context where in the text the reading stands, so they must come before a
 * step that may report a fault. References are resolved last, over the whole tree. Faults in an
 * isolated include leave the common list, so they hide that part while the rest can load.
 */
#include "engine/layout/LayoutBuild.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutValues.h"
#include "engine/platform/Assets.h"
#include "engine/platform/TextJoin.h"

namespace eng {

namespace {

// Includes nest this deep at most; deeper is surely a mistake (circles are caught earlier).
constexpr size_t kMaxIncludeDepth = 32;

std::string listed(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) {
        if (!out.empty()) out += ", ";
        out += n;
    }
    return out.empty() ? std::string("none") : out;
}

bool isText(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// A short quote of stray text for a message.
std::string excerpt(std::string_view text) {
    text = LayoutValues::trim(text);
    if (text.size() > 40) return joinText({text.substr(0, 40), "..."});
    return std::string(text);
}

}  // namespace

// ctx_ is built on errors_, which the class declares before it, so both write to one list. The
// registry and the source are held by reference and must outlive the build.
LayoutBuild::LayoutBuild(const ComponentRegistry& registry, const LayoutLoader::FileSource& source)
    : registry_(registry), source_(source), ctx_(registry, errors_) {
    ctx_.setFileSource(&source_);
}

LayoutResult LayoutBuild::run(const std::string& name, const std::string* text) {
    // A problem in the registry counts as a fault with no line, so it makes the load give no tree,
    // although the file is still read for its own faults.
    for (const std::string& problem : registry_.problems())
        errors_.add(name, 0, joinText({"component table: ", problem}));
    std::unique_ptr<Object> root = readFile(name, text);
    if (root) ctx_.resolveAll(*root);
    LayoutResult result;
    for (const Part& part : parts_) {
        // Looked at after resolveAll, so that faults which resolving puts on a part are counted
        // too. The root pointers are good here: a null root means that no part was read, and
        // otherwise the tree still owns them.
        const LayoutErrors& faults = ctx_.partErrors(part.id);
        if (faults.empty()) continue;
        markFaulty(*part.root, faults);
        result.partFaults.append(faults);
    }
    result.errors = errors_;
    // One fault outside the isolated parts is enough to drop the whole tree when root goes out of
    // scope.
    if (errors_.empty()) result.root = std::move(root);
    return result;
}

int LayoutBuild::lineOf(File& file, pugi::xml_node node) const {
    return file.lines().lineOf(node.offset_debug());
}

void LayoutBuild::at(File& file, pugi::xml_node node) {
    ctx_.setPlace(SourcePlace(file.name(), file.lines(), node.offset_debug()));
}

void LayoutBuild::atAttribute(File& file, pugi::xml_node node, const char* attribute) {
    ctx_.setPlace(SourcePlace(file.name(), file.lines(), node.offset_debug(), attribute));
}

// The index counts from 0 over the attributes as written, and so tells two of the same name apart,
// which a name alone cannot.
void LayoutBuild::atNthAttribute(File& file, pugi::xml_node node, int index) {
    ctx_.setPlace(SourcePlace::nthAttribute(file.name(), file.lines(), node.offset_debug(), index));
}

std::unique_ptr<Object> LayoutBuild::readFile(const std::string& name, const std::string* text) {
    const bool included = !stack_.empty();
    // Only files still open are in stack_, so one layout can be included twice side by side. With
    // a and b open, including a again reports "a -> b -> a".
    if (std::find(stack_.begin(), stack_.end(), name) != stack_.end()) {
        std::string chain;
        for (const std::string& s : stack_)
            chain += joinText({s, " -> "});
        ctx_.error(joinText({"layouts include each other in a circle: ", chain, name}));
        return nullptr;
    }
    if (stack_.size() >= kMaxIncludeDepth) {
        ctx_.error(joinText({"includes nest deeper than ", std::to_string(kMaxIncludeDepth)}));
        return nullptr;
    }
    auto source = std::make_unique<Source>();
    source->name = name;
    if (text) {
        source->text = *text;
    } else if (auto read = source_(name)) {
        source->text = std::move(*read);
    } else {
        if (included)
            ctx_.error(joinText({"included layout '", name, "' cannot be read"}));
        else
            errors_.add(name, 0, "layout file cannot be read");
        return nullptr;
    }
    // The text must be in its final place before lines are made from it. Source sits on the heap,
    // so it does not move when an include makes sources_ grow.
    source->lines = std::make_unique<SourceLines>(source->text);
    sources_.push_back(std::move(source));
    File file{*sources_.back(), {}};
    // load_buffer parses a copy, so the text stays as read, and with the encoding fixed to UTF-8
    // the offsets pugixml gives count its bytes.
    const pugi::xml_parse_result parsed = file.doc.load_buffer(
        file.source.text.data(), file.source.text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        errors_.add(name, file.lines().lineOf(parsed.offset),
                    joinText({"not well-formed XML: ", parsed.description()}));
        return nullptr;
    }
    pugi::xml_node root;
    for (pugi::xml_node child : file.doc.children()) {
        if (child.type() != pugi::node_element) continue;
        if (root) {
            errors_.add(name, lineOf(file, child),
                        "a layout file holds one root <object>; this element is a second one");
            continue;
        }
        root = child;
    }
    if (!root) {
        errors_.add(name, 1, "no root <object> element");
        return nullptr;
    }
    if (std::string_view(root.name()) != "object") {
        errors_.add(name, lineOf(file, root),
                    joinText({"the root element is <", root.name(), ">, expected <object>"}));
        return nullptr;
    }
    // Pushed only once the root element has passed its checks, so the early returns above have
    // nothing to undo.
    stack_.push_back(name);
    std::unique_ptr<Object> object = readObject(file, root, true);
    stack_.pop_back();
    return object;
}

std::vector<ObjectAttributes::Written> LayoutBuild::objectAttributes(File& file,
                                                                     pugi::xml_node element,
                                                                     const char* extra,
                                                                     const char* extra2) {
    std::vector<ObjectAttributes::Written> out;
    int index = -1;
    for (pugi::xml_attribute a : element.attributes()) {
        ++index;
        const std::string_view name = a.name();
        if ((extra && name == extra) || (extra2 && name == extra2)) continue;
        atNthAttribute(file, element, index);
        const int kind = ObjectAttributes::kind(name);
        if (kind < 0) {
            ctx_.error(joinText({"unknown attribute '", name, "' on <", element.name(),
                                 "> (it takes: ", listed(ObjectAttributes::names()), ")"}));
            continue;
        }
        // The place is kept with the value, because readInclude applies these after another file
        // has moved the context on.
        out.push_back({kind, a.value(), ctx_.place()});
    }
    return out;
}

std::unique_ptr<Object> LayoutBuild::readObject(File& file, pugi::xml_node element, bool isRoot) {
    auto object = std::make_unique<Object>("Object");
    const auto attributes = objectAttributes(file, element, nullptr);
    at(file, element);
    ObjectAttributes::apply(attributes, *object, ctx_);
    Object* outerScope = ctx_.scope();
    // Only a file's root opens a scope; nested objects share it. Putting the outer one back lets
    // elements after an include belong to the including file again.
    if (isRoot) ctx_.setScope(object.get());
    readChildren(file, element, *object);
    if (isRoot) ctx_.setScope(outerScope);
    return object;
}

void LayoutBuild::readChildren(File& file, pugi::xml_node element, Object& object) {
    for (pugi::xml_node child : element.children()) {
        if (isText(child)) {
            const std::string_view value = child.value();
            if (LayoutValues::trim(value).empty()) continue;
            // The node starts at the line break before the text; point at the text itself.
            const size_t lead = value.find_first_not_of(" \t\r\n");
            ctx_.setPlace(SourcePlace(
                file.name(),
                file.lines().lineOf(child.offset_debug() + static_cast<std::ptrdiff_t>(lead))));
            ctx_.error(joinText({"text outside any attribute: \"", excerpt(child.value()), "\""}));
            continue;
        }
        if (child.type() != pugi::node_element) continue;
        const std::string_view name = child.name();
        if (name == "object") {
            object.addChild(readObject(file, child, false));
        } else if (name == "include") {
            if (auto included = readInclude(file, child)) object.addChild(std::move(included));
        } else if (const ComponentType* type = registry_.find(name)) {
            if (type->isAbstract()) {
                at(file, child);
                ctx_.error(joinText({"<", name, "> is a base type; place one of its kinds"}));
                continue;
            }
            readComponent(file, child, *type, object);
        } else {
            at(file, child);
            ctx_.error(joinText({"unknown element <", name, "> (not a component type)"}));
        }
    }
}

std::unique_ptr<Object> LayoutBuild::readInclude(File& file, pugi::xml_node element) {
    const auto attributes = objectAttributes(file, element, "layout", "isolated");
    bool isolated = false;
    if (pugi::xml_attribute a = element.attribute("isolated")) {
        atAttribute(file, element, "isolated");
        if (auto v = LayoutValues::toBool(a.value()))
            isolated = *v;
        else
            ctx_.badValue("isolated", a.value(), "true or false");
    }
    for (pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element &&
            !(isText(child) && !LayoutValues::trim(child.value()).empty()))
            continue;
        at(file, child);
        ctx_.error("<include> takes no content: change the included layout instead");
    }
    pugi::xml_attribute layout = element.attribute("layout");
    at(file, element);
    if (!layout || LayoutValues::trim(layout.value()).empty()) {
        ctx_.error("<include> needs a layout attribute (layout=\"layouts/panel.xml\")");
        return nullptr;
    }
    atAttribute(file, element, "layout");
    const std::string name(LayoutValues::trim(layout.value()));
    // Checks up to here lie outside the part, so a missing or refused layout name fails the whole
    // load even when isolated is true.
    if (!Assets::isSafeName(name)) {
        ctx_.error(joinText({"included layout '", name, "' must stay inside the content folder"}));
        return nullptr;
    }
    if (!isolated) {
        std::unique_ptr<Object> root = readFile(name, nullptr);
        if (!root) return nullptr;
        // The include's own attributes place the included root in this layout.
        at(file, element);
        // Comes after readFile has applied the root's own attributes, so the include's values are
        // applied last.
        ObjectAttributes::apply(attributes, *root, ctx_);
        return root;
    }
    // A part on its own: its faults are set apart, and a file that cannot be read at all leaves
    // an empty object in its place (named by the include, so that what opens it finds it).
    const size_t before = errors_.size();
    const int outer = ctx_.beginPart();
    const int id = ctx_.part();
    std::unique_ptr<Object> root = readFile(name, nullptr);
    ctx_.endPart(outer);
    ctx_.partErrors(id).append(errors_.split(before));
    if (!root) root = std::make_unique<Object>("Object");
    at(file, element);
    ObjectAttributes::apply(attributes, *root, ctx_);
    // Marked now, so that references from the rest of the tree know to leave it alone.
    if (!ctx_.partErrors(id).empty()) markFaulty(*root, ctx_.partErrors(id));
    parts_.push_back({id, root.get()});
    return root;
}

// Can run twice on one root, from readInclude and again from run, so an existing LayoutFault is
// reused and its list replaced by the fuller one.
void LayoutBuild::markFaulty(Object& part, const LayoutErrors& faults) {
    part.setActive(false);
    LayoutFault* fault = part.getComponent<LayoutFault>();
    if (!fault) fault = &part.addComponent<LayoutFault>();
    fault->errors = faults;
}

void LayoutBuild::readComponent(File& file, pugi::xml_node element, const ComponentType& type,
                                Object& object) {
    at(file, element);
    Component& component = object.attachComponent(type.create());
    ctx_.setObject(&object);
    // Optional tells a language that was never written from one written as an empty text, which
    // counts as present.
    struct Pair {
        std::optional<std::string> es, en;
        SourcePlace where;  // of the first of the two
        bool seen = false;
    };
    std::map<std::string, Pair> pairs;
    int index = -1;
    for (pugi::xml_attribute a : element.attributes()) {
        ++index;
        const std::string_view name = a.name();
        atNthAttribute(file, element, index);
        if (const ComponentType::Property* p = registry_.property(type, name)) {
            if (p->pair) {
                ctx_.error(joinText({"'", name, "' is a text in two languages: write ", name,
                                     ".es=\"...\" and ", name, ".en=\"...\""}));
                continue;
            }
            p->set(component, PropertyValue{a.value(), {}}, ctx_);
            continue;
        }
        // Reached only when the full name is no property. "title.es" is cut by 3 to "title"; a
        // suffix on a property that is no pair falls through to the unknown attribute message.
        const bool es = name.ends_with(".es"), en = name.ends_with(".en");
        if (es || en) {
            const std::string base(name.substr(0, name.size() - 3));
            const ComponentType::Property* p = registry_.property(type, base);
            if (p && p->pair) {
                Pair& pair = pairs[base];
                if (!pair.seen) pair.where = ctx_.place();
                pair.seen = true;
                (es ? pair.es : pair.en) = a.value();
                continue;
            }
        }
        ctx_.error(joinText({"unknown attribute '", name, "' on <", type.name(),
                             "> (it takes: ", listed(registry_.propertyNames(type)), ")"}));
    }
    // Pairs wait until all attributes are read, as the two halves may stand apart. They are set
    // after the single ones, and in order of name, not as written.
    for (auto& [name, pair] : pairs) {
        ctx_.setPlace(pair.where);
        // An entry exists only if one half was written, so at most one is missing: "title.es"
        // alone asks for "title.en".
        if (!pair.es || !pair.en) {
            ctx_.error(joinText({"'", name, "' needs both languages: ", name,
                                 pair.es ? ".en" : ".es", " is missing"}));
            continue;
        }
        registry_.property(type, name)->set(component, PropertyValue{*pair.es, *pair.en}, ctx_);
    }
    for (pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element &&
            !(isText(child) && !LayoutValues::trim(child.value()).empty()))
            continue;
        at(file, child);
        ctx_.error(joinText(
            {"<", type.name(), "> takes attributes only; put objects inside the <object>"}));
    }
}

}  // namespace eng

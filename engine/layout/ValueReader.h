#pragma once

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Types.h"
#include "engine/layout/DataRecords.h"
#include "engine/layout/LayoutValues.h"
#include "engine/layout/LoadContext.h"
#include "engine/render/Picture.h"

namespace eng {

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// A component, or an interface that components implement (found on the object by its type).
template <class T>
constexpr bool kIsComponentPointer =
    std::is_pointer_v<T>&& std::is_polymorphic_v<std::remove_pointer_t<T>> &&
    !std::is_base_of_v<Object, std::remove_pointer_t<T>>;

template <class>
constexpr bool kUnsupported = false;

// A field that names objects or components of the tree: remapped in copies of a template.
template <class T>
constexpr bool kIsSingleReference = std::is_same_v<T, Object*> || kIsComponentPointer<T>;
template <class T>
constexpr bool kIsReferenceList = false;
template <class E>
constexpr bool kIsReferenceList<std::vector<E>> = kIsSingleReference<E>;
template <class T>
constexpr bool kIsReference = kIsSingleReference<T> || kIsReferenceList<T>;

template <class V>
std::optional<V> scalarOf(std::string_view text) {
    if constexpr (std::is_same_v<V, bool>) {
        return LayoutValues::toBool(text);
    } else if constexpr (std::is_integral_v<V>) {
        auto v = LayoutValues::toInt(text);
        return v ? std::optional<V>(static_cast<V>(*v)) : std::nullopt;
    } else if constexpr (std::is_same_v<V, double>) {
        return LayoutValues::toDouble(text);
    } else if constexpr (std::is_floating_point_v<V>) {
        auto v = LayoutValues::toFloat(text);
        return v ? std::optional<V>(static_cast<V>(*v)) : std::nullopt;
    } else if constexpr (std::is_same_v<V, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<V, Color>) {
        return LayoutValues::toColor(text);
    } else if constexpr (std::is_same_v<V, Vec2>) {
        return LayoutValues::toVec2(text);
    } else if constexpr (std::is_same_v<V, glm::vec3>) {
        return LayoutValues::toVec3(text);
    } else {
        static_assert(kUnsupported<V>, "no layout syntax for this value type");
    }
}

template <class V>
constexpr const char* expectedOf() {
    if constexpr (std::is_same_v<V, bool>)
        return "true or false";
    else if constexpr (std::is_integral_v<V>)
        return "an integer";
    else if constexpr (std::is_floating_point_v<V>)
        return "a number";
    else if constexpr (std::is_same_v<V, Color>)
        return "a colour (#RRGGBB or #RRGGBBAA)";
    else if constexpr (std::is_same_v<V, Vec2>)
        return "two numbers (\"x y\")";
    else if constexpr (std::is_same_v<V, glm::vec3>)
        return "three numbers (\"x y z\")";
    else if constexpr (std::is_same_v<V, std::string>)
        return "a text";
    else
        return "a value";
}

}  // namespace detail

/// Reads an attribute's text as a value of type V and hands it to `assign`, now for plain values
/// or once the tree is built for references. V is one of: bool, an integer, float, double,
/// std::string, Color, Vec2, glm::vec3, Object*, a pointer to a component type (or to an
/// interface a component implements),
/// std::shared_ptr<Picture>, a data record or a std::vector of records (the attribute names the
/// data file, "data/songs.xml", see DataRecords.h), or a std::vector of numbers, pictures,
/// Object* or component pointers (written separated by spaces). A text that does not fit is a fault
/// at the context's location and `assign` is not called.
template <class V>
void readValue(LoadContext& ctx, std::string_view property, const std::string& text,
               std::function<void(V)> assign) {
    if constexpr (std::is_same_v<V, Object*>) {
        ctx.resolveObject(text, [assign = std::move(assign)](Object& o) { assign(&o); });
    } else if constexpr (detail::kIsComponentPointer<V>) {
        using C = std::remove_pointer_t<V>;
        ctx.resolveComponent<C>(text, [assign = std::move(assign)](C& c) { assign(&c); });
    } else if constexpr (std::is_same_v<V, std::shared_ptr<Picture>>) {
        if (auto p = ctx.picture(text)) assign(std::move(p));
    } else if constexpr (Record<V>) {
        auto data = ctx.readFile(text);
        if (!data) return;
        V loaded{};
        LayoutErrors errors = readDataRecord(loaded, *data, std::string(LayoutValues::trim(text)));
        ctx.addErrors(errors);
        if (errors.empty()) assign(std::move(loaded));
    } else if constexpr (detail::IsVector<V>::value) {
        using E = typename V::value_type;
        if constexpr (Record<E>) {
            auto data = ctx.readFile(text);
            if (!data) return;
            V loaded;
            LayoutErrors errors =
                readDataRecords(loaded, *data, std::string(LayoutValues::trim(text)));
            ctx.addErrors(errors);
            if (errors.empty()) assign(std::move(loaded));
        } else if constexpr (std::is_same_v<E, Object*>) {
            ctx.resolveObjects(text, std::move(assign));
        } else if constexpr (detail::kIsComponentPointer<E>) {
            ctx.resolveComponents<std::remove_pointer_t<E>>(text, std::move(assign));
        } else if constexpr (std::is_same_v<E, std::shared_ptr<Picture>>) {
            V pictures;
            for (const std::string& name : LayoutValues::words(text)) {
                auto p = ctx.picture(name);
                if (!p) return;
                pictures.push_back(std::move(p));
            }
            assign(std::move(pictures));
        } else if constexpr (std::is_arithmetic_v<E> && !std::is_same_v<E, bool>) {
            V values;
            for (const std::string& word : LayoutValues::words(text)) {
                auto v = detail::scalarOf<E>(word);
                if (!v) return ctx.badValue(property, text, "a list of numbers");
                values.push_back(*v);
            }
            assign(std::move(values));
        } else {
            static_assert(detail::kUnsupported<V>, "no layout syntax for lists of this type");
        }
    } else {
        auto v = detail::scalarOf<V>(text);
        if (!v) return ctx.badValue(property, text, detail::expectedOf<V>());
        assign(std::move(*v));
    }
}

}  // namespace eng

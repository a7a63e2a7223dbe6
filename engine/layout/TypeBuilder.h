#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/DeclaredReferences.h"
#include "engine/layout/ComponentType.h"
#include "engine/layout/LayoutStrings.h"
#include "engine/layout/ValueReader.h"

namespace eng {

/// Fills the property and operation tables of one component type T. Every entry names the
/// attribute the layout writes; the value syntax follows the member's type (see readValue):
///
///     .field("lang", &App::lang)                      // int: "1"
///     .field("title", &App::title)                    // Text*: "#Title" or "Bar/Title"
///     .field("pages", &App::pages)                    // std::vector<Object*>: "Pages/*"
///     .setter("size", &Text::setFontSize)             // calls the setter with the value
///     .enumeration("mode", &X::mode, {{"easy", Mode::Easy}, {"hard", Mode::Hard}})
///     .texts("appName", &App::appName)                // appName.es="..." appName.en="..."
///     .operation("AbrirPista", &App::AbrirPista)      // onClick="#App.AbrirPista(3)"
///
/// Members and methods may belong to a base class of T.
template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(ComponentType& type) : type_(type) {}

    ComponentType& type() { return type_; }

    /// Takes the properties and operations of a registered base type as well.
    TypeBuilder& inherit(std::string baseTypeName) {
        type_.addBase(std::move(baseTypeName));
        return *this;
    }
    template <class B>
    TypeBuilder& inherit() {
        static_assert(std::is_base_of_v<B, T>);
        return inherit(B::kTypeName);
    }

    /// A data member written directly. A member that names objects or components is also
    /// remapped in every copy of a template (see DeclaredReferences).
    template <class M, class C>
    requires std::is_base_of_v<C, T> TypeBuilder& field(const std::string& name, M C::*member) {
        if constexpr (detail::kIsReference<M>) declareReference(name, member);
        return property(name, [name, member](T& t, const std::string& text, LoadContext& ctx) {
            T* self = &t;
            readValue<M>(ctx, name, text, [self, member](M v) { self->*member = std::move(v); });
        });
    }

    /// A setter method called with the value ("size" -> setFontSize(40)).
    template <class R, class C, class A>
    requires std::is_base_of_v<C, T> TypeBuilder& setter(const std::string& name,
                                                         R (C::*method)(A)) {
        using V = std::remove_cvref_t<A>;
        return property(name, [name, method](T& t, const std::string& text, LoadContext& ctx) {
            T* self = &t;
            readValue<V>(ctx, name, text, [self, method](V v) { (self->*method)(std::move(v)); });
        });
    }

    /// A member or setter of an enumeration type, by the words of `table`.
    template <class E, class C>
    requires std::is_base_of_v<C, T> TypeBuilder& enumeration(
        const std::string& name, E C::*member, std::vector<std::pair<std::string, E>> table) {
        return choice<E>(name, std::move(table), [member](T& t, E v) { t.*member = v; });
    }
    template <class E, class R, class C>
    requires std::is_base_of_v<C, T> TypeBuilder& enumSetter(
        const std::string& name, R (C::*method)(E), std::vector<std::pair<std::string, E>> table) {
        return choice<E>(name, std::move(table), [method](T& t, E v) { (t.*method)(v); });
    }
    /// A word of `table`, handed to `apply(component, value)`.
    template <class E, class F>
    TypeBuilder& choice(const std::string& name, std::vector<std::pair<std::string, E>> table,
                        F apply) {
        return property(name, [name, table = std::move(table), apply](T& t, const std::string& text,
                                                                      LoadContext& ctx) {
            const std::string_view word = LayoutValues::trim(text);
            std::string choices;
            for (auto& [key, value] : table) {
                if (key == word) return apply(t, value);
                if (!choices.empty()) choices += ", ";
                choices += key;
            }
            ctx.badValue(name, text, joinText({"one of ", choices}));
        });
    }

    /// A two-language text, written `name.es="..." name.en="..."`. M is made as M{es, en}; a type
    /// made from string views gets views of texts kept for the whole run.
    template <class M, class C>
    requires std::is_base_of_v<C, T> TypeBuilder& texts(const std::string& name, M C::*member) {
        ComponentType::Property p;
        p.pair = true;
        p.set = [name, member](Component& c, const PropertyValue& v, LoadContext& ctx) {
            T* t = cast(c, ctx);
            if (!t) return;
            if constexpr (requires { M{std::string_view(), std::string_view()}; })
                // A type of views must not point into the load's temporary strings.
                t->*member = M{LayoutStrings::keep(v.text), LayoutStrings::keep(v.english)};
            else
                t->*member = M{v.text, v.english};
        };
        type_.addProperty(name, std::move(p));
        return *this;
    }

    /// Anything else: `read(component, text, context)`.
    template <class F>
    TypeBuilder& property(const std::string& name, F read) {
        ComponentType::Property p;
        p.set = [read = std::move(read)](Component& c, const PropertyValue& v, LoadContext& ctx) {
            if (T* t = cast(c, ctx)) read(*t, v.text, ctx);
        };
        type_.addProperty(name, std::move(p));
        return *this;
    }

    /// An operation a button binds to. Methods take no argument or one bool, integer, number
    /// or string, written in the binding: onClick="#Ctl.Name(3)".
    template <class R, class C>
    requires std::is_base_of_v<C, T> TypeBuilder& operation(const std::string& name,
                                                            R (C::*method)()) {
        return noArgument(name, [method](T& t) { (t.*method)(); });
    }
    template <class R, class C>
    requires std::is_base_of_v<C, T> TypeBuilder& operation(const std::string& name,
                                                            R (C::*method)() const) {
        return noArgument(name, [method](T& t) { (t.*method)(); });
    }
    template <class R, class C, class A>
    requires std::is_base_of_v<C, T> TypeBuilder& operation(const std::string& name,
                                                            R (C::*method)(A)) {
        using V = std::remove_cvref_t<A>;
        return withArgument<V>(name, [method](T& t, const V& v) { (t.*method)(v); });
    }

  private:
    template <class M, class C>
    static void declareReference(const std::string& name, M C::*member) {
        DeclaredReferences::declare(
            joinText({typeid(C).name(), "::", name}),
            [](const Component& c) { return dynamic_cast<const C*>(&c) != nullptr; },
            [member](Component& c, const CloneMap& map) {
                C* self = dynamic_cast<C*>(&c);
                if (!self) return;
                if constexpr (detail::IsVector<M>::value) {
                    for (auto& each : self->*member)
                        each = map.remap(each);
                } else {
                    self->*member = map.remap(self->*member);
                }
            });
    }

    static T* cast(Component& c, LoadContext& ctx) {
        T* t = dynamic_cast<T*>(&c);
        if (!t)
            ctx.error(joinText({"<", c.typeName(), "> is not a ", componentLabel<T>(),
                                " (check the type's inherit entries)"}));
        return t;
    }

    template <class F>
    TypeBuilder& noArgument(const std::string& name, F call) {
        type_.addOperation(name,
                           [call](Component& c, const std::optional<std::string>& arg,
                                  std::string& error) -> std::function<void()> {
                               T* t = dynamic_cast<T*>(&c);
                               if (!t) {
                                   error = "wrong component type";
                                   return {};
                               }
                               if (arg) {
                                   error = joinText({"takes no argument, got \"", *arg, "\""});
                                   return {};
                               }
                               return [t, call] { call(*t); };
                           });
        return *this;
    }

    template <class V, class F>
    TypeBuilder& withArgument(const std::string& name, F call) {
        type_.addOperation(
            name,
            [call](Component& c, const std::optional<std::string>& arg,
                   std::string& error) -> std::function<void()> {
                T* t = dynamic_cast<T*>(&c);
                if (!t) {
                    error = "wrong component type";
                    return {};
                }
                if (!arg) {
                    error = joinText({"needs an argument (", detail::expectedOf<V>(), ")"});
                    return {};
                }
                std::optional<V> v = detail::scalarOf<V>(*arg);
                if (!v) {
                    error = joinText({"argument \"", *arg, "\" is not ", detail::expectedOf<V>()});
                    return {};
                }
                return [t, call, value = *v] { call(*t, value); };
            });
        return *this;
    }

    ComponentType& type_;
};

}  // namespace eng

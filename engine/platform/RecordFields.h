#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/platform/FieldVisitor.h"

namespace eng {

template <class R>
class RecordFields;

/// A plain data record that lists its fields once, for every reader and writer:
///
///     struct Song {
///         std::string title;
///         int rating = 0;
///         static void describe(eng::RecordFields<Song>& f) {
///             f.field("title", &Song::title);
///             f.field("rating", &Song::rating);
///         }
///     };
///
/// Supported field types: int, float, bool, std::string, std::vector<std::string>, other
/// records and std::vector of records. Fields missing from a file keep their initial values.
/// A record may name its XML element with `static constexpr const char* xmlName`.
template <class R>
concept Record = std::is_default_constructible_v<R> && std::is_copy_assignable_v<R> &&
    requires(RecordFields<R>& fields) {
    R::describe(fields);
};

namespace detail {

template <class T>
struct IsRecordVector : std::false_type {};
template <class T>
struct IsRecordVector<std::vector<T>> : std::bool_constant<Record<T>> {};

template <class T>
constexpr bool kIsPlainField =
    std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, bool> ||
    std::is_same_v<T, std::string> || std::is_same_v<T, std::vector<std::string>>;

}  // namespace detail

/// Hands a record's fields, one by one, to a FieldVisitor. Records only call field().
template <class R>
class RecordFields {
  public:
    RecordFields(FieldVisitor& visitor, R& record) : visitor_(visitor), record_(record) {}

    /// Lists the field `member` (of R or one of its bases) under the XML element `name`.
    template <class T, class C>
    requires std::is_base_of_v<C, R>
    void field(const char* name, T C::*member) {
        T& value = static_cast<C&>(record_).*member;
        if constexpr (detail::kIsPlainField<T>) {
            visitor_.visit(name, value);
        } else if constexpr (Record<T>) {
            visitor_.visitRecord(name, Nested<T>(value));
        } else if constexpr (detail::IsRecordVector<T>::value) {
            List<typename T::value_type> list(value);
            visitor_.visitList(name, list);
        } else {
            static_assert(detail::kIsPlainField<T>, "this field type cannot be serialised");
        }
    }

    /// The same for a field every file must give (a reader reports its absence).
    template <class T, class C>
    requires std::is_base_of_v<C, R>
    void required(const char* name, T C::*member) {
        visitor_.require(name);
        field(name, member);
    }

    /// Lists every field of `record` to `visitor`.
    static void describe(FieldVisitor& visitor, R& record) {
        RecordFields<R> fields(visitor, record);
        R::describe(fields);
    }

  private:
    template <class N>
    class Nested : public RecordAccess {
      public:
        explicit Nested(N& record) : record_(record) {}
        void describe(FieldVisitor& visitor) const override {
            RecordFields<N>::describe(visitor, record_);
        }

      private:
        N& record_;
    };

    template <class N>
    class List : public ListAccess {
      public:
        explicit List(std::vector<N>& items) : items_(items) {}
        std::size_t size() const override { return items_.size(); }
        void resize(std::size_t count) override { items_.resize(count); }
        void describeItem(std::size_t index, FieldVisitor& visitor) override {
            RecordFields<N>::describe(visitor, items_[index]);
        }

      private:
        std::vector<N>& items_;
    };

    FieldVisitor& visitor_;
    R& record_;
};

}  // namespace eng

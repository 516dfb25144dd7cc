/*
 * Holds one saved value as a variant and maps C++ types onto it at compile time. From and ReadInto
 * sort types into the same kinds, so that what one stores the other can read: scalars and dates
 * have alternatives of their own, records, cells and pairs become lists of fixed length, and
 * containers become lists of any length. Both recurse into the elements, and a read reports a
 * mismatch by returning false.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

namespace bw {

/// A saved value with its type, and the conversions between it and the game's own types. Game code does not use this
/// header directly: see SaveFile. An empty value stands for something unreadable, and converts to nothing.
struct SaveValue {
    using Date = std::chrono::sys_time<std::chrono::milliseconds>;
    using List = std::vector<SaveValue>;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Date, List> held;

    // Equal values hold the same alternative, so the integer 1 differs from the double 1.0, and
    // ValueStore::Put takes a change of type for a change.
    bool operator==(const SaveValue&) const = default;

    /// The form kept on disk.
    std::string ToText() const;
    static SaveValue FromText(std::string_view text);

    template <class T>
    static SaveValue From(const T& value);
    /// False, possibly after filling a part of `out`, when this is not a T.
    template <class T>
    bool ReadInto(T& out) const;

private:
    template <class Held, class T>
    bool ReadAs(T& out) const;
    template <class... Fields>
    bool ReadFields(Fields&... fields) const;
    template <class T>
    bool ReadElements(T& out) const;
};

namespace saved {

template <class T>
concept Record = requires {
    T::SavedFields;
};
// The size test rules out a type with more than x and y, whose other members would be lost.
template <class T>
concept Cell = sizeof(T) == 2 * sizeof(int) && std::same_as<decltype(T::x), int>&& std::same_as<decltype(T::y), int>;
template <class T>
concept Pair = requires {
    typename T::first_type;
};
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept Date = std::same_as<typename T::clock, std::chrono::system_clock>;

} // namespace saved

template <class T>
SaveValue SaveValue::From(const T& value) {
    // A bool is integral too, so it must be caught before the next branch, or true would be stored
    // as the number 1.
    if constexpr (std::same_as<T, bool>) {
        return {value};
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        return {static_cast<std::int64_t>(value)};
    } else if constexpr (std::floating_point<T>) {
        return {static_cast<double>(value)};
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        // Strings are containers as well; without this branch before the last one, they would be
        // stored as lists of character codes.
        return {std::string(value)};
    } else if constexpr (saved::Date<T>) {
        return {std::chrono::floor<Date::duration>(value)};
    } else if constexpr (saved::Record<T>) {
        // Fields are stored by position, without names. Their order in SavedFields is thus part of
        // the format, and ReadFields refuses a list with another number of fields.
        return {std::apply([&](auto... field) { return List{From(value.*field)...}; }, T::SavedFields)};
    } else if constexpr (saved::Cell<T>) {
        return {List{From(value.x), From(value.y)}};
    } else if constexpr (saved::Pair<T>) {
        return {List{From(value.first), From(value.second)}};
    } else {
        List list;
        for (const auto& element : value) {
            list.push_back(From<typename T::value_type>(element));
        }
        return {std::move(list)};
    }
}

template <class T>
bool SaveValue::ReadInto(T& out) const {
    if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
        return ReadAs<T>(out);
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        using Number = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::decay<T>>::type;
        // The upper limit of an unsigned 64-bit type would turn into -1 as a bound for the clamp
        // below.
        static_assert(std::is_signed_v<Number> || sizeof(Number) < sizeof(std::int64_t), "Save sizes as int");
        std::int64_t number = 0;
        if (!ReadAs<std::int64_t>(number)) {
            return false;
        }
        using Range = std::numeric_limits<Number>;
        // A number out of range is brought to the nearest limit: for an 8-bit unsigned type, 300
        // gives 255 and -1 gives 0. An enum is held only to the range of its underlying type, so
        // the result may match no enumerator.
        out = static_cast<T>(std::clamp<std::int64_t>(number, Range::min(), Range::max()));
        return true;
    } else if constexpr (std::floating_point<T>) {
        // JSON text such as 3 is read back as an integer, which a floating-point field accepts
        // too. The reverse does not hold: 2.5 is not read into an int.
        return ReadAs<double>(out) || ReadAs<std::int64_t>(out);
    } else if constexpr (saved::Date<T>) {
        const Date* date = std::get_if<Date>(&held);
        if (date) {
            out = std::chrono::floor<typename T::duration>(*date);
        }
        return date != nullptr;
    } else if constexpr (saved::Record<T>) {
        return std::apply([&](auto... field) { return ReadFields(out.*field...); }, T::SavedFields);
    } else if constexpr (saved::Cell<T>) {
        return ReadFields(out.x, out.y);
    } else if constexpr (saved::Pair<T>) {
        return ReadFields(out.first, out.second);
    } else {
        return ReadElements(out);
    }
}

template <class Held, class T>
bool SaveValue::ReadAs(T& out) const {
    const Held* value = std::get_if<Held>(&held);
    if (value) {
        out = static_cast<T>(*value);
    }
    return value != nullptr;
}

template <class... Fields>
bool SaveValue::ReadFields(Fields&... fields) const {
    const List* list = std::get_if<List>(&held);
    std::size_t next = 0;
    // The size is checked first, which keeps the index in range. The fold then runs from left to
    // right and stops at the first mismatch, with the fields before it already overwritten.
    return list && list->size() == sizeof...(fields) && ((*list)[next++].ReadInto(fields) && ...);
}

template <class T>
bool SaveValue::ReadElements(T& out) const {
    const List* list = std::get_if<List>(&held);
    if (!list) {
        return false;
    }
    out.clear();
    const auto append = [&out](const SaveValue& item, auto element) {
        const bool isRead = item.ReadInto(element);
        out.insert(out.end(), std::move(element));
        return isRead;
    };
    // Stops after the first element that does not fit, which is still inserted: reading [1, "x",
    // 3] into a vector of int leaves 1 and 0 there and returns false.
    return std::all_of(list->begin(), list->end(), [&](const SaveValue& item) {
        if constexpr (saved::Map<T>) {
            // The value_type of a map has a const key, which could not be read into.
            return append(item, std::pair<typename T::key_type, typename T::mapped_type>{});
        } else {
            return append(item, typename T::value_type{});
        }
    });
}

} // namespace bw

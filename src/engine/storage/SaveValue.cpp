/*
 * Turns saved values into JSON text and back. Writing visits whichever alternative is held and
 * dumps it without line breaks. Reading parses without exceptions and picks the alternative from
 * the type of the JSON, so text of no known form becomes an empty value instead of an error.
 */
#include "engine/storage/SaveValue.h"

#include <nlohmann/json.hpp>

namespace bw {
namespace {

using Json = nlohmann::json;

constexpr const char* DateField = "unixMs";
/// Deeper than anything the game saves; keeps a damaged value from exhausting the stack.
constexpr int MaxDepth = 16;
/// The year 2200. Later dates, and differences between them, would overflow the system clock's nanoseconds.
constexpr std::int64_t LatestDate = 7'258'118'400'000;

struct JsonWriter {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(SaveValue::Date date) const { return {{DateField, date.time_since_epoch().count()}}; }
    Json operator()(const SaveValue::List& list) const {
        Json array = Json::array();
        for (const SaveValue& item : list) {
            array.push_back(std::visit(*this, item.held));
        }
        return array;
    }
    template <class Scalar>
    Json operator()(const Scalar& value) const {
        return value;
    }
};

std::int64_t ToInteger(const Json& json) {
    constexpr std::uint64_t Largest = std::numeric_limits<std::int64_t>::max();
    // An unsigned number beyond the signed range is capped, not wrapped: 18446744073709551615
    // becomes 9223372036854775807, where a plain cast would give -1.
    return json.is_number_unsigned() ? static_cast<std::int64_t>(std::min(json.get<std::uint64_t>(), Largest))
                                     : json.get<std::int64_t>();
}

SaveValue FromJson(const Json& json, int depth) {
    if (json.is_boolean()) {
        return {json.get<bool>()};
    }
    if (json.is_number_integer()) {
        return {ToInteger(json)};
    }
    // ReadInto may narrow this to a float, which is undefined outside the float's range, so 1e39
    // becomes an empty value.
    if (json.is_number_float() && std::abs(json.get<double>()) <= std::numeric_limits<float>::max()) {
        return {json.get<double>()};
    }
    if (json.is_string()) {
        return {json.get<std::string>()};
    }
    if (json.contains(DateField) && json[DateField].is_number_integer()) {
        const auto milliseconds = std::clamp<std::int64_t>(ToInteger(json[DateField]), 0, LatestDate);
        return {SaveValue::Date(std::chrono::milliseconds(milliseconds))};
    }
    // The outermost value has depth 0, so sixteen lists can nest; a seventeenth becomes an empty
    // value while its neighbours are kept.
    if (!json.is_array() || depth == MaxDepth) {
        return {};
    }
    SaveValue::List list;
    for (const Json& item : json) {
        list.push_back(FromJson(item, depth + 1));
    }
    return {std::move(list)};
}

} // namespace

std::string SaveValue::ToText() const {
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw.
    return std::visit(JsonWriter{}, held).dump(-1, ' ', false, Json::error_handler_t::replace);
}

SaveValue SaveValue::FromText(std::string_view text) {
    // A failed parse gives a discarded value, which passes none of the type tests in FromJson and
    // so comes out empty.
    return FromJson(Json::parse(text, nullptr, /*allow_exceptions=*/false), 0);
}

} // namespace bw

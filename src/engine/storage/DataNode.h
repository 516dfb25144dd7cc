#pragma once

#include "engine/Errors.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

/// A design file is missing or breaks a rule. The message is one line that says where, and what was expected.
class DataError : public StartupError {
public:
    using StartupError::StartupError;
};

/// The range, ends included, that a number in a data file must lie in.
struct Limits {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
};
constexpr Limits AtLeast(double min) {
    return {.min = min};
}
constexpr Limits Between(double min, double max) {
    return {.min = min, .max = max};
}

/// The words a data file may use in one place: a braced list, or any container of strings.
struct Words {
    Words(std::initializer_list<std::string_view> words) : list(words) {}
    template <class Container>
    Words(const Container& words) : list(std::begin(words), std::end(words)) {}

    std::vector<std::string_view> list;
};

/// A table or value of a TOML design file. It is cheap to copy and keeps its file alive. Whatever is missing, of the
/// wrong type or out of range throws a DataError of one line: file, line, key and what was expected.
///
///     const DataNode level = LoadData("levels/long_04");
///     const float length = level.Float("length", AtLeast(10));     // required
///     const int lanes = level.Int("lanes", 3, Between(1, 5));      // 3 when absent
///     for (const DataNode& gate : level.Items("gate")) {           // [[gate]]
///         const auto type = gate.Choice<GateType>("type", {"Length", "Width"});
///         const Vec3 at = gate.Vector3("at");                      // at = [0, 0, 40]
///         if (at.z > length)
///             gate.Fail("at", "a place on the track");
///     }
///
/// A getter without a fallback requires its key. With no key at all it reads this node itself: `item.Int()`.
class DataNode {
public:
    using Key = std::string_view;

    bool Has(Key key) const;

    int Int(Key key = {}, Limits limits = {}) const;
    int Int(Key key, int fallback, Limits limits = {}) const;
    float Float(Key key = {}, Limits limits = {}) const;
    float Float(Key key, float fallback, Limits limits = {}) const;
    bool Bool(Key key = {}) const;
    bool Bool(Key key, bool fallback) const;
    std::string String(Key key = {}) const;
    std::string String(Key key, std::string_view fallback) const;
    /// Written `[x, y]`.
    Vec2 Vector2(Key key = {}) const;
    Vec2 Vector2(Key key, Vec2 fallback) const;
    /// Written `[x, y, z]`.
    Vec3 Vector3(Key key = {}) const;
    Vec3 Vector3(Key key, Vec3 fallback) const;
    /// Written "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
    Color Colour(Key key = {}) const;
    Color Colour(Key key, Color fallback) const;

    /// One of `words`, as its position in that list: name an enum's values in their order.
    template <class Enum = int>
    Enum Choice(Key key, const Words& words) const {
        return static_cast<Enum>(IndexIn(key, words));
    }
    template <class Enum>
    Enum Choice(Key key, const Words& words, Enum fallback) const {
        return Has(key) ? Choice<Enum>(key, words) : fallback;
    }

    /// The elements of an array (of tables or of anything else). Every list reads as empty when its key is absent,
    /// unless `count`, the number of elements allowed, forbids that.
    std::vector<DataNode> Items(Key key = {}, Limits count = {}) const;
    std::vector<int> Ints(Key key = {}, Limits each = {}) const;
    std::vector<Vec3> Vector3s(Key key = {}) const;
    template <class Enum = int>
    std::vector<Enum> Choices(Key key, const Words& words) const {
        std::vector<Enum> choices;
        for (const DataNode& item : Items(key)) {
            choices.push_back(item.Choice<Enum>({}, words));
        }
        return choices;
    }

    /// A required sub-table.
    DataNode Table(Key key) const;
    /// Whatever stands under `key`. An absent one reads as an empty table, so `level["fog"].Float("end", 300)` works.
    DataNode operator[](Key key) const;
    /// This table's keys, in the order of the file.
    std::vector<std::string> Keys() const;

    /// Refuses any other key in this table, so that a misspelt optional key is not silently ignored.
    void AllowOnly(const Words& keys) const;
    /// Refuses a value for the caller's own reason: "<file>:<line>: <key> is <value>; expected <expected>".
    [[noreturn]] void Fail(Key key, std::string_view expected) const;

private:
    struct Document;
    struct Access;
    friend DataNode ParseData(std::string_view text, std::string_view fileName);

    DataNode() = default;
    int IndexIn(Key key, const Words& words) const;

    std::shared_ptr<const Document> _document;
    const void* _node = nullptr; ///< The parser's node; null when the key is absent.
    std::string _path;
    unsigned _line = 1;
};

/// Reads assets/data/<name>.toml.
DataNode LoadData(std::string_view name);
bool DataExists(std::string_view name);
/// The sorted names of the files in assets/data/<folder>, as LoadData takes them: "levels/long_01", ...
std::vector<std::string> ListData(std::string_view folder);
/// Reads TOML from a string; `fileName` only appears in errors.
DataNode ParseData(std::string_view text, std::string_view fileName = "data.toml");

} // namespace bw

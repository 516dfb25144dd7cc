/*
 * Reads TOML design files and checks each value at the moment it is asked for. ParseData puts the
 * parsed tree into a Document that all nodes of the file share, so their raw parser pointers stay
 * valid while one of them lives. Getters look their key up through Access::Find, convert the
 * result and pass a refusal to Fail, which builds the one-line DataError. An absent key gives a
 * node with a null pointer that still carries a path and a line, so that errors below it can name
 * a place.
 */
#include "engine/storage/DataNode.h"

#include "engine/platform/Folders.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace bw {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Extension = ".toml";

fs::path DataFolder() {
    return AssetFolder() / "data";
}

// Quoted values and parser messages may contain line breaks, but a DataError promises a single
// line.
std::string OneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char letter) { return letter == '\n' || letter == '\r'; }, ' ');
    return text;
}

// Puts the value that was found into words for an error message. Lists are described by calling
// this again for each element.
std::string Describe(const toml::node* node) {
    constexpr std::size_t LongestShownList = 4;
    if (!node) {
        return "missing";
    }
    if (const auto* text = node->as_string()) {
        return fmt::format("\"{}\"", text->get());
    }
    if (const auto* integer = node->as_integer()) {
        return std::to_string(integer->get());
    }
    if (const auto* number = node->as_floating_point()) {
        // The `#` keeps the decimal point: 3.0 is shown as 3.0 and not as 3, which would be
        // baffling where Int has just refused it.
        return fmt::format("{:#}", number->get());
    }
    if (const auto* flag = node->as_boolean()) {
        return flag->get() ? "true" : "false";
    }
    const toml::array* array = node->as_array();
    if (!array) {
        // Texts, numbers, flags and arrays are dealt with above, so only tables and the date and
        // time types are left.
        return node->is_table() ? "a table" : "a date or time";
    }
    // Short lists are shown whole, as in [0, 0, 40]; five numbers become "a list of 5".
    if (array->size() > LongestShownList || array->is_array_of_tables()) {
        return fmt::format("a list of {}", array->size());
    }
    std::vector<std::string> items;
    for (const toml::node& item : *array) {
        items.push_back(Describe(&item));
    }
    return fmt::format("[{}]", fmt::join(items, ", "));
}

// Completes the "expected" part of a message: "a whole number" with Between(1, 5) gives "a whole
// number from 1 to 5". An infinite end is left out, and with two of them only `kind` remains.
std::string Describe(std::string_view kind, Limits limits) {
    // Limits often come from float constants, whose digits as a double would only be noise.
    if (limits.min == limits.max) {
        return fmt::format("{} of exactly {:.7g}", kind, limits.min);
    }
    if (std::isfinite(limits.min) && std::isfinite(limits.max)) {
        return fmt::format("{} from {:.7g} to {:.7g}", kind, limits.min, limits.max);
    }
    if (std::isfinite(limits.min)) {
        return fmt::format("{} of at least {:.7g}", kind, limits.min);
    }
    if (std::isfinite(limits.max)) {
        return fmt::format("{} of at most {:.7g}", kind, limits.max);
    }
    return std::string(kind);
}

// Three words a, b and c come out as "a", "b" or "c". The first word is tested for before the
// last, so a single word gets no separator.
std::string Describe(const Words& words) {
    std::string text;
    for (std::size_t i = 0; i < words.list.size(); ++i) {
        text += fmt::format("{}\"{}\"", i == 0 ? "" : i + 1 == words.list.size() ? " or " : ", ", words.list[i]);
    }
    return text;
}

bool Allows(Limits limits, double number) {
    return number >= limits.min && number <= limits.max;
}

std::optional<float> ToFloat(const toml::node* node) {
    // This conversion accepts integers too, so `length = 10` can be read as a float.
    const std::optional<double> number = node ? node->value<double>() : std::nullopt;
    // TOML allows nan and inf. The negated comparison refuses nan, which compares false with
    // everything, as well as inf and numbers beyond a float's range such as 1e39.
    if (!number || !(std::abs(*number) <= std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    return static_cast<float>(*number);
}

template <class Read>
auto ReadEach(const std::vector<DataNode>& items, Read read) {
    // `items.front()` only supplies a type here and is not evaluated, so an empty list is fine and
    // gives an empty result.
    std::vector<decltype(read(items.front()))> values;
    values.reserve(items.size());
    for (const DataNode& item : items) {
        values.push_back(read(item));
    }
    return values;
}

} // namespace

// Held through a shared pointer to const, so the tree neither moves nor changes while nodes point
// into it.
struct DataNode::Document {
    std::string fileName;
    toml::table root;
};

/// The helpers that need both the parser's types and DataNode's fields.
struct DataNode::Access {
    // An empty key means the node itself. A key looked up in an absent node is absent as well,
    // which lets an absent table read as an empty one; a key looked up in a number or text is an
    // error.
    static const toml::node* Find(const DataNode& data, Key key) {
        const auto* node = static_cast<const toml::node*>(data._node);
        if (key.empty() || !node) {
            return node;
        }
        if (!node->is_table()) {
            // Failing with an empty key cannot lead back here, because Find returns early for it.
            data.Fail({}, "a table");
        }
        return node->as_table()->get(key);
    }

    // Works on its own copy of the parent. When `node` is null the parent's line is kept, so a
    // missing key is reported at the table that lacks it. Key "at" below the path "gate" gives
    // "gate.at"; list elements pass no key and differ from their list only in line.
    static DataNode Child(DataNode parent, const toml::node* node, Key key) {
        parent._node = node;
        if (node) {
            parent._line = node->source().begin.line;
        }
        if (!key.empty()) {
            parent._path += fmt::format("{}{}", parent._path.empty() ? "" : ".", key);
        }
        return parent;
    }

    // Takes the value only if it has exactly this type: 1 is not accepted as true, nor 5 as a
    // text.
    template <class T>
    static T Exact(const DataNode& data, Key key, std::string_view expected) {
        const toml::node* node = Find(data, key);
        if (!node || !node->is<T>()) {
            data.Fail(key, expected);
        }
        return node->ref<T>();
    }

    // The array must have exactly `size` elements, all of them numbers. A bad element is reported
    // as a fault of the whole list, since `expected` describes the list.
    template <class Vector>
    static Vector ToVector(const DataNode& data, Key key, int size, std::string_view expected) {
        const toml::node* node = Find(data, key);
        const toml::array* array = node ? node->as_array() : nullptr;
        if (!array || std::ssize(*array) != size) {
            data.Fail(key, expected);
        }
        Vector vector{};
        for (int i = 0; i < size; ++i) {
            const std::optional<float> number = ToFloat(array->get(static_cast<std::size_t>(i)));
            if (!number) {
                data.Fail(key, expected);
            }
            vector[i] = *number;
        }
        return vector;
    }
};

bool DataNode::Has(Key key) const {
    return Access::Find(*this, key) != nullptr;
}

int DataNode::Int(Key key, Limits limits) const {
    const toml::node* node = Access::Find(*this, key);
    // Without conversion, so 3.0 is refused even though it is whole.
    const auto number = node ? node->value_exact<std::int64_t>() : std::nullopt;
    if (!number || !Allows(limits, static_cast<double>(*number))) {
        Fail(key, Describe("a whole number", limits));
    }
    // Needed besides the limits, which are open by default: 3000000000 passes those but does not
    // fit an int.
    if (!std::in_range<int>(*number)) {
        Fail(key, "a whole number that fits 32 bits");
    }
    return static_cast<int>(*number);
}

float DataNode::Float(Key key, Limits limits) const {
    const std::optional<float> number = ToFloat(Access::Find(*this, key));
    // Compared as floats, so that 0.1 in a file meets a limit written as either 0.1 or 0.1F.
    if (!number || *number < static_cast<float>(limits.min) || *number > static_cast<float>(limits.max)) {
        Fail(key, Describe("a number", limits));
    }
    return *number;
}

bool DataNode::Bool(Key key) const {
    return Access::Exact<bool>(*this, key, "true or false");
}

std::string DataNode::String(Key key) const {
    return Access::Exact<std::string>(*this, key, "a text in quotes");
}

Vec2 DataNode::Vector2(Key key) const {
    return Access::ToVector<Vec2>(*this, key, 2, "two numbers, [x, y]");
}

Vec3 DataNode::Vector3(Key key) const {
    return Access::ToVector<Vec3>(*this, key, 3, "three numbers, [x, y, z]");
}

Color DataNode::Colour(Key key) const {
    constexpr std::string_view Expected = R"(a colour, "RRGGBB" or "RRGGBBAA")";
    // A value that is not a text and a text that is not a colour fail with the same wording.
    const std::optional<Color> colour = Color::Parse(Access::Exact<std::string>(*this, key, Expected));
    if (!colour) {
        Fail(key, Expected);
    }
    return *colour;
}

// As in the other overloads with a fallback, only an absent key gives the fallback. A value that
// is present but wrong still throws, and the fallback itself is not checked against the limits.
int DataNode::Int(Key key, int fallback, Limits limits) const {
    return Has(key) ? Int(key, limits) : fallback;
}

float DataNode::Float(Key key, float fallback, Limits limits) const {
    return Has(key) ? Float(key, limits) : fallback;
}

bool DataNode::Bool(Key key, bool fallback) const {
    return Has(key) ? Bool(key) : fallback;
}

std::string DataNode::String(Key key, std::string_view fallback) const {
    return Has(key) ? String(key) : std::string(fallback);
}

Vec2 DataNode::Vector2(Key key, Vec2 fallback) const {
    return Has(key) ? Vector2(key) : fallback;
}

Vec3 DataNode::Vector3(Key key, Vec3 fallback) const {
    return Has(key) ? Vector3(key) : fallback;
}

Color DataNode::Colour(Key key, Color fallback) const {
    return Has(key) ? Colour(key) : fallback;
}

int DataNode::IndexIn(Key key, const Words& words) const {
    const toml::node* node = Access::Find(*this, key);
    const auto word = node ? node->value_exact<std::string_view>() : std::nullopt;
    // For an absent key or a value that is not a text, `word` is empty and equals no entry, so
    // those cases end in the same failure as an unknown word. With {"Length", "Width"}, "Width"
    // gives 1.
    const auto found = std::find(words.list.begin(), words.list.end(), word);
    if (found == words.list.end()) {
        Fail(key, Describe(words));
    }
    return static_cast<int>(found - words.list.begin());
}

std::vector<DataNode> DataNode::Items(Key key, Limits count) const {
    const DataNode list = (*this)[key];
    std::vector<DataNode> items;
    if (const toml::node* node = Access::Find(list, {})) {
        if (!node->is_array()) {
            Fail(key, "a list");
        }
        for (const toml::node& item : *node->as_array()) {
            items.push_back(Access::Child(list, &item, {}));
        }
    }
    // Also reached when the key is absent and the list therefore empty, so AtLeast(1) makes the
    // list required.
    if (!Allows(count, static_cast<double>(items.size()))) {
        Fail(key, Describe("a list with a length", count));
    }
    return items;
}

std::vector<int> DataNode::Ints(Key key, Limits each) const {
    // The elements are read as nodes of their own, so an error names the line of the bad number
    // and not that of the list.
    return ReadEach(Items(key), [each](const DataNode& item) { return item.Int({}, each); });
}

std::vector<Vec3> DataNode::Vector3s(Key key) const {
    return ReadEach(Items(key), [](const DataNode& item) { return item.Vector3(); });
}

DataNode DataNode::Table(Key key) const {
    const toml::node* node = Access::Find(*this, key);
    if (!node || !node->is_table()) {
        Fail(key, "a table");
    }
    return (*this)[key];
}

DataNode DataNode::operator[](Key key) const {
    return Access::Child(*this, Access::Find(*this, key), key);
}

std::vector<std::string> DataNode::Keys() const {
    // An absent table has no keys, so AllowOnly accepts it too.
    if (!_node) {
        return {};
    }
    std::vector<std::pair<toml::source_position, std::string>> placed;
    // Table throws if this node is not a table. The node it returns is a temporary, but the
    // parser's table belongs to the document, which this node keeps alive during the loop.
    for (const auto& [key, value] : *Access::Find(Table({}), {})->as_table()) {
        placed.emplace_back(key.source().begin, key.str());
    }
    // The parser's table iterates by key name, so the order of the file is restored from the
    // source positions.
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> keys;
    keys.reserve(placed.size());
    for (auto& [place, key] : placed) {
        keys.push_back(std::move(key));
    }
    return keys;
}

void DataNode::AllowOnly(const Words& keys) const {
    for (const std::string& key : Keys()) {
        if (std::find(keys.list.begin(), keys.list.end(), key) != keys.list.end()) {
            continue;
        }
        const DataNode stray = (*this)[key];
        // Not sent through Fail, which would blame the value; here the key itself is wrong. Keys
        // come in file order, so the first stray one is reported.
        throw DataError(OneLine(fmt::format("{}:{}: {} is not a known key; expected {}", _document->fileName,
                                            stray._line, stray._path, Describe(keys))));
    }
}

void DataNode::Fail(Key key, std::string_view expected) const {
    const DataNode culprit = (*this)[key];
    throw DataError(OneLine(fmt::format("{}:{}: {} is {}; expected {}", _document->fileName, culprit._line,
                                        culprit._path.empty() ? "the file" : culprit._path,
                                        Describe(Access::Find(culprit, {})), expected)));
}

DataNode ParseData(std::string_view text, std::string_view fileName) {
    try {
        DataNode data;
        data._document = std::make_shared<DataNode::Document>(std::string(fileName), toml::parse(text));
        // Converted to the base class before it becomes a void pointer, because Find casts it back
        // to toml::node and not to toml::table.
        data._node = static_cast<const toml::node*>(&data._document->root);
        return data;
    } catch (const toml::parse_error& error) {
        throw DataError(OneLine(fmt::format("{}:{}: {}", fileName, error.source().begin.line, error.description())));
    }
}

DataNode LoadData(std::string_view name) {
    const std::string shownName = fmt::format("assets/data/{}{}", name, Extension);
    // The extension is appended, not replaced, so a name with a dot in it stays whole: "a.b" opens
    // "a.b.toml".
    const std::ifstream file((DataFolder() / name) += Extension, std::ios::binary);
    // Opening a directory as a stream succeeds on some platforms, so the name must also belong to
    // a regular file.
    if (!file || !DataExists(name)) {
        throw DataError(shownName + ": the file is missing or cannot be read");
    }
    std::ostringstream text;
    text << file.rdbuf();
    return ParseData(text.str(), shownName);
}

bool DataExists(std::string_view name) {
    std::error_code unknown;
    // With an error code the check does not throw; a path that cannot be examined counts as not
    // there.
    return fs::is_regular_file((DataFolder() / name) += Extension, unknown);
}

std::vector<std::string> ListData(std::string_view folder) {
    std::error_code error;
    std::vector<std::string> names;
    // If the folder cannot be opened, `error` is set and the iterator starts at its end, so the
    // loop is skipped and the failure is reported below it.
    for (const fs::directory_entry& entry : fs::directory_iterator(DataFolder() / folder, error)) {
        if (entry.path().extension() == Extension) {
            // Forward slashes on every platform, so that the names are the same everywhere and fit
            // LoadData.
            names.push_back((fs::path(folder) / entry.path().stem()).generic_string());
        }
    }
    if (error) {
        throw DataError(fmt::format("assets/data/{}: the folder is missing or cannot be read", folder));
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace bw

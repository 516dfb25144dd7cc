/*
 * Checks reading typed values from TOML text and the messages given when a value is missing,
 * malformed or out of range. One sample level serves both tests: its top level and first gate
 * mostly supply good values, its second gate mostly bad ones. The last test loads every data file
 * that the listing returns.
 */
#include "engine/storage/DataNode.h"

#include "support/WorldTest.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// The names passed to Choice follow the order of these enumerators: "Width", second in the list,
// comes back as the second one.
enum class GateType { Length, Width };

constexpr std::string_view Level = R"(length = 120
slope = 0.1
tint = "#FF000080"
rows = [3, 0]

[[gate]]
type = "Width"
at = [1, 2.5, 40]

[[gate]]
type = "Lenght"
at = [1, 2]
count = 5000000000
speed = nan
)";

// Catches only DataError, so an exception of another type escapes and fails the test.
std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const DataError& error) {
        return error.what();
    }
    return "no error";
}

TEST(DataNode, ReadsTypedValuesAndFallsBackOnlyWhenAKeyIsAbsent) {
    const DataNode level = ParseData(Level);
    EXPECT_EQ(level.Int("length", 7), 120);
    EXPECT_EQ(level.Float("length"), 120);
    // As a double, 0.1F is slightly larger than 0.1, so no double lies in this range. Rounded to
    // float, the value and both bounds are equal, and the read succeeds.
    EXPECT_EQ(level.Float("slope", Between(0.1F, 0.1)), 0.1F);
    EXPECT_EQ(level.Int("lanes", 3, Between(1, 5)), 3);
    // An absent table gives a node that can still be read, and its keys fall back to their
    // defaults.
    EXPECT_EQ(level["fog"].Float("end", 300), 300);
    EXPECT_EQ(level.Colour("tint"), (Color{1, 0, 0, 128.0F / 255}));
    EXPECT_THAT(level.Ints("rows"), ElementsAre(3, 0));
    EXPECT_THAT(level.Keys(), ElementsAre("length", "slope", "tint", "rows", "gate"));
    EXPECT_TRUE(level.Items("wall").empty());

    // The parsed root is a temporary that is gone after this statement, so the node has to stay
    // usable without it.
    const DataNode gate = ParseData(Level).Items("gate").at(0);
    EXPECT_EQ(gate.Choice<GateType>("type", {"Length", "Width"}), GateType::Width);
    EXPECT_EQ(gate.Vector3("at"), Vec3(1, 2.5F, 40));
}

TEST(DataNode, ErrorsNameTheFileLineKeyAndWhatWasExpected) {
    const DataNode level = ParseData(Level, "l.toml");
    const DataNode gate = level.Items("gate").at(1);
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[&] {
             gate.Choice("type", {"Length", "Width"});
         },
         R"(11: gate.type is "Lenght"; expected "Length" or "Width")"},
        {[&] { gate.Int("cost"); }, "10: gate.cost is missing; expected a whole number"},
        {[&] { gate.Vector3("at", Vec3()); }, "12: gate.at is [1, 2]; expected three numbers, [x, y, z]"},
        {[&] { gate.Int("count"); }, "13: gate.count is 5000000000; expected a whole number that fits 32 bits"},
        {[&] { gate.Float("speed"); }, "14: gate.speed is nan; expected a number"},
        {[&] { gate.Colour("type"); }, R"(11: gate.type is "Lenght"; expected a colour, "RRGGBB" or "RRGGBBAA")"},
        {[&] { level.Int("slope", 0); }, "2: slope is 0.1; expected a whole number"},
        {[&] { level.Float("length", Between(1, 99)); }, "1: length is 120; expected a number from 1 to 99"},
        {[&] { level.Ints("rows", AtLeast(1)); }, "4: rows is 0; expected a whole number of at least 1"},
        {[&] { level.Items("gate", AtLeast(3)); },
         "6: gate is a list of 2; expected a list with a length of at least 3"},
        {[&] { level["slope"].Int("x", 0); }, "2: slope is 0.1; expected a table"},
        {[&] { level.Fail("length", "an odd number"); }, "1: length is 120; expected an odd number"},
        {[&] {
             // Both count and speed are unknown here; the message names the first of them.
             gate.AllowOnly({"type", "at"});
         },
         R"(13: gate.count is not a known key; expected "type" or "at")"},
    };
    for (const auto& [read, message] : cases) {
        EXPECT_EQ(ErrorOf(read), "l.toml:" + message);
    }
    EXPECT_THAT(ErrorOf([] { ParseData("a = 1\nb = = 2", "l.toml"); }), StartsWith("l.toml:2: "));
    EXPECT_THAT(ErrorOf([] { LoadData("levels/none"); }), StartsWith("assets/data/levels/none.toml: "));
}

TEST(DataNode, EveryListedFileLoads) {
    const std::vector<std::string> names = ListData("");
    // An empty listing would let the loop below pass without loading anything.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        EXPECT_FALSE(LoadData(name).Keys().empty()) << name;
    }
}

} // namespace
} // namespace bw

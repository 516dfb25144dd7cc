/*
 * Parses small level texts, each with one mistake, and checks that the error names the reason.
 */
#include "content/run/LevelLayout.h"

#include <gmock/gmock.h>

namespace bw {
namespace {

TEST(LevelLayoutTest, RefusesALevelThatCouldNotBePlayedAndSaysWhy) {
    // A valid beginning for most cases, so that only the line added to it can be refused; its
    // finish at 300 is what makes 310 and 400 too far.
    const std::string start = "table = true\nfinish = { z = 300 }\n";
    const std::vector<std::pair<std::string, std::string>> cases{
        {"table = true", "a finish or a soldier gate"},
        {"finish = { z = 300 }", "preset"},
        {start + "soldier_gate = { z = 400, cost = 20 }", "before the finish"},
        {start + R"(pieces = [{ z = 90, kind = "crowd", count = 9 }])", "an even number"},
        {start + R"(pieces = [{ z = 90, kind = "gate", gate = { type = "Lenght", by = 5 } }])",
         "\"Length\" or \"Width\""},
        {start + R"(pieces = [{ z = 90, kind = "wall", limit = 5 }])", "limit"},
        {start + R"(pieces = [{ z = 90, kind = "saw" }, { z = 80, kind = "saw" }])", "z is 80"},
        {start + R"(pieces = [{ z = 310, kind = "saw" }])", "z is 310"},
    };
    for (const auto& each : cases) {
        // The constructor runs inside a lambda because the matcher has to make the call itself to
        // catch the exception.
        EXPECT_THAT([&each] { LevelLayout(ParseData(each.first)); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(each.second)));
    }
}

} // namespace
} // namespace bw

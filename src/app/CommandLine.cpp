/*
 * Defines the options that the programs share and turns the outcome of a run into an exit status.
 * The option functions store references to the caller's GameOptions, which must therefore outlive
 * the parsing. Since a program's work is done in callbacks, it takes place inside RunProgram, and
 * its exceptions end up there too.
 */
#include "app/CommandLine.h"

#include <fmt/core.h>

#include <charconv>

namespace bw {
namespace {

constexpr int SmallestSide = 180;
constexpr int LargestSide = 4096;
constexpr int UsageStatus = 2;

bool ParseSide(std::string_view text, int& side) {
    const char* end = text.data() + text.size();
    // The number must use up the whole text: "540px" stops at the p and is refused. Empty text and
    // numbers too large for an int come back as errors.
    const auto [stop, error] = std::from_chars(text.data(), end, side);
    return error == std::errc() && stop == end && side >= SmallestSide && side <= LargestSide;
}

Vec2Int ParseSize(std::string_view text) {
    Vec2Int size;
    // Splits at the first x. "540x960x2" leaves "960x2" for the height, which ParseSide refuses.
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos || !ParseSide(text.substr(0, cross), size.x) ||
        !ParseSide(text.substr(cross + 1), size.y)) {
        throw CLI::ValidationError("--size", fmt::format("expected WxH, each {} to {}", SmallestSide, LargestSide));
    }
    return size;
}

} // namespace

void AddGameOptions(CLI::App& command, GameOptions& options) {
    command.add_option("--save-dir", options.saveDir, "Folder that holds the save")->type_name("DIR");
    command.add_option("--seed", options.seed, "Seed of the game's randomness")->type_name("N");
    command.add_option("--shorter-levels", options.shorterLevels, "Level variant: 0 long levels, 1 or 2 shorter ones")
        ->type_name("N")
        ->check(CLI::Range(0, 2));
    command.add_option("--saga-map", options.sagaMap, "Look of the lobby's level strip: 0, 1 or 2")->type_name("N");
    const auto setSize = [&options](const std::string& text) { options.size = ParseSize(text); };
    command.add_option_function<std::string>("--size", setSize, "Screen size (default 540x960)")->type_name("WxH");
}

void AddAdsOption(CLI::App& command, GameOptions& options) {
    // Runs only if the option is given, so the default stands otherwise. The check below has let
    // just two words through, so whatever is not "ready" is "unavailable".
    const auto setAds = [&options](const std::string& text) { options.areAdsReady = text == "ready"; };
    command.add_option_function<std::string>("--ads", setAds, "Whether the placeholder videos can be watched")
        ->check(CLI::IsMember({"ready", "unavailable"}));
}

int RunProgram(CLI::App& program, int argc, char** argv) {
    program.set_version_flag("--version", program.get_name() + " " + BRASSWAKE_VERSION);
    try {
        program.parse(argc, argv);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // Requests for help or the version arrive as exceptions too. Success derives from
        // ParseError, so it must be caught first, or they would be reported as usage errors.
        return program.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", program.get_name(), error.what());
        return UsageStatus;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.get_name(), error.what());
        return EXIT_FAILURE;
    }
}

} // namespace bw

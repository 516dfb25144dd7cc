/*
 * Turns the command line into one PlaytestArguments and hands it to the command that was named.
 * AddCommand gives a subcommand the common options and a callback, and main adds the options of
 * its own. All of them write into the same object; exactly one subcommand is required, so fields
 * such as level, soldier and rounds can serve several commands. The callback runs once the options
 * are parsed: it notes which were given, settles the save folder, and only then runs the command.
 */
#include "app/CommandLine.h"
#include "core/soldiers/SoldierType.h"
#include "engine/platform/Heap.h"
#include "playtest/Commands.h"
#include "playtest/TemporaryFolder.h"

namespace bw {
namespace {

using Command = void (*)(const PlaytestArguments&);

// Serves twice: IsMember takes the keys as the words allowed for --ads, and setAds looks the habit
// up. A habit added here is accepted and understood at once.
const std::map<std::string, AdsHabit> AdsHabits{{"accept", AdsHabit::Accept},
                                                {"decline", AdsHabit::Decline},
                                                {"close", AdsHabit::Close},
                                                {"unavailable", AdsHabit::Unavailable}};

/// Adds a subcommand with the options that all of them take.
CLI::App& AddCommand(CLI::App& program, PlaytestArguments& arguments, const std::string& name, Command run,
                     const std::string& help) {
    CLI::App& command = *program.add_subcommand(name, help);
    PlayerOptions& player = arguments.player;
    AddGameOptions(command, player.game);
    command.add_option("--shots", player.shots, "Folder for screenshots; none are taken without it")->type_name("DIR");
    command.add_option("--film", player.filmStep, "Also save every Nth frame there")->check(CLI::PositiveNumber);
    const auto setAds = [&player](const std::string& habit) { player.ads = AdsHabits.at(habit); };
    // The check runs before setAds, so at() only meets words that are keys of AdsHabits; another
    // word ends the parse with an error.
    command.add_option_function<std::string>("--ads", setAds, "What to do about videos (default: decline)")
        ->check(CLI::IsMember(AdsHabits));
    // Holds arguments and command by reference, so both have to live until the parse is over. In
    // main, arguments is declared before program, which owns the command.
    command.callback([&arguments, &command, run] {
        // A value equal to its default does not tell whether it was typed, so the options are
        // counted too. count() throws on a name that was never added, so AddGameOptions has to go
        // on providing the first three.
        arguments.player.given = {.shorterLevels = command.count("--shorter-levels") > 0,
                                  .sagaMap = command.count("--saga-map") > 0,
                                  .size = command.count("--size") > 0,
                                  .ads = command.count("--ads") > 0};
        // Lives until run returns, so a save folder taken from it lasts for the whole command.
        // With --save-dir it is made but not used.
        const TemporaryFolder scratch;
        if (arguments.player.game.saveDir.empty()) {
            arguments.player.game.saveDir = scratch.Path();
        }
        run(arguments);
    });
    return command;
}

} // namespace
} // namespace bw

int main(int argc, char** argv) {
    using namespace bw;

    // Memory is measured with the game's own heap settings.
    if (argc > 1 && std::string_view(argv[1]) == "measure") {
        // This looks at the raw arguments, ahead of the parser, so measure has to be the first
        // word after the program's name for it to happen.
        RestartWithoutThreadCache(argv);
    }

    PlaytestArguments arguments;
    CLI::App program("Plays Brasswake with a scripted finger, under a virtual clock.", "playtest");
    program.require_subcommand(1);

    CLI::App& campaign = AddCommand(program, arguments, "campaign", CampaignCommand, "Play levels from the splash on");
    campaign.add_option("--levels", arguments.levels, "How many to win")->check(CLI::PositiveNumber);

    CLI::App& run = AddCommand(program, arguments, "run", RunCommand, "Steer one level's track up to its end");
    run.add_option("--level", arguments.level, "The level's number")->check(CLI::PositiveNumber);
    run.add_flag("--idle", arguments.isIdle, "Do not steer");

    CLI::App& mission = AddCommand(program, arguments, "mission", MissionCommand, "Play one soldier's mission");
    const std::vector<std::string> soldiers(SoldierTypeNames.begin(), SoldierTypeNames.end());
    mission.add_option("TYPE", arguments.soldier, "The soldier")->required()->check(CLI::IsMember(soldiers));
    // Only a coarse bound: how many maps the chosen soldier has is not looked at here.
    mission.add_option("--map", arguments.map, "Which of its maps, from 0")->check(CLI::Range(0, 99));
    mission.add_flag("--idle", arguments.isIdle, "Only wake the enemies, then wait");

    CLI::App& tour = AddCommand(program, arguments, "tour", TourCommand, "Visit every screen and popup");
    tour.add_option("--stops", arguments.stops, "Only the stops whose names begin like this");

    CLI::App& measure = AddCommand(program, arguments, "measure", MeasureCommand, "Time and count a campaign's frames");
    measure.add_option("--levels", arguments.levels, "How many to win")->check(CLI::PositiveNumber);
    measure.add_option("--from", arguments.level, "The first level's number")->check(CLI::PositiveNumber);
    measure.add_option("--missions", arguments.soldier, "Play this soldier's maps instead, or those of all")
        ->check(CLI::IsMember(soldiers) | CLI::IsMember({"all"}));
    // 0 has a meaning here, so the check is NonNegativeNumber; PositiveNumber would refuse it.
    measure.add_option("--draw-every", arguments.drawEvery, "Draw one frame in so many; 0 draws none")
        ->check(CLI::NonNegativeNumber);
    measure
        .add_option("--list-above", arguments.reportAbove,
                    "List the frames that keep the game's thread, or take whole, longer")
        ->type_name("MS");

    CLI::App& monkey =
        AddCommand(program, arguments, "monkey", MonkeyCommand,
                   "Tap, hold and drag at random; each game's seed picks its save, and the variant, look, screen and "
                   "way with videos that are not given. Each game's save is kept under --save-dir, by its seed");
    monkey.add_option("--minutes", arguments.minutes, "Of the monkey's play, five to a game")
        ->check(CLI::PositiveNumber);

    CLI::App& kill = AddCommand(program, arguments, "kill", KillCommand, "Kill a campaign's process again and again");
    kill.add_option("--times", arguments.rounds, "How often")->check(CLI::PositiveNumber);
    // Bound to soakDrawEvery and not to measure's drawEvery, so the two can start from different
    // defaults.
    for (CLI::App* soak : {&monkey, &kill}) {
        soak->add_option("--draw-every", arguments.soakDrawEvery, "Draw one frame in so many; 0 draws none")
            ->check(CLI::NonNegativeNumber);
    }

    CLI::App& spoil = AddCommand(program, arguments, "spoil", SpoilCommand,
                                 "Play on saves with unsound values; each seed picks the spoiling, and the variant, "
                                 "look and way with videos that are not given. Each save is kept under --save-dir, "
                                 "by its seed");
    spoil.add_option("--times", arguments.rounds, "How many saves")->check(CLI::PositiveNumber);

    return RunProgram(program, argc, argv);
}

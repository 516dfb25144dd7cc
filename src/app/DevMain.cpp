/*
 * Offers the developer tools as subcommands of one program. Most of them open the game's window at
 * a chosen place; the screenshots command works without a visible one. Parsing fills variables
 * that live in main, and the chosen subcommand's callback then reads them, boots an Application
 * and does its work before RunProgram returns.
 */
#include "app/Application.h"
#include "app/CommandLine.h"
#include "content/devtools/DevStarts.h"
#include "content/devtools/ScreenshotStudio.h"
#include "devtools/editor/ItemScreenShotHelper.h"
#include "engine/Errors.h"
#include "engine/platform/Folders.h"

#include <fmt/core.h>

namespace bw {
namespace {

/// A subcommand that opens the game's window, after `start` has chosen what it shows.
CLI::App& AddWindowCommand(CLI::App& program, const std::string& name, const std::string& description,
                           GameOptions& options, std::function<void()> start) {
    CLI::App& command = *program.add_subcommand(name, description);
    AddGameOptions(command, options);
    AddAdsOption(command, options);
    // The options are held by reference, as they are still unparsed when the command is added.
    // `start` is moved in, because it has to outlast this call.
    command.callback([&options, start = std::move(start)] {
        // Never the player's save: the test scene cheats in whichever it finds.
        if (options.saveDir.empty()) {
            options.saveDir = UserDataFolder("brasswake_dev");
        }
        Application application(options, Application::Output::Window);
        // Comes after the constructor, so that the world exists, and before Run, so that it takes
        // effect before the window's loop begins.
        start();
        application.Run();
    });
    return command;
}

void AddSoldierArgument(CLI::App& command, SoldierType& soldier) {
    const auto choose = [&soldier](const std::string& name) {
        // A name's position in one table is the index into the other, so the two must keep the
        // same order. The check below refuses unknown names before this runs.
        soldier = AllSoldierTypes.at(std::ranges::find(SoldierTypeNames, name) - SoldierTypeNames.begin());
    };
    command.add_option_function<std::string>("TYPE", choose, "The soldier")
        ->required()
        ->check(CLI::IsMember(std::vector<std::string>(SoldierTypeNames.begin(), SoldierTypeNames.end())));
}

void ListModels() {
    // Named, although it is not used again, so that it lives until the listing is done; a
    // temporary would be gone at the end of this line.
    const Application application({}, Application::Output::None);
    const ModelCatalog catalog = GameModels();
    for (const ModelCatalog::Entry& entry : catalog.Entries()) {
        fmt::print("{}\n", entry.name);
    }
}

void TakeScreenshots(const std::vector<std::string>& names) {
    // No frame is run, so no scene is loaded and the studio stands alone.
    const Application application({}, Application::Output::OffScreen);
    if (!BuildScreenshotStudio(names).StartTakeScreenShot()) {
        throw GameError("not every screenshot could be written");
    }
}

} // namespace
} // namespace bw

int main(int argc, char** argv) {
    using namespace bw;

    // These are declared before the program because its callbacks refer to them. One set of
    // options serves all the subcommands, as exactly one may be given per run.
    GameOptions options;
    SoldierType soldier{};
    std::vector<std::string> models;
    CLI::App program("Brasswake's developer tools. They keep a save of their own.", "brasswake_dev");
    program.require_subcommand(1);

    // The soldier is captured by reference and read when the command runs, by which time TYPE has
    // been stored in it. A copy would keep the initial value.
    AddSoldierArgument(AddWindowCommand(program, "soldier", "Play a soldier's maps one after another", options,
                                        [&soldier] { StartInTestScene(soldier); }),
                       soldier);
    AddWindowCommand(program, "variant", "Choose the level variant, and time the start", options,
                     StartAtVariantSelector);
    AddWindowCommand(program, "lobby", "Go straight to the lobby", options, StartInLobby);
    AddWindowCommand(program, "aim", "Try the aiming prototype", options, StartInAimingPrototype);
    program.add_subcommand("screenshots", "Write transparent pictures of models under Assets/Screenshots")
        ->callback([&models] { models.empty() ? ListModels() : TakeScreenshots(models); })
        ->add_option("NAME", models, "The models; without any, their names are listed");
    return RunProgram(program, argc, argv);
}

/*
 * Starts the player's game in a window, with a save folder of its own unless one is given; the
 * game is played inside the parser's callback.
 */
#include "app/Application.h"
#include "app/CommandLine.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Heap.h"

int main(int argc, char** argv) {
    using namespace bw;

    RestartWithoutThreadCache(argv);
    GameOptions options;
    CLI::App program("Merge bullets, steer them down the track and fight your way to the finish.", "brasswake");
    AddGameOptions(program, options);
    AddAdsOption(program, options);
    program.callback([&options] {
        if (options.saveDir.empty()) {
            options.saveDir = UserDataFolder("brasswake");
        }
        // The temporary lives until Run returns, so the window closes before RunProgram does.
        Application(options, Application::Output::Window).Run();
    });
    return RunProgram(program, argc, argv);
}

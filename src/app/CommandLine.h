#pragma once

#include "app/GameOptions.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <functional>

/// What the game, the developer program and the scripted player have in common on the command line.
namespace bw {

/// `--save-dir`, `--seed`, `--shorter-levels`, `--saga-map` and `--size`.
void AddGameOptions(CLI::App& command, GameOptions& options);
/// `--ads ready|unavailable`.
void AddAdsOption(CLI::App& command, GameOptions& options);

/// Parses the arguments, which runs the callbacks, and returns the exit status. Whatever goes wrong is printed as
/// one line.
int RunProgram(CLI::App& program, int argc, char** argv);

} // namespace bw

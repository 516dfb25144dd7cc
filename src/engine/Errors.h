#pragma once

#include <stdexcept>

namespace bw {

/// The game cannot run: no display, a locked save, a broken data file. The message is one line for the player;
/// the program prints it and exits.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A fault in game code, such as the use of an empty `Ref` or a lookup that finds nothing. The frame loop logs it
/// as an error, abandons the hook that threw it and carries on.
class GameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace bw

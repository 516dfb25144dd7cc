#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

/// The log, written to standard error. An error is a fault of ours and fails tests and play-throughs; bad input
/// that the game recovers from is a warning.
namespace bw::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, const std::string& message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Collects what is logged while it lives, instead of printing it. Captures nest; the newest gets the messages.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    Capture* _outer;
};

} // namespace bw::Log

/*
 * Sends each message to the newest living Capture, or to a colored standard-error logger when
 * there is none. Captures form a stack through their `_outer` links, with `newestCapture` as its
 * top, so they must be destroyed in the reverse order of their creation.
 */
#include "engine/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <utility>

namespace bw::Log {
namespace {

Capture* newestCapture = nullptr;

spdlog::logger MakeLogger() {
    spdlog::logger logger("brasswake", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    logger.set_pattern("%^%l%$: %v");
    return logger;
}

} // namespace

void Write(Level level, const std::string& message) {
    static spdlog::logger logger = MakeLogger();
    switch (level) {
    case Level::Info:
        return newestCapture ? newestCapture->infos.push_back(message) : logger.info(message);
    case Level::Warning:
        return newestCapture ? newestCapture->warnings.push_back(message) : logger.warn(message);
    case Level::Error:
        return newestCapture ? newestCapture->errors.push_back(message) : logger.error(message);
    }
}

Capture::Capture() : _outer(std::exchange(newestCapture, this)) {}

Capture::~Capture() {
    newestCapture = _outer;
}

} // namespace bw::Log

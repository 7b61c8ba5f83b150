/*
 * Formats each line once, then gives it to the innermost living Capture, if there is one, and to a
 * logger that is made on first use.
 */
#include "engine/core/Log.h"

#include <utility>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::Log {
namespace {

std::string* captured = nullptr;

spdlog::logger& Logger() {
    static const auto logger = [] {
        auto made = spdlog::stderr_color_mt("log");
        made->set_pattern("%T %^%L%$ %v");
        return made;
    }();
    return *logger;
}

spdlog::level::level_enum Translate(Level level) {
    if (level == Level::Info) return spdlog::level::info;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Write(Level level, fmt::string_view format, fmt::format_args arguments) {
    const std::string line = fmt::vformat(format, arguments);
    if (captured) *captured += line + '\n';
    // The line is passed as finished text, so braces that came in with an argument are not
    // formatted again.
    Logger().log(Translate(level), line);
}

void SetThreshold(Level level) {
    Logger().set_level(Translate(level));
}

// Captures nest: the inner one takes the lines, the outer one misses them until it is put back.
// They must therefore end in reverse order.
Capture::Capture() : outer_(std::exchange(captured, &text_)) {}

Capture::~Capture() {
    captured = outer_;
}

}  // namespace engine::Log

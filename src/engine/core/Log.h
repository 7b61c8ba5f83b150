#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

// The log goes to standard error. Lines start with a bracketed tag: Log::Info("[GAME] Play level: [{0}]", id).
namespace engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, fmt::string_view format, fmt::format_args arguments);

// Lines below `level` are not printed.
void SetThreshold(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Info, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Error, format, fmt::make_format_args(arguments...));
}

// Collects every line that is written while it lives, printed or not.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::string& Text() const { return text_; }
    bool Contains(std::string_view part) const { return text_.find(part) != std::string::npos; }

private:
    std::string text_;
    std::string* outer_;
};

}  // namespace engine::Log

#pragma once

#include <functional>
#include <string>
#include <variant>

namespace services {

// What a service answered: a value, or else why there is none.
template <class T = std::monostate>
struct Result {
    T value{};
    std::string error{};

    bool Failed() const { return !error.empty(); }
};

// Takes a service's answer, which always comes in a later frame. Wrap it in Guarded; an empty one is skipped.
template <class T = std::monostate>
using Reply = std::function<void(const Result<T>&)>;

}  // namespace services

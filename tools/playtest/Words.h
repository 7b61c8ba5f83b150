#pragma once

#include <string>
#include <string_view>

#include "engine/core/Config.h"

namespace game {

// The words of one script line, taken from the left. A missing or malformed word throws a PlayError.
class Words {
public:
    explicit Words(std::string_view line);

    bool AtEnd() const { return rest_.empty(); }
    bool NextIsNumber() const;

    std::string Word();
    float Number();
    float NumberOr(float fallback) { return AtEnd() ? fallback : Number(); }
    engine::Vec2 Point();

    // Both take all that is left.
    std::string Rest();
    engine::Json Value();

    void ExpectEnd() const;

private:
    std::string_view rest_;
};

}  // namespace game

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

// A stretch of text in one size and colour, or one inline picture.
struct TextSpan {
    std::string text;
    std::string sprite;
    float size = 0;
    std::optional<Color> color;  // the label's own when empty
};

// Reads <color=#RRGGBB>, <size=n>, <sprite=n>, <sprite index=n> and <sprite=path>. Tags need not be closed, and
// whatever is not one of these is text. `sprites` are the pictures that numbers stand for.
std::vector<TextSpan> ParseRichText(std::string_view text, float size, const std::vector<std::string>& sprites);

// The text without its tags.
std::string StripTags(std::string_view text);

// Spans broken into lines.
struct TextLayout {
    struct Piece {
        TextSpan span;
        float x = 0;
        float width = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0;
        float fontSize = 0;  // of its largest piece
    };

    // Breaks at blanks where a line would be longer than `width`, with every size multiplied by `scale`.
    static TextLayout Of(const std::vector<TextSpan>& spans, const std::string& font, float scale, float width);

    // In font sizes.
    static constexpr float kLineHeight = 1.2f;
    static constexpr float kSpriteSize = 1.15f;

    std::vector<Line> lines;
    Vec2 size{0};
};

}  // namespace engine

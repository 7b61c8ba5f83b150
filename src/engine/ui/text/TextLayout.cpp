/*
 * Turns marked-up text into spans, and spans into measured lines. ParseRichText runs a
 * RichTextReader over the text and yields spans with absolute sizes and optional colours;
 * StripTags keeps just their text. TextLayout::Of scales the spans, cuts them at blanks and line
 * ends, and feeds the parts in reading order to a LineBreaker, whose Finish returns the lines and
 * total size. Reader and breaker both move their result out, so each serves for one run.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/core/Text.h"
#include "engine/render/Font.h"

namespace engine {
namespace {

constexpr float kLargestSize = 400;

constexpr std::pair<std::string_view, std::string_view> kColorWords[] = {
    {"white", "#FFFFFF"}, {"black", "#000000"},  {"red", "#FF4A3D"},
    {"green", "#17FF00"}, {"yellow", "#FFE52C"}, {"cyan", "#00FFFF"},
};

std::optional<Color> ColorOf(std::string_view value) {
    for (const auto& [word, code] : kColorWords) {
        if (word == value) return Color::Parse(code);
    }
    return Color::Parse(value);
}

class RichTextReader {
public:
    RichTextReader(float size, const std::vector<std::string>& sprites) : sizes_{size}, sprites_(sprites) {}

    std::vector<TextSpan> Read(std::string_view text) {
        while (!text.empty()) {
            // A '<' that meets another '<' or the end before a '>' is plain text: "a < b" gives
            // the runs "a " and "< b".
            const auto close = text.front() == '<' ? text.find_first_of("<>", 1) : std::string_view::npos;
            if (close != std::string_view::npos && text[close] == '>' && Apply(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
            } else {
                // Searching from 1 makes each run at least one character long, so the loop ends.
                const std::string_view run = text.substr(0, text.find('<', 1));
                spans_.push_back({std::string(run), "", sizes_.back(), colors_.back()});
                text.remove_prefix(run.size());
            }
        }
        return std::move(spans_);
    }

private:
    // False when it is no tag.
    bool Apply(std::string_view tag) {
        // Closing tags succeed even with nothing open, so a stray one vanishes instead of showing.
        if (tag == "/color") return Pop(colors_);
        if (tag == "/size") return Pop(sizes_);
        const auto equals = tag.find('=');
        if (equals == std::string_view::npos) return false;
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = tag.substr(equals + 1);
        if (name == "sprite" || name == "sprite index") {
            AddSprite(value);
        } else if (const auto color = ColorOf(value); name == "color" && color) {
            colors_.push_back(color);
        } else if (const auto size = ParseFloat(value); name == "size" && size > 0) {
            sizes_.push_back(std::min(*size, kLargestSize));
        } else {
            return false;
        }
        return true;
    }

    void AddSprite(std::string_view value) {
        const std::optional<int> index = ParseInt(value);
        // A number outside the list drops the picture but still uses up the tag; a value that is
        // no number names the sprite itself.
        if (index && (*index < 0 || *index >= std::ssize(sprites_))) return;
        spans_.push_back({"", index ? sprites_[*index] : std::string(value), sizes_.back(), {}});
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        // The bottom entry, the label's own size or colour, stays, since Read calls back() on both
        // stacks.
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    std::vector<TextSpan> spans_;
    std::vector<std::optional<Color>> colors_{std::nullopt};
    std::vector<float> sizes_;
    const std::vector<std::string>& sprites_;
};

// Takes words, blanks and line ends, and moves each word that would not fit down to a new line.
class LineBreaker {
public:
    explicit LineBreaker(float width) : width_(width) { layout_.lines.emplace_back(); }

    void AddToWord(TextSpan span, float width) {
        // Until EndWord adds the place on the line, x counts from the start of the word. Pieces
        // gather here, so a word with a colour change inside still moves as one.
        word_.push_back({std::move(span), wordWidth_, width});
        wordWidth_ += width;
    }

    void AddBlank(float width) {
        EndWord();
        // Blanks count towards a line only once a word follows on it, so those at its end add no
        // width.
        blanks_ += width;
    }

    // `fontSize` is the height of the line if it is empty.
    void EndLine(float fontSize) {
        EndWord();
        TextLayout::Line& line = layout_.lines.back();
        // Without a size of its own, a blank line would add no height.
        if (line.pieces.empty()) line.fontSize = fontSize;
        Break();
    }

    TextLayout Finish() {
        EndWord();
        // A line end that closes the text opens a line that stays empty: "a\n" gives one line, and
        // an empty text none.
        if (layout_.lines.back().pieces.empty()) layout_.lines.pop_back();
        for (const TextLayout::Line& line : layout_.lines) {
            layout_.size = {std::max(layout_.size.x, line.width),
                            layout_.size.y + line.fontSize * TextLayout::kLineHeight};
        }
        return std::move(layout_);
    }

private:
    void Break() {
        layout_.lines.emplace_back();
        blanks_ = 0;
    }

    void EndWord() {
        if (word_.empty()) return;
        // With a limit of 100, a line of 70, a blank of 5 and a word of 30 make 105, so the word
        // moves down and the blank is dropped. A word too wide for an empty line stays there and
        // sticks out.
        const bool fits = layout_.lines.back().width + blanks_ + wordWidth_ <= width_;
        if (!fits && !layout_.lines.back().pieces.empty()) Break();
        TextLayout::Line& line = layout_.lines.back();
        const float start = line.width + std::exchange(blanks_, 0);
        for (TextLayout::Piece& piece : word_) {
            piece.x += start;
            line.fontSize = std::max(line.fontSize, piece.span.size);
            line.pieces.push_back(std::move(piece));
        }
        line.width = start + std::exchange(wordWidth_, 0);
        word_.clear();
    }

    float width_;
    TextLayout layout_;
    std::vector<TextLayout::Piece> word_;
    float wordWidth_ = 0;
    float blanks_ = 0;
};

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text, float size, const std::vector<std::string>& sprites) {
    return RichTextReader(size, sprites).Read(text);
}

std::string StripTags(std::string_view text) {
    std::string plain;
    for (const TextSpan& span : ParseRichText(text, 1, {})) plain += span.text;
    return plain;
}

TextLayout TextLayout::Of(const std::vector<TextSpan>& spans, const std::string& font, float scale, float width) {
    const Font& face = Font::Named(font);
    LineBreaker breaker(width);
    for (const TextSpan& span : spans) {
        const float size = span.size * scale;
        // Joins the word in progress, so a picture is not parted from text that touches it.
        if (!span.sprite.empty()) breaker.AddToWord({"", span.sprite, size, {}}, size * kSpriteSize);
        for (std::string_view rest = span.text; !rest.empty();) {
            const std::string_view word = rest.substr(0, rest.find_first_of(" \t\r\n"));
            if (!word.empty()) {
                breaker.AddToWord({std::string(word), "", size, span.color}, face.Width(word) * size);
            } else if (rest.front() == '\n') {
                breaker.EndLine(size);
            } else {
                breaker.AddBlank(face.Advance(U' ') * size);
            }
            // An empty word means that one separator was handled, so one byte goes.
            rest.remove_prefix(std::max<std::size_t>(word.size(), 1));
        }
    }
    return breaker.Finish();
}

}  // namespace engine

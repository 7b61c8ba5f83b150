#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

// Text that wraps and, when it still does not fit, shrinks. It reads the tags that ParseRichText lists.
class Label : public Widget {
public:
    Label() { width = height = Length::Kind::Fit; }

    Color color;
    Color outlineColor{0, 0, 0, 1};
    float outline = 0;  // as a share of the font size, like
    float shadow = 0;   // how far the outline reaches further down

    void SetText(std::string text);

    // Shows the text as it is, tags and all: for names and whatever else comes from outside.
    void SetPlainText(std::string text);

    // Shows the translation of `key`, now and after every change of language.
    void SetKey(std::string key);

    void SetFontSize(float size);

    const std::string& Text() const { return text_; }
    std::string TextWithoutTags() const;

    // Whether the text overflows even at its smallest size, as last laid out.
    bool IsClipped() const;

    // The characters of the text that its font cannot draw, each once, in order.
    std::u32string MissingGlyphs() const;

    // Where its lines of text stand in its box, as last laid out; empty when it has none.
    Rect TextArea() const;

    void OnCreate() override;
    void Read(Attributes& attributes) override;
    Vec2 ContentSize(std::optional<float> atWidth) const override;
    void Draw(Brush& brush) override;

private:
    struct Fitted {
        Vec2 room;
        TextLayout layout;
        bool clipped = false;
    };

    void Show(std::string text, bool plain);
    std::vector<TextSpan> Spans() const;
    const Fitted& FitInto(Vec2 room) const;
    const Fitted& FitIntoBox() const { return FitInto(padding.Shrink(Box()).Size()); }
    std::vector<Rect> LineAreas(const Fitted& fitted) const;
    void DrawLines(Brush& brush, const Fitted& fitted, bool outlines, float drop) const;

    std::string text_;
    std::string key_;
    std::string font_;
    std::string spriteSet_ = "default";
    float fontSize_ = 32;
    float minFontSize_ = 21;
    bool wraps_ = true;
    bool plain_ = false;
    bool alwaysPlain_ = false;
    mutable std::vector<Fitted> fitted_;  // for the few sizes of room that the layout asks about
};

}  // namespace engine

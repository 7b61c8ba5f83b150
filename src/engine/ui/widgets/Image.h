#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/ui/Widget.h"

namespace engine {

struct Sprite;

// A picture, or a plain colour when it has been given a colour and no sprite.
class Image : public Widget {
public:
    enum class Mode { Auto, Fit, Cover, Stretch };  // Auto: nine-slice when the sprite has a border, else Fit
    enum class FillFrom { Left, Right, Bottom, Top, Radial };

    Image() { width = height = Length::Kind::Fit; }

    Color color;
    Mode mode = Mode::Auto;
    FillFrom fillFrom = FillFrom::Left;
    float fill = 1;  // the share that is drawn

    // An empty name leaves the picture out.
    void SetSprite(std::string name);
    const std::string& SpriteName() const { return sprite_; }

    void Read(Attributes& attributes) override;
    Vec2 ContentSize(std::optional<float> atWidth) const override;
    void Draw(Brush& brush) override;

private:
    void DrawShare(Brush& brush, const Sprite& sprite, const Rect& area) const;

    std::string sprite_;
    bool solid_ = false;
};

}  // namespace engine

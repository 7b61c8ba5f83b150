#pragma once

#include <optional>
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

    // A big picture that is not ready for the first frame, such as a backdrop, is left out until it is and then fades
    // in over this many seconds, so that the frames around it are not held up. At 0 it is waited for.
    float fadeIn = 0;

    // A pointing hand: its node is the tip of its finger, which rests on what it shows the player.
    bool points = false;

    // An empty name leaves the picture out.
    void SetSprite(std::string name);
    const std::string& SpriteName() const { return sprite_; }

    // A picture of something, rather than a plain colour or a panel that stretches behind what it holds.
    bool IsPicture() const;

    // Where it draws, in its box's space, as last laid out, and the part of that which is solid enough to hide what
    // lies under it. Both are empty when it draws nothing.
    Rect DrawnArea() const;
    Rect SolidArea() const;

    // Of a picture drawn whole, as it is turned: where its sprite's own space lies in its box's space.
    std::optional<Transform> SpritePlace() const;

    void Read(Attributes& attributes) override;
    Vec2 ContentSize(std::optional<float> atWidth) const override;
    void Draw(Brush& brush) override;

private:
    bool IsSliced(const Sprite& sprite) const;
    Rect PictureArea(const Sprite& sprite) const;
    Rect FilledArea() const;
    void DrawShare(Brush& brush, const Sprite& sprite, const Rect& area) const;
    float Appearance(Brush& brush, const Sprite& sprite, const Rect& area);

    std::string sprite_;
    bool solid_ = false;
    bool hasWaited_ = false;
    std::optional<double> appearedAt_;  // in real time
};

}  // namespace engine

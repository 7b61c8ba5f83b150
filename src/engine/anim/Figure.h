#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Rig.h"

namespace engine {

class Painter;
struct Sprite;

// A time in a clip. Without a clip it is the rest pose.
struct Moment {
    const Clip* clip = nullptr;
    float time = 0;
};

// A moment, with `share` of an earlier clip's moment still mixed into it.
struct Stance {
    Moment now;
    Moment before;
    float share = 0;
};

// The colours in which a figure is drawn.
struct Paint {
    Color tint;
    Color team;
    float flash = 0;
};

// A picture of a figure as it is drawn: its sprite, the part of the sprite's Area() that is meant, and what places it.
struct ShownPiece {
    Transform place;
    Rect area;
    const Sprite* sprite = nullptr;
};

// The rectangle around them all.
Rect BoundsOf(const std::vector<ShownPiece>& pieces);

// A rig dressed in a mix of skins, which can be drawn in any stance. It has no clock. Lengths are pixels.
class Figure {
public:
    Figure() = default;
    explicit Figure(const Rig& rig);

    const Rig* GetRig() const { return rig_; }
    void Wear(const std::vector<std::string>& skins);

    void Draw(Painter& painter, const Transform& place, const Stance& stance, const Paint& paint) const;
    std::optional<Vec2> BonePosition(std::string_view bone, const Stance& stance) const;

    // The pieces that show or, with `solid`, what of each is solid enough to hide what lies behind it, and the
    // rectangle around them.
    std::vector<ShownPiece> Pieces(const Stance& stance, bool solid = false) const;
    Rect Bounds(const Stance& stance) const;

private:
    struct Worn {
        const Skin::Piece* piece;
        const Sprite* sprite;
        std::size_t slot;
    };

    void Pose(const Transform& place, const Stance& stance) const;
    Color SlotColor(std::size_t slot, const Stance& stance) const;

    const Rig* rig_ = nullptr;
    std::vector<Placement> rest_;
    std::vector<Worn> worn_;               // back to front
    mutable std::vector<Transform> pose_;  // kept only to spare an allocation in each frame
};

}  // namespace engine

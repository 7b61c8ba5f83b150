/*
 * Dresses a rig in skins, poses its bones for a stance, and draws or measures the pieces. Wear
 * settles the sprites and the rest pose; Pose then combines that rest pose with the clips' curves
 * into one transform per bone, left in pose_ for the calling method to read. Draw, Pieces and
 * BonePosition each call Pose first, so none depends on an earlier stance. The rig is held by
 * pointer and worn_ points into its skins, so the rig must outlive the figure.
 */
#include "engine/anim/Figure.h"

#include "engine/render/Painter.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// What a flash adds to each piece: its own colours again, warmed.
constexpr Color kFlashLight{1, 0.85f, 0.7f, 1};
constexpr float kFlashPaleness = 0.45f;  // of the team's colour, which should still be told apart

// A clip's curves are relative to the rest pose: move and rotate are added, scale is multiplied. A
// bone without keys gets 0 and 1, and so stays at rest.
Placement PlacementAt(const Placement& rest, std::size_t bone, const Moment& moment) {
    if (!moment.clip) return rest;
    const Clip::BoneCurves& curves = moment.clip->bones[bone];
    const Curve::Value move = curves.move.At(moment.time, {});
    const Curve::Value scale = curves.scale.At(moment.time, {1, 1});
    return {rest.position + Vec2{move[0], move[1]}, rest.rotation + curves.rotate.At(moment.time, {})[0],
            rest.scale * Vec2{scale[0], scale[1]}};
}

Placement Between(const Placement& from, const Placement& to, float amount) {
    // Takes the short way round: from 350 to 10 degrees the difference of -340 becomes 20, so half
    // way is 360 and not 180.
    const float shortestTurn = std::remainder(to.rotation - from.rotation, 360.0f);
    return {glm::mix(from.position, to.position, amount), from.rotation + shortestTurn * amount,
            glm::mix(from.scale, to.scale, amount)};
}

// Unlike the bones' curves, an alpha curve replaces the slot's rest alpha. The alpha of a colour
// curve then multiplies the result.
Color ColorAt(float restAlpha, std::size_t slot, const Moment& moment) {
    if (!moment.clip) return Color{}.WithAlpha(restAlpha);
    const Clip::SlotCurves& curves = moment.clip->slots[slot];
    const auto [r, g, b, a] = curves.color.At(moment.time, {1, 1, 1, 1});
    return {r, g, b, a * curves.alpha.At(moment.time, {restAlpha})[0]};
}

}  // namespace

Figure::Figure(const Rig& rig) : rig_(&rig) {
    Wear({});
}

void Figure::Wear(const std::vector<std::string>& skins) {
    if (!rig_) return;
    rest_.clear();
    for (const Rig::Bone& bone : rig_->bones) rest_.push_back(bone.rest);

    std::vector<std::span<const Skin::Piece>> filled(rig_->slots.size());
    // Later skins win: a skin replaces all the pieces of a slot it names, but of a bone's rest
    // just the fields it gives. A name that the rig does not have is skipped.
    const auto mixIn = [&](std::string_view name) {
        const auto skin = rig_->skins.find(name);
        if (skin == rig_->skins.end()) return;
        for (const auto& [slot, pieces] : skin->second.slots) filled[slot] = pieces;
        for (const auto& [bone, changes] : skin->second.bones) rest_[bone] = changes.Over(rest_[bone]);
    };
    mixIn("default");
    std::ranges::for_each(skins, mixIn);

    worn_.clear();
    // Slot order is drawing order, hence the walk by index. A piece whose sprite is not found is
    // left out.
    for (std::size_t slot = 0; slot < filled.size(); ++slot) {
        for (const Skin::Piece& piece : filled[slot]) {
            if (const Sprite* sprite = FindSprite(piece.sprite)) worn_.push_back({&piece, sprite, slot});
        }
    }
}

void Figure::Draw(Painter& painter, const Transform& place, const Stance& stance, const Paint& paint) const {
    if (!rig_) return;
    Pose(place, stance);
    for (const auto& [piece, sprite, slotIndex] : worn_) {
        const Rig::Slot& slot = rig_->slots[slotIndex];
        const Color color = SlotColor(slotIndex, stance) * piece->color * paint.tint;
        if (color.a <= 0) continue;
        const Transform at = pose_[slot.bone] * piece->place;
        const Color team = piece->team ? paint.team : Color{};
        painter.Draw(*sprite, at, color * team, slot.additive ? Blend::Additive : Blend::Normal);
        if (paint.flash <= 0) continue;
        // Fades with the piece and with paint.flash, and is added on top of the sprite just drawn.
        const Color light = kFlashLight.WithAlpha(color.a * paint.flash) * Mix(team, {}, kFlashPaleness);
        painter.Draw(*sprite, at, light, Blend::Additive);
    }
}

std::optional<Vec2> Figure::BonePosition(std::string_view bone, const Stance& stance) const {
    if (!rig_) return {};
    const auto found = std::ranges::find(rig_->bones, bone, &Rig::Bone::name);
    if (found == rig_->bones.end()) return {};
    Pose({}, stance);
    return pose_[static_cast<std::size_t>(found - rig_->bones.begin())].origin;
}

Rect BoundsOf(const std::vector<ShownPiece>& pieces) {
    std::optional<Rect> bounds;
    for (const ShownPiece& piece : pieces) {
        const Rect area = piece.place.Bounds(piece.area);
        bounds = bounds ? bounds->Union(area) : area;
    }
    return bounds.value_or(Rect{});
}

std::vector<ShownPiece> Figure::Pieces(const Stance& stance, bool solid) const {
    if (!rig_) return {};
    Pose({}, stance);
    std::vector<ShownPiece> shown;
    for (const auto& [piece, sprite, slot] : worn_) {
        // Leaves out a fully transparent slot and, with `solid`, one at or below kSolidOpacity.
        if (SlotColor(slot, stance).a <= (solid ? kSolidOpacity : 0)) continue;
        const Rect area = solid ? The<Sprites>().SolidArea(*sprite) : sprite->Area();
        const Transform place = pose_[rig_->slots[slot].bone] * piece->place;
        if (!area.IsEmpty() && !place.Bounds(area).IsEmpty()) shown.push_back({place, area, sprite});  // not flat
    }
    return shown;
}

Rect Figure::Bounds(const Stance& stance) const {
    return BoundsOf(Pieces(stance));
}

// One pass is enough because a parent stands before its children, so its transform is ready when
// they need it. The rig's scale enters once, at the root.
void Figure::Pose(const Transform& place, const Stance& stance) const {
    const Transform root = place * Transform::Of(Vec2{0}, 0, Vec2{rig_->scale});
    pose_.resize(rest_.size());
    for (std::size_t bone = 0; bone < rest_.size(); ++bone) {
        Placement local = PlacementAt(rest_[bone], bone, stance.now);
        // A share of 0.25 gives a quarter of the earlier pose and three quarters of the present
        // one.
        if (stance.share > 0) local = Between(local, PlacementAt(rest_[bone], bone, stance.before), stance.share);
        const int parent = rig_->bones[bone].parent;
        pose_[bone] = (parent < 0 ? root : pose_[static_cast<std::size_t>(parent)]) * local.ToTransform();
    }
}

Color Figure::SlotColor(std::size_t slot, const Stance& stance) const {
    const float restAlpha = rig_->slots[slot].alpha;
    const Color color = ColorAt(restAlpha, slot, stance.now);
    return stance.share > 0 ? Mix(color, ColorAt(restAlpha, slot, stance.before), stance.share) : color;
}

}  // namespace engine

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Figure.h"
#include "engine/core/Event.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"

namespace engine {

// How a clip is to be played.
struct Playback {
    bool loop = false;
    Action onComplete;  // at the clip's end; for a loop, at the end of every pass
    int priority = 0;
    float mixSeconds = 0.12f;  // the cross-fade from the clip before
};

// An animated figure at its node. Its clock, events and completions run without a window; a pose is worked out only
// when it is drawn. Out of the pool it starts afresh: no clip but the template's, both rates 1.
// Template fields: "rig", "skins", "team", "clip", "loop" (true), "rate", "timing", and those of a Renderer.
class Skeleton : public Renderer {
public:
    float rate = 1;  // the two rates multiply
    float stateRate = 1;
    Color teamColor;               // multiplies the pieces that are marked "team"; `color` multiplies them all
    Timing timing = Timing::Game;  // real time for menus

    Event<std::string_view> clipEvent;

    void Configure(const Config& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Draw(Painter& painter, const Transform& place, Color tint) override;
    Rect Area() const override { return Bounds(); }

    // Changes to another rig, or back to the start of the same one: no clip, and only the default skin.
    void SetRig(std::string_view name);
    const Rig* GetRig() const { return figure_.GetRig(); }

    // Mixes these skins, in order, over the default one. An unknown name is passed over.
    void SetSkins(const std::vector<std::string>& names);

    // Goes up with every change of rig or skins, so that what was measured of the figure can tell that it is stale.
    unsigned Dressing() const { return dressing_; }

    // A replaced clip fires neither its remaining events nor its completion. The clip that is playing is left running,
    // and takes the new completion if one is given; a finished one starts again. A request with a lower priority than
    // the present clip's, finished or not, is ignored. An unknown clip is reported as missing.
    void Play(std::string_view clip, Playback playback = {});
    void PlayOnce(std::string_view clip, Action onComplete = {}, int priority = 0);
    void Loop(std::string_view clip) { Play(clip, {.loop = true}); }

    // Drops the clip, with its priority and completion, and goes back to the rest pose.
    void Clear();

    bool HasClip(std::string_view clip) const;
    float ClipLength(std::string_view clip) const;  // 0 for an unknown one
    std::string_view CurrentClip() const;           // empty when there is none
    bool IsPlaying() const { return track_.clip && !finished_; }
    bool IsSettling() const override { return IsPlaying() && !playback_.loop; }

    // Lights the figure up for a moment, as when it is hit.
    void Flash();

    // Where a bone is now, in the world. An unknown bone is reported as missing, and is at the node.
    Vec2 BonePosition(std::string_view bone) const;

    // The rectangle around the rest pose, around the pose that it is drawn in now, and around every pose of the clip
    // that plays (the rest pose when none does), in the node's space.
    Rect RestBounds() const;
    Rect Bounds() const;
    Rect ClipBounds() const;

    // What of each piece is solid enough to hide what lies behind it, in the pose that it is drawn in now, in the
    // node's space.
    std::vector<ShownPiece> SolidPieces() const;

private:
    void Advance(float seconds);
    bool RaiseEventsUpTo(float time);
    Stance CurrentStance() const;

    Figure figure_;
    Moment track_;
    Playback playback_;
    bool finished_ = false;
    std::size_t nextEvent_ = 0;
    unsigned generation_ = 0;  // tells a handler's clip change from none
    unsigned dressing_ = 0;

    Moment fadingFrom_;
    float fadedSeconds_ = 0;
    std::optional<double> flashedAt_;

    std::string defaultClip_;
    bool defaultLoop_ = true;
    float defaultRate_ = 1;
};

}  // namespace engine

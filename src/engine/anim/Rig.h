#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

// A place relative to a parent, in pixels and degrees.
struct Placement {
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};

    Transform ToTransform() const { return Transform::Of(position, rotation, scale); }
};

// Those parts of a placement that a file gives.
struct PlacementFields {
    std::optional<float> x, y, rotation, scaleX, scaleY;

    Placement Over(const Placement& base) const;
};

// Up to four values that change over a clip.
struct Curve {
    using Value = std::array<float, 4>;
    enum class Shape { Smooth, Linear, In, Out, Step };

    struct Key {
        float time = 0;
        Value value{};
        Shape shape = Shape::Smooth;
    };

    std::vector<Key> keys;

    // `otherwise` when there are no keys.
    Value At(float time, const Value& otherwise) const;
};

// A named animation. It has an entry for every bone and every slot of its rig.
struct Clip {
    struct BoneCurves {
        Curve rotate, move, scale;
    };
    struct SlotCurves {
        Curve alpha, color;
    };
    struct TimedEvent {
        float time = 0;
        std::string name;
    };

    std::string name;
    float length = 0;
    std::vector<BoneCurves> bones;
    std::vector<SlotCurves> slots;
    std::vector<TimedEvent> events;  // earliest first
};

// What a figure wears: pieces by the index of their slot, and changes to the rest pose by the index of the bone.
struct Skin {
    struct Piece {
        std::string sprite;
        Transform place;
        Color color;
        bool team = false;
    };

    std::map<std::size_t, std::vector<Piece>> slots;
    std::map<std::size_t, PlacementFields> bones;
};

// The bones, slots, skins and clips of a file of Rigs/, as docs/art.md describes them.
struct Rig {
    struct Bone {
        std::string name;
        int parent = -1;
        Placement rest;
    };
    struct Slot {
        std::string name;
        std::size_t bone = 0;
        float alpha = 1;
        bool additive = false;
    };

    std::string name;
    float scale = 1;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, Skin, std::less<>> skins;
    std::map<std::string, Clip, std::less<>> clips;

    // A file is read once in a process. An absent or broken one is a ResourceError.
    static const Rig& Named(std::string_view name);

    // Reads the files of these rigs, and of those they extend, on another thread, so that a scene that is still to
    // come finds them read. One that is missing or broken is left for Named to report.
    static void ReadAhead(std::vector<std::string> names);

    const Clip* FindClip(std::string_view clip) const;
};

}  // namespace engine

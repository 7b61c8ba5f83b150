#pragma once

#include "engine/render/SpriteRenderer.h"
#include "foundation/Prelude.h"

namespace game {

enum class TypeSetSkin { None, Stone, Bone, Diamond, Ice, Fire };

// The emblem of a set of skins, on a node with a SpriteRenderer. No battle shows one.
class EffectSetSkin : public Component {
public:
    TypeSetSkin typeSetSkin = TypeSetSkin::None;

    void HandleDeActive() {
        GetNode().Get<SpriteRenderer>().sprite = nullptr;
        GetNode().SetWorldPosition(Vec2{0});
    }
};

}  // namespace game

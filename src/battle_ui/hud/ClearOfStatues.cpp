#include "battle_ui/hud/ClearOfStatues.h"

#include "battle_ui/hud/ClearPlace.h"
#include "engine/render/Stage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

namespace game {
namespace {

// What the field shows to be read, each widened by `gap`.
std::vector<Rect> Taken(float gap) {
    std::vector<Rect> taken;
    for (const Renderer* reading : The<Stage>().Readings()) {
        const Rect shown = CanvasAreaOf(*reading);
        if (!shown.IsEmpty()) taken.push_back({shown.min - gap, shown.max + gap});
    }
    return taken;
}

}  // namespace

void ClearOfStatues::Configure(const Config& fields) {
    fields.ReadOptional("gap", gap_);
    fields.ReadOptional("top", top_);
    fields.ReadOptional("face", faceName_);
    fields.ReadOptional("smallest", smallest_);
}

void ClearOfStatues::OnCreate() {
    home_ = GetNode().position;
    if (faceName_.empty()) {
        smallest_ = 1;
    } else if (Node* face = GetNode().FindChild(faceName_)) {
        face_ = *face;
    } else {
        Log::Warning("[UI] ClearOfStatues on {} has no face {}: it keeps its size", GetNode().Path(), faceName_);
        smallest_ = 1;
    }
}

// Judged at full size, so that it does not wander while it grows in or shrinks away. Where no size finds room, it
// keeps the place that it found last.
void ClearOfStatues::StepAside() {
    Node& node = GetNode();
    const Widget& widget = node.Get<Widget>();
    const Vec2 now = node.position - home_;
    const Vec2 origin = widget.CanvasPosition() - now;
    const Rect home{origin + widget.Box().min, origin + widget.Box().max};
    const Vec2 half = CanvasSize() / 2.0f;
    const ClearRoom room{.taken = Taken(gap_),
                         .screen = {Vec2{-half.x + gap_, -half.y + gap_}, Vec2{half.x - gap_, half.y - top_ - gap_}},
                         .smallest = smallest_};
    const std::optional<ClearPlace> place = FindClearPlace(home, origin, room, now);
    if (!place) return;
    node.position = home_ + place->shift;
    if (face_) face_->scale = Vec2{place->scale};
}

}  // namespace game

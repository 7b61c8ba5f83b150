#include "battle_ui/hud/ClearOfStatues.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/render/Stage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

namespace game {
namespace {

struct Span {
    float from = 0, to = 0;

    bool Meets(const Span& other) const { return from < other.to && to > other.from; }
};

// What the field shows to be read across the rows that `area` takes, each widened by `gap`, as spans along x.
std::vector<Span> TakenBeside(const Rect& area, float gap) {
    std::vector<Span> taken;
    for (const Renderer* reading : The<Stage>().Readings()) {
        const Rect shown = CanvasAreaOf(*reading);
        if (shown.IsEmpty() || shown.max.y + gap <= area.min.y || shown.min.y - gap >= area.max.y) continue;
        taken.push_back({shown.min.x - gap, shown.max.x + gap});
    }
    return taken;
}

// The shift along x that leaves `home` clear of every taken span and inside `screen`: none if it is clear where it
// stands, or else the one nearest to `now`. Only the places that just touch a span's either side can be nearest.
float ClearShift(const Span& home, const std::vector<Span>& taken, const Span& screen, float now) {
    const auto isClear = [&](float shift) {
        const Span moved{home.from + shift, home.to + shift};
        const bool onScreen = shift == 0 || (moved.from >= screen.from && moved.to <= screen.to);
        return onScreen && std::ranges::none_of(taken, [&](const Span& span) { return span.Meets(moved); });
    };
    if (isClear(0)) return 0;
    std::optional<float> nearest;
    for (const Span& span : taken) {
        for (const float shift : {span.from - home.to, span.to - home.from}) {
            if (isClear(shift) && (!nearest || std::abs(shift - now) < std::abs(*nearest - now))) nearest = shift;
        }
    }
    return nearest.value_or(0);
}

}  // namespace

void ClearOfStatues::Configure(const Config& fields) {
    fields.ReadOptional("gap", gap_);
}

void ClearOfStatues::OnCreate() {
    homeX_ = GetNode().position.x;
}

// Judged at full size, so that it does not wander while it grows in or shrinks away.
void ClearOfStatues::StepAside() {
    Node& node = GetNode();
    const Widget& widget = node.Get<Widget>();
    const float now = node.position.x - homeX_;
    const Vec2 home = widget.CanvasPosition() - Vec2{now, 0};
    const Rect area{home + widget.Box().min, home + widget.Box().max};
    const float edge = CanvasSize().x / 2 - gap_;
    node.position.x = homeX_ + ClearShift({area.min.x, area.max.x}, TakenBeside(area, gap_), {-edge, edge}, now);
}

}  // namespace game

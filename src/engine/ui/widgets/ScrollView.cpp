#include "engine/ui/widgets/ScrollView.h"

#include <limits>
#include <optional>

#include "engine/ui/Brush.h"
#include "engine/ui/layout/Arrange.h"
#include "engine/ui/layout/Attributes.h"

namespace engine {
namespace {

// Speeds are pixels a frame, and shares are what is kept from one frame to the next.
constexpr float kGlideKept = 0.95f;
constexpr float kOverrunGlideKept = 0.5f;
constexpr float kOverrunKept = 0.8f;
constexpr float kRestingSpeed = 0.2f;
constexpr float kPullBeyondEnd = 0.35f;
constexpr float kWheelPixels = 140;

constexpr float kThumbWidth = 8;
constexpr float kThumbInset = 7;
constexpr float kShortestThumb = 0.1f;

enum class Direction { Horizontal, Vertical };

}  // namespace

std::vector<ScrollView*> ScrollView::Around(const Node& node) {
    std::vector<ScrollView*> views;
    for (const Node* above = &node; above; above = above->Parent()) {
        if (auto* view = above->Find<ScrollView>()) views.push_back(view);
    }
    return views;
}

float ScrollView::Position() const {
    LayOutAround(GetNode());
    return range_ > 0 ? std::clamp(offset_ / range_, 0.0f, 1.0f) : 0;
}

void ScrollView::SetPosition(float share) {
    const bool isAtRest = !held_ && speed_ == 0;
    SlideTo(share);
    if (isAtRest) JumpTo(offset_ + ToNearestCardStart());
}

void ScrollView::SlideTo(float share) {
    LayOutAround(GetNode());
    JumpTo(share * range_);
}

bool ScrollView::IsList(const Widget& holder) const {
    return holder.flow == Flow::Grid || holder.flow == (axis_ == 0 ? Flow::Row : Flow::Column);
}

// The cards of a list are what flows along it, in the view itself or in the rows and sections that it holds, however
// deep. What stands free, as a card's own parts do, is the card's and not the list's; nor is a row or a section that
// holds cards a card.
void ScrollView::ForEachCard(const Node& node, const std::function<void(const Widget&)>& visit) const {
    const auto* holder = node.Find<Widget>();
    const bool isList = holder && IsList(*holder);
    for (const auto& child : node.Children()) {
        const auto* item = child->Find<Widget>();
        if (!child->IsActive() || !item || item->floats) continue;
        if (item->flow != Flow::Free) {
            ForEachCard(*child, visit);
        } else if (isList) {
            visit(*item);
        }
    }
}

// Of the card that the leading edge goes through, its start lies behind the edge, and the next card's ahead of it: the
// list moves to the nearer of the two, so that it starts with a whole card as near as can be to the place asked.
float ScrollView::ToNearestCardStart() const {
    const Rect window = padding.Shrink(Box());
    const float room = window.Size()[axis_];
    std::optional<float> cutStart;
    float nextStart = std::numeric_limits<float>::infinity();
    ForEachCard(GetNode(), [&](const Widget& card) {
        const Rect bounds = BoundsOf(card);
        // How far along the list from the leading edge the card starts and ends.
        const float start = axis_ == 0 ? bounds.min.x - window.min.x : window.max.y - bounds.max.y;
        const float end = start + bounds.Size()[axis_];
        if (start < 0 && end > 0 && end - start <= room) cutStart = std::min(cutStart.value_or(0), start);
        if (start >= 0) nextStart = std::min(nextStart, start);
    });
    if (!cutStart) return 0;
    const bool isNextNearer = nextStart < -*cutStart && offset_ + nextStart <= range_;
    return isNextNearer ? nextStart : *cutStart;
}

void ScrollView::JumpTo(float offset) {
    MoveTo(std::clamp(offset, 0.0f, range_));
    speed_ = 0;
}

void ScrollView::MoveTo(float offset) {
    if (offset != offset_) ++moves_;
    offset_ = offset;
}

Rect ScrollView::BoundsOf(const Widget& widget) const {
    const Rect onCanvas = widget.CanvasRect();
    return GetNode().WorldTransform().Inverse().Bounds(onCanvas);
}

void ScrollView::Reveal(const Widget& widget) {
    const Rect bounds = BoundsOf(widget);
    const Rect window = padding.Shrink(Box());
    const Vec2 outside = glm::max(bounds.max - window.max, 0.0f) + glm::min(bounds.min - window.min, 0.0f);
    JumpTo(offset_ + Forward(outside));
}

void ScrollView::Centre(const Widget& widget) {
    const Vec2 middle = BoundsOf(widget).Centre();
    JumpTo(offset_ + Forward(middle - Box().Centre()));
}

void ScrollView::Grab() {
    held_ = true;
    speed_ = dragged_ = 0;
}

void ScrollView::DragBy(Vec2 canvasDelta) {
    if (!scrolls) return;
    const Transform toLocal = GetNode().WorldTransform().Inverse();
    const float step = -Forward(toLocal * canvasDelta - toLocal.origin);
    const float target = offset_ + step;
    const float within = std::clamp(target, std::min(offset_, 0.0f), std::max(offset_, range_));
    MoveTo(std::lerp(within, target, kPullBeyondEnd));
    dragged_ += step;
}

void ScrollView::Wheel(float notches) {
    JumpTo(offset_ - notches * kWheelPixels);
}

void ScrollView::OnUpdate() {
    if (held_) {
        speed_ = (speed_ + std::exchange(dragged_, 0)) / 2;
        return;
    }
    const float glided = offset_ + speed_;
    const float overrun = glided - std::clamp(glided, 0.0f, range_);
    MoveTo(glided - (std::abs(overrun) < kRestingSpeed ? overrun : overrun * (1 - kOverrunKept)));
    speed_ *= overrun == 0 ? kGlideKept : kOverrunGlideKept;
    if (std::abs(speed_) < kRestingSpeed) speed_ = 0;
}

void ScrollView::Read(Attributes& attributes) {
    Direction direction = Direction::Vertical;
    const bool isDirected = attributes.Read("direction", direction);
    Vec2 gathering{0};
    const bool isAligned = attributes.Read("align", gathering);
    Image::Read(attributes);
    axis_ = isDirected ? ToInt(direction) : flow == Flow::Row ? 0 : 1;
    align = isAligned ? gathering : axis_ == 0 ? Vec2{0, 0.5f} : Vec2{0.5f, 1};
    attributes.ReadSprite("thumb", thumb_);
    attributes.Read("thumbColor", thumbColor_);
}

Rect ScrollView::ChildArea() {
    Rect area = Widget::ChildArea();
    const float needed = axis_ == 0 ? ChildrenWidth(*this) : ChildrenHeight(*this, area.Size().x);
    const float range = std::max(needed - area.Size()[axis_], 0.0f);
    if (std::exchange(range_, range) != range) offset_ = std::clamp(offset_, 0.0f, range_);
    if (axis_ == 0) return {{area.min.x - offset_, area.min.y}, {area.max.x + range_ - offset_, area.max.y}};
    return {{area.min.x, area.min.y - range_ + offset_}, {area.max.x, area.max.y + offset_}};
}

void ScrollView::DrawOverChildren(Brush& brush) {
    const Sprite* thumb = FindSprite(thumb_);
    if (!thumb || range_ < 1 || GetNode().Children().empty()) return;
    const Rect track = Edges{Vec2{kThumbInset}, Vec2{kThumbInset}}.Shrink(Box());
    const float length = track.Size()[axis_];
    const float thumbLength = length * std::max(length / (length + range_), kShortestThumb);
    const float start = (length - thumbLength) * std::clamp(offset_ / range_, 0.0f, 1.0f);
    const Vec2 corner = axis_ == 0 ? Vec2{track.min.x + start, track.min.y}
                                   : Vec2{track.max.x - kThumbWidth, track.max.y - start - thumbLength};
    const Vec2 size = axis_ == 0 ? Vec2{thumbLength, kThumbWidth} : Vec2{kThumbWidth, thumbLength};
    brush.painter.DrawSliced(*thumb, brush.place, {corner, corner + size}, brush.Tint(thumbColor_));
}

}  // namespace engine

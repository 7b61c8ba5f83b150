#include "engine/ui/widgets/ScrollView.h"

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
    LayOutAround(GetNode());
    JumpTo(share * range_);
    JumpTo(offset_ - LeadingCut());
}

// The items of a list are the children of whatever flows along it, the view itself or a row of it, however deep.
void ScrollView::ForEachItem(const Node& node, const std::function<void(const Widget&)>& visit) const {
    const auto* holder = node.Find<Widget>();
    const bool isList =
        holder && (holder->flow == Flow::Grid || holder->flow == (axis_ == 0 ? Flow::Row : Flow::Column));
    for (const auto& child : node.Children()) {
        if (!child->IsActive()) continue;
        if (const auto* item = child->Find<Widget>(); item && isList && !item->floats) visit(*item);
        ForEachItem(*child, visit);
    }
}

float ScrollView::LeadingCut() const {
    const Rect window = padding.Shrink(Box());
    const float room = window.Size()[axis_];
    float cut = 0;
    ForEachItem(GetNode(), [&](const Widget& item) {
        const Rect bounds = BoundsOf(item);
        // How far the item runs back past the leading edge, when that edge goes through it. Of the items cut there,
        // the one to show whole is the biggest that fits: a card rather than the row of tiles on it, or the section
        // that holds it.
        const float past = axis_ == 0 ? window.min.x - bounds.min.x : bounds.max.y - window.max.y;
        const float within = axis_ == 0 ? bounds.max.x - window.min.x : window.max.y - bounds.min.y;
        if (past > 0 && within > 0 && past + within <= room) cut = std::max(cut, past);
    });
    return cut;
}

void ScrollView::JumpTo(float offset) {
    offset_ = std::clamp(offset, 0.0f, range_);
    speed_ = 0;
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
    offset_ = std::lerp(within, target, kPullBeyondEnd);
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
    offset_ += speed_;
    const float overrun = offset_ - std::clamp(offset_, 0.0f, range_);
    offset_ -= std::abs(overrun) < kRestingSpeed ? overrun : overrun * (1 - kOverrunKept);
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

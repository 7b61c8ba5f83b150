#pragma once

#include <functional>

#include "engine/ui/widgets/Image.h"

namespace engine {

// A window on children that need more room than it has. It follows drags and the wheel and glides on when let go, in
// real time. Its children flow like those of any widget, so it is its own list.
class ScrollView : public Image {
public:
    ScrollView() { blocks = clips = true; }

    bool scrolls = true;  // whether the player can move it

    // From 0, at the top or the left, to 1. A list set to a place starts with the item there whole: moved back to
    // that item's start if the place would cut it.
    float Position() const;
    void SetPosition(float share);

    // Moves as little as it takes to show `widget`; Centre brings it as near to the middle as it can.
    void Reveal(const Widget& widget);
    void Centre(const Widget& widget);

    // For the toolkit.
    static std::vector<ScrollView*> Around(const Node& node);  // its own and its ancestors', innermost first
    int Axis() const { return axis_; }
    bool CanMove() const { return scrolls && range_ > 0; }
    void Grab();
    void DragBy(Vec2 canvasDelta);
    void LetGo() { held_ = false; }
    void Wheel(float notches);

    void OnUpdate() override;
    void Read(Attributes& attributes) override;
    Rect ChildArea() override;
    void DrawOverChildren(Brush& brush) override;

private:
    float Forward(Vec2 delta) const { return axis_ == 0 ? delta.x : -delta.y; }
    Rect BoundsOf(const Widget& widget) const;
    void ForEachItem(const Node& node, const std::function<void(const Widget&)>& visit) const;
    float LeadingCut() const;  // how far the leading edge runs into the item that it cuts, if any
    void JumpTo(float offset);

    int axis_ = 1;
    float offset_ = 0;  // pixels from the start; beyond the range while it is pulled past an end
    float range_ = 0;
    float speed_ = 0;
    float dragged_ = 0;  // in this frame
    bool held_ = false;
    Color thumbColor_;
    std::string thumb_;
};

}  // namespace engine

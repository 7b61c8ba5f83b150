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

    // From 0, at the top or the left, to 1. A list at rest that is set to a place starts with a whole card: where the
    // place would cut one, it moves to that card's start or the next one's, whichever is nearer.
    float Position() const;
    void SetPosition(float share);

    // One step of a motion that code drives, such as a slide to a page: a list in motion stands exactly where it is
    // set, or it would stand still and then jump.
    void SlideTo(float share);

    // Moves as little as it takes to show `widget`; Centre brings it as near to the middle as it can.
    void Reveal(const Widget& widget);
    void Centre(const Widget& widget);

    // For the toolkit.
    static std::vector<ScrollView*> Around(const Node& node);  // its own and its ancestors', innermost first
    int Axis() const { return axis_; }
    bool CanMove() const { return scrolls && range_ > 0; }
    unsigned Moves() const { return moves_; }  // how often it has scrolled, by any means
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
    bool IsList(const Widget& holder) const;
    void ForEachCard(const Node& node, const std::function<void(const Widget&)>& visit) const;
    float ToNearestCardStart() const;  // how far the list would move, if the leading edge cuts a card
    void JumpTo(float offset);
    void MoveTo(float offset);

    int axis_ = 1;
    float offset_ = 0;  // pixels from the start; beyond the range while it is pulled past an end
    float range_ = 0;
    float speed_ = 0;
    float dragged_ = 0;  // in this frame
    bool held_ = false;
    unsigned moves_ = 0;
    Color thumbColor_;
    std::string thumb_;
};

}  // namespace engine

#include "engine/ui/Covers.h"

#include <algorithm>
#include <optional>

#include "engine/anim/Skeleton.h"
#include "engine/render/Camera.h"
#include "engine/render/Stage.h"
#include "engine/scene/World.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/widgets/Control.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Showcases.h"
#include "engine/ui/widgets/Slider.h"

namespace engine {
namespace {

constexpr float kSeenAlpha = 0.1f;       // what is fainter than this is not read
constexpr float kBackdropShare = 0.25f;  // a picture that takes more of the screen than this is a backdrop
constexpr float kLeastOverlap = 3;       // canvas pixels each way: the rims of two neighbours may touch

// A piece of a figure, which is drawn turned, placed from the canvas.
struct Piece {
    Transform fromCanvas;
    Rect area;
    const Sprite* sprite;
};

// One thing that is drawn, in the order of drawing.
struct Mark {
    const Node* node = nullptr;
    Rect area;   // where it draws, on the screen and inside what clips it
    Rect solid;  // the part of that which hides what lies under it
    Rect shows;  // the part of that which a player reads: a picture's solid part, whatever its opacity
    bool reads = false;
    bool isPicture = false;
    bool isFigure = false;
    bool isShade = false;       // a plain colour that the screen shows through
    std::vector<Piece> pieces;  // of a figure or a hand: `solid` is the rectangle around them
    std::optional<Vec2> tip;    // of a pointing hand
};

// Whether it is solid at a point: a figure where one of its pieces is, anything else all over its solid part.
bool IsSolidAt(const std::vector<Piece>& pieces, Vec2 point) {
    if (pieces.empty()) return true;
    return std::ranges::any_of(pieces, [&](const Piece& piece) {
        const Vec2 local = piece.fromCanvas * point;
        return piece.area.Contains(local) && The<Sprites>().IsSolidAt(*piece.sprite, local);
    });
}

// Whether both are solid at some point of `overlap`, looked at on a grid.
bool MeetSolidly(const std::vector<Piece>& a, const std::vector<Piece>& b, const Rect& overlap) {
    constexpr int kSamples = 16;  // each way
    if (a.empty() && b.empty()) return true;
    for (int row = 0; row < kSamples; ++row) {
        for (int column = 0; column < kSamples; ++column) {
            const Vec2 share = (Vec2{column, row} + 0.5f) / static_cast<float>(kSamples);
            const Vec2 point = overlap.min + overlap.Size() * share;
            if (IsSolidAt(a, point) && IsSolidAt(b, point)) return true;
        }
    }
    return false;
}

bool IsInside(const Rect& inner, const Rect& outer) {
    return inner.Intersection(outer) == inner;
}

bool Spans(const Rect& area, const Rect& screen, bool bothWays) {
    const Vec2 missing = screen.Size() - area.Intersection(screen).Size();
    const bool wide = missing.x < kLeastOverlap, high = missing.y < kLeastOverlap;
    return bothWays ? wide && high : wide || high;
}

bool IsAbove(const Node& ancestor, const Node& node) {
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (above == &ancestor) return true;
    }
    return false;
}

// A hand that points at a control lies over it to show it: what it covers of the control under its finger is part of
// what it shows.
bool IsPointedAt(const Node& reading, Vec2 tip) {
    for (const Node* node = &reading; node; node = node->Parent()) {
        const Widget* widget = node->Find<Widget>();
        if (dynamic_cast<const Control*>(widget)) return node->WorldTransform().Bounds(widget->Box()).Contains(tip);
    }
    return false;
}

const Node* LowestCommonAncestor(const Node& a, const Node& b) {
    for (const Node* above = b.Parent(); above; above = above->Parent()) {
        if (above == &a || IsAbove(*above, a)) return above;
    }
    return nullptr;
}

// Each stands apart unless they meet in a small group. Widgets meet on a stage: a canvas or a widget as wide or as high
// as the screen, such as a map, a bottom panel or a popup's root, whose children are things of their own.
bool AreApart(const Node& a, const Node& b, const Rect& screen) {
    const Node* common = LowestCommonAncestor(a, b);
    const Widget* group = common ? common->Find<Widget>() : nullptr;
    if (!group || dynamic_cast<const Canvas*>(group)) return true;
    return Spans(common->WorldTransform().Bounds(group->Box()), screen, false);
}

class Survey {
public:
    explicit Survey(const Rect& screen) : screen_(screen) {}

    // A figure of the field, such as a statue, counts by the solid pixels of its pieces, as one in a widget does.
    void WalkField() {
        for (const Renderer* renderer : The<Stage>().Readings()) {
            const Node& node = renderer->GetNode();
            if (node.WorldAlpha() * renderer->color.a < kSeenAlpha) continue;
            Mark mark{.node = &node, .reads = true};
            if (const auto* figure = dynamic_cast<const Skeleton*>(renderer)) {
                const Transform place = FieldToCanvas() * node.WorldTransform();
                for (const ShownPiece& piece : figure->SolidPieces()) {
                    mark.pieces.push_back({(place * piece.place).Inverse(), piece.area, piece.sprite});
                }
                mark.isFigure = true;
            }
            mark.area = mark.shows = CanvasAreaOf(*renderer).Intersection(screen_);
            Meet(mark);
        }
    }

    void Walk(const Node& node, Rect clip, float alpha) {
        alpha *= node.alpha;
        if (alpha <= 0 || node.scale.x == 0 || node.scale.y == 0) return;
        if (const Widget* widget = node.Find<Widget>()) {
            const Transform place = node.WorldTransform();
            Meet(Measure(*widget, place, clip, alpha));
            if (widget->clips) clip = clip.Intersection(place.Bounds(widget->ClipArea()));
        }
        for (const auto& child : node.Children()) {
            if (ShowsWithParent(*child)) Walk(*child, clip, alpha);
        }
    }

    std::vector<Covering> Coverings() const {
        std::vector<Covering> coverings;
        for (const Found& found : found_) coverings.push_back(found.covering);
        return coverings;
    }

private:
    struct Found {
        Covering covering;
        Rect shows;  // of the reading that is covered
    };

    // Labels, figures and bars hide all that they take, and a picture only its solid part.
    Mark Measure(const Widget& widget, const Transform& place, const Rect& clip, float alpha) const {
        const auto shown = [&](const Rect& area) {
            return area.IsEmpty() ? Rect{} : place.Bounds(area).Intersection(clip);
        };
        Mark mark{.node = &widget.GetNode(), .reads = true};
        float opacity = alpha;
        if (const auto* label = dynamic_cast<const Label*>(&widget)) {
            const bool blank = label->TextWithoutTags().find_first_not_of(" \n\t") == std::string::npos;
            mark.area = mark.solid = mark.shows = blank ? Rect{} : shown(label->TextArea());
            opacity *= label->color.a;
        } else if (const auto* figure = dynamic_cast<const FigureShowcase*>(&widget)) {
            const std::vector<ShownPiece> pieces = figure->SolidPieces();
            for (const ShownPiece& piece : pieces) {
                mark.pieces.push_back({(place * piece.place).Inverse(), piece.area, piece.sprite});
            }
            mark.area = mark.solid = mark.shows = shown(BoundsOf(pieces));
            mark.isFigure = true;
            opacity *= widget.GetNode().Get<Skeleton>().color.a;
        } else if (dynamic_cast<const Slider*>(&widget)) {
            mark.area = mark.solid = mark.shows = shown(widget.Box());
        } else if (const auto* image = dynamic_cast<const Image*>(&widget)) {
            mark.area = shown(image->DrawnArea());
            mark.solid = mark.shows = shown(image->SolidArea());
            opacity *= image->color.a;
            mark.isShade = image->SpriteName().empty() && opacity < 1;
            const Vec2 size = mark.area.Size();
            const bool isBackdrop = size.x * size.y > kBackdropShare * screen_.Size().x * screen_.Size().y;
            mark.isPicture = image->IsPicture();
            mark.reads = mark.isPicture && !dynamic_cast<const Control*>(image) && !isBackdrop;
            if (image->points) PlaceHand(*image, place, mark);
        }
        if (mark.area.IsEmpty() || opacity < kSeenAlpha) return {};
        if (opacity < kSolidOpacity || mark.isShade) mark.solid = {};
        return mark;
    }

    // A hand is drawn turned, so it counts by its solid pixels, and it stands apart from all that it does not point at.
    static void PlaceHand(const Image& hand, const Transform& place, Mark& mark) {
        mark.tip = place.origin;
        const Sprite* sprite = FindSprite(hand.SpriteName());
        if (const std::optional<Transform> spritePlace = hand.SpritePlace(); sprite && spritePlace) {
            mark.pieces.push_back({(place * *spritePlace).Inverse(), sprite->Area(), sprite});
        }
    }

    // What is drawn over the whole screen, such as the dark overlay under a popup or a backdrop, puts all that is under
    // it out of play, covered or not, and so does a shade, such as a lesson's spotlight, where it dims what lies under
    // it on purpose. Neither covers anything.
    void Meet(const Mark& mark) {
        if (!mark.node || mark.area.IsEmpty()) return;
        if (Spans(mark.area, screen_, true)) return PutOutOfPlay(screen_);
        if (mark.isShade) return PutOutOfPlay(mark.area);
        if (mark.node->IsInMotion()) return;  // passing by: judged once it has come to rest
        if (!mark.solid.IsEmpty()) {
            std::erase_if(readings_, [&](const Mark& reading) { return Hides(mark, reading); });
        }
        if (mark.reads && !mark.shows.IsEmpty()) readings_.push_back(mark);
    }

    void PutOutOfPlay(const Rect& area) {
        const auto under = [&](const Rect& shows) { return shows.Overlaps(area); };
        std::erase_if(readings_, [&](const Mark& reading) { return under(reading.shows); });
        std::erase_if(found_, [&](const Found& found) { return under(found.shows); });
    }

    bool Hides(const Mark& over, const Mark& reading) {
        const Rect overlap = reading.shows.Intersection(over.solid);
        if (overlap.Size().x < kLeastOverlap || overlap.Size().y < kLeastOverlap) return false;
        if (!MeetSolidly(over.pieces, reading.pieces, overlap)) return false;
        if (IsAbove(*reading.node, *over.node)) return false;  // what a widget holds lies over it by design
        if (reading.isPicture && IsInside(over.solid, reading.shows)) return false;  // a ground for what stands on it
        if (reading.isFigure && over.isFigure) return false;  // figures of one scene pass in front of each other
        if (over.tip && IsPointedAt(*reading.node, *over.tip)) return false;
        if (!over.tip && !AreApart(*reading.node, *over.node, screen_)) return false;
        found_.push_back({{reading.node, over.node->Find<Widget>(), overlap}, reading.shows});
        return true;
    }

    Rect screen_;
    std::vector<Mark> readings_;  // those not covered yet, in the order of drawing
    std::vector<Found> found_;
};

}  // namespace

std::vector<Covering> FindCoverings(const std::vector<Canvas*>& canvases) {
    const Rect screen = Rect::Around(Vec2{0}, CanvasSize());
    Survey survey(screen);
    survey.WalkField();
    for (const Canvas* canvas : canvases) {
        const Node& node = canvas->GetNode();
        survey.Walk(node, screen, node.Parent() ? node.Parent()->WorldAlpha() : 1);
    }
    return survey.Coverings();
}

}  // namespace engine

/*
 * Describes the shown user interface and the field's readings in screen pixels. InspectWidgets
 * takes one list of laid-out canvases, and Collect walks each tree, parents before children, while
 * Report fills an entry with helpers that climb to the canvas (path, grey, visible part) or go
 * down from the widget (texts). The whole list goes along to the tap search, because a widget on
 * another canvas may lie on top. Widget and covering reports hold bare pointers, so these are good
 * only while the nodes live.
 */
#include "engine/ui/Inspect.h"

#include "engine/render/Font.h"
#include "engine/render/Stage.h"
#include "engine/scene/World.h"
#include "engine/ui/Covers.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Ui.h"
#include "engine/ui/widgets/Control.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ScrollView.h"

namespace engine {
namespace {

using Canvases = std::vector<Canvas*>;

std::string PathOf(const Node& node) {
    // The climb ends at the canvas, whose own name comes first: "price" in "card2" on the canvas
    // "Shop" gives "Shop/card2/price". A nameless node adds neither a name nor a slash.
    const std::string above = node.Find<Canvas>() || !node.Parent() ? "" : PathOf(*node.Parent());
    return above.empty() || node.name.empty() ? above + node.name : above + '/' + node.name;
}

std::string TextsBelow(const Node& node) {
    const Label* label = node.Find<Label>();
    std::string texts = label ? label->TextWithoutTags() : "";
    for (const auto& child : node.Children()) {
        const std::string more = ShowsWithParent(*child) ? TextsBelow(*child) : "";
        // A space goes in only between two texts that both have something in them.
        texts += texts.empty() || more.empty() ? more : ' ' + more;
    }
    return texts;
}

// The drawing greys a widget when it or any widget that holds it looks grey.
bool LooksDimmed(const Node& node) {
    const Widget* widget = node.Find<Widget>();
    if (widget && widget->LooksGrey()) return true;
    return !node.Find<Canvas>() && node.Parent() && LooksDimmed(*node.Parent());
}

// What is left of `area` on the screen and inside the widgets that clip `node`.
Rect VisiblePart(const Node& node, const Rect& area) {
    // The climb ends here with the screen's rectangle, which is centred on zero as canvas
    // coordinates are.
    if (node.Find<Canvas>() || !node.Parent()) return area.Intersection(Rect::Around(Vec2{0}, CanvasSize()));
    const Node& parent = *node.Parent();
    const Widget* widget = parent.Find<Widget>();
    // Only the widgets above count: one that clips cuts off its children, not itself.
    const bool clips = widget && widget->clips;
    return VisiblePart(parent, clips ? area.Intersection(parent.WorldTransform().Bounds(widget->Box())) : area);
}

// The middle if it is free, or else wherever the control shows from under what covers it.
std::optional<Vec2> FindTapPoint(const Control& control, const Rect& visible, const Canvases& canvases) {
    // Tried row by row, so the middle comes first and at most 25 points are tested. In a visible
    // part 200 wide, 0.02 lies 4 pixels in from the left edge.
    constexpr float kShares[] = {0.5f, 0.25f, 0.75f, 0.02f, 0.98f};
    if (visible.IsEmpty() || !control.Responds()) return {};
    for (const float y : kShares) {
        for (const float x : kShares) {
            const Vec2 point = visible.min + visible.Size() * Vec2{x, y};
            // PointerRouter finds the control for a press in the same way, so a point that passes
            // is one where a press would reach it.
            if (Control::Behind(HitTest(canvases, point)) == &control) return CanvasToScreen(point);
        }
    }
    return {};
}

WidgetReport Report(Widget& widget, const Canvases& canvases) {
    const Node& node = widget.GetNode();
    const auto* label = dynamic_cast<const Label*>(&widget);
    const auto* control = dynamic_cast<const Control*>(&widget);
    const Rect area = node.WorldTransform().Bounds(widget.Box());
    const Rect visible = VisiblePart(node, area);

    // The rectangle is the whole widget's, not just the visible part, so one that is scrolled away
    // still has its place.
    WidgetReport report{.widget = &widget, .path = PathOf(node), .rect = CanvasView().Bounds(area)};
    // A control that lets taps through is not reported as one, and so gets no tap point.
    report.isControl = control && control->blocks;
    report.inView = !visible.IsEmpty();
    report.clipped = label && label->IsClipped();
    report.dimmed = LooksDimmed(node);
    if (label) report.missingGlyphs = EncodeUtf8(label->MissingGlyphs());
    if (label || report.isControl) report.text = TextsBelow(node);
    if (report.isControl) report.tapPoint = FindTapPoint(*control, visible, canvases);
    return report;
}

void Collect(const Node& node, const Canvases& canvases, std::vector<WidgetReport>& reports) {
    if (Widget* widget = node.Find<Widget>()) {
        WidgetReport report = Report(*widget, canvases);
        // A nameless widget would otherwise answer to its parent's path.
        if (node.name.empty()) report.path += fmt::format("/#{}", reports.size());
        // The number is the place this entry would take: with seven reports so far it is "/#7". A
        // nameless widget without text or taps is left out, but its children are still visited
        // below.
        if (!node.name.empty() || !report.text.empty() || report.isControl) reports.push_back(std::move(report));
    }
    for (const auto& child : node.Children()) {
        // A hidden child takes its whole subtree with it. A canvas inside another is passed over
        // too, since the list of canvases brings it up in its own turn.
        if (ShowsWithParent(*child)) Collect(*child, canvases, reports);
    }
}

}  // namespace

std::vector<WidgetReport> InspectWidgets() {
    std::vector<WidgetReport> reports;
    const Canvases canvases = The<Ui>().ShownCanvases();
    for (const Canvas* canvas : canvases) Collect(canvas->GetNode(), canvases, reports);
    return reports;
}

// Unlike InspectWidgets, this reports the widget even if it is hidden, and a nameless one keeps
// its parent's path. ShownCanvases lays out the shown canvases before Report reads any box.
WidgetReport Inspect(Widget& widget) {
    return Report(widget, The<Ui>().ShownCanvases());
}

std::vector<CoveringReport> InspectCoverings() {
    std::vector<CoveringReport> reports;
    for (const Covering& covering : FindCoverings(The<Ui>().ShownCanvases())) {
        reports.push_back({.shown = covering.shown,
                           .path = PathOf(*covering.shown),
                           .over = PathOf(covering.over->GetNode()),
                           .overlap = CanvasView().Bounds(covering.overlap)});
    }
    return reports;
}

std::vector<FieldReport> InspectField() {
    std::vector<FieldReport> reports;
    const Rect screen = Rect::Around(Vec2{0}, CanvasSize());
    for (const Renderer* renderer : The<Stage>().Readings()) {
        const Rect area = CanvasAreaOf(*renderer);
        if (!area.Overlaps(screen)) continue;
        reports.push_back({.path = PathOf(renderer->GetNode()), .rect = CanvasView().Bounds(area)});
    }
    return reports;
}

void ScrollIntoView(const Widget& widget) {
    // The search starts at the parent, so the widget's node must have one, and a widget that is
    // itself a scroll view is not asked to reveal itself.
    for (ScrollView* view : ScrollView::Around(*widget.GetNode().Parent())) {
        if (view->scrolls) view->Reveal(widget);
    }
}

}  // namespace engine

/*
 * Sizes and places the widgets of a canvas by two recursions. Measuring works from the leaves up:
 * WantedWidth and WantedHeight ask ChildrenWidth and ChildrenHeight, which ask the children in
 * turn. Placing works from the canvas down: Arrange picks the flow, the flow measures its children
 * and computes their slots, and Put stores home and box before it arranges what lies below. Widths
 * are settled before heights, because content may need more height when it gets less width.
 * Lengths include margins, and y grows upwards.
 */
#include "engine/ui/layout/Arrange.h"

#include <numeric>

#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Label.h"

namespace engine {
namespace {

using Kind = Length::Kind;
using Widgets = std::vector<Widget*>;
using Lengths = std::vector<float>;  // one for each of some widgets, margins included

// The axis numbers also index the components of vectors such as minSize and margin.Sum().
constexpr int kX = 0;
constexpr int kY = 1;

// Declared early because Put and Arrange call each other down the tree.
void Arrange(Widget& widget);

// Nodes without a widget are looked through, and other canvases are left to themselves.
void CollectChildren(const Node& node, Widgets& children) {
    for (const auto& child : node.Children()) {
        // A hidden node takes no room and nothing below it is looked at; LayOutAround places such
        // nodes when asked.
        if (!child->IsActive()) continue;
        Widget* widget = child->Find<Widget>();
        if (!widget) {
            CollectChildren(*child, children);
        } else if (!dynamic_cast<Canvas*>(widget)) {
            children.push_back(widget);
        }
    }
}

// Floating children are kept out of the flow, so they neither use up room nor count in the
// measured size.
Widgets ChildrenOf(const Widget& widget, bool floating) {
    Widgets children;
    CollectChildren(widget.GetNode(), children);
    std::erase_if(children, [&](const Widget* child) { return child->floats != floating; });
    return children;
}

const Length& LengthOf(const Widget& widget, int axis) {
    return axis == kX ? widget.width : widget.height;
}

// Limits the bare length before adding the margin. minSize is applied last and wins over a smaller
// maxSize: with a minimum of 80 and a maximum of 60, a length of 100 becomes 60 and then 80.
float WithMargin(const Widget& widget, int axis, float length) {
    return std::max(std::min(length, widget.maxSize[axis]), widget.minSize[axis]) + widget.margin.Sum()[axis];
}

// The room includes the margin, which must come off before the limits apply: 100 with a margin of
// 10 on both sides tests 80 against them, and gives 100 again if 80 passes.
float Filling(const Widget& widget, int axis, float room) {
    return WithMargin(widget, axis, room - widget.margin.Sum()[axis]);
}

float WantedWidth(const Widget& widget) {
    if (widget.width.kind == Kind::Pixels) return WithMargin(widget, kX, widget.width.pixels);
    // Own content counts in free flow only, and where it has no width the children decide. Fill is
    // measured like Fit here.
    const float own = widget.flow == Flow::Free ? widget.ContentSize({}).x : 0;
    return WithMargin(widget, kX, (own > 0 ? own : ChildrenWidth(widget)) + widget.padding.Sum().x);
}

float WantedHeight(const Widget& widget, float outerWidth) {
    if (widget.height.kind == Kind::Pixels) return WithMargin(widget, kY, widget.height.pixels);
    // Content gets the width inside margin and padding: 200 with 10 of margin and 5 of padding on
    // both sides leaves 170.
    const float width = outerWidth - widget.margin.Sum().x - widget.padding.Sum().x;
    const float own = widget.flow == Flow::Free ? widget.ContentSize(width).y : 0;
    return WithMargin(widget, kY, (own > 0 ? own : ChildrenHeight(widget, width)) + widget.padding.Sum().y);
}

float Largest(const Lengths& lengths) {
    return lengths.empty() ? 0 : std::ranges::max(lengths);
}

// Three items of 20 with a gap of 5 span 3 * 25 - 5 = 70. Zero items must give 0, not a negative
// gap.
float Span(int count, float each, float gap) {
    return count > 0 ? static_cast<float>(count) * (each + gap) - gap : 0;
}

// The sum starts from the gaps alone: 20, 30 and 40 with a gap of 5 start at 10 and reach 100.
float Total(const Lengths& lengths, float gap) {
    return std::accumulate(lengths.begin(), lengths.end(), Span(static_cast<int>(lengths.size()), 0, gap));
}

int ColumnCount(const Widget& grid, const Lengths& widths, float room) {
    if (grid.columns > 0) return grid.columns;
    constexpr float kSlack = 0.5f;
    // The extra gap makes up for the last column having none: room 320, cells of 100 and a gap of
    // 10 give 330.5 / 110, so 3. The slack keeps rounding errors from costing a column, and the
    // lower bound of 1 prevents a division by zero.
    const int fitting = TruncateToInt((room + grid.gap.x + kSlack) / std::max(Largest(widths) + grid.gap.x, 1.0f));
    return std::max(1, fitting);
}

// Rounds up: 7 cells in 3 columns need (7 + 2) / 3 = 3 rows.
int RowCount(std::size_t cells, int columns) {
    return (static_cast<int>(cells) + columns - 1) / columns;
}

// Hands what is left of `room` to the widgets that fill, in equal parts.
void ShareOut(const Widgets& widgets, int axis, float room, float gap, Lengths& lengths) {
    std::vector<std::size_t> filling;
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        if (LengthOf(*widgets[i], axis).kind != Kind::Fill) continue;
        filling.push_back(i);
        // Cleared so that Total below counts the other widgets and the gaps alone. With room 300,
        // a gap of 10, one widget of 80 and two that fill, 200 is left and both get 100.
        lengths[i] = 0;
    }
    const float left = room - Total(lengths, gap);
    for (std::size_t i : filling) lengths[i] = Filling(*widgets[i], axis, left / static_cast<float>(filling.size()));
}

// Text, and boxes around it, give way when a row or column is too narrow for them.
bool Yields(const Widget& widget) {
    return widget.width.kind == Kind::Fit && (widget.flow != Flow::Free || dynamic_cast<const Label*>(&widget));
}

// Shrinks the yielding widgets in proportion to their widths: an excess of 30 over yielding widths
// of 60 and 90 scales both by 0.8, to 48 and 72. Minimum sizes still hold, so a row can stay too
// wide.
void Squeeze(const Widgets& widgets, float excess, Lengths& widths) {
    float yielding = 0;
    for (std::size_t i = 0; i < widgets.size(); ++i) yielding += Yields(*widgets[i]) ? widths[i] : 0;
    if (excess <= 0 || yielding <= 0) return;
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        if (Yields(*widgets[i])) widths[i] = Filling(*widgets[i], kX, widths[i] * (1 - excess / yielding));
    }
}

Lengths Widths(const Widget& parent, const Widgets& children, float room) {
    Lengths widths;
    for (const Widget* child : children) widths.push_back(child->width.kind == Kind::Fill ? 0 : WantedWidth(*child));
    if (parent.flow == Flow::Row) {
        ShareOut(children, kX, room, parent.gap.x, widths);
        // Comes after ShareOut, because filling widgets held up by their minimum size add to the
        // excess.
        Squeeze(children, Total(widths, parent.gap.x) - room, widths);
        return widths;
    }
    if (parent.flow == Flow::Grid && parent.columns > 0) {
        // From here on the room is that of one cell: 320 with 3 columns and a gap of 10 gives 300
        // / 3 = 100.
        room = (room - Span(parent.columns, 0, parent.gap.x)) / static_cast<float>(parent.columns);
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        // In free flow a child that is too wide keeps its width and overhangs.
        const bool overflows = parent.flow != Flow::Free && Yields(*children[i]) && widths[i] > room;
        if (overflows || children[i]->width.kind == Kind::Fill) widths[i] = Filling(*children[i], kX, room);
    }
    return widths;
}

Lengths WantedHeights(const Widgets& children, const Lengths& widths) {
    Lengths heights;
    for (std::size_t i = 0; i < children.size(); ++i) heights.push_back(WantedHeight(*children[i], widths[i]));
    return heights;
}

// `slot` is the widget's rectangle with its margin.
void Put(Widget& widget, Vec2 slotCorner, Vec2 slotSize) {
    const Vec2 size = slotSize - widget.margin.Sum();
    // The home is the hinge point, and the box is relative to it: a size of 100 by 40 with hinge
    // (0.5, 0.5) gives a box from (-50, -20) to (50, 20).
    widget.GetNode().home = slotCorner + widget.margin.low + widget.hinge * size;
    widget.SetBox({-widget.hinge * size, (1.0f - widget.hinge) * size});
    Arrange(widget);
}

float HeightIn(const Widget& widget, float width, float room) {
    return widget.height.kind == Kind::Fill ? Filling(widget, kY, room) : WantedHeight(widget, width);
}

// The widget's pivot lands on the area's anchor point: with both at (1, 1), a 50 by 20 widget in
// an area of 300 by 200 has its corner at (250, 180) from the area's minimum.
void PutOnAnchor(Widget& widget, const Rect& area) {
    const float width = widget.width.kind == Kind::Fill ? Filling(widget, kX, area.Size().x) : WantedWidth(widget);
    const Vec2 size{width, HeightIn(widget, width, area.Size().y)};
    Put(widget, area.min + widget.anchor * area.Size() - widget.pivot * size, size);
}

void ArrangeRow(const Widget& row, const Widgets& children, const Rect& area) {
    const Lengths widths = Widths(row, children, area.Size().x);
    // Room left over goes before the first child in the share align.x; when the children overflow
    // it is negative and the row starts outside the area.
    float x = area.min.x + (area.Size().x - Total(widths, row.gap.x)) * row.align.x;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float height = HeightIn(*children[i], widths[i], area.Size().y);
        Put(*children[i], {x, area.min.y + (area.Size().y - height) * row.align.y}, {widths[i], height});
        x += widths[i] + row.gap.x;
    }
}

void ArrangeColumn(const Widget& column, const Widgets& children, const Rect& area) {
    const Lengths widths = Widths(column, children, area.Size().x);
    Lengths heights = WantedHeights(children, widths);
    ShareOut(children, kY, area.Size().y, column.gap.y, heights);
    // Children are stacked downwards, so align.y counts from the bottom: with 80 left over, 1
    // starts at the top edge and 0.5 starts 40 below it.
    float top = area.max.y - (area.Size().y - Total(heights, column.gap.y)) * (1 - column.align.y);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vec2 corner{area.min.x + (area.Size().x - widths[i]) * column.align.x, top - heights[i]};
        Put(*children[i], corner, {widths[i], heights[i]});
        top -= heights[i] + column.gap.y;
    }
}

void ArrangeGrid(const Widget& grid, const Widgets& children, const Rect& area) {
    const Lengths widths = Widths(grid, children, area.Size().x);
    const Vec2 cell{Largest(widths), Largest(WantedHeights(children, widths))};
    const int columns = ColumnCount(grid, widths, area.Size().x);
    // A single row that is not full is aligned by the cells it has, not by the columns that would
    // fit.
    const Vec2 block{Span(std::min(columns, static_cast<int>(children.size())), cell.x, grid.gap.x),
                     Span(RowCount(children.size(), columns), cell.y, grid.gap.y)};
    const Vec2 firstCorner = area.min + (area.Size() - block) * grid.align + Vec2{0, block.y - cell.y};
    for (int i = 0; i < std::ssize(children); ++i) {
        // Cells run left to right and then down: with 3 columns, child 4 is in column 1 of row 1,
        // both counted from 0.
        const Vec2 corner = firstCorner + Vec2{i % columns, -(i / columns)} * (cell + grid.gap);
        const Vec2 size{widths[i], HeightIn(*children[i], widths[i], cell.y)};
        Put(*children[i], corner + (cell - size) / 2.0f, size);
    }
}

void Arrange(Widget& widget) {
    if (widget.GetNode().Children().empty()) return;
    const Rect area = widget.ChildArea();
    const Widgets children = ChildrenOf(widget, false);
    switch (widget.flow) {
        case Flow::Row: ArrangeRow(widget, children, area); break;
        case Flow::Column: ArrangeColumn(widget, children, area); break;
        case Flow::Grid: ArrangeGrid(widget, children, area); break;
        case Flow::Free:
            for (Widget* child : children) PutOnAnchor(*child, area);
    }
    // Floating children are placed against the whole box, not the child area that the flow uses.
    for (Widget* child : ChildrenOf(widget, true)) PutOnAnchor(*child, widget.Box());
}

}  // namespace

float ChildrenWidth(const Widget& widget) {
    Lengths widths;
    for (const Widget* child : ChildrenOf(widget, false)) widths.push_back(WantedWidth(*child));
    if (widget.flow == Flow::Row) return Total(widths, widget.gap.x);
    if (widget.flow != Flow::Grid) return Largest(widths);
    // Without a column count the grid asks for one row that holds every child.
    return Span(widget.columns > 0 ? widget.columns : static_cast<int>(widths.size()), Largest(widths), widget.gap.x);
}

float ChildrenHeight(const Widget& widget, float width) {
    const Widgets children = ChildrenOf(widget, false);
    // Uses the same widths as the arranging does, so wrapped content is measured at the width it
    // will get.
    const Lengths widths = Widths(widget, children, width);
    const Lengths heights = WantedHeights(children, widths);
    if (widget.flow == Flow::Column) return Total(heights, widget.gap.y);
    if (widget.flow != Flow::Grid) return Largest(heights);
    return Span(RowCount(children.size(), ColumnCount(widget, widths, width)), Largest(heights), widget.gap.y);
}

void LayOut(Canvas& canvas) {
    Node& node = canvas.GetNode();
    // The origin of the inverse is the world's origin as seen by the parent, so the canvas sits
    // there wherever its parent is. The canvas needs a parent.
    node.home = node.Parent()->WorldTransform().Inverse().origin;
    canvas.SetBox(Rect::Around(Vec2{0}, CanvasSize()));
    Arrange(canvas);
}

void LayOutAround(Node& node) {
    if (!node.Parent()) return;
    if (auto* canvas = node.Find<Canvas>()) return LayOut(*canvas);
    // Ancestors come first, since a hidden widget is placed in its parent's area and that has to
    // be current.
    LayOutAround(*node.Parent());
    Widget* widget = node.Find<Widget>();
    Widget* parent = node.Parent()->FindAbove<Widget>();
    if (widget && parent && !node.IsActive()) PutOnAnchor(*widget, parent->ChildArea());
}

}  // namespace engine

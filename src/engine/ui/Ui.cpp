/*
 * Connects the canvases to the frame's input and drawing. The constructor subscribes to both, and
 * drawing, taps and the wheel go through ShownCanvases, which filters, lays out and sorts. Drawing
 * takes that list from the lowest up and HitTest from the top down, so what is seen on top is hit
 * first.
 */
#include "engine/ui/Ui.h"

#include "engine/render/Stage.h"
#include "engine/scene/World.h"
#include "engine/ui/Brush.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/layout/Arrange.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/TextField.h"

namespace engine {
namespace {

void DrawNode(const Node& node, const Brush& parent);

void DrawChildren(const Node& node, const Brush& brush) {
    for (const auto& child : node.Children()) {
        if (ShowsWithParent(*child)) DrawNode(*child, brush);
    }
}

void DrawNode(const Node& node, const Brush& parent) {
    // Place and alpha multiply on the way down, so 0.5 within 0.5 draws at 0.25. Grey, once set,
    // stays set for all below.
    Brush brush{parent.painter, parent.place * node.LocalTransform(), parent.alpha * node.alpha, parent.grey};
    // HitBelow also drops a zero scale but does not look at alpha, so a fully transparent widget
    // can still stop taps.
    if (brush.alpha <= 0 || node.scale.x == 0 || node.scale.y == 0) return;
    Widget* widget = node.Find<Widget>();
    if (!widget) return DrawChildren(node, brush);

    // The flourish goes into the brush alone: the children are drawn with it, but hit tests do not
    // see it.
    brush.place = brush.place * widget->Flourish();
    brush.grey |= widget->LooksGrey();
    widget->Draw(brush);
    // The clip holds for the children only. The widget's own picture is drawn before it and
    // DrawOverChildren after it, both uncut.
    if (widget->clips) brush.painter.PushClip(brush.place, widget->ClipArea());
    DrawChildren(node, brush);
    if (widget->clips) brush.painter.PopClip();
    widget->DrawOverChildren(brush);
}

bool IsConcealed(const Node& node) {
    // The climb goes past canvases up to the root, because a canvas inside a concealed widget is
    // listed on its own.
    const Widget* widget = node.Find<Widget>();
    return (widget && widget->concealed) || (node.Parent() && IsConcealed(*node.Parent()));
}

void TypeInto(TextField& field, const Input& input) {
    if (!input.TypedText().empty()) field.Type(input.TypedText());
    for (const Key key : input.Keys()) {
        if (key == Key::Backspace) field.Backspace();
        if (key == Key::Enter) field.submitted.Raise();
    }
}

}  // namespace

Ui::Ui() : router_(std::make_unique<PointerRouter>()) {
    The<Input>().updated.Subscribe(*this, [this] { HandleInput(); });
    The<Stage>().overlay.Subscribe(*this, [this](Painter& painter) { Draw(painter); });
}

Ui::~Ui() = default;

void Ui::Add(Canvas& canvas) {
    // Handles that no longer lead to a canvas are cleared out when one is added; until then
    // ShownCanvases skips them.
    std::erase_if(canvases_, [](const Handle<Canvas>& old) { return !old.InAnyLife(); });
    canvases_.emplace_back(canvas);
}

std::vector<Canvas*> Ui::ShownCanvases() {
    std::vector<Canvas*> shown;
    for (const Handle<Canvas>& handle : canvases_) {
        Canvas* canvas = handle.InAnyLife();
        if (!canvas || !canvas->IsActive() || IsConcealed(canvas->GetNode())) continue;
        LayOut(*canvas);
        shown.push_back(canvas);
    }
    // Being stable, the sort keeps canvases of equal order as they were added, the later one on
    // top.
    std::ranges::stable_sort(shown, {}, &Canvas::order);
    return shown;
}

void Ui::Draw(Painter& painter) {
    painter.SetView(CanvasView());
    for (const Canvas* canvas : ShownCanvases()) {
        // DrawNode applies the canvas node's own transform and alpha, so the brush starts from its
        // parent's, which must exist.
        const Node& parent = *canvas->GetNode().Parent();
        DrawNode(canvas->GetNode(), {painter, parent.WorldTransform(), parent.WorldAlpha()});
    }
}

Widget* Ui::WidgetAt(Vec2 screenPoint) {
    return HitTest(ShownCanvases(), ScreenToCanvas(screenPoint));
}

void Ui::Click(const std::string& sound) const {
    if (!sound.empty()) Call(playSound, sound);
}

void Ui::HandleInput() {
    const Input& input = The<Input>();
    for (const Pointer& pointer : input.Pointers()) router_->Route(pointer);
    if (focus && focus->Responds()) TypeInto(*focus, input);
    if (input.Wheel() == 0) return;
    if (const Widget* hit = WidgetAt(input.Position())) {
        const std::vector<ScrollView*> views = ScrollView::Around(hit->GetNode());
        // The first view that can still move takes the wheel, so a list with nowhere to go passes
        // it to one around it.
        const auto movable = std::ranges::find_if(views, &ScrollView::CanMove);
        if (movable != views.end()) (*movable)->Wheel(input.Wheel());
    }
}

}  // namespace engine

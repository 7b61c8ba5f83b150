/*
 * Lets a screen or row drive its widgets by name: Child resolves the name to a node, and the other
 * methods pass the change on to the component found there. They are const because they change the
 * widgets and not the view. At and AddRow return a View on the part itself, added if need be, so
 * names given to it start from there.
 */
#include "engine/ui/View.h"

#include "engine/ui/Widgets.h"

namespace engine {
namespace {

Label& LabelOf(const Node& node) {
    const std::vector<Label*> labels = node.FindAll<Label>();
    // With no label to be found, Get is called for the error it raises.
    return labels.empty() ? node.Get<Label>() : *labels.front();
}

View& ViewOf(Node& node) {
    // Asking twice for the same part gives the same View, which matters because handlers are
    // subscribed under the view that set them.
    View* view = node.Find<View>();
    return view ? *view : node.Add<View>();
}

}  // namespace

Node& View::Child(std::string_view name) const {
    return name.empty() ? GetNode() : GetNode().Child(name);
}

View& View::At(std::string_view name) const {
    return ViewOf(Child(name));
}

void View::OnTap(std::string_view button, Action action) const {
    Get<Button>(button).OnTap(*this, std::move(action));
}

void View::OnToggle(std::string_view toggle, std::function<void(bool)> action) const {
    Event<bool>& changed = Get<Toggle>(toggle).changed;
    // Without this, a second call would leave the earlier action subscribed beside the new one.
    changed.Unsubscribe(*this);
    changed.Subscribe(*this, std::move(action));
}

void View::SetText(std::string_view name, std::string text) const {
    LabelOf(Child(name)).SetText(std::move(text));
}

void View::SetText(std::string_view name, int number) const {
    SetText(name, std::to_string(number));
}

void View::SetPlainText(std::string_view name, std::string text) const {
    LabelOf(Child(name)).SetPlainText(std::move(text));
}

void View::SetKey(std::string_view name, std::string key) const {
    LabelOf(Child(name)).SetKey(std::move(key));
}

void View::SetSprite(std::string_view name, std::string sprite) const {
    Get<Image>(name).SetSprite(std::move(sprite));
}

void View::SetColor(std::string_view name, Color color) const {
    const Node& node = Child(name);
    // Unlike SetText, this looks for a label on the named node alone, so a button's inner label
    // needs its own path. With neither label nor bar, Get demands an image.
    if (auto* label = node.Find<Label>()) {
        label->color = color;
    } else if (auto* bar = node.Find<Slider>()) {
        bar->barColor = color;
    } else {
        node.Get<Image>().color = color;
    }
}

void View::SetFill(std::string_view name, float share) const {
    const Node& node = Child(name);
    if (auto* bar = node.Find<Slider>()) return bar->SetValue(share);
    node.Get<Image>().fill = share;
}

void View::SetOn(std::string_view toggle, bool on) const {
    Get<Toggle>(toggle).SetOn(on);
}

void View::SetVisible(std::string_view name, bool visible) const {
    Child(name).SetActive(visible);
}

void View::SetEnabled(std::string_view control, bool enabled) const {
    Get<Control>(control).SetEnabled(enabled);
}

void View::SetGreyed(std::string_view name, bool greyed) const {
    Get<Widget>(name).greyed = greyed;
}

bool View::IsVisible(std::string_view name) const {
    return Child(name).IsActive();
}

View& View::AddRow(std::string_view list, std::string_view layout) const {
    return ViewOf(NewRow(list, layout));
}

void View::ClearRows(std::string_view list) const {
    Child(list).DestroyChildren();
}

Node& View::NewRow(std::string_view list, std::string_view layout) const {
    // The copy must be under the list before it is named, as the number is its index among all the
    // children there. With two children present, a new "TaskRow" becomes "TaskRow2".
    Node& row = InstantiateLayout(layout, &Child(list));
    row.name += std::to_string(row.SiblingIndex());
    return row;
}

}  // namespace engine

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace engine {

// Base of the classes that drive a layout: a screen, a popup, a list row. It reaches the widgets at and below its node
// by name ("price", or "card2/price" for the nearest price below the nearest card2; "" is its own node). A name that is
// not there, or not of the kind needed, is an error that names the layout.
class View : public Component {
public:
    Node& Child(std::string_view name) const;

    template <class T>
    T& Get(std::string_view name) const {
        return Child(name).template Get<T>();
    }

    // The same helpers for one part of the layout: At("card2").SetText("price", 40).
    View& At(std::string_view name) const;

    // Each replaces the earlier handler and ends with this view.
    void OnTap(std::string_view button, Action action) const;
    void OnToggle(std::string_view toggle, std::function<void(bool)> action) const;

    // `name` is a label, or a widget whose first label is meant, such as a button.
    void SetText(std::string_view name, std::string text) const;
    void SetText(std::string_view name, int number) const;
    void SetPlainText(std::string_view name, std::string text) const;
    void SetKey(std::string_view name, std::string key) const;

    void SetSprite(std::string_view name, std::string sprite) const;
    void SetColor(std::string_view name, Color color) const;  // of a label, an image or a bar
    void SetFill(std::string_view name, float share) const;   // of a bar or an image
    void SetOn(std::string_view toggle, bool on) const;
    void SetVisible(std::string_view name, bool visible) const;
    void SetEnabled(std::string_view control, bool enabled) const;
    void SetGreyed(std::string_view name, bool greyed) const;
    bool IsVisible(std::string_view name) const;

    // Appends a copy of `layout` to `list`, named after the layout and its place: "TaskRow0". The second form returns
    // the copy's T, which is added if the layout does not attach it.
    View& AddRow(std::string_view list, std::string_view layout) const;
    template <class T>
    T& AddRow(std::string_view list, std::string_view layout) const {
        Node& row = NewRow(list, layout);
        T* attached = row.Find<T>();
        return attached ? *attached : row.Add<T>();
    }
    void ClearRows(std::string_view list) const;

private:
    Node& NewRow(std::string_view list, std::string_view layout) const;
};

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"

namespace engine {

class Painter;
class PointerRouter;
class TextField;

// The world's canvases, reached with The<Ui>(). It hands the input to their controls at the start of each frame and
// lays them out only when someone looks, so a run without a window pays next to nothing for them.
class Ui : public Owner {
public:
    Ui();
    ~Ui() override;

    // What the game plugs in. Without them, labels show their keys and buttons are silent.
    std::function<std::string(const std::string& key)> translate;
    std::function<void(const std::string& sound)> playSound;
    Event<> languageChanged;  // raise it to have every keyed label translated again

    // Draws every canvas, over whatever has been drawn before.
    void Draw(Painter& painter);

    // The topmost widget that stops taps at this point, if any.
    Widget* WidgetAt(Vec2 screenPoint);
    bool IsOverWidget(Vec2 screenPoint) { return WidgetAt(screenPoint) != nullptr; }

    // For the toolkit.
    Handle<TextField> focus;
    void Add(Canvas& canvas);
    std::vector<Canvas*> ShownCanvases();  // lowest first, laid out
    void Click(const std::string& sound) const;

private:
    void HandleInput();

    std::vector<Handle<Canvas>> canvases_;
    std::unique_ptr<PointerRouter> router_;
};

}  // namespace engine

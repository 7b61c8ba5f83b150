#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/ui/widgets/Control.h"

namespace engine {

// One line that the player types into once it has been tapped. It shows the line in its child label "text" and, while
// that is empty, its child "hint".
class TextField : public Control {
public:
    Event<> changed;    // by typing, not by SetText
    Event<> submitted;  // by the enter key

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    void Focus();

    // For the toolkit.
    void Type(std::string_view typed);
    void Backspace();

    void OnRelease(bool inside) override;
    void Read(Attributes& attributes) override;
    void DrawOverChildren(Brush& brush) override;

private:
    std::string text_;
    int maxLength_ = 24;
    bool digitsOnly_ = false;
};

}  // namespace engine

#pragma once

#include <string>

#include "engine/ui/View.h"
#include "foundation/Prelude.h"

namespace game {

// A pooled message that rises a little and is gone.
class MessegerUI : public View {
public:
    void ShowMess(std::string mess);
    void Hide();
};

// The effect layer's one standing toast, which shows for a moment of game time.
class MyToast : public View {
public:
    void ShowMess(std::string mess);

private:
    Task hiding_;
};

}  // namespace game

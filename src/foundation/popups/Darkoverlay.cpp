/*
 * Ties the button on its own node to the hub in both directions: taps go out through
 * OnTouchOverlay, and the hub's two events reveal or conceal the button.
 */
#include "foundation/popups/Darkoverlay.h"

#include "engine/ui/widgets/Button.h"
#include "foundation/analytics/GlobalEventManager.h"

namespace game {

void Darkoverlay::OnStart() {
    auto* button = &GetNode().Get<Button>();
    GlobalEventManager& hub = GlobalEventManager::Instance();
    button->OnTap(*this, [] { GlobalEventManager::Instance().OnTouchOverlay(); });
    hub.ActiveOverlay.Subscribe(*this, [button] { button->concealed = false; });
    hub.DeactiveOverlay.Subscribe(*this, [button] { button->concealed = true; });
}

}  // namespace game

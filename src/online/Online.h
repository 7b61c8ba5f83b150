#pragma once

namespace game {

// Starts the gateways that last as long as the app: analytics and remote values, app events, and the remembered login.
void StartOnlineServices();

}  // namespace game

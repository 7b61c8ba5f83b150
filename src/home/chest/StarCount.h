#pragma once

// The stars that the player has collected into the chest and not yet spent, which the backend keeps as well.
namespace game::StarCount {

inline constexpr int kChestStars = 10;  // a full chest

int Get();

// Adds `amount` (less than 0 to spend) and sends the new count to the backend.
int Add(int amount);

}  // namespace game::StarCount

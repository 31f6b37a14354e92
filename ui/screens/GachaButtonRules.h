#pragma once

#include <cstdint>
#include <vector>

class GuiButton;
namespace engine {
class GameObject;
}

// The fortune-cookie rules shared by the main and game-over screens.
struct GachaButtonRules {
  static constexpr std::int32_t kShineCoins = 1500;
  // The shine shows when a draw is worthwhile.
  static bool ShineActive(std::int32_t coins, std::int32_t turns) {
    return (coins > 0 && turns == 0) || coins >= kShineCoins;
  }
  static bool ButtonsEnabled(std::int32_t coins, std::int32_t turns) { return coins > 0 || turns >= 2; }

  // Read from the save record (nothing saved: 0 coins, 0 turns).
  static void ApplyShine(engine::GameObject* shine);
  static void ApplyButtons(const std::vector<GuiButton*>& gachaButtons);
};

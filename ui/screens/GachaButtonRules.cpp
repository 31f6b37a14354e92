/*
 * Feeds the saved coins and turns into the shared rules and applies the results to the shine and
 * the buttons, skipping null ones.
 */
#include "ui/screens/GachaButtonRules.h"

#include "engine/core/GameObject.h"
#include "progression/save/SaveManager.h"
#include "ui/framework/GuiButton.h"

namespace {

std::int32_t SavedCoins() { return SaveManager::Instance ? SaveManager::Instance->GetCoins() : 0; }
std::int32_t SavedTurns() { return SaveManager::Instance ? SaveManager::Instance->GetGachaTurns() : 0; }

}  // namespace

void GachaButtonRules::ApplyShine(engine::GameObject* shine) {
  if (shine) shine->SetActive(ShineActive(SavedCoins(), SavedTurns()));
}

void GachaButtonRules::ApplyButtons(const std::vector<GuiButton*>& gachaButtons) {
  // With 0 coins, 1 turn leaves the buttons disabled and 2 turns enable them.
  const bool enabled = ButtonsEnabled(SavedCoins(), SavedTurns());
  for (GuiButton* button : gachaButtons)
    if (button) button->ToggleEnabled(enabled);
}

/*
 * Turns a touch of the goal into a wave point, then hands the goal to RocksController to be placed
 * again.
 */
#include "game/frame/GoalCollision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/frame/GameBehaviour.h"
#include "game/frame/GameEventsManager.h"
#include "game/waves/RocksController.h"
#include "ui/framework/GuiManager.h"

void GoalCollision::OnFirstFrame() { setEnabled(false); }

void GoalCollision::OnTriggerEnter(const engine::Contact2D&) {
  // Switched off before any check, so further contacts do not score while it is off. After the run
  // has ended, the method leaves it off and does not move the goal.
  if (auto* collider = gameObject().GetComponent<engine::Collider2D>()) collider->setEnabled(false);
  if (GameBehaviour::sGameEnded) return;
  if (GuiManager::Instance && GuiManager::Instance->getCurrentState() == "Gameplay" && GameEventsManager::Instance)
    GameEventsManager::Instance->OnGamePoint(true);
  if (RocksController::Instance) RocksController::Instance->AddObjectAboveCurrentWave(&transform(), 0, 0, true);
}

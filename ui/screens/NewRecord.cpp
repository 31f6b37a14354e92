/*
 * Plays the gong from its first frame when shown, then counts down to the game-over screen once
 * the transition in has ended. The gong object is switched off only after the transition out.
 */
#include "ui/screens/NewRecord.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/score/ScoreManager.h"
#include "ui/framework/GuiManager.h"

void NewRecord::Toggle(bool active) {
  MenuBase::Toggle(active);
  if (active && pandaGong) {
    pandaGong->gameObject().SetActive(true);
    pandaGong->setEnabled(true);
    pandaGong->Play("gongHit", 0, 0);
  }
}

void NewRecord::OnTransitionInFinished() {
  MenuBase::OnTransitionInFinished();
  // The delay starts after the transition, and the name must match the entry in methods().
  Invoke("GoToGameOver", timeToGameOver);
  if (ScoreManager::Instance) ScoreManager::Instance->PlayRecordGameEffect();
}

void NewRecord::OnTransitionOutFinished() {
  MenuBase::OnTransitionOutFinished();
  if (pandaGong) pandaGong->gameObject().SetActive(false);
}

void NewRecord::GoToGameOver() {
  // Set before the push, because GameOver clears it when shown.
  newRecord = true;
  if (GuiManager::Instance) GuiManager::Instance->PushMenu(GuiManager::GAME_OVER);
}

const engine::MethodTable& NewRecord::methods() const {
  static const engine::MethodTable table =
      engine::MethodTable(&MenuBase::methods()).Add("GoToGameOver", &NewRecord::GoToGameOver);
  return table;
}

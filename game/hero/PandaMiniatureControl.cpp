/*
 * Passes an animation event on to the game-wide unfreeze and has no other behaviour of its own.
 */
#include "game/hero/PandaMiniatureControl.h"

#include "engine/core/ComponentRegistry.h"
#include "game/frame/GameEventsManager.h"

// The component has no per-frame work, so it switches itself off; UnFreezeScreen is looked up by
// name.
void PandaMiniatureControl::OnFirstFrame() { setEnabled(false); }

void PandaMiniatureControl::UnFreezeScreen() {
  if (GameEventsManager::Instance) GameEventsManager::Instance->OnGameUnfreeze();
}

const engine::MethodTable& PandaMiniatureControl::methods() const {
  static const engine::MethodTable table =
      engine::MethodTable(&Component::methods()).Add("UnFreezeScreen", &PandaMiniatureControl::UnFreezeScreen);
  return table;
}

void PandaMiniatureControl::Register() {
  engine::ComponentRegistry::Register<PandaMiniatureControl>("PandaMiniatureControl");
}

/*
 * Gathers the registration of the hero's component types into one call, so start-up code needs no
 * knowledge of the single classes.
 */
#include "game/hero/HeroComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/hero/CharacterManager.h"
#include "game/hero/PandaBehaviour.h"
#include "game/hero/PandaMiniatureControl.h"
#include "game/hero/PandaProximityTrigger.h"
#include "game/hero/PandaSkin.h"
#include "game/hero/TreeController.h"
#include "game/powerups/TriggerPowerUpBtn.h"

void RegisterHeroComponents() {
  TreeController::Register();
  PandaBehaviour::Register();
  PandaMiniatureControl::Register();
  RegisterPandaProximityTriggers();
  CharacterManager::Register();
  PandaSkin::Register();
  // Registered here directly, under its class name and without fields.
  engine::ComponentRegistry::Register<TriggerPowerUpBtn>("TriggerPowerUpBtn");
}

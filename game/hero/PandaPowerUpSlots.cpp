// The four power-up slots of the panda: one equipable (the shield), one instant (rocket or miniature) and
// two for the trigger power-up, a primary the player fires and a secondary that waits while it runs.

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hero/PandaBehaviour.h"
#include "game/powerups/PowerUp.h"
#include "game/powerups/TriggerPowerUpBtn.h"

namespace {

// Null when the power-up's own object has no SpriteRenderer; otherwise the caller shares ownership
// of the sprite.
std::shared_ptr<engine::Sprite> SpriteOf(const PowerUp& powerUp) {
  const auto* renderer = powerUp.gameObject().GetComponent<engine::SpriteRenderer>();
  return renderer ? renderer->sprite : nullptr;
}

}  // namespace

bool PandaBehaviour::IsTriggerPowerUpRunning() const { return PrimaryTriggerPowerUp && PrimaryTriggerPowerUp->Started; }

void PandaBehaviour::RemovePowerUp(PowerUp* powerUp) {
  if (!powerUp) return;
  // A slot is cleared only when it holds this very power-up.
  switch (powerUp->Type) {
    case PowerUp::TYPE_EQUIPABLE:
      // A shield that no longer holds the slot must not hide the one now worn, so this returns
      // before RemoveEquipable.
      if (EquipablePowerUp != powerUp) return;
      EquipablePowerUp = nullptr;
      RemoveEquipable();
      return;
    case PowerUp::TYPE_INSTANT:
      if (InstantPowerUp == powerUp) InstantPowerUp = nullptr;
      return;
    case PowerUp::TYPE_TRIGGER:
      if (SecondaryTriggerPowerUp == powerUp) {
        SecondaryTriggerPowerUp = nullptr;
      } else if (PrimaryTriggerPowerUp == powerUp) {
        // With A primary and B secondary, removing A moves B up and the button shows B's sprite;
        // removing B leaves A and the button untouched.
        PrimaryTriggerPowerUp = SecondaryTriggerPowerUp;
        SecondaryTriggerPowerUp = nullptr;
        if (PrimaryTriggerPowerUp && triggerPowerUpBtn) triggerPowerUpBtn->Show(SpriteOf(*PrimaryTriggerPowerUp));
      }
      return;
    // TYPE_COMBINABLE lands here, since it has no slot.
    default:
      return;
  }
}

void PandaBehaviour::RemovePowerUps() {
  // Remove may call back into RemovePowerUp and shift the slots while the loop runs. The copy
  // still reaches a secondary that was promoted when the primary left.
  PowerUp* const held[] = {EquipablePowerUp, InstantPowerUp, PrimaryTriggerPowerUp, SecondaryTriggerPowerUp};
  for (PowerUp* powerUp : held)
    if (powerUp) powerUp->Remove();
  // If Remove already emptied the slot, RemovePowerUp has hidden the shield, and this only covers
  // a slot that is still filled.
  if (EquipablePowerUp) RemoveEquipable();
  EquipablePowerUp = InstantPowerUp = PrimaryTriggerPowerUp = SecondaryTriggerPowerUp = nullptr;
}

// More than a query: it can use up the shield and start a grace period, so call it once per hit.
// The running trigger power-up is asked first, which spares the shield.
bool PandaBehaviour::HasInvincibility() {
  if (IsTriggerPowerUpRunning()) return true;
  if (EquipablePowerUp && EquipablePowerUp->Action()) {
    TurnOnFlashing();
    if (!playedScaredVfx) PlayScaredVfx();
    return true;
  }
  return false;
}

void PandaBehaviour::ActivateTriggerPowerUp() {
  // A primary that is already running cannot be fired again, and the waiting secondary is not
  // fired in its place.
  if (isDead || !PrimaryTriggerPowerUp || PrimaryTriggerPowerUp->Started) return;
  PrimaryTriggerPowerUp->Action();
  if (triggerPowerUpBtn) triggerPowerUpBtn->Hide();
}

void PandaBehaviour::AddEquipable(std::shared_ptr<engine::Sprite> equipableSprite) {
  if (!EquipablePowerUpRenderer) return;
  EquipablePowerUpRenderer->sprite = std::move(equipableSprite);
  EquipablePowerUpRenderer->setEnabled(true);
}

void PandaBehaviour::RemoveEquipable() {
  if (!EquipablePowerUpRenderer) return;
  EquipablePowerUpRenderer->setEnabled(false);
  // Dropping the reference lets the sprite go once no other owner holds it.
  EquipablePowerUpRenderer->sprite = nullptr;
}

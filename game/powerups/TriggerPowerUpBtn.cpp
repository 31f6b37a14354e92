/*
 * Sets the sprite before switching the object on. It keeps no state of its own: the object's own
 * active flag says whether the button is shown.
 */
#include "game/powerups/TriggerPowerUpBtn.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void TriggerPowerUpBtn::Show(std::shared_ptr<engine::Sprite> sprite) {
  if (auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>()) renderer->sprite = std::move(sprite);
  gameObject().SetActive(true);
}

void TriggerPowerUpBtn::Hide() { gameObject().SetActive(false); }

bool TriggerPowerUpBtn::IsShown() const { return gameObject().activeSelf(); }

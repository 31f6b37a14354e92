#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

// The in-run button of the held trigger power-up. Minimal until the power-up kinds are built: it shows
// the power-up's sprite on its object's sprite renderer and hides again.
class TriggerPowerUpBtn : public engine::Component {
 public:
  void Show(std::shared_ptr<engine::Sprite> sprite);
  void Hide();
  bool IsShown() const;
};

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/hero/HeroStates.h"

namespace engine {
class SpriteRenderer;
}

// One character's look and voice: the head sprites of every head state, the body, the hand sprites of
// the cheer, and the voice clips copied into the shared sound groups when the character is chosen.
class PandaSkin : public engine::Component {
 public:
  engine::SpriteRenderer* Head = nullptr;

  std::shared_ptr<engine::Sprite> Default, SmugBlink, SmugRight, SmugLeft, SmugCenter, PullingLeft, PullingRight, Left,
      Right, Angry, LeftFast, RightFast, Scared2Right, Scared2Left, Scared, Blink, PandaDeath_4, PandaDeath_4_2,
      PandaDeath_4_3;
  std::shared_ptr<engine::Sprite> Body, RightHand, PandaYay1, PandaYay2, PandaYay3, PandaYay4;

  // Voice clips (files in assets/audio); an empty list keeps the group's own clips.
  std::vector<std::string> _powerUps, _hits, _deathV, _grunt, _fear;

  // Head gets the sprite of that state; false (nothing changes) for a state the skin does not draw.
  bool SetSprite(HeadState state);
  void SetDefaultSpriteBody(engine::SpriteRenderer* renderer) const;
  void SetDefaultSpriteHands(engine::SpriteRenderer* renderer) const;
  // The hand sprite of a cheer state (_PandaYay1 to _PandaYay4) on a renderer; false for the others.
  bool SetSpritePandaYay(HandState state, engine::SpriteRenderer* renderer) const;

  static void Register();
};

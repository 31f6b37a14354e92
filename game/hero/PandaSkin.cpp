/*
 * Maps head and hand states to the sprites of one character and puts them on renderers. The tables
 * of member pointers are indexed by the state's numeric value, so their order is tied to the enums
 * in HeroStates.h. The head table also drives registration, where each sprite member is paired
 * with its field name.
 */
#include "game/hero/PandaSkin.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using SkinSprite = std::shared_ptr<engine::Sprite> PandaSkin::*;

// In HeadState order, _Default to _PandaDeath_4_3.
constexpr SkinSprite kHeadSprites[] = {
    &PandaSkin::Default,      &PandaSkin::SmugBlink,      &PandaSkin::SmugRight,      &PandaSkin::SmugLeft,
    &PandaSkin::SmugCenter,   &PandaSkin::PullingLeft,    &PandaSkin::PullingRight,   &PandaSkin::Left,
    &PandaSkin::Right,        &PandaSkin::Angry,          &PandaSkin::LeftFast,       &PandaSkin::RightFast,
    &PandaSkin::Scared2Right, &PandaSkin::Scared2Left,    &PandaSkin::Scared,         &PandaSkin::Blink,
    &PandaSkin::PandaDeath_4, &PandaSkin::PandaDeath_4_2, &PandaSkin::PandaDeath_4_3,
};
// Register pairs these names with kHeadSprites by index, so a new head state needs an entry at the
// same place in both lists.
constexpr const char* kHeadSpriteNames[] = {
    "Default", "SmugBlink", "SmugRight",    "SmugLeft",       "SmugCenter",     "PullingLeft",  "PullingRight",
    "Left",    "Right",     "Angry",        "LeftFast",       "RightFast",      "Scared2Right", "Scared2Left",
    "Scared",  "Blink",     "PandaDeath_4", "PandaDeath_4_2", "PandaDeath_4_3",
};
// Checks only that both lists have the same length, 19 now; two swapped names would still compile
// and load each other's sprite.
static_assert(std::size(kHeadSprites) == std::size(kHeadSpriteNames));

// In HandState order, _PandaYay1 to _PandaYay4.
constexpr SkinSprite kYaySprites[] = {&PandaSkin::PandaYay1, &PandaSkin::PandaYay2, &PandaSkin::PandaYay3,
                                      &PandaSkin::PandaYay4};

}  // namespace

bool PandaSkin::SetSprite(HeadState state) {
  const auto index = static_cast<size_t>(state);
  // A negative state turns into a huge unsigned index, so this one comparison rejects both ends of
  // the range.
  if (index >= std::size(kHeadSprites)) return false;
  // The result tells whether the state is known, not whether anything was drawn: without a Head it
  // is still true, and a sprite left unset clears the Head's picture.
  if (Head) Head->sprite = this->*kHeadSprites[index];
  return true;
}

void PandaSkin::SetDefaultSpriteBody(engine::SpriteRenderer* renderer) const {
  if (renderer) renderer->sprite = Body;
}

void PandaSkin::SetDefaultSpriteHands(engine::SpriteRenderer* renderer) const {
  if (renderer) renderer->sprite = RightHand;
}

bool PandaSkin::SetSpritePandaYay(HandState state, engine::SpriteRenderer* renderer) const {
  // Signed arithmetic, because states before _PandaYay1 give a negative index; _PandaYay3 gives 2,
  // the third sprite.
  const int index = static_cast<int>(state) - static_cast<int>(HandState::_PandaYay1);
  if (index < 0 || index >= static_cast<int>(std::size(kYaySprites))) return false;
  if (renderer) renderer->sprite = this->*kYaySprites[index];
  return true;
}

void PandaSkin::Register() {
  auto type = engine::ComponentRegistry::Register<PandaSkin>("PandaSkin");
  type.Field("Head", &PandaSkin::Head);
  // The name becomes the key under which the sprite is set from data, so renaming one also means
  // changing the templates.
  for (size_t i = 0; i < std::size(kHeadSprites); ++i) type.Field(kHeadSpriteNames[i], kHeadSprites[i]);
  type.Field("Body", &PandaSkin::Body)
      .Field("RightHand", &PandaSkin::RightHand)
      .Field("PandaYay1", &PandaSkin::PandaYay1)
      .Field("PandaYay2", &PandaSkin::PandaYay2)
      .Field("PandaYay3", &PandaSkin::PandaYay3)
      .Field("PandaYay4", &PandaSkin::PandaYay4)
      .Field("_powerUps", &PandaSkin::_powerUps)
      .Field("_hits", &PandaSkin::_hits)
      .Field("_deathV", &PandaSkin::_deathV)
      .Field("_grunt", &PandaSkin::_grunt)
      .Field("_fear", &PandaSkin::_fear);
}

/*
 * Builds one rock per call from the template that belongs to a kind code. Create looks up the
 * template name, instantiates it at the parking position, checks that it carries a Rock and resets
 * it. Each failure returns null after going through ReportOnce, so callers must handle a null
 * rock.
 */
#include "game/waves/RockFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "game/frame/Utils.h"
#include "game/waves/Rock.h"

const std::string* RockFactory::TemplateOf(int type) const {
  switch (type) {
    case Rock::TYPE_ROCK_SMALL:
      return &smallRockTemplate;
    case Rock::TYPE_ROCK_MEDIUM:
      return &mediumRockTemplate;
    case Rock::TYPE_ROCK_BIG:
      return &bigRockTemplate;
    case Rock::TYPE_ROCK_GIANT:
      return &giantRockTemplate;
    case Rock::TYPE_ROCK_SEEKING:
      return &seekingRockTemplate;
    case Rock::TYPE_ROCK_ZIGZAG:
      return &zigZagRockTemplate;
    case Rock::TYPE_ROCK_DIAGONAL:
      return &diagonalRockTemplate;
    case Rock::TYPE_ROCK_LAVA:
      return &lavaRockTemplate;
    default:
      return nullptr;
  }
}

void RockFactory::ReportOnce(int type, const std::string& why) {
  // Codes 0 to 7 have their own slot and all others share the last one, so after -1 is reported,
  // 12 stays silent. A slot also covers every reason: only a kind's first problem is logged.
  const std::size_t slot = type >= 0 && type < Rock::kKindCount ? static_cast<std::size_t>(type) : reported_.size() - 1;
  if (reported_[slot]) return;
  reported_[slot] = true;
  engine::Log::Error("RockFactory@Create: kind " + std::to_string(type) + ": " + why);
}

Rock* RockFactory::Create(int type) {
  const std::string* name = TemplateOf(type);
  if (!name) {
    ReportOnce(type, "no such kind");
    return nullptr;
  }
  if (name->empty()) {
    ReportOnce(type, "no template");
    return nullptr;
  }
  engine::GameObject* copy =
      engine::SceneLoader::Instantiate(world(), *name, Utils::resetPosition, {0, 0, 0}, &gameObject());
  Rock* rock = copy ? copy->GetComponent<Rock>() : nullptr;
  if (!rock) {
    ReportOnce(type, "template \"" + *name + "\" makes no rock");
    // The copy already exists in the world, so it is destroyed here rather than left behind under
    // the factory.
    if (copy) world().Destroy(*copy);
    return nullptr;
  }
  // A mismatch is only logged; the rock is still returned and keeps answering with its own Type().
  if (rock->Type() != type)
    ReportOnce(type, "template \"" + *name + "\" makes a rock of kind " + std::to_string(rock->Type()));
  // Leaves the new rock hidden, still and without colliders until Rock::Set brings it onto the
  // field.
  rock->Reset();
  return rock;
}

// The rock field's clearing and counting: the clear-screen power-up's break, the rock count and the
// dormant random clearing and speed change.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/powerups/PowerUpsManager.h"
#include "game/waves/ExoticManager.h"
#include "game/waves/Rock.h"
#include "game/waves/RockFormation.h"
#include "game/waves/RocksController.h"

// Walks from the newest wave to the current one and stops after it. The loop has no end() test, so
// the early return without a current wave is what keeps it inside the list.
int RocksController::GetRockCount() const {
  if (!HasCurrentWave()) return 0;
  int count = 0;
  for (auto it = CurrentFormations.begin();; ++it) {
    for (const Rock* rock : (*it)->RocksEnumerable())
      if (rock->position().y > limitYPosition) ++count;
    if (it == currentFormationNode) break;
  }
  return count;
}

// The share is taken from the rocks above the limit, but the candidates are all rocks from the
// newest wave to the current one. Five counted rocks at 0.5 give 2.5, which becomes 2. The
// candidates nearest to the panda break first.
void RocksController::ClearClosestRocks(engine::Transform* pandaTransform, float amountToBreakPercentage,
                                        float verticalForce) {
  // Rounded half to even.
  const int toBreak = static_cast<int>(std::nearbyint(static_cast<float>(GetRockCount()) * amountToBreakPercentage));
  if (HasCurrentWave()) {
    closestRocks.clear();
    for (auto it = CurrentFormations.begin();; ++it) {
      for (Rock* rock : (*it)->RocksEnumerable()) closestRocks.push_back(rock);
      if (it == currentFormationNode) break;
    }
    const engine::Vec2 panda = pandaTransform ? pandaTransform->position().xy() : engine::Vec2{};
    std::sort(closestRocks.begin(), closestRocks.end(), [panda](const Rock* a, const Rock* b) {
      return (a->position().xy() - panda).Length() < (b->position().xy() - panda).Length();
    });
    // At least one rock breaks even when the share rounds to 0, but no more than were collected.
    const size_t count = std::min(closestRocks.size(), static_cast<size_t>(std::max(toBreak, 1)));
    for (size_t i = 0; i < count; ++i) closestRocks[i]->Explode(true, verticalForce);
    // Waves older than the current one lie behind the panda and explode whole, outside the count.
    for (auto it = std::next(currentFormationNode); it != CurrentFormations.end(); ++it)
      (*it)->Explode(true, verticalForce);
  }
  if (ExoticManager::Instance) ExoticManager::Instance->ClearRocks();
}

// Gives each rock above the limit one draw, newest wave first, so fewer than toBreak may break.
// The target is rounded up: 7 rocks at 0.3 give 2.1 and so 3.
void RocksController::ClearRandomRocks(float fraction, int chance) {
  const int toBreak = static_cast<int>(std::ceil(fraction * static_cast<float>(GetRockCount())));
  int broken = 0;
  for (RockFormation* formation : CurrentFormations)
    for (Rock* rock : formation->RocksEnumerable()) {
      if (broken >= toBreak) return;
      if (rock->position().y <= limitYPosition) continue;
      if (engine::Random::Range(0, 100) < chance) {
        rock->Explode(true, 0);
        ++broken;
      }
    }
}

// Waves laid later take their speed from rockSpeed; everything already made has to be changed
// here, including idle rocks in the pool, so that goal, rocks and power-ups keep falling together.
void RocksController::UpdateRocksSpeed(float speed) {
  if (speed == rockSpeed) return;
  rockSpeed = speed;
  if (engine::Rigidbody2D* goal = goalCollision ? goalCollision->GetComponent<engine::Rigidbody2D>() : nullptr)
    goal->setVelocity({goal->velocity().x, speed});
  for (RockFormation* formation : CurrentFormations)
    for (Rock* rock : formation->RocksEnumerable()) rock->SetVelocityY(speed);
  if (rocksPool) rocksPool->ForEachIdle([speed](Rock* rock) { rock->SetVelocityY(speed); });
  if (PowerUpsManager::Instance) PowerUpsManager::Instance->UpdatePowerUpsSpeed(speed);
}

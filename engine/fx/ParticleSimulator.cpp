/*
 * Steps a world's registered particle systems in registration order. Systems add themselves on
 * creation and remove themselves on destruction, either of which can happen while Update is
 * walking the list. The updating_ flag makes a removal in that walk leave a null, so later indices
 * do not shift.
 */
#include "engine/fx/ParticleSimulator.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"

namespace engine {

void ParticleSimulator::Add(ParticleSystem& system) {
  if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end()) systems_.push_back(&system);
}

void ParticleSimulator::Remove(ParticleSystem& system) {
  auto it = std::find(systems_.begin(), systems_.end(), &system);
  if (it == systems_.end()) return;
  if (updating_)
    *it = nullptr;  // swept after the update
  else
    systems_.erase(it);
}

void ParticleSimulator::Update(float scaledDelta) {
  const std::int64_t frame = Time::frameCount();
  updating_ = true;
  // Indexed and re-reading size(), since a system added during Simulate may reallocate the vector;
  // the frame test then skips the newcomer.
  for (size_t i = 0; i < systems_.size(); ++i) {
    ParticleSystem* system = systems_[i];
    if (!system || system->isDestroyed() || system->createdFrame() == frame) continue;
    if (!system->gameObject().activeInHierarchy()) continue;
    system->Simulate(system->settings.useUnscaledTime ? Time::unscaledDeltaTime() : scaledDelta);
  }
  updating_ = false;
  std::erase(systems_, nullptr);
}

int ParticleSimulator::systemCount() const {
  return static_cast<int>(std::count_if(systems_.begin(), systems_.end(), [](auto* s) { return s != nullptr; }));
}

}  // namespace engine

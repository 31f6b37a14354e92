/*
 * Gives each world one system that ticks its animated components in the order they were added. The
 * world's frame callback owns the system, and a registry of weak pointers finds it again. Members
 * are plain pointers, so a component must be removed before it is destroyed.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/anim/AnimatedComponent.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// The system of each living world. The world's Animate system owns it; this only finds it.
std::map<const World*, std::weak_ptr<AnimationSystem>>& Registry() {
  static std::map<const World*, std::weak_ptr<AnimationSystem>> registry;
  return registry;
}

}  // namespace

AnimationSystem& AnimationSystem::Of(World& world) {
  auto& registry = Registry();
  // An expired entry counts as absent, as when a new world sits at the address of a dead one.
  if (auto it = registry.find(&world); it != registry.end())
    if (std::shared_ptr<AnimationSystem> system = it->second.lock()) return *system;
  auto system = std::make_shared<AnimationSystem>(world);
  world.AddSystem(FramePhase::Animate, [system](float dt) { system->Tick(dt); });
  registry[&world] = system;
  return *system;
}

AnimationSystem::~AnimationSystem() {
  auto& registry = Registry();
  // An entry that is still alive belongs to a newer system at the same address and must stay.
  if (auto it = registry.find(world_); it != registry.end() && it->second.expired()) registry.erase(it);
}

void AnimationSystem::Add(AnimatedComponent& component) { members_.push_back(&component); }

void AnimationSystem::Remove(AnimatedComponent& component) {
  std::replace(members_.begin(), members_.end(), &component, static_cast<AnimatedComponent*>(nullptr));
}

void AnimationSystem::Tick(float scaledDelta) {
  // Components made during the tick start with the next one.
  const size_t count = members_.size();
  // Indexing survives a reallocation by Add during the tick, which iterators would not.
  for (size_t i = 0; i < count; ++i)
    if (AnimatedComponent* c = members_[i]) c->Tick(scaledDelta);
  std::erase(members_, nullptr);
}

size_t AnimationSystem::size() const {
  return static_cast<size_t>(std::count_if(members_.begin(), members_.end(), [](auto* c) { return c != nullptr; }));
}

}  // namespace engine

#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class AnimatedComponent;
class World;

// Advances a world's animators and clip players once a frame, in the order they were created. Made
// (and registered as the world's Animate system) by the first animated component of the world, it
// lives as long as the world.
class AnimationSystem {
 public:
  static AnimationSystem& Of(World& world);

  explicit AnimationSystem(World& world) : world_(&world) {}
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;
  ~AnimationSystem();

  void Add(AnimatedComponent& component);
  void Remove(AnimatedComponent& component);
  void Tick(float scaledDelta);
  size_t size() const;

 private:
  World* world_;
  // Removed members leave a null until the next tick ends: a tick may remove any of them.
  std::vector<AnimatedComponent*> members_;
};

}  // namespace engine

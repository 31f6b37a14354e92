#pragma once

#include <vector>

namespace engine {

class ParticleSystem;
class World;

// Advances a world's particle systems once a frame (the world's Animate phase), in the order they
// were created, each from the frame after its creation. Get it with WorldService<ParticleSimulator>::Of(world).
class ParticleSimulator {
 public:
  explicit ParticleSimulator(World&) {}

  void Add(ParticleSystem& system);
  void Remove(ParticleSystem& system);
  void Update(float scaledDelta);
  int systemCount() const;

 private:
  std::vector<ParticleSystem*> systems_;
  bool updating_ = false;
};

}  // namespace engine

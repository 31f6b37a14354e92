#pragma once

#include <map>
#include <memory>

#include "engine/core/World.h"

namespace engine {

// One T per world, made on first use. The world's Animate system that drives it owns it, so it goes
// with the world (after the world's objects). T needs a constructor T(World&) and Update(float
// scaledDelta). Main thread only.
template <class T>
class WorldService {
 public:
  static T& Of(World& world) {
    if (std::shared_ptr<T> live = Weak(world).lock()) return *live;
    auto& all = Instances();
    std::erase_if(all, [](const auto& entry) { return entry.second.expired(); });
    auto service = std::make_shared<T>(world);
    world.AddSystem(FramePhase::Animate, [service](float scaledDelta) { service->Update(scaledDelta); });
    all[&world] = service;
    return *service;
  }

  // The world's instance if it has one; empty otherwise (nothing is made).
  static std::weak_ptr<T> Weak(World& world) {
    auto& all = Instances();
    auto it = all.find(&world);
    return it == all.end() ? std::weak_ptr<T>() : it->second;
  }

 private:
  static std::map<World*, std::weak_ptr<T>>& Instances() {
    static std::map<World*, std::weak_ptr<T>> instances;
    return instances;
  }
};

}  // namespace engine

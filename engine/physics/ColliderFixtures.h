#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/physics/Shape2D.h"

class b2Body;
class b2Fixture;

namespace engine {

// The Box2D fixtures of one collider on one body, and the shapes they were built from.
// Shapes Box2D cannot take (not finite, a radius or corners closer than its tolerance, no area) are
// left out with one log line until the shapes become usable again.
class ColliderFixtures {
 public:
  ColliderFixtures() = default;
  ColliderFixtures(const ColliderFixtures&) = delete;
  ColliderFixtures& operator=(const ColliderFixtures&) = delete;

  // Whether fixtures on body were built from these shapes (within a small tolerance).
  bool Matches(const b2Body* body, const std::vector<Shape2D>& shapes) const;
  // Replaces the fixtures by one per usable shape; userData goes on every fixture.
  void Rebuild(b2Body& body, const std::vector<Shape2D>& shapes, bool sensor, std::uintptr_t userData,
               std::string_view owner);
  // Destroys the fixtures (their body must still exist).
  void Release();
  void SetSensor(bool sensor);
  // Existing contacts are checked against the contact filter again.
  void Refilter();

  b2Body* body() const { return body_; }
  bool sensor() const { return sensor_; }
  const std::vector<b2Fixture*>& list() const { return fixtures_; }

 private:
  b2Body* body_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  std::vector<Shape2D> shapes_;
  bool sensor_ = false;
  bool warned_ = false;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/core/Math.h"
#include "engine/physics/LayerCollisionMatrix.h"

namespace engine {

class Collider2D;
class World;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point{};
  Vec2 normal{};
  float distance = 0;
  float fraction = 0;  // of the ray's length
  explicit operator bool() const { return collider != nullptr; }
};

// Process-wide 2D physics settings and queries. Queries see triggers too; a ray that starts inside a
// collider does not hit it. The forms without a World use World::Current().
class Physics2D {
 public:
  static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
  static constexpr float kMaxRayDistance = 1e4f;

  // Units per second squared; (0, -9.81) by default.
  static Vec2 gravity();
  static void setGravity(Vec2 gravity);

  // Layers 0..31. Objects on layers that don't meet get no contacts.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  static void ResetLayerCollisions();
  // Reads assets/physics/layers.json when present ({ "ignore": [[a, b], ...] }); false (and the matrix
  // left as it was) when absent or malformed.
  static bool LoadLayerCollisions();
  static bool LoadLayerCollisions(const std::filesystem::path& file);
  static const LayerCollisionMatrix& layerCollisionMatrix();

  // A collider containing the point (the one that joined the simulation first), or nullptr.
  static Collider2D* OverlapPoint(Vec2 point, std::uint32_t layerMask = kAllLayers);
  static Collider2D* OverlapPoint(World& world, Vec2 point, std::uint32_t layerMask = kAllLayers);
  // The first collider along the ray (distance capped at kMaxRayDistance).
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kMaxRayDistance,
                              std::uint32_t layerMask = kAllLayers);
  static RaycastHit2D Raycast(World& world, Vec2 origin, Vec2 direction, float distance = kMaxRayDistance,
                              std::uint32_t layerMask = kAllLayers);
};

}  // namespace engine

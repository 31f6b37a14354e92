/*
 * Holds the process-wide physics settings and answers point and ray queries on a World's Box2D
 * world. A query first brings bodies and fixtures up to date with the transforms, so it sees
 * objects moved since the last step, then lets Box2D offer candidates to a callback that filters
 * them by layer. A World that has no physics yet gives an empty result; queries do not create one.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <limits>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixtureOwner.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {
namespace {

struct Settings {
  Vec2 gravity{0, -9.81f};
  LayerCollisionMatrix matrix;
};

// The contact filter of a physics world keeps a reference to the matrix in here, so the object has
// to stay in place; loading a file changes only its contents.
Settings& TheSettings() {
  static Settings settings;
  return settings;
}

bool InMask(const Collider2D& c, std::uint32_t mask) {
  const int layer = c.gameObject().layer();
  // Layer 3 is in mask 8, as 8 >> 3 is 1. The range check keeps the shift defined.
  return LayerCollisionMatrix::IsValidLayer(layer) && (mask >> layer & 1u) != 0;
}

class PointQuery final : public b2QueryCallback {
 public:
  PointQuery(b2Vec2 point, std::uint32_t mask) : point_(point), mask_(mask) {}
  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* c = ColliderOf(fixture);
    // Box2D offers fixtures by their bounding boxes, so the exact shape is tested here. Returning
    // true means go on searching.
    if (!c || !InMask(*c, mask_) || !fixture->TestPoint(point_)) return true;
    // The lowest contact id wins, so the answer does not depend on the order in which Box2D's tree
    // offers the fixtures.
    if (!found || c->contactId() < found->contactId()) found = c;
    return true;
  }
  Collider2D* found = nullptr;

 private:
  b2Vec2 point_;
  std::uint32_t mask_;
};

class RayQuery final : public b2RayCastCallback {
 public:
  explicit RayQuery(std::uint32_t mask) : mask_(mask) {}
  // Fixtures come in no fixed order along the ray. As each accepted hit shortens the ray to its
  // own fraction, the last one stored is the nearest.
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2D* c = ColliderOf(fixture);
    if (!c || !InMask(*c, mask_)) return -1;  // not this one: go on
    hit.collider = c;
    hit.point = {point.x, point.y};
    hit.normal = {normal.x, normal.y};
    hit.fraction = fraction;
    return fraction;  // only nearer ones from now on
  }
  RaycastHit2D hit;

 private:
  std::uint32_t mask_;
};

}  // namespace

Vec2 Physics2D::gravity() { return TheSettings().gravity; }

void Physics2D::setGravity(Vec2 gravity) {
  if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y)) {
    Log::Warning("Physics2D gravity ignored (not a finite value)");
    return;
  }
  TheSettings().gravity = gravity;
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  TheSettings().matrix.SetIgnore(layerA, layerB, ignore);
}

// A layer out of range counts as ignored, because Meet is false for it.
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) { return !TheSettings().matrix.Meet(layerA, layerB); }

void Physics2D::ResetLayerCollisions() { TheSettings().matrix.Reset(); }

bool Physics2D::LoadLayerCollisions() {
  const std::filesystem::path file = Paths::assetsDir() / "physics" / "layers.json";
  std::error_code ec;
  // An absent file is a normal case and is not logged; the error code form keeps a failing file
  // system call from throwing.
  if (!std::filesystem::is_regular_file(file, ec)) return false;
  return LoadLayerCollisions(file);
}

bool Physics2D::LoadLayerCollisions(const std::filesystem::path& file) {
  const auto text = Resources::ReadFile(file.string());
  if (!text) {
    Log::Warning("physics layers: cannot read " + file.string());
    return false;
  }
  return TheSettings().matrix.Parse(*text, file.string());
}

const LayerCollisionMatrix& Physics2D::layerCollisionMatrix() { return TheSettings().matrix; }

Collider2D* Physics2D::OverlapPoint(Vec2 point, std::uint32_t layerMask) {
  World* world = World::Current();
  return world ? OverlapPoint(*world, point, layerMask) : nullptr;
}

Collider2D* Physics2D::OverlapPoint(World& world, Vec2 point, std::uint32_t layerMask) {
  PhysicsWorld2D* physics = PhysicsWorld2D::Find(world);
  if (!physics || !std::isfinite(point.x) || !std::isfinite(point.y)) return nullptr;
  physics->SyncFromTransforms();
  const b2Vec2 p(point.x, point.y);
  // Widens only the search for candidates; TestPoint still gets the exact point.
  const b2Vec2 margin(b2_linearSlop, b2_linearSlop);
  b2AABB box;
  box.lowerBound = p - margin;
  box.upperBound = p + margin;
  PointQuery query(p, layerMask);
  physics->box2d().QueryAABB(&query, box);
  return query.found;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) {
  World* world = World::Current();
  return world ? Raycast(*world, origin, direction, distance, layerMask) : RaycastHit2D{};
}

RaycastHit2D Physics2D::Raycast(World& world, Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) {
  PhysicsWorld2D* physics = PhysicsWorld2D::Find(world);
  const float length = direction.Length();
  // A zero direction would divide by zero below. NaN distances are refused here because fmin would
  // turn them into the maximum, while an infinite distance is let through and capped.
  if (!physics || !std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(length) || length <= 0 ||
      std::isnan(distance) || distance <= 0)
    return {};
  distance = std::fmin(distance, kMaxRayDistance);
  physics->SyncFromTransforms();
  // The direction need not be a unit vector: (3, 4) with distance 10 has length 5, so the end is
  // origin + (6, 8).
  const Vec2 end = origin + direction * (distance / length);
  const b2Vec2 from(origin.x, origin.y), to(end.x, end.y);
  // A short ray far from the origin can vanish in float rounding: 1000000 + 0.01 is still 1000000.
  if (!((to - from).LengthSquared() > 0)) return {};  // too short for Box2D's broad phase
  RayQuery query(layerMask);
  physics->box2d().RayCast(&query, from, to);
  // Uses the capped distance, which is the length actually cast. Without a hit the fraction is 0
  // and so is the distance.
  query.hit.distance = query.hit.fraction * distance;
  return query.hit;
}

}  // namespace engine

/*
 * Keeps the Box2D fixtures of one collider. Matches compares a body and outline with those of the
 * last Rebuild, which tells whether the fixtures are still current; Rebuild replaces them all,
 * while SetSensor and Refilter change them in place. The body must stay alive until Release, which
 * destroys the fixtures through it.
 */
#include "engine/physics/ColliderFixtures.h"

#include <box2d/box2d.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kMatchTolerance = 1e-4f;
constexpr float kMinArea = 1e-5f;

bool Finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

std::optional<b2CircleShape> ToCircle(const Shape2D& s) {
  if (!Finite(s.centre) || !std::isfinite(s.radius) || s.radius < b2_linearSlop) return std::nullopt;
  b2CircleShape circle;
  circle.m_p.Set(s.centre.x, s.centre.y);
  circle.m_radius = s.radius;
  return circle;
}

// Box2D asserts on corners closer than its weld distance and on polygons without area: weed them out.
std::optional<b2PolygonShape> ToPolygon(const Shape2D& s) {
  b2Vec2 kept[Shape2D::kMaxPoints];
  int count = 0;
  for (int i = 0; i < s.pointCount; ++i) {
    const Vec2 p = s.points[static_cast<size_t>(i)];
    if (!Finite(p)) return std::nullopt;
    bool distinct = true;
    // Compares with every corner kept so far, not just the previous one, so a point returning to
    // an earlier corner is dropped too.
    for (int j = 0; j < count && distinct; ++j) distinct = b2Distance(kept[j], b2Vec2(p.x, p.y)) >= b2_linearSlop;
    if (distinct) kept[count++] = b2Vec2(p.x, p.y);
  }
  if (count < 3) return std::nullopt;
  float twiceArea = 0;
  // Shoelace sum over the edges, beginning with the one from last to first corner. A unit square
  // gives 2, so area 1; clockwise corners give -2, hence the absolute value below.
  for (int i = 0, j = count - 1; i < count; j = i++) twiceArea += b2Cross(kept[j], kept[i]);
  if (std::fabs(twiceArea) * 0.5f < kMinArea) return std::nullopt;
  b2PolygonShape polygon;
  polygon.Set(kept, count);
  return polygon;
}

}  // namespace

bool ColliderFixtures::Matches(const b2Body* body, const std::vector<Shape2D>& shapes) const {
  if (body != body_ || shapes.size() != shapes_.size()) return false;
  for (size_t i = 0; i < shapes.size(); ++i)
    if (!shapes[i].NearlyEquals(shapes_[i], kMatchTolerance)) return false;
  return true;
}

void ColliderFixtures::Rebuild(b2Body& body, const std::vector<Shape2D>& shapes, bool sensor, std::uintptr_t userData,
                               std::string_view owner) {
  Release();
  body_ = &body;
  // Stores the shapes that get left out as well, so Matches compares like with like and a
  // malformed piece alone does not make the outline look changed.
  shapes_ = shapes;
  sensor_ = sensor;
  b2FixtureDef def;
  def.density = 1;
  def.isSensor = sensor;
  def.userData.pointer = userData;
  bool skipped = false;
  for (const Shape2D& s : shapes) {
    if (s.kind == Shape2D::Kind::Circle) {
      if (auto circle = ToCircle(s)) {
        def.shape = &*circle;
        // CreateFixture copies the shape, so the local one may go out of scope afterwards.
        fixtures_.push_back(body.CreateFixture(&def));
        continue;
      }
    } else if (auto polygon = ToPolygon(s)) {
      def.shape = &*polygon;
      fixtures_.push_back(body.CreateFixture(&def));
      continue;
    }
    skipped = true;
  }
  // Warns once for a run of rebuilds that skip something; a rebuild with nothing skipped arms the
  // warning again.
  if (skipped && !warned_) Log::Warning(std::string(owner) + ": a collider shape is too small or malformed; left out");
  warned_ = skipped;
}

// Clearing body_ and the lists makes a second call do nothing. warned_ is left alone, so the
// Release inside Rebuild does not bring the warning back.
void ColliderFixtures::Release() {
  if (body_)
    for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
  fixtures_.clear();
  shapes_.clear();
  body_ = nullptr;
}

void ColliderFixtures::SetSensor(bool sensor) {
  sensor_ = sensor;
  for (b2Fixture* f : fixtures_) f->SetSensor(sensor);
}

void ColliderFixtures::Refilter() {
  for (b2Fixture* f : fixtures_) f->Refilter();
}

}  // namespace engine

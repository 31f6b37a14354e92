/*
 * Connects the physics components to scene loading and to the object locator. Rigidbody2D values
 * go through its setters, while collider values are written straight into the members, which works
 * because each sync compares a collider's shapes and trigger flag with its fixtures.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/ObjectLocator.h"

namespace engine {
namespace {

// Takes a name or a number from 0 to 2. The range is checked before the cast, so no value outside
// the enum reaches the setter; anything else returns false and leaves the body as it was.
bool ReadBodyType(Rigidbody2D& body, const JsonValue& v, LoadContext&) {
  std::optional<BodyType2D> type;
  if (v.IsString()) type = BodyType2DFromName(v.GetString());
  if (v.IsInt() && v.GetInt() >= 0 && v.GetInt() <= 2) type = static_cast<BodyType2D>(v.GetInt());
  if (!type) return false;
  body.setBodyType(*type);
  return true;
}

// Reads a value with the field reader, then hands it to a setter.
template <class V, class Setter>
auto Through(Setter setter) {
  // The setter is captured by value, as the returned reader is used after this function has ended.
  return [setter](Rigidbody2D& body, const JsonValue& v, LoadContext& ctx) {
    V value{};
    // A value that cannot be read returns before the setter runs, so the body keeps what it had.
    if (!ReadField(value, v, ctx)) return false;
    (body.*setter)(value);
    return true;
  };
}

template <class T>
ComponentTypeBuilder<T> RegisterCollider(const char* name) {
  // Adds the fields common to all colliders and returns the builder, so that the caller can chain
  // the field of the particular shape.
  auto builder = ComponentRegistry::Register<T>(name);
  builder.Field("isTrigger", &Collider2D::isTrigger).Field("offset", &Collider2D::offset);
  return builder;
}

// The first live collider of the object bounds it for the object locator (z of the object).
bool ColliderBounds(const GameObject& object, Vec3& min, Vec3& max) {
  for (Collider2D* c : object.GetComponents<Collider2D>()) {
    if (!c->isActiveAndEnabled()) continue;
    const Bounds2D b = c->bounds();
    // A collider without an area to aim at does not end the search; the next one is tried.
    if (b.empty()) continue;
    const float z = object.transform().position().z;
    min = {b.min.x, b.min.y, z};
    max = {b.max.x, b.max.y, z};
    return true;
  }
  return false;
}

}  // namespace

void RegisterPhysicsComponents() {
  ComponentRegistry::Register<Rigidbody2D>("Rigidbody2D")
      .Custom("bodyType", ReadBodyType)
      .Custom("isKinematic", Through<bool>(&Rigidbody2D::setIsKinematic))
      .Custom("velocity", Through<Vec2>(&Rigidbody2D::setVelocity))
      .Custom("angularVelocity", Through<float>(&Rigidbody2D::setAngularVelocity))
      .Custom("gravityScale", Through<float>(&Rigidbody2D::setGravityScale))
      .Custom("mass", Through<float>(&Rigidbody2D::setMass))
      .Custom("simulated", Through<bool>(&Rigidbody2D::setSimulated));
  RegisterCollider<BoxCollider2D>("BoxCollider2D").Field("size", &BoxCollider2D::size);
  RegisterCollider<CircleCollider2D>("CircleCollider2D").Field("radius", &CircleCollider2D::radius);
  RegisterCollider<PolygonCollider2D>("PolygonCollider2D").Field("points", &PolygonCollider2D::points);

  // The type registrations above run on each call, but the bounds provider is added once per
  // process, so a repeated call does not add it again.
  static bool locatorReady = false;
  if (!locatorReady) {
    ObjectLocator::AddBoundsProvider(ColliderBounds);
    locatorReady = true;
  }
}

}  // namespace engine

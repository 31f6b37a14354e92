/*
 * Keeps a body's settings in the component and passes accepted changes on to the Box2D body while
 * one exists. OnEnabled registers the component with its world's PhysicsWorld2D; OnDisabled and
 * the destructor unregister it only while body_ is set. Setters that take numbers refuse
 * non-finite values with a warning and keep the old value. Angular velocity is in degrees here and
 * in radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {
namespace {
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Hands ok back after logging a failure, so a setter can test and report in one condition.
bool Accept(bool ok, const Rigidbody2D& body, const char* what) {
  if (!ok) Log::Warning(body.gameObject().name() + ": Rigidbody2D " + what + " ignored (not a finite value)");
  return ok;
}
}  // namespace

Rigidbody2D::~Rigidbody2D() {
  if (physics_ && body_) physics_->RemoveBody(*this);
}

void Rigidbody2D::OnEnabled() {
  physics_ = &PhysicsWorld2D::For(world());
  physics_->AddBody(*this);
}

void Rigidbody2D::OnDisabled() {
  if (physics_ && body_) physics_->RemoveBody(*this);
}

void Rigidbody2D::setBodyType(BodyType2D type) {
  // A cast can put any integer into the enum, so other values are stopped before they are stored.
  if (type != BodyType2D::Dynamic && type != BodyType2D::Kinematic && type != BodyType2D::Static) {
    Log::Warning(gameObject().name() + ": Rigidbody2D body type " + std::to_string(static_cast<int>(type)) +
                 " ignored");
    return;
  }
  if (type == type_) return;
  type_ = type;
  if (!body_) return;
  physics_->ChangeBodyType(*this);
}

void Rigidbody2D::setIsKinematic(bool kinematic) {
  setBodyType(kinematic ? BodyType2D::Kinematic : BodyType2D::Dynamic);
}

// Stepping changes the velocity, so a live body is asked directly; the stored value answers only
// while there is none.
Vec2 Rigidbody2D::velocity() const {
  if (!body_) return velocity_;
  const b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 velocity) {
  if (!Accept(Finite(velocity), *this, "velocity")) return;
  velocity_ = velocity;
  if (body_) body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  if (!Accept(std::isfinite(degreesPerSecond), *this, "angular velocity")) return;
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::setGravityScale(float scale) {
  if (!Accept(std::isfinite(scale), *this, "gravity scale")) return;
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::setMass(float mass) {
  // NaN <= 0 is false, so the finite test is needed to refuse NaN.
  if (!std::isfinite(mass) || mass <= 0) {
    Log::Warning(gameObject().name() + ": Rigidbody2D mass " + std::to_string(mass) + " ignored (must be above 0)");
    return;
  }
  mass_ = mass;
  ApplyMass();
}

void Rigidbody2D::setSimulated(bool simulated) {
  if (simulated == simulated_) return;
  simulated_ = simulated;
  if (body_) physics_->ChangeSimulated(*this);
}

void Rigidbody2D::AddForce(Vec2 force) {
  if (!Accept(Finite(force), *this, "force")) return;
  // Without a body the force is dropped, not kept for later.
  if (body_) body_->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}

void Rigidbody2D::Sleep() {
  if (body_) body_->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

bool Rigidbody2D::IsSleeping() const { return body_ && !body_->IsAwake(); }

// Box2D derives mass from fixture area; the body's mass is set instead, keeping the shape's spread
// (rotational inertia scaled alike).
void Rigidbody2D::ApplyMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  b2MassData data;
  body_->GetMassData(&data);
  const float offCentre = b2Dot(data.center, data.center);
  const float ratio = data.mass > 0 ? mass_ / data.mass : 1;
  const float centralInertia = (data.I - data.mass * offCentre) * ratio;
  data.mass = mass_;
  data.I = centralInertia + mass_ * offCentre;
  // Box2D asserts that the central inertia it derives stays positive; without it, no torque turns the body.
  if (!(data.I - mass_ * offCentre > 0)) data.I = 0;
  body_->SetMassData(&data);
}

}  // namespace engine

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/BodyType2D.h"

class b2Body;

namespace engine {

class PhysicsWorld2D;

// A 2D rigid body. Colliders on its object and on descendants without a body of their own move with
// it. The body exists while the component is enabled and its object active; values set before that
// are kept and applied when it is made.
//
// Before each fixed step a body takes its transform's world pose when code moved the transform
// since the last step (and wakes up); after the step, bodies that moved write their pose back.
// Dynamic bodies have a mass of 1 unless set, whatever the size of their colliders.
class Rigidbody2D : public Component {
 public:
  Rigidbody2D() = default;
  ~Rigidbody2D() override;

  BodyType2D bodyType() const { return type_; }
  void setBodyType(BodyType2D type);
  bool isKinematic() const { return type_ == BodyType2D::Kinematic; }
  // true: kinematic; false: dynamic.
  void setIsKinematic(bool kinematic);

  // Units per second. Ignored by static bodies.
  Vec2 velocity() const;
  void setVelocity(Vec2 velocity);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  float mass() const { return mass_; }
  // Greater than 0.
  void setMass(float mass);
  // A body that is not simulated takes part in nothing (no motion, no contacts, no queries).
  bool simulated() const { return simulated_; }
  void setSimulated(bool simulated);

  // A force for the next step (dynamic bodies only); wakes the body.
  void AddForce(Vec2 force);
  // Sleeping stops the body (velocity zero) until it is woken, touched or given a velocity.
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class PhysicsWorld2D;

  void ApplyMass();

  // The transform pose and the body pose at the last hand-over between them.
  struct PoseRecord {
    Vec2 transformPosition{};
    float transformAngle = 0;  // degrees
    Vec2 bodyPosition{};
    float bodyAngle = 0;  // radians
  };

  PhysicsWorld2D* physics_ = nullptr;
  b2Body* body_ = nullptr;
  GameObject* owner_ = nullptr;  // the object it was registered under
  PoseRecord pose_;
  BodyType2D type_ = BodyType2D::Dynamic;
  Vec2 velocity_{};
  float angularVelocity_ = 0;  // degrees per second
  float gravityScale_ = 1;
  float mass_ = 1;
  bool simulated_ = true;
};

}  // namespace engine

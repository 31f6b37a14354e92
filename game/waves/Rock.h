#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class Collider2D;
class GameObject;
class Rigidbody2D;
}  // namespace engine

class PandaBehaviour;

// One falling hazard: a body that falls at its own velocity, a collider, an animator ("explode") and the
// pieces that fly apart when it breaks. It decides what its contact with the panda means
// (RockContact.cpp): pass through a blinking panda, break on a protected one, open the continue offer
// or end the run. The kinds differ only in their width in columns and their code.
class Rock : public engine::Component {
 public:
  // Kind codes, also the keys of the rock pool.
  static constexpr int TYPE_ROCK_SMALL = 0;
  static constexpr int TYPE_ROCK_MEDIUM = 1;
  static constexpr int TYPE_ROCK_BIG = 2;
  static constexpr int TYPE_ROCK_GIANT = 3;
  static constexpr int TYPE_ROCK_SEEKING = 4;
  static constexpr int TYPE_ROCK_ZIGZAG = 5;
  static constexpr int TYPE_ROCK_DIAGONAL = 6;
  static constexpr int TYPE_ROCK_LAVA = 7;
  static constexpr int kKindCount = 8;

  // From this run score on, an unprotected hit opens the continue offer (once per run).
  static constexpr int kContinueOfferScore = 15;
  // A thrown piece: sideways push in [kPushMin, kPushMax] to a random side, then this gravity scale.
  static constexpr float kPushMin = 50.0f;
  static constexpr float kPushMax = 500.0f;
  static constexpr float kThrownGravityScale = 3.0f;
  // Spin of a piece, degrees per second, to a random side.
  static constexpr float kSpinMin = 20.0f;
  static constexpr float kSpinMax = 60.0f;
  // Upper end of the animator's random start (normalized time).
  static constexpr float kAnimStartSpread = 5.0f;
  // A rock broken by the rocket: vertical push of its pieces, and the fall speed of its coin.
  static constexpr float kRocketVerticalForce = 1000.0f;
  static constexpr float kCoinFallSpeed = 5.0f;

  // Scene values. The coin template (assets/templates) released when the rocket breaks the rock; empty
  // for none.
  std::string coin;
  std::vector<engine::GameObject*> subRocks;

  // Own state.
  std::vector<engine::Vec3> subRocksPos;
  engine::Animator* anim = nullptr;
  engine::Vec2 normalVelocity{};
  engine::Vec2 beforeFreezeVelocity{};
  engine::Vec2 subrocksForce{};

  // Columns covered.
  virtual int Size() const = 0;
  // Kind code.
  virtual int Type() const = 0;
  virtual void Freeze();
  virtual void Unfreeze();
  virtual void Explode(bool useSound, float verticalForce);
  // Parked, still and hidden.
  virtual void Reset();

  void OnCreate() override;
  void OnCollisionEnter(const engine::Contact2D& contact) override;

  // On the field at a position, falling at speedY, whole again.
  void Set(engine::Vec2 position, float speedY);
  // A new spin for every piece; wakeUp also wakes their bodies.
  void RotateSubRocks(bool wakeUp);
  void SetVelocityY(float speedY);
  void SetVelocityX(float speedX);
  void AddForceX(float force);
  // The colliders of the direct children off (the scared triggers react once).
  void DisableAnimationCollisions();
  // Animation event: own renderer, collider and animator off.
  void DisableAnim();

  engine::Vec3 position() const;
  engine::Vec2 velocity() const;
  // Applied to the rock and everything below it.
  void setVelocity(engine::Vec2 velocity);
  // Size of the rock's own drawn bounds.
  engine::Vec3 size() const;

  const engine::MethodTable& methods() const override;

 protected:
  engine::Rigidbody2D* body() const;
  engine::Collider2D* collider() const;

 private:
  // Every direct child's body that still hangs on the rock (gravity scale 0) takes normalVelocity.
  void PropagateNormalVelocity();
  void SetOwnLook(bool enabled);
  void ThrowPieces(float verticalForce);

  // RockContact.cpp.
  void OnPandaContact(PandaBehaviour& panda, const engine::Contact2D& contact);
  void OnRocketContact();
  void DropCoin();

  // A contact with the panda was decided since the rock was last set on the field.
  bool pandaContactDecided_ = false;
};

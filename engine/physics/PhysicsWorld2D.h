#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerContactFilter.h"
#include "engine/physics/Shape2D.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class World;

// The Box2D world of one engine World, made when its first body or collider appears and kept as long
// as the World lives (its two frame systems own it). Each fixed step:
//   FramePhase::PhysicsStep: take the transforms (bodies whose transform code moved, colliders that
//     changed shape, scale or body), step Box2D, write moved bodies back to their transforms (parents
//     before children), run the kinematic trigger overlap pass, turn touching changes into events;
//   FramePhase::AfterPhysics: tell the events to the components.
// Static colliders (no body above them) are fixtures of one static ground body at the origin.
class PhysicsWorld2D {
 public:
  static PhysicsWorld2D& For(World& world);
  // nullptr while the world has no physics.
  static PhysicsWorld2D* Find(const World& world);

  PhysicsWorld2D();
  PhysicsWorld2D(const PhysicsWorld2D&) = delete;
  PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;
  ~PhysicsWorld2D();

  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  void ChangeBodyType(Rigidbody2D& body);
  void ChangeSimulated(Rigidbody2D& body);
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  // The collider is being destroyed: drop whatever waits to be told about it.
  void ForgetCollider(Collider2D& collider);

  // Brings Box2D up to date with the transforms and collider fields (each step, and before queries).
  void SyncFromTransforms();
  void Step(float dt);
  void DeliverContacts() { dispatcher_.Deliver(); }

  b2World& box2d() { return box2d_; }

 private:
  void SyncBodyPose(Rigidbody2D& body);
  void SyncCollider(Collider2D& collider);
  void WriteBack();
  Rigidbody2D* FindAttachedBody(const Collider2D& collider) const;
  template <class Fn>
  void ForEachColliderOn(const Rigidbody2D& body, Fn fn) {
    for (Collider2D* c : colliders_)
      if (c->attachedRigidbody() == &body) fn(*c);
  }
  // Ends the collider's contacts without events and gives it a new id, so nothing pending reaches it.
  void EndContactsQuietly(Collider2D& collider);

  b2World box2d_{b2Vec2(0, -9.81f)};
  LayerContactFilter filter_;
  ContactTracker tracker_;
  ContactDispatcher dispatcher_;
  b2Body* ground_ = nullptr;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::unordered_map<const GameObject*, Rigidbody2D*> bodyByObject_;
  std::vector<Rigidbody2D*> massChanged_;
  std::vector<Rigidbody2D*> moved_;
  std::vector<Shape2D> shapes_;
  std::uint32_t nextContactId_ = 1;
};

}  // namespace engine

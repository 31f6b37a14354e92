/*
 * Runs one Box2D world for each World and keeps it in line with the transforms. A step carries
 * transform changes into bodies and fixtures, simulates, writes moved bodies back, looks for
 * trigger overlaps and queues the contact events, which are told in a later frame phase. Each
 * body's pose_ remembers the last values seen on both the transform and the Box2D side, which
 * tells a move by code from a move by the simulation. Colliders are compared afresh at every sync,
 * so changes of shape, parent or layer need no notification.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerOverlapPass.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// The physics of each World, owned by the World's frame systems: it goes when the World goes.
std::unordered_map<const World*, std::weak_ptr<PhysicsWorld2D>>& Registry() {
  static std::unordered_map<const World*, std::weak_ptr<PhysicsWorld2D>> registry;
  return registry;
}

b2BodyType ToBox2D(BodyType2D type) {
  switch (type) {
    case BodyType2D::Kinematic:
      return b2_kinematicBody;
    case BodyType2D::Static:
      return b2_staticBody;
    case BodyType2D::Dynamic:
      break;
  }
  // Placed after the switch so that a value outside the enum also returns something.
  return b2_dynamicBody;
}

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Equal, or both not a number (a broken transform is reported once, not every step).
bool Same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
bool Same(Vec2 a, Vec2 b) { return Same(a.x, b.x) && Same(a.y, b.y); }

// Counts the ancestors: 0 for a root, 1 for its child.
int Depth(const Transform& t) {
  int depth = 0;
  for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
  return depth;
}

}  // namespace

PhysicsWorld2D& PhysicsWorld2D::For(World& world) {
  if (PhysicsWorld2D* existing = Find(world)) return *existing;
  // Entries of Worlds that are gone are swept when another World gets its physics.
  std::erase_if(Registry(), [](const auto& entry) { return entry.second.expired(); });
  auto physics = std::make_shared<PhysicsWorld2D>();
  // The shared pointers captured by these two systems are what keeps the physics alive; the
  // registry holds only a weak one.
  world.AddSystem(FramePhase::PhysicsStep, [physics](float dt) { physics->Step(dt); });
  world.AddSystem(FramePhase::AfterPhysics, [physics](float) { physics->DeliverContacts(); });
  Registry()[&world] = physics;
  return *physics;
}

PhysicsWorld2D* PhysicsWorld2D::Find(const World& world) {
  auto it = Registry().find(&world);
  if (it == Registry().end()) return nullptr;
  // A World holds its physics through its systems, so a live World's entry never expires.
  if (auto physics = it->second.lock()) return physics.get();
  // A new World can have the address of one that is gone, and must not be answered with the old
  // entry.
  Registry().erase(it);
  return nullptr;
}

PhysicsWorld2D::PhysicsWorld2D() : filter_(Physics2D::layerCollisionMatrix()) {
  box2d_.SetContactListener(&tracker_);
  box2d_.SetContactFilter(&filter_);
  b2BodyDef ground;
  ground.type = b2_staticBody;
  // Carries the colliders that have no Rigidbody2D on their object or above it. It stays at the
  // origin without rotation, so their shapes are in world coordinates.
  ground_ = box2d_.CreateBody(&ground);
}

// Every body and collider left with its component (OnDisabled) before the World let go of this.
PhysicsWorld2D::~PhysicsWorld2D() { box2d_.SetContactListener(nullptr); }

void PhysicsWorld2D::AddBody(Rigidbody2D& body) {
  GameObject& owner = body.gameObject();
  if (bodyByObject_.contains(&owner)) {
    Log::Warning(owner.name() + ": a second Rigidbody2D on one object is left out of the simulation");
    return;
  }
  const Transform& t = owner.transform();
  Vec2 position = t.position().xy();
  float angle = t.eulerAngles().z;
  if (!Finite(position) || !std::isfinite(angle)) {
    Log::Warning(owner.name() + ": Rigidbody2D made at the origin (the transform is not finite)");
    position = {};
    angle = 0;
  }
  b2BodyDef def;
  def.type = ToBox2D(body.type_);
  def.position.Set(position.x, position.y);
  def.angle = angle * kDegToRad;
  if (body.type_ != BodyType2D::Static) {
    def.linearVelocity.Set(body.velocity_.x, body.velocity_.y);
    def.angularVelocity = body.angularVelocity_ * kDegToRad;
  }
  def.gravityScale = body.gravityScale_;
  def.enabled = body.simulated_;
  // Kinematic bodies stay awake, so one moved by code meets what it was moved onto.
  def.allowSleep = body.type_ != BodyType2D::Kinematic;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
  body.body_ = box2d_.CreateBody(&def);
  body.owner_ = &owner;
  // The transform half keeps the values as read, even if not finite, so the next sync sees no
  // change and does not warn again. The body half holds what Box2D was given, with the angle in
  // radians.
  body.pose_ = {t.position().xy(), t.eulerAngles().z, position, def.angle};
  body.ApplyMass();
  bodies_.push_back(&body);
  bodyByObject_[&owner] = &body;
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& body) {
  // Without a Box2D body there is nothing to read back or destroy, and going on would erase the
  // map entry of owner_.
  if (!body.body_) return;
  // Its colliders move to whatever body (or the ground) is above them at the next step.
  ForEachColliderOn(body, [](Collider2D& c) {
    // Fixtures are released before DestroyBody, which would free them itself and leave dangling
    // pointers in the list.
    c.fixtures_.Release();
    c.attached_ = nullptr;
  });
  // Read while the Box2D body still exists. AddBody starts from these members, so the motion
  // carries over if the body is added again.
  const b2Vec2 v = body.body_->GetLinearVelocity();
  body.velocity_ = {v.x, v.y};
  body.angularVelocity_ = body.body_->GetAngularVelocity() * kRadToDeg;
  box2d_.DestroyBody(body.body_);
  body.body_ = nullptr;
  std::erase(bodies_, &body);
  // A body waiting for its mass update must leave this list too, or the next sync would call
  // ApplyMass on it after its removal.
  std::erase(massChanged_, &body);
  bodyByObject_.erase(body.owner_);
}

void PhysicsWorld2D::ChangeBodyType(Rigidbody2D& body) {
  // Box2D drops the body's contacts and finds them again only after the next step's collision pass,
  // which would read as an exit and an enter. Fixtures made anew are matched before that pass.
  ForEachColliderOn(body, [](Collider2D& c) { c.fixtures_.Release(); });
  body.body_->SetType(ToBox2D(body.type_));
  body.body_->SetSleepingAllowed(body.type_ != BodyType2D::Kinematic);
  body.ApplyMass();
}

void PhysicsWorld2D::ChangeSimulated(Rigidbody2D& body) {
  // Has to come before SetEnabled: disabling makes Box2D end the body's contacts, and EndContact
  // then looks up the new ids, finds no pair and causes no exit event.
  if (!body.simulated_) ForEachColliderOn(body, [this](Collider2D& c) { EndContactsQuietly(c); });
  body.body_->SetEnabled(body.simulated_);
}

void PhysicsWorld2D::AddCollider(Collider2D& collider) {
  collider.contactId_ = nextContactId_++;
  collider.attached_ = nullptr;
  // Differs from every valid layer, so the first sync treats the layer as changed.
  collider.layer_ = -1;
  colliders_.push_back(&collider);
}

void PhysicsWorld2D::RemoveCollider(Collider2D& collider) {
  // Pairs are dropped while the id is still known and before the fixtures go, so the contacts that
  // end with them find no record and no exit is told.
  tracker_.DropPairsOf(collider.contactId_);
  collider.fixtures_.Release();
  collider.contactId_ = 0;
  collider.attached_ = nullptr;
  std::erase(colliders_, &collider);
}

// Removal silences only the collider's own side of queued events, through its id. Voiding silences
// the other side as well, which would otherwise be handed a pointer to a destroyed collider.
void PhysicsWorld2D::ForgetCollider(Collider2D& collider) { dispatcher_.Void(collider); }

void PhysicsWorld2D::EndContactsQuietly(Collider2D& collider) {
  tracker_.DropPairsOf(collider.contactId_);
  // The new id also keeps this side from hearing events already queued under the old one.
  collider.contactId_ = nextContactId_++;
}

// The search starts at the collider's own object and goes up, so the nearest body wins: a child
// with its own Rigidbody2D does not belong to its parent's. Null means the ground.
Rigidbody2D* PhysicsWorld2D::FindAttachedBody(const Collider2D& collider) const {
  for (const Transform* t = &collider.transform(); t; t = t->parent())
    if (auto it = bodyByObject_.find(&t->gameObject()); it != bodyByObject_.end()) return it->second;
  return nullptr;
}

void PhysicsWorld2D::SyncFromTransforms() {
  // Bodies come first because SyncCollider places shapes relative to the Box2D pose of their body.
  // Masses come last, when all fixtures are in place.
  for (Rigidbody2D* body : bodies_) SyncBodyPose(*body);
  for (Collider2D* collider : colliders_) SyncCollider(*collider);
  for (Rigidbody2D* body : massChanged_) body->ApplyMass();
  massChanged_.clear();
}

void PhysicsWorld2D::SyncBodyPose(Rigidbody2D& body) {
  const Transform& t = body.owner_->transform();
  const Vec2 position = t.position().xy();
  const float angle = t.eulerAngles().z;
  // Compares with the transform as last seen, not with the Box2D pose, so a pose that WriteBack
  // has just stored does not count as a move by code.
  if (Same(position, body.pose_.transformPosition) && Same(angle, body.pose_.transformAngle)) return;
  body.pose_.transformPosition = position;
  body.pose_.transformAngle = angle;
  if (!Finite(position) || !std::isfinite(angle)) {
    Log::Warning(body.owner_->name() + ": Rigidbody2D kept its pose (the transform is not finite)");
    return;
  }
  body.body_->SetTransform(b2Vec2(position.x, position.y), angle * kDegToRad);
  // A sleeping body would not look for contacts at its new place.
  body.body_->SetAwake(true);
  body.pose_.bodyPosition = position;
  body.pose_.bodyAngle = angle * kDegToRad;
}

void PhysicsWorld2D::SyncCollider(Collider2D& collider) {
  Rigidbody2D* body = FindAttachedBody(collider);
  if (body != collider.attached_) {
    // Fixtures belong to the body they were made on and cannot be handed to another one.
    collider.fixtures_.Release();
    collider.attached_ = body;
  }
  b2Body& target = body ? *body->body_ : *ground_;
  Affine2D toTarget = Affine2D::FromMatrix(collider.transform().localToWorld());
  if (body) {
    const b2Transform& xf = body->body_->GetTransform();
    // Puts the shapes into the body's space: with an unrotated body at (5, 0), a collider at (7,
    // 1) ends up at (2, 1). While both move together this stays the same, so the fixtures still
    // match and are not rebuilt at each step.
    toTarget = Affine2D::Rigid({xf.p.x, xf.p.y}, xf.q.GetAngle()).InverseRigid() * toTarget;
  }
  const int layer = collider.gameObject().layer();
  const std::uint32_t matrixVersion = Physics2D::layerCollisionMatrix().version();
  // Tied to a change of layer, so a bad layer is logged once and not at every sync.
  if (layer != collider.layer_ && !LayerCollisionMatrix::IsValidLayer(layer))
    Log::Warning(collider.gameObject().name() + ": layer " + std::to_string(layer) +
                 " is not 0..31; its colliders meet nothing");
  // A shared buffer, filled anew for each collider. If the transform is not finite it stays empty,
  // and the collider ends up without fixtures.
  shapes_.clear();
  if (toTarget.IsFinite()) collider.AppendShapes(toTarget, shapes_);
  if (!collider.fixtures_.Matches(&target, shapes_)) {
    collider.fixtures_.Rebuild(target, shapes_, collider.isTrigger, reinterpret_cast<std::uintptr_t>(&collider),
                               collider.gameObject().name());
    if (body) massChanged_.push_back(body);
  } else {
    // Needed only for fixtures that are kept; rebuilt ones were made with the current trigger flag
    // and pass the filter as new contacts.
    if (collider.fixtures_.sensor() != collider.isTrigger) collider.fixtures_.SetSensor(collider.isTrigger);
    if (layer != collider.layer_ || matrixVersion != collider.matrixVersion_) collider.fixtures_.Refilter();
  }
  collider.layer_ = layer;
  collider.matrixVersion_ = matrixVersion;
}

void PhysicsWorld2D::Step(float dt) {
  SyncFromTransforms();
  const Vec2 g = Physics2D::gravity();
  // Set at each step, so a change of the process-wide gravity reaches every physics world.
  box2d_.SetGravity(b2Vec2(g.x, g.y));
  box2d_.Step(dt, kVelocityIterations, kPositionIterations);
  WriteBack();
  // Has to run before CollectEvents, which advances the step number that the marks are compared
  // with.
  FindKinematicTriggerOverlaps(box2d_, filter_, tracker_);
  tracker_.CollectEvents(dispatcher_.queue());
}

void PhysicsWorld2D::WriteBack() {
  moved_.clear();
  for (Rigidbody2D* body : bodies_) {
    const b2Body& b = *body->body_;
    if (b.GetType() == b2_staticBody || !b.IsEnabled()) continue;
    const b2Vec2 p = b.GetPosition();
    // Exact comparison is right here, as pose_ holds the very values last read from or given to
    // Box2D. A body at rest therefore never touches its transform.
    if (p.x != body->pose_.bodyPosition.x || p.y != body->pose_.bodyPosition.y || b.GetAngle() != body->pose_.bodyAngle)
      moved_.push_back(body);
  }
  // Parents first: moving a parent moves the children's transforms, which then take their own pose.
  std::stable_sort(moved_.begin(), moved_.end(), [](const Rigidbody2D* x, const Rigidbody2D* y) {
    return Depth(x->owner_->transform()) < Depth(y->owner_->transform());
  });
  for (Rigidbody2D* body : moved_) {
    Transform& t = body->owner_->transform();
    const b2Vec2 p = body->body_->GetPosition();
    const float angle = body->body_->GetAngle();
    // Position and angle are written separately, so the one that did not change is not altered by
    // rounding on its way through the transform.
    if (p.x != body->pose_.bodyPosition.x || p.y != body->pose_.bodyPosition.y)
      t.setPosition({p.x, p.y, t.position().z});
    if (angle != body->pose_.bodyAngle) {
      const Vec3 e = t.eulerAngles();
      t.setEulerAngles({e.x, e.y, angle * kRadToDeg});
    }
    // The transform is read back because setting it can round, above all under a parent; with the
    // values as set, the next sync could take the difference for a move by code. A child body that
    // did not move itself is not in the list, so the next sync sees its carried transform as moved
    // and places it there.
    body->pose_ = {t.position().xy(), t.eulerAngles().z, {p.x, p.y}, angle};
  }
}

}  // namespace engine

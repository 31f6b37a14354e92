/*
 * Counts Box2D contacts per pair of colliders and turns the counts into enter and exit events once
 * per step. The contact callbacks and MarkOverlap only write to the pair's record; CollectEvents
 * then compares it with what was last reported, drops records that are no longer needed and moves
 * on to the next step number. It must run after both the Box2D step and the overlap pass, since a
 * mark counts only while its step number is the current one.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/FixtureOwner.h"

namespace engine {

// Both orders of the colliders lead to one record: ids 7 and 3 give the key {3, 7}, with a the
// collider of id 3. A record that does not exist yet is created.
ContactTracker::Pair& ContactTracker::PairOf(Collider2D& x, Collider2D& y) {
  Collider2D* lo = x.contactId() < y.contactId() ? &x : &y;
  Collider2D* hi = lo == &x ? &y : &x;
  Pair& p = pairs_[{lo->contactId(), hi->contactId()}];
  p.a = lo;
  p.b = hi;
  return p;
}

void ContactTracker::BeginContact(b2Contact* contact) {
  Collider2D* x = ColliderOf(contact->GetFixtureA());
  Collider2D* y = ColliderOf(contact->GetFixtureB());
  if (!x || !y || x == y || x->contactId() == 0 || y->contactId() == 0) return;
  Pair& p = PairOf(*x, *y);
  // Colliders with several fixtures can have several contacts; only the one that takes the count
  // from 0 to 1 sets the kind, points and normal.
  if (p.fixtureContacts++ > 0) return;
  p.beganInStep = true;
  if (p.reported) return;  // touching all along (rebuilt fixtures): keep what the enter told
  p.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  p.pointCount = 0;
  if (p.trigger) return;
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  p.pointCount = std::min(contact->GetManifold()->pointCount, 2);
  for (int i = 0; i < p.pointCount; ++i)
    p.points[static_cast<size_t>(i)] = {manifold.points[i].x, manifold.points[i].y};
  // Box2D's normal points from fixture A to fixture B.
  const float sign = p.a == x ? 1.0f : -1.0f;
  p.normal = {manifold.normal.x * sign, manifold.normal.y * sign};
}

void ContactTracker::EndContact(b2Contact* contact) {
  const Collider2D* x = ColliderOf(contact->GetFixtureA());
  const Collider2D* y = ColliderOf(contact->GetFixtureB());
  if (!x || !y) return;
  const std::uint32_t idX = x->contactId(), idY = y->contactId();
  // Uses find and not PairOf, so a contact that ends after its pair was dropped does not bring the
  // record back.
  auto it = pairs_.find(Key{std::min(idX, idY), std::max(idX, idY)});
  if (it != pairs_.end() && it->second.fixtureContacts > 0) --it->second.fixtureContacts;
}

void ContactTracker::MarkOverlap(Collider2D& x, Collider2D& y) {
  if (&x == &y || x.contactId() == 0 || y.contactId() == 0) return;
  Pair& p = PairOf(x, y);
  if (p.overlapStep == step_) return;
  // A pair already reported or touching through Box2D keeps its kind, so that its exit is of the
  // same kind as its enter.
  if (!p.reported && p.fixtureContacts == 0) {
    p.trigger = true;
    p.pointCount = 0;
  }
  p.overlapStep = step_;
}

void ContactTracker::CollectEvents(std::vector<ContactEvent>& out) {
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    Pair& p = it->second;
    const bool touching = p.fixtureContacts > 0 || p.overlapStep == step_;
    auto emit = [&](ContactEvent::Kind kind, bool withPoints) {
      ContactEvent e;
      e.kind = kind;
      e.a = p.a;
      e.b = p.b;
      e.idA = it->first.first;
      e.idB = it->first.second;
      if (withPoints) {
        e.points = p.points;
        e.pointCount = p.pointCount;
        e.normal = p.normal;
      }
      out.push_back(e);
    };
    // A contact that began and ended in this step arrives with count 0 and beganInStep set: this
    // block emits the enter, the next one the exit, and the record is erased.
    if (!p.reported && (touching || p.beganInStep)) {
      emit(p.trigger ? ContactEvent::Kind::TriggerEnter : ContactEvent::Kind::CollisionEnter, !p.trigger);
      p.reported = true;
    }
    if (p.reported && !touching) {
      emit(p.trigger ? ContactEvent::Kind::TriggerExit : ContactEvent::Kind::CollisionExit, false);
      p.reported = false;
    }
    p.beganInStep = false;
    if (!p.reported && p.fixtureContacts == 0)
      it = pairs_.erase(it);
    else
      ++it;
  }
  // Makes the marks of this step stale. Counting starts at 1, so the overlapStep of 0 in a new
  // record never matches.
  ++step_;
}

void ContactTracker::DropPairsOf(std::uint32_t contactId) {
  std::erase_if(pairs_, [contactId](const auto& entry) {
    return entry.first.first == contactId || entry.first.second == contactId;
  });
}

}  // namespace engine

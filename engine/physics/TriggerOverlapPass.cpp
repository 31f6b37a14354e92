/*
 * Marks overlaps of trigger fixtures between non-dynamic bodies in the ContactTracker. For each
 * sensor fixture of an enabled non-dynamic body, one shared OverlapQuery asks the broad phase for
 * candidates, and Box2D calls ReportFixture for each of them. That method runs its tests from
 * cheap to exact and marks the pairs that pass them all.
 */
#include "engine/physics/TriggerOverlapPass.h"

#include <box2d/box2d.h>

#include <functional>

#include "engine/physics/ContactTracker.h"
#include "engine/physics/FixtureOwner.h"

namespace engine {
namespace {

bool IsProbe(const b2Fixture& f) { return f.IsSensor() && f.GetBody()->GetType() != b2_dynamicBody; }

class OverlapQuery final : public b2QueryCallback {
 public:
  OverlapQuery(b2ContactFilter& filter, ContactTracker& tracker) : filter_(filter), tracker_(tracker) {}

  void Run(const b2World& world, b2Fixture& probe) {
    probe_ = &probe;
    // Child 0 is the whole shape, since circles and polygons have a single child.
    world.QueryAABB(this, probe.GetAABB(0));
  }

  // Returning true tells Box2D to continue, so a refused candidate does not end the query.
  bool ReportFixture(b2Fixture* other) override {
    const b2Body* mine = probe_->GetBody();
    const b2Body* theirs = other->GetBody();
    // Cheap refusals first: the same body, pairs Box2D handles itself (one side dynamic), two static
    // bodies, and a pair of probes seen from the other one.
    if (theirs == mine || theirs->GetType() == b2_dynamicBody) return true;
    if (mine->GetType() != b2_kinematicBody && theirs->GetType() != b2_kinematicBody) return true;
    // Two probes can find each other in both queries; only the one whose probe has the lower
    // address goes on. std::less gives unrelated pointers a total order, which < does not promise.
    if (IsProbe(*other) && std::less<const b2Fixture*>{}(other, probe_)) return true;
    if (!b2TestOverlap(probe_->GetAABB(0), other->GetAABB(0))) return true;  // the tree's boxes are fattened
    if (!filter_.ShouldCollide(probe_, other)) return true;
    if (!b2TestOverlap(probe_->GetShape(), 0, other->GetShape(), 0, mine->GetTransform(), theirs->GetTransform()))
      return true;
    Collider2D* a = ColliderOf(probe_);
    Collider2D* b = ColliderOf(other);
    if (a && b) tracker_.MarkOverlap(*a, *b);
    return true;
  }

 private:
  b2ContactFilter& filter_;
  ContactTracker& tracker_;
  b2Fixture* probe_ = nullptr;
};

}  // namespace

void FindKinematicTriggerOverlaps(b2World& world, b2ContactFilter& filter, ContactTracker& tracker) {
  OverlapQuery query(filter, tracker);
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (body->GetType() == b2_dynamicBody || !body->IsEnabled()) continue;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
      if (f->IsSensor()) query.Run(world, *f);
  }
}

}  // namespace engine

#pragma once

class b2ContactFilter;
class b2World;

namespace engine {

class ContactTracker;

// Box2D makes no contact unless one of the two bodies is dynamic, but triggers must also meet between
// a kinematic body and a kinematic or static one. After each step this pass looks for those pairs
// itself: for every trigger fixture of an enabled kinematic or static body, the broad phase gives the
// fixtures of non-dynamic bodies near it; where one of the two bodies is kinematic, the layers meet
// and b2TestOverlap finds the shapes overlapping, the pair is marked in the tracker for this step
// (which turns marks into enters and exits). Static against static never meets, as in Box2D.
void FindKinematicTriggerOverlaps(b2World& world, b2ContactFilter& filter, ContactTracker& tracker);

}  // namespace engine

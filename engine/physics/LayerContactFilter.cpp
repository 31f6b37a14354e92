/*
 * Decides whether two fixtures may touch by asking the matrix about the layers their objects have
 * at that moment; a fixture without a collider meets nothing.
 */
#include "engine/physics/LayerContactFilter.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixtureOwner.h"
#include "engine/physics/LayerCollisionMatrix.h"

namespace engine {

bool LayerContactFilter::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
  const Collider2D* a = ColliderOf(fixtureA);
  const Collider2D* b = ColliderOf(fixtureB);
  if (!a || !b) return false;
  return matrix_.Meet(a->gameObject().layer(), b->gameObject().layer());
}

}  // namespace engine

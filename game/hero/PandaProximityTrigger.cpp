/*
 * Turns a collider entering one of a rock's trigger zones into a fright of the panda. The shared
 * handler first switches off the rock's animation triggers, then looks for a panda in the contact
 * and hands it to React, where the two zones differ only in the strength of the reaction.
 */
#include "game/hero/PandaProximityTrigger.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/hero/PandaBehaviour.h"
#include "game/waves/Rock.h"

namespace {

// The panda on the body met, or on the collider's own object.
PandaBehaviour* PandaOf(const engine::Contact2D& contact) {
  // The body comes first because the collider may sit on a child object that has no PandaBehaviour
  // itself.
  if (contact.otherRigidbody)
    if (auto* panda = contact.otherRigidbody->gameObject().GetComponent<PandaBehaviour>()) return panda;
  return contact.otherObject ? contact.otherObject->GetComponent<PandaBehaviour>() : nullptr;
}

}  // namespace

void PandaProximityTrigger::OnTriggerEnter(const engine::Contact2D& contact) {
  // Done before the panda is looked up, so a collider without a panda also uses up the rock's
  // triggers.
  if (parentRock) parentRock->DisableAnimationCollisions();
  if (PandaBehaviour* panda = PandaOf(contact)) React(*panda);
}

void NearPandaCollision::React(PandaBehaviour& panda) { panda.Scared(); }

void FarPandaCollision::React(PandaBehaviour& panda) { panda.LessScared(); }

void RegisterPandaProximityTriggers() {
  engine::ComponentRegistry::Register<NearPandaCollision>("NearPandaCollision")
      .Field("parentRock", &NearPandaCollision::parentRock);
  engine::ComponentRegistry::Register<FarPandaCollision>("FarPandaCollision")
      .Field("parentRock", &FarPandaCollision::parentRock);
}

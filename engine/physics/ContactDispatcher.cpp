/*
 * Walks the contact events of a step and shows each one first from a's side, then from b's. A
 * side's view goes to the components of the collider's own object and then to those of its
 * attached body's object, if that is another one. Handlers can run any game code in between, so
 * the voided flag and the contact ids are checked again after each round of calls. The queue is
 * emptied only when the walk has ended.
 */
#include "engine/physics/ContactDispatcher.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void ContactDispatcher::Deliver() {
  // A handler that gets back here must not start a second walk, which would tell the events from
  // index 0 again and clear the queue under the first.
  if (delivering_) return;
  delivering_ = true;
  // Events are only added by the step, never while they are told, so indices stay valid.
  for (size_t i = 0; i < queue_.size(); ++i) {
    if (!queue_[i].voided) DeliverSide(queue_[i], true);
    if (!queue_[i].voided) DeliverSide(queue_[i], false);
  }
  queue_.clear();
  delivering_ = false;
}

void ContactDispatcher::Void(const Collider2D& collider) {
  // Events are flagged and stay in the queue, so the index of a walk in progress holds.
  for (ContactEvent& e : queue_)
    if (e.a == &collider || e.b == &collider) e.voided = true;
}

void ContactDispatcher::DeliverSide(ContactEvent& event, bool sideA) {
  Collider2D* self = sideA ? event.a : event.b;
  Collider2D* other = sideA ? event.b : event.a;
  // The id is 0 once the collider was removed and a new number once its contacts were ended
  // quietly; neither equals the id in the event.
  if (self->contactId() != (sideA ? event.idA : event.idB)) return;
  Contact2D contact;
  contact.collider = self;
  contact.otherCollider = other;
  contact.otherRigidbody = other->attachedRigidbody();
  contact.otherObject = &other->gameObject();
  contact.isTrigger = event.kind == ContactEvent::Kind::TriggerEnter || event.kind == ContactEvent::Kind::TriggerExit;
  contact.points = event.points;
  contact.pointCount = event.pointCount;
  // With an event normal of (1, 0), side a gets (1, 0) and side b gets (-1, 0).
  contact.normal = sideA ? event.normal : Vec2{} - event.normal;
  GameObject& object = self->gameObject();
  Notify(object, contact, event);
  if (event.voided || self->contactId() != (sideA ? event.idA : event.idB)) return;
  // The body's object hears what its child colliders meet.
  if (Rigidbody2D* body = self->attachedRigidbody(); body && &body->gameObject() != &object)
    Notify(body->gameObject(), contact, event);
}

void ContactDispatcher::Notify(GameObject& object, const Contact2D& contact, ContactEvent& event) {
  // Components added by a handler hear the next contact, not this one.
  const size_t count = object.components().size();
  // The current size is tested too, since a handler may have shortened the list.
  for (size_t i = 0; i < count && i < object.components().size(); ++i) {
    Component& c = *object.components()[i];
    if (c.isDestroyed()) continue;
    switch (event.kind) {
      case ContactEvent::Kind::TriggerEnter:
        c.OnTriggerEnter(contact);
        break;
      case ContactEvent::Kind::TriggerExit:
        c.OnTriggerExit(contact);
        break;
      case ContactEvent::Kind::CollisionEnter:
        c.OnCollisionEnter(contact);
        break;
      case ContactEvent::Kind::CollisionExit:
        c.OnCollisionExit(contact);
        break;
    }
    if (event.voided) return;
  }
}

}  // namespace engine

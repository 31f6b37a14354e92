#pragma once

#include <vector>

#include "engine/physics/ContactEvent.h"

namespace engine {

class Collider2D;
class GameObject;
struct Contact2D;

// Tells the contacts found in a step to the components, after the step and outside Box2D. Each side
// hears it when its collider is still in the simulation under the same id; a handler may destroy
// objects or switch colliders off: an event whose collider is destroyed is dropped at once.
class ContactDispatcher {
 public:
  std::vector<ContactEvent>& queue() { return queue_; }
  void Deliver();
  // The collider is going away: nothing more that mentions it is told.
  void Void(const Collider2D& collider);

 private:
  void DeliverSide(ContactEvent& event, bool sideA);
  // Every component of the object, enabled or not; stops when the event is voided.
  void Notify(GameObject& object, const Contact2D& contact, ContactEvent& event);

  std::vector<ContactEvent> queue_;
  bool delivering_ = false;
};

}  // namespace engine

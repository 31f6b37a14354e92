#pragma once

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/physics/ContactEvent.h"

namespace engine {

class Collider2D;

// Keeps the touching state of every pair of colliders. Box2D's callbacks and the trigger overlap
// pass only count; after the step CollectEvents compares each pair with what was last reported, so a
// fixture rebuilt while touching (a collider that moved on its body or changed size) makes no event,
// and a contact that began and ended within one step still makes both.
class ContactTracker final : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // A trigger pair found overlapping by the overlap pass in the current step.
  void MarkOverlap(Collider2D& x, Collider2D& y);
  // Ends the step: appends the enters and exits, ordered by pair.
  void CollectEvents(std::vector<ContactEvent>& out);
  // Forgets every pair of that collider without any event.
  void DropPairsOf(std::uint32_t contactId);

 private:
  struct Pair {
    Collider2D* a = nullptr;  // the lower contact id
    Collider2D* b = nullptr;
    int fixtureContacts = 0;        // touching Box2D contacts between their fixtures
    std::uint64_t overlapStep = 0;  // step of the last overlap pass that found them
    bool beganInStep = false;
    bool reported = false;  // an enter was told and no exit yet
    bool trigger = false;
    std::array<Vec2, 2> points{};
    int pointCount = 0;
    Vec2 normal{};  // from a towards b
  };
  using Key = std::pair<std::uint32_t, std::uint32_t>;

  Pair& PairOf(Collider2D& x, Collider2D& y);

  std::map<Key, Pair> pairs_;
  std::uint64_t step_ = 1;
};

}  // namespace engine

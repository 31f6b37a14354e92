#pragma once

#include <array>
#include <cstddef>

#include "game/frame/ObjectPool.h"

class FormationDescription;
class Rock;

// The rocks of one wave on the field, slot by slot: a rock of Size n fills n consecutive slots from its
// first column. Pooled by the rock field; free while WaveNumber is -1.
class RockFormation {
 public:
  static constexpr int kSlots = 9;
  using Slots = std::array<Rock*, kSlots>;

  // Every rock once, left to right.
  class RockRange {
   public:
    class Iterator {
     public:
      Iterator(const Slots& slots, int slot);
      Rock* operator*() const { return slots_[static_cast<std::size_t>(slot_)]; }
      Iterator& operator++();
      bool operator!=(const Iterator& other) const { return slot_ != other.slot_; }

     private:
      void SkipEmpty();
      const Slots& slots_;
      int slot_;
    };

    explicit RockRange(const Slots& slots) : slots_(slots) {}
    Iterator begin() const { return Iterator(slots_, 0); }
    Iterator end() const { return Iterator(slots_, kSlots); }

   private:
    const Slots& slots_;
  };

  RockFormation() { Init(); }

  void Init() { ResetRocksList(); }
  // All slots empty, no wave, no description.
  void ResetRocksList();
  // The rock fills the slots from column to column + Size - 1 (those inside the list).
  void AddRockAt(int column, Rock* rock);
  RockRange RocksEnumerable() const { return RockRange(rocks_); }
  // The leftmost rock, or none.
  Rock* GetAnyRock() const;
  // True without rocks; else whether the leftmost rock is below limitY.
  bool HasRockBelow(float limitY) const;
  void Explode(bool useSound, float verticalForce);
  // Every rock parked and returned to the pool under its kind, then the list emptied.
  void Reset(ObjectPool<Rock>& pool);
  // The slot of a column; none outside the list.
  Rock* GetRockAt(int column) const;

  const Slots& Rocks() const { return rocks_; }
  int WaveNumber = -1;
  const FormationDescription* Description = nullptr;

 private:
  Slots rocks_{};
};

/*
 * Keeps one wave's rocks as pointers in a fixed row of slots, where a wide rock is stored once per
 * column it covers. AddRockAt writes the slots, and the iterator steps by rock width so that
 * Explode and Reset touch a wide rock a single time. Reset hands the rocks to the pool and leaves
 * the row empty for the next wave.
 */
#include "game/waves/RockFormation.h"

#include "engine/core/Log.h"
#include "game/waves/Rock.h"

RockFormation::RockRange::Iterator::Iterator(const Slots& slots, int slot) : slots_(slots), slot_(slot) { SkipEmpty(); }

RockFormation::RockRange::Iterator& RockFormation::RockRange::Iterator::operator++() {
  const Rock* rock = slots_[static_cast<std::size_t>(slot_)];
  slot_ += rock->Size() > 1 ? rock->Size() : 1;
  // A rock cut at the right edge would step past the end: size 3 at slot 7 gives 10, while the
  // loop stops only on exactly kSlots.
  if (slot_ > kSlots) slot_ = kSlots;
  SkipEmpty();
  return *this;
}

void RockFormation::RockRange::Iterator::SkipEmpty() {
  while (slot_ < kSlots && !slots_[static_cast<std::size_t>(slot_)]) ++slot_;
}

void RockFormation::ResetRocksList() {
  rocks_.fill(nullptr);
  WaveNumber = -1;
  Description = nullptr;
}

void RockFormation::AddRockAt(int column, Rock* rock) {
  if (!rock) return;
  if (column < 0 || column + rock->Size() > kSlots)
    engine::Log::Warning("RockFormation@AddRockAt: a rock of " + std::to_string(rock->Size()) + " columns at column " +
                         std::to_string(column) + " does not fit; cut to the list");
  for (int c = column; c < column + rock->Size(); ++c)
    if (c >= 0 && c < kSlots) rocks_[static_cast<std::size_t>(c)] = rock;
}

Rock* RockFormation::GetAnyRock() const {
  for (Rock* rock : rocks_)
    if (rock) return rock;
  return nullptr;
}

bool RockFormation::HasRockBelow(float limitY) const {
  const Rock* rock = GetAnyRock();
  // An empty formation counts as below the limit, so it can be recycled.
  return !rock || rock->position().y < limitY;
}

void RockFormation::Explode(bool useSound, float verticalForce) {
  for (Rock* rock : RocksEnumerable()) rock->Explode(useSound, verticalForce);
}

void RockFormation::Reset(ObjectPool<Rock>& pool) {
  for (Rock* rock : RocksEnumerable()) {
    rock->Reset();
    pool.Return(rock->Type(), rock);
  }
  // Emptied only after the loop, because the iterator still reads the slot of the rock just
  // returned to find the next one.
  ResetRocksList();
}

Rock* RockFormation::GetRockAt(int column) const {
  return column >= 0 && column < kSlots ? rocks_[static_cast<std::size_t>(column)] : nullptr;
}

#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "progression/costumes/CostumeId.h"

// A map from costume to value that enumerates in insertion order, as the record's maps do.
template <typename V>
class CostumeMap {
 public:
  using Entry = std::pair<CostumeId, V>;

  const V* Find(CostumeId id) const {
    for (const Entry& entry : entries_) {
      if (entry.first == id) return &entry.second;
    }
    return nullptr;
  }
  V* Find(CostumeId id) { return const_cast<V*>(std::as_const(*this).Find(id)); }
  bool Contains(CostumeId id) const { return Find(id) != nullptr; }

  // Sets the value of an entry, adding it at the end when absent.
  void Set(CostumeId id, V value) {
    if (V* existing = Find(id)) {
      *existing = std::move(value);
    } else {
      entries_.emplace_back(id, std::move(value));
    }
  }
  // Adds an entry; false (and nothing changes) when the id has one already.
  bool Add(CostumeId id, V value) {
    if (Contains(id)) return false;
    entries_.emplace_back(id, std::move(value));
    return true;
  }
  void Clear() { entries_.clear(); }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  bool operator==(const CostumeMap&) const = default;

 private:
  std::vector<Entry> entries_;
};

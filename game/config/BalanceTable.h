#pragma once

#include <span>
#include <string_view>
#include <variant>
#include <vector>

// Where each of the 89 values of a balance text goes, in the order they are copied: a member of the
// text, a position in it (a row and an element for "Groups") and the value it sets.
struct BalanceSlot {
  enum class Kind {
    Int,         // a 16-bit integer
    Real,        // a real, kept in single precision
    IntAsReal,   // an integer stored as a real (the lava velocity)
  };
  std::string_view member;
  int row;  // -1 outside "Groups"
  int element;
  Kind kind;
  std::variant<int*, float*> target;
};

std::span<const BalanceSlot> BalanceSlots();

// The values of every slot, to put back later.
class BalanceSnapshot {
 public:
  static BalanceSnapshot Capture();
  void Restore() const;

 private:
  std::vector<std::variant<int, float>> values_;
};

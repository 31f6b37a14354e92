/*
 * Turns rock or hole columns into a seven-cell row, finds its runs of free cells once, and answers
 * questions about the row for picking waves. The public constructors build the cells through
 * RockColumns or HoleColumns, or take a mask, and delegate to the private one, which calls
 * ScanHoles. After that nothing changes, so the queries only read description_ and holes_.
 * IsEasyCompatibleWith is the exception to pure row logic: it also reads TreeController's static
 * edge flags, so its answer can differ between calls.
 */
#include "game/waves/FormationDescription.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/hero/TreeController.h"

namespace {

constexpr int kLastColumn = FormationDescription::kColumns - 1;
constexpr int kCentreColumn = 3;

// Sets one cell of a seven-column row; a column outside the row is reported and ignored.
void SetCell(std::vector<bool>& cells, int column, bool rock) {
  // Valid columns are 0 to 6; 7 or -1 is logged and leaves the row as it was.
  if (column < 0 || column > kLastColumn) {
    engine::Log::Warning("FormationDescription: column " + std::to_string(column) + " is outside the row");
    return;
  }
  cells[static_cast<size_t>(column)] = rock;
}

// The first two columns go to SetCell unconditionally, so a negative one there is logged, while a
// negative third or fourth means unused. RockColumns(0, 1, -1, -1) gives 1100000; a repeated
// column sets the same cell twice without effect.
std::vector<bool> RockColumns(int rock1, int rock2, int rock3, int rock4) {
  std::vector<bool> cells(FormationDescription::kColumns, false);
  SetCell(cells, rock1, true);
  SetCell(cells, rock2, true);
  if (rock3 >= 0) SetCell(cells, rock3, true);
  if (rock4 >= 0) SetCell(cells, rock4, true);
  return cells;
}

std::vector<bool> HoleColumns(int hole1, int hole2) {
  std::vector<bool> cells(FormationDescription::kColumns, true);
  SetCell(cells, hole1, false);
  if (hole2 >= 0) SetCell(cells, hole2, false);
  return cells;
}

}  // namespace

FormationDescription::FormationDescription(std::vector<bool> mask)
    : FormationDescription(std::move(mask), 1, kColumns) {}

FormationDescription::FormationDescription(int rock1, int rock2, int rock3, int rock4)
    : FormationDescription(RockColumns(rock1, rock2, rock3, rock4), 0, kLastColumn) {}

FormationDescription::FormationDescription(bool /*holesGiven*/, int hole1, int hole2)
    : FormationDescription(HoleColumns(hole1, hole2), 0, kLastColumn) {}

FormationDescription::FormationDescription(std::vector<bool> cells, int realStartIdx, int realEndIdx)
    : description_(std::move(cells)), realStartIdx_(realStartIdx), realEndIdx_(realEndIdx) {
  ScanHoles();
}

// Walks the row once, skipping rocks and then measuring the free run, so holes_ ends up in
// left-to-right order. 1001110 gives a hole at 1 of size 2 and one at 6 of size 1; with a real end
// of 6 the second is flagged as ending, since 6 + 1 == 6 + 1. It appends without clearing, so it
// must run just once per object.
void FormationDescription::ScanHoles() {
  const int count = static_cast<int>(description_.size());
  int cursor = 0;
  while (cursor < count) {
    while (cursor < count && description_[static_cast<size_t>(cursor)]) ++cursor;
    if (cursor >= count) break;
    const int start = cursor;
    while (cursor < count && !description_[static_cast<size_t>(cursor)]) ++cursor;
    const int size = cursor - start;
    holes_.emplace_back(start, size, start == realStartIdx_, start + size == realEndIdx_ + 1);
  }
}

FormationDescription::HoleInfo FormationDescription::GetRandomHole() const {
  if (holes_.empty()) {
    engine::Log::Warning("FormationDescription: " + ToString() + " has no hole");
    return HoleInfo();
  }
  // A lone hole is returned without drawing a random number. The draw below relies on Range
  // leaving out its upper bound.
  if (holes_.size() < 2) return holes_.front();
  return holes_[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(holes_.size())))];
}

bool FormationDescription::AtIgnoringBoxAspect(int column) const {
  if (column < 0 || column >= static_cast<int>(description_.size())) return false;
  return description_[static_cast<size_t>(column)];
}

// Stops at the right edge because columns outside the row read as free. In 0111000, starting at 1
// gives 3.
int FormationDescription::GetContinousRocks(int startColumn) const {
  int rocks = 0;
  while (AtIgnoringBoxAspect(startColumn + rocks)) ++rocks;
  return rocks;
}

bool FormationDescription::Equals(const FormationDescription& other) const {
  return description_ == other.description_;
}

// Compares only where the holes start, not their sizes: starts 2 and 3 do not count, 2 and 4 do. A
// row without holes is compatible with nothing.
bool FormationDescription::IsCompatibleWith(const FormationDescription& other) const {
  for (const HoleInfo& mine : holes_) {
    for (const HoleInfo& theirs : other.holes_) {
      if (std::abs(mine.Position() - theirs.Position()) > 1) return true;
    }
  }
  return false;
}

bool FormationDescription::IsEasyCompatibleWith(const FormationDescription& other) const {
  // The stalk's edge flags, read at the moment of the pick.
  const bool maxLeft = TreeController::isMaxLeft;
  const bool maxRight = TreeController::isMaxRight;
  const auto eitherHasRockAt = [&](int column) {
    return AtIgnoringBoxAspect(column) || other.AtIgnoringBoxAspect(column);
  };
  if (maxLeft && !eitherHasRockAt(0)) return false;
  if (maxRight && !eitherHasRockAt(kLastColumn)) return false;
  // When both flags are set, both edge columns had to pass above; the centre column matters only
  // when neither is set.
  if (maxLeft || maxRight) return true;
  return eitherHasRockAt(kCentreColumn);
}

// Looks at the leftmost hole alone, so a right-edge hole counts only if no other hole precedes it:
// 1111110 passes for the right, 0111110 only for the left.
bool FormationDescription::HasExtremeHoleAt(bool right) const {
  if (holes_.empty() || holes_.front().Size() > 1) return false;
  return holes_.front().Position() == (right ? realEndIdx_ : realStartIdx_);
}

std::string FormationDescription::ToString() const {
  std::string text;
  text.reserve(description_.size());
  for (bool rock : description_) text.push_back(rock ? '1' : '0');
  return text;
}

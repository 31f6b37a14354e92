#pragma once

#include <string>
#include <vector>

// One wave's row: which columns hold a rock (true) and which are free, index 0 the leftmost column,
// with its runs of free columns. Immutable once built; the wave generator's tables share one object.
class FormationDescription {
 public:
  // A run of free columns.
  class HoleInfo {
   public:
    HoleInfo() = default;
    HoleInfo(int position, int size, bool isStarting, bool isEnding)
        : position_(position), size_(size), isStarting_(isStarting), isEnding_(isEnding) {}

    // First free column of the run.
    int Position() const { return position_; }
    // Number of consecutive free columns.
    int Size() const { return size_; }
    // The run begins at the row's left edge.
    bool IsStarting() const { return isStarting_; }
    // The run ends at the row's right edge.
    bool IsEnding() const { return isEnding_; }

   private:
    int position_ = 0;
    int size_ = 0;
    bool isStarting_ = false;
    bool isEnding_ = false;
  };

  static constexpr int kColumns = 7;

  // From a mask (true = rock). The edges count as columns 1 and 7, so the holes carry no edge flags.
  explicit FormationDescription(std::vector<bool> mask);
  // Seven free columns, then each given column becomes a rock; the third and fourth are skipped when
  // negative.
  FormationDescription(int rock1, int rock2, int rock3, int rock4);
  // Seven rock columns, then the given columns become free; the second is skipped when negative.
  // `holesGiven` only tells this form from the rock-column one.
  FormationDescription(bool holesGiven, int hole1, int hole2);

  const std::vector<HoleInfo>& holes() const { return holes_; }
  const std::vector<bool>& description() const { return description_; }
  int realStartIdx() const { return realStartIdx_; }
  int realEndIdx() const { return realEndIdx_; }

  // The first hole when there are fewer than two, else one drawn uniformly.
  HoleInfo GetRandomHole() const;
  // The cell (true = rock); a column outside the row reads as free.
  bool AtIgnoringBoxAspect(int column) const;
  bool At(int column) const { return AtIgnoringBoxAspect(column); }
  // Consecutive rock cells from the start column (0 when that cell is free).
  int GetContinousRocks(int startColumn) const;
  bool Equals(const FormationDescription& other) const;
  // Some hole of this and some hole of the other start more than one column apart.
  bool IsCompatibleWith(const FormationDescription& other) const;
  // The stalk filter: called on the previous wave's formation with the candidate. With the stalk at an
  // edge, one of the two must close that edge column; with the stalk in neither, one of them must hold
  // a rock in the centre column.
  bool IsEasyCompatibleWith(const FormationDescription& other) const;
  // Whether a single-column first hole sits on the right (or left) edge.
  bool HasExtremeHoleAt(bool right) const;
  // "1" for a rock, "0" for a free cell.
  std::string ToString() const;

 private:
  FormationDescription(std::vector<bool> cells, int realStartIdx, int realEndIdx);
  void ScanHoles();

  std::vector<bool> description_;
  int realStartIdx_;
  int realEndIdx_;
  std::vector<HoleInfo> holes_;
};

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

// Which object layers (0..31) meet in 2D physics; all meet by default. Symmetric.
// The text form lists the pairs that don't meet:  { "ignore": [[8, 9], [10, 10]] }
class LayerCollisionMatrix {
 public:
  static constexpr int kLayerCount = 32;

  LayerCollisionMatrix() { Reset(); }

  void Reset();
  void SetIgnore(int a, int b, bool ignore);
  bool Meet(int a, int b) const;
  // Bit i set when layer i meets this one (a Box2D filter mask); 0 for a layer out of range.
  std::uint32_t MaskOf(int layer) const;
  // Replaces the matrix by the text's; on malformed text logs and keeps the matrix as it was.
  bool Parse(std::string_view text, std::string_view origin);
  // Bumped on every change, so fixtures know when to take new filters.
  std::uint32_t version() const { return version_; }

  static bool IsValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

 private:
  std::array<std::uint32_t, kLayerCount> masks_{};
  std::uint32_t version_ = 0;
};

}  // namespace engine

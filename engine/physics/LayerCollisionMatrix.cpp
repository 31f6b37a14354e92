/*
 * Stores one 32-bit row per layer, in which bit n tells whether layer n meets it. SetIgnore writes
 * both rows of a pair, so a lookup needs to read only one. Each change raises the version, which
 * is how colliders notice that their contacts need filtering again.
 */
#include "engine/physics/LayerCollisionMatrix.h"

#include <string>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace engine {

void LayerCollisionMatrix::Reset() {
  masks_.fill(0xFFFFFFFFu);
  ++version_;
}

void LayerCollisionMatrix::SetIgnore(int a, int b, bool ignore) {
  if (!IsValidLayer(a) || !IsValidLayer(b)) {
    Log::Warning("physics layers " + std::to_string(a) + ", " + std::to_string(b) + ": a layer is 0..31");
    return;
  }
  // Ignoring 8 and 9 clears bit 9 (0x200) in row 8 and bit 8 (0x100) in row 9; for a layer with
  // itself both calls touch the same bit.
  auto set = [ignore](std::uint32_t& mask, int bit) {
    const std::uint32_t m = 1u << bit;
    mask = ignore ? mask & ~m : mask | m;
  };
  set(masks_[static_cast<size_t>(a)], b);
  set(masks_[static_cast<size_t>(b)], a);
  ++version_;
}

bool LayerCollisionMatrix::Meet(int a, int b) const {
  // The range checks come first, as they keep both the index and the shift within 0..31.
  return IsValidLayer(a) && IsValidLayer(b) && (masks_[static_cast<size_t>(a)] >> b & 1u) != 0;
}

std::uint32_t LayerCollisionMatrix::MaskOf(int layer) const {
  return IsValidLayer(layer) ? masks_[static_cast<size_t>(layer)] : 0;
}

bool LayerCollisionMatrix::Parse(std::string_view text, std::string_view origin) {
  const std::string where(origin);
  JsonDocument doc;
  std::string error;
  if (!ParseJson(text, doc, &error)) {
    Log::Warning(where + ": " + error);
    return false;
  }
  const JsonValue* ignore = JsonMember(doc, "ignore");
  if (!ignore || !ignore->IsArray()) {
    Log::Warning(where + ": no \"ignore\" list of layer pairs");
    return false;
  }
  LayerCollisionMatrix parsed;
  for (const JsonValue& pair : ignore->GetArray()) {
    const bool ok = pair.IsArray() && pair.Size() == 2 && pair[0].IsInt() && pair[1].IsInt() &&
                    IsValidLayer(pair[0].GetInt()) && IsValidLayer(pair[1].GetInt());
    if (!ok) {
      Log::Warning(where + ": skipped " + JsonToString(pair) + " (a pair of layers 0..31)");
      continue;
    }
    parsed.SetIgnore(pair[0].GetInt(), pair[1].GetInt(), true);
  }
  masks_ = parsed.masks_;
  // The version counts on from this matrix's own; taking over parsed's could repeat a number that
  // colliders have already seen.
  ++version_;
  return true;
}

}  // namespace engine

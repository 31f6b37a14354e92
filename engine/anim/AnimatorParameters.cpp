/*
 * Holds parameter values by index: Reset makes one slot per definition from its defaults, and the
 * getters and setters reach the slots through At and Mutable.
 */
#include "engine/anim/AnimatorParameters.h"

namespace engine {

void AnimatorParameters::Reset(const std::vector<ParameterDef>& defs) {
  values_.clear();
  values_.reserve(defs.size());
  for (const ParameterDef& d : defs) values_.push_back({d.defaultFloat, d.defaultInt, d.defaultBool});
}

// Out-of-range indices read zero and write nowhere.
const AnimatorParameters::Value& AnimatorParameters::At(int index) const {
  static const Value zero;
  return index >= 0 && static_cast<size_t>(index) < values_.size() ? values_[static_cast<size_t>(index)] : zero;
}

AnimatorParameters::Value& AnimatorParameters::Mutable(int index) {
  if (index >= 0 && static_cast<size_t>(index) < values_.size()) return values_[static_cast<size_t>(index)];
  // Wiped on each use, so an earlier stray write does not linger in it.
  spare_ = {};
  return spare_;
}

}  // namespace engine

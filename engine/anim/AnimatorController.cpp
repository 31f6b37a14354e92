/*
 * Looks up states and parameters by name, and appends parameters and clips, handing out their list
 * positions as indices.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

int LayerDef::FindState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
  auto it = parameterIndex_.find(parameterName);
  return it == parameterIndex_.end() ? -1 : it->second;
}

int AnimatorController::AddParameter(ParameterDef parameter) {
  const int index = static_cast<int>(parameters.size());
  if (!parameterIndex_.emplace(parameter.name, index).second) return -1;
  parameters.push_back(std::move(parameter));
  return index;
}

int AnimatorController::AddClip(std::shared_ptr<const AnimationClip> clip) {
  for (size_t i = 0; i < clips.size(); ++i)
    if (clips[i] == clip) return static_cast<int>(i);
  // Both lists grow together here, which keeps the clip's index the same in each; the table has to
  // read the clip before the pointer is moved away.
  bindings.AddClip(*clip);
  clips.push_back(std::move(clip));
  return static_cast<int>(clips.size()) - 1;
}

}  // namespace engine

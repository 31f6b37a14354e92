#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Json.h"

namespace engine {

// Builds controllers from their JSON description (the format is in assets/animations/README.md).
// States, transitions and conditions that do not make sense are logged and left out.
class ControllerReader {
 public:
  // Finds a clip named by a state; nullptr when there is none.
  using ClipSource = std::function<std::shared_ptr<const AnimationClip>(std::string_view name)>;

  // nullptr (logged) when the value is not a controller object.
  static std::shared_ptr<AnimatorController> Read(const JsonValue& json, std::string name, const ClipSource& clips);
  static std::shared_ptr<AnimatorController> Parse(std::string_view text, std::string name, const ClipSource& clips);
};

}  // namespace engine

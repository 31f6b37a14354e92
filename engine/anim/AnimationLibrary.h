#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

namespace engine {

// Clips and controllers by name, read once from assets/animations/<name>.clip.json and
// assets/animations/<name>.controller.json and kept. A name that cannot be read gives nullptr (logged once).
class AnimationLibrary {
 public:
  static std::shared_ptr<const AnimationClip> Clip(std::string_view name);
  static std::shared_ptr<const AnimatorController> Controller(std::string_view name);

  // Registers a description under a name, replacing what the name gave (generated content, tests).
  // False (logged, nothing registered) when the text is not a clip or a controller.
  static bool AddClip(std::string name, std::string_view json);
  static bool AddController(std::string name, std::string_view json);

  // Forgets everything read or registered.
  static void Clear();
};

}  // namespace engine

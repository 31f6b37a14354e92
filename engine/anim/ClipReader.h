#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Json.h"

namespace engine {

// Builds clips from their JSON description (the format is in assets/animations/README.md).
// Tracks and events that do not make sense are logged and left out; the rest of the clip stays.
class ClipReader {
 public:
  // nullptr (logged) when the value is not a clip object.
  static std::shared_ptr<AnimationClip> Read(const JsonValue& json, std::string name);
  // nullptr (logged) when the text is not valid JSON or not a clip.
  static std::shared_ptr<AnimationClip> Parse(std::string_view text, std::string name);
};

}  // namespace engine

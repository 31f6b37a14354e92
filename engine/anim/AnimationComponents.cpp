/*
 * Tells the component registry which JSON fields Animator and Animation take and how each is read.
 * Plain fields map straight to members, while enums and the controller name go through custom
 * readers. A reader that gets an unusable value leaves the component as it was and returns false.
 */
#include "engine/anim/AnimationComponents.h"

#include <optional>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {
namespace {

std::optional<AnimatorUpdateMode> ParseUpdateMode(const JsonValue& v) {
  // The number is cast straight to the enum, so the enumerators' values are part of the scene
  // format; 2 is rejected.
  if (v.IsInt() && (v.GetInt() == 0 || v.GetInt() == 1)) return static_cast<AnimatorUpdateMode>(v.GetInt());
  if (!v.IsString()) return std::nullopt;
  const std::string_view name = v.GetString();
  if (name == "normal") return AnimatorUpdateMode::Normal;
  if (name == "unscaled" || name == "unscaledTime") return AnimatorUpdateMode::UnscaledTime;
  return std::nullopt;
}

// Unlike the update mode, this takes no numbers, and the case must match: "pingpong" gives
// nullopt.
std::optional<WrapMode> ParseWrapMode(const JsonValue& v) {
  if (!v.IsString()) return std::nullopt;
  const std::string_view name = v.GetString();
  if (name == "default") return WrapMode::Default;
  if (name == "once") return WrapMode::Once;
  if (name == "loop") return WrapMode::Loop;
  if (name == "pingPong") return WrapMode::PingPong;
  if (name == "clampForever") return WrapMode::ClampForever;
  return std::nullopt;
}

// Takes the base class so that both registrations below can share it.
bool ReadUpdateMode(AnimatedComponent& c, const JsonValue& v, LoadContext&) {
  auto mode = ParseUpdateMode(v);
  if (mode) c.updateMode = *mode;
  return mode.has_value();
}

}  // namespace

void RegisterAnimationComponents() {
  ComponentRegistry::Register<Animator>("Animator")
      .Custom("controller",
              [](Animator& a, const JsonValue& v, LoadContext&) {
                if (!v.IsString()) return false;
                // Passing the length avoids a scan for the terminator. This only stores the name;
                // the animator loads the controller when it first needs it.
                a.setController(std::string(v.GetString(), v.GetStringLength()));
                return true;
              })
      .Custom("updateMode", ReadUpdateMode)
      .Field("speed", &Animator::speed);
  ComponentRegistry::Register<Animation>("Animation")
      .Field("clips", &Animation::clips)
      .Field("clip", &Animation::clip)
      .Field("playAutomatically", &Animation::playAutomatically)
      .Custom("wrapMode",
              [](Animation& a, const JsonValue& v, LoadContext&) {
                auto mode = ParseWrapMode(v);
                if (mode) a.wrapMode = *mode;
                return mode.has_value();
              })
      .Custom("updateMode", ReadUpdateMode);
}

}  // namespace engine

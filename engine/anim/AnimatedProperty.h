#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What a clip track drives on its object.
enum class AnimatedProperty {
  PositionX,
  PositionY,
  PositionZ,
  RotationX,
  RotationY,
  RotationZ,
  ScaleX,
  ScaleY,
  ScaleZ,
  ColorR,
  ColorG,
  ColorB,
  ColorA,
  Sprite,   // the SpriteRenderer's sprite (step keys)
  Active,   // GameObject::SetActive (step keys)
  Enabled,  // a component's enabled flag (step keys)
};

// "localPosition.x", "localEulerAngles.z", "localScale.y", "color.a", "sprite", "active", "enabled".
std::optional<AnimatedProperty> ParseAnimatedProperty(std::string_view name);
std::string_view AnimatedPropertyName(AnimatedProperty property);
// Sprite, active and enabled switch at keys instead of blending.
bool IsDiscrete(AnimatedProperty property);
bool IsColor(AnimatedProperty property);

// One animated value: an object by path below the animator ("" is the animator's own object,
// "Body/Arm" a descendant), a property, and for colours and enabled flags the component's type name.
struct BindingKey {
  std::string path;
  AnimatedProperty property = AnimatedProperty::PositionX;
  std::string component;

  auto operator<=>(const BindingKey&) const = default;
  bool operator==(const BindingKey&) const = default;
  // "Body/Arm:SpriteRenderer.color.a", for log lines.
  std::string Describe() const;
};

}  // namespace engine

/*
 * Translates animated properties to and from their text names through one table searched both
 * ways, and sorts out which properties step and which are colour channels. The log label of a
 * binding takes its property name from the same table, so what a log prints is also what parses.
 */
#include "engine/anim/AnimatedProperty.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// Keep the count equal to the rows: a spare element would be PositionX with an empty name, and an
// enumerator without a row prints as "?" and cannot be parsed.
constexpr std::array<std::pair<AnimatedProperty, std::string_view>, 16> kNames{{
    {AnimatedProperty::PositionX, "localPosition.x"},
    {AnimatedProperty::PositionY, "localPosition.y"},
    {AnimatedProperty::PositionZ, "localPosition.z"},
    {AnimatedProperty::RotationX, "localEulerAngles.x"},
    {AnimatedProperty::RotationY, "localEulerAngles.y"},
    {AnimatedProperty::RotationZ, "localEulerAngles.z"},
    {AnimatedProperty::ScaleX, "localScale.x"},
    {AnimatedProperty::ScaleY, "localScale.y"},
    {AnimatedProperty::ScaleZ, "localScale.z"},
    {AnimatedProperty::ColorR, "color.r"},
    {AnimatedProperty::ColorG, "color.g"},
    {AnimatedProperty::ColorB, "color.b"},
    {AnimatedProperty::ColorA, "color.a"},
    {AnimatedProperty::Sprite, "sprite"},
    {AnimatedProperty::Active, "active"},
    {AnimatedProperty::Enabled, "enabled"},
}};

}  // namespace

// The match is exact, case included: "Color.r" gives nullopt.
std::optional<AnimatedProperty> ParseAnimatedProperty(std::string_view name) {
  for (const auto& [property, text] : kNames)
    if (text == name) return property;
  return std::nullopt;
}

std::string_view AnimatedPropertyName(AnimatedProperty property) {
  for (const auto& [p, text] : kNames)
    if (p == property) return text;
  return "?";
}

bool IsDiscrete(AnimatedProperty property) {
  return property == AnimatedProperty::Sprite || property == AnimatedProperty::Active ||
         property == AnimatedProperty::Enabled;
}

bool IsColor(AnimatedProperty property) {
  return property == AnimatedProperty::ColorR || property == AnimatedProperty::ColorG ||
         property == AnimatedProperty::ColorB || property == AnimatedProperty::ColorA;
}

// With no path and no component, PositionX gives "(self):localPosition.x".
std::string BindingKey::Describe() const {
  std::string text = path.empty() ? "(self)" : path;
  text += ':';
  if (!component.empty()) text += component + ".";
  text += AnimatedPropertyName(property);
  return text;
}

}  // namespace engine

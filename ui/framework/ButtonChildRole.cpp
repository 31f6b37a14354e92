/*
 * Sorts child objects by case-sensitive name tests: "a_pressed_static" counts as Pressed because
 * that test comes first, while IsHiddenOnShow accepts "_disabled" only as an ending.
 */
#include "ui/framework/ButtonChildRole.h"

ButtonChildRole RoleOfButtonChild(std::string_view childName) {
  if (childName.find("pressed") != std::string_view::npos) return ButtonChildRole::Pressed;
  if (childName.find("_static") != std::string_view::npos) return ButtonChildRole::Static;
  if (childName.find("disabled") != std::string_view::npos) return ButtonChildRole::Disabled;
  return ButtonChildRole::Normal;
}

bool IsHiddenOnShow(std::string_view childName) { return childName.ends_with("_disabled"); }

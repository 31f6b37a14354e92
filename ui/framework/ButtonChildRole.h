#pragma once

#include <string_view>

// What a button's direct child is, by its object name (substring tests, first match wins).
enum class ButtonChildRole {
  Pressed,   // "pressed": shown only while the button is pressed
  Static,    // "_static": shown and hidden with the button, never swapped nor tinted
  Disabled,  // "disabled": never shown with the button; its screen shows it when needed
  Normal,    // anything else: the normal look, hidden while pressed and tinted when greyed out
};

ButtonChildRole RoleOfButtonChild(std::string_view childName);

// A screen's own child named with this ending stays hidden when the screen is shown.
bool IsHiddenOnShow(std::string_view childName);

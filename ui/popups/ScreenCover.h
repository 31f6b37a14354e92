#pragma once

class MenuBase;

// The "covered by a canvas pop-up" mark of one screen: set on the screen and on its buttons, so the one that
// was covered is the one uncovered even when another screen came on top meanwhile.
struct ScreenCover {
  // The screen on top of the screen manager, or nullptr.
  static MenuBase* Current();
  static bool CurrentIsCovered();
  static void Set(MenuBase* screen, bool covered);
};

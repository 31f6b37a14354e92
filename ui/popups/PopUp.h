#pragma once

#include "engine/core/Component.h"

class MenuBase;

// A plain canvas pop-up panel (the component sits on the panel's own object). Every canvas pop-up that
// opens counts in `activePopups`; the first greys out the buttons of the screen then current
// (MenuBase::Instance) and the last to close restores that same screen. A show while the current screen is
// covered waits until it is uncovered.
class PopUp : public engine::Component {
 public:
  static inline int activePopups = 0;

  bool has_show = false;
  bool ready_to_show = false;

  void Toggle(bool active) {
    if (active)
      Show();
    else
      Hide();
  }
  void Show();
  // Closes a shown panel or drops a waiting show; only what was shown is uncovered and counted down.
  void Hide();
  void OnFrame() override;

  static int GetActivePopups() { return activePopups; }
  static void addPopup();
  static void removePopup();
  // Restores the screen greyed by the first open pop-up (and the main screen's online buttons).
  static void EnableButtons();
  static void ToggleMainMenuButtons() {}
  // Forgets the count and the greyed screen (a new scene, tests).
  static void ResetAll();

 private:
  static inline MenuBase* greyedScreen_ = nullptr;
  MenuBase* coveredScreen_ = nullptr;
};
